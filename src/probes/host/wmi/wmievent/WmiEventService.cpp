#include "probes/host/wmi/wmievent/WmiEventService.h"

#include "base/Regex.h"
#include "base/Text.h"
#include "base/Tokenizer.h"

#include <fmt/format.h>

EXPORT_PROBE(CWmiEventService)

namespace {

constexpr size_t kMaxMessageCharacters = 200;
/// How many record numbers one read of the log spans, so that a long backlog is read in several.
constexpr int64_t kRecordsPerRead = 100;
constexpr size_t kMaxSourceLength = 127;

struct TEventType {
    int bit;
    int wmiType;
    const char* text;
};

/// In the order in which texts of several types are joined.
const TEventType kEventTypes[] = {
    {kEventInformation, 3, QT_TRANSLATE_NOOP("WmiEventProbe", "[Information]&nbsp;")},
    {kEventWarning, 2, QT_TRANSLATE_NOOP("WmiEventProbe", "[Warning]&nbsp;")},
    {kEventError, 1, QT_TRANSLATE_NOOP("WmiEventProbe", "[Error]&nbsp;")},
    {kEventSuccessAudit, 4, QT_TRANSLATE_NOOP("WmiEventProbe", "[Success audit]&nbsp;")},
    {kEventFailureAudit, 5, QT_TRANSLATE_NOOP("WmiEventProbe", "[Failure audit]&nbsp;")},
};

int TypeBit(int64_t wmiType) {
    for (const TEventType& type : kEventTypes)
        if (type.wmiType == wmiType)
            return type.bit;
    return 0;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    return QString::compare(ToQString(a), ToQString(b), Qt::CaseInsensitive) == 0;
}

/// The sources of the criteria; empty for every source.
std::vector<std::string> SourceList(const std::string& sources) {
    std::vector<std::string> list;
    CTokenizer tokens(sources, ",");
    while (const std::optional<std::string_view> token = tokens.NextToken(CTokenizer::Quotes::KeepTogether)) {
        std::string source(Trim(*token));
        if (source.size() >= 2 && source.front() == '"' && source.back() == '"')
            source = source.substr(1, source.size() - 2);
        if (source == "*")
            return {};
        list.push_back(source.substr(0, kMaxSourceLength));
    }
    return list;
}

enum class PatternResult { Matches, Differs, Broken };

PatternResult TestPattern(const std::string& pattern, const std::string& text, std::string& error) {
    CRegex regex;
    if (!regex.Compile(pattern, {.caseless = true, .multiline = true})) {
        error = "REGEXP: " + regex.Error();
        return PatternResult::Broken;
    }
    return regex.IsMatch(text) ? PatternResult::Matches : PatternResult::Differs;
}

} // namespace

QString EventTypeText(int bits, bool separators) {
    QString text;
    for (const TEventType& type : kEventTypes) {
        if (!(bits & type.bit))
            continue;
        QString part = QCoreApplication::translate("WmiEventProbe", type.text);
        if (!separators)
            part.chop(6);
        text += part;
    }
    return text;
}

void CWmiEventService::ExchangeSettings(CSettingsExchange& isp) {
    ExchangeLogon(isp, m_settings);
    const TWmiEventSettings defaults;
    isp.Text("event", "logfile", m_settings.logFile, defaults.logFile);
    isp.Text("event", "source", m_settings.wanted.sources, defaults.wanted.sources);
    isp.Number("event", "type", m_settings.wanted.types, defaults.wanted.types);
    isp.Text("event", "match", m_settings.wanted.match);
    isp.Text("event/ignore", "source", m_settings.ignored.sources);
    isp.Number("event/ignore", "type", m_settings.ignored.types);
    isp.Text("event/ignore", "match", m_settings.ignored.match);
    // New settings are read with a new logon, from the events after it.
    if (isp.IsLoading())
        m_reset = true;
}

std::vector<TInfoRow> CWmiEventService::GetServiceInfo() const {
    const TEventCriteria& ignored = m_settings.ignored;
    const bool ignores = !ignored.sources.empty() || !ignored.match.empty() || ignored.types != 0;
    std::vector<TInfoRow> rows{
        HostRow(),
        InfoRow(tr("Event log file"), m_settings.logFile),
        InfoRow(tr("Event source"), m_settings.wanted.sources),
        {tr("Event type").toStdString(), EventTypeText(m_settings.wanted.types, true).toStdString()},
        InfoRow(tr("Match string"), m_settings.wanted.match)};
    if (!ignores)
        rows.push_back(InfoRow(tr("Criteria of Ignorance"), tr("None")));
    else
        rows.push_back(
            {tr("Criteria of Ignorance").toStdString(),
             Fill(tr("Event Source: %1<br>Event type: %2<br>Match string: %3"), InfoRow({}, ignored.sources).value,
                  EventTypeText(ignored.types, true), InfoRow({}, ignored.match).value)
                 .toStdString()});
    return rows;
}

void CWmiEventService::SetEnabled(bool enabled) {
    CProbeService::SetEnabled(enabled);
    if (!enabled)
        m_reset = true;
}

void CWmiEventService::Disconnect() {
    m_connection.Disconnect();
}

std::optional<int64_t> CWmiEventService::NewestRecord(const CDeadline& deadline) {
    // The host lists a log newest first.
    int64_t newest = 0;
    const bool answered = m_connection.ExecQuery(
        fmt::format("SELECT RecordNumber FROM Win32_NTLogEvent WHERE Logfile = {}", WqlString(m_settings.logFile)),
        [&](const CWmiObject& event) {
            newest = NumberProperty(event, "RecordNumber").value_or(0);
            return false;
        },
        deadline);
    return answered ? std::optional(newest) : std::nullopt;
}

std::optional<std::vector<TEventRecord>> CWmiEventService::EventsBetween(int64_t after, int64_t last,
                                                                         const CDeadline& deadline) {
    std::vector<TEventRecord> events;
    const bool answered = m_connection.ExecQuery(
        fmt::format("SELECT RecordNumber, EventType, SourceName, Message, InsertionStrings FROM Win32_NTLogEvent "
                    "WHERE Logfile = {} AND RecordNumber > {} AND RecordNumber <= {}",
                    WqlString(m_settings.logFile), after, last),
        [&](const CWmiObject& event) {
            TEventRecord& record = events.emplace_back();
            record.number = NumberProperty(event, "RecordNumber").value_or(0);
            record.typeBit = TypeBit(NumberProperty(event, "EventType").value_or(0));
            record.source = event.Get("SourceName").value_or("");
            // Without a message, the first insertion string describes the event.
            record.text = event.Get("Message").value_or(event.Get("InsertionStrings").value_or(""));
            return true;
        },
        deadline);
    if (!answered)
        return std::nullopt;
    std::ranges::sort(events, {}, &TEventRecord::number);
    return events;
}

bool CWmiEventService::Counts(const TEventRecord& event, TPollOutcome& outcome) const {
    if (!(event.typeBit & m_settings.wanted.types))
        return false;
    const std::vector<std::string> sources = SourceList(m_settings.wanted.sources);
    if (!sources.empty() &&
        std::ranges::none_of(sources, [&](const std::string& source) { return EqualNoCase(source, event.source); }))
        return false;

    const TEventCriteria& ignored = m_settings.ignored;
    const bool ignoredSource =
        ignored.sources == "*" || (!event.source.empty() && ignored.sources.find(event.source) != std::string::npos);
    if (ignoredSource && (event.typeBit & ignored.types)) {
        std::string error;
        const PatternResult result =
            ignored.match.empty() ? PatternResult::Matches : TestPattern(ignored.match, event.text, error);
        if (result == PatternResult::Matches)
            return false;
        if (result == PatternResult::Broken)
            outcome.message = error;
    }

    if (m_settings.wanted.match.empty())
        return true;
    std::string error;
    switch (TestPattern(m_settings.wanted.match, event.text, error)) {
    case PatternResult::Matches:
        return true;
    case PatternResult::Differs:
        return false;
    case PatternResult::Broken:
        outcome.status = EXT_STATUS_FAILED;
        outcome.code = "ERR";
        outcome.message = tr("A bad regular expression is encountered.").toStdString();
        return false;
    }
    return false;
}

void CWmiEventService::Check(const TPollLimits& limits, TPollOutcome& outcome) {
    const CDeadline deadline(limits.timeout);
    outcome.code = "OK";
    if (m_reset.exchange(false)) {
        Disconnect();
        m_lastRecord.reset();
    }
    if (!m_connection.IsConnected() && !m_connection.Connect(MakeLogon(Host(), m_settings), deadline))
        return FailPoll(outcome, EXT_STATUS_ERROR, m_connection.GetLastError());

    // A host that cannot be asked is tried again with a new logon at the next poll.
    const auto failed = [&] {
        FailPoll(outcome, EXT_STATUS_ERROR, m_connection.GetLastError());
        Disconnect();
    };
    const std::optional<int64_t> newest = NewestRecord(deadline);
    if (!newest)
        return failed();
    if (!m_lastRecord)
        m_lastRecord = *newest;
    else if (*newest < *m_lastRecord)
        m_lastRecord = 0; // a cleared log numbers its events from 1 again

    // A long backlog is read a span of record numbers at a time, and each span is judged as it comes. A poll starts
    // no further span when less than twice its slowest one is left, and the next poll goes on from there.
    std::chrono::steady_clock::duration slowest{};
    while (*m_lastRecord < *newest) {
        if (slowest > slowest.zero() && deadline.Remaining() < 2 * slowest)
            return;
        const auto start = std::chrono::steady_clock::now();
        const int64_t last = std::min(*newest, *m_lastRecord + kRecordsPerRead);
        const std::optional<std::vector<TEventRecord>> events = EventsBetween(*m_lastRecord, last, deadline);
        if (!events)
            return failed();
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
        for (const TEventRecord& event : *events) {
            m_lastRecord = event.number;
            if (!Counts(event, outcome)) {
                if (outcome.status != EXT_STATUS_OK)
                    return;
                continue;
            }
            outcome.status = EXT_STATUS_FAILED;
            outcome.code = "ERR";
            outcome.rtt = 1;
            outcome.message = std::string(CutToCharacters(Fill(tr("Source: %1 Type: %2 Description: %3"), event.source,
                                                               EventTypeText(event.typeBit, false), event.text)
                                                              .toStdString(),
                                                          kMaxMessageCharacters));
            return;
        }
        m_lastRecord = last;
    }
}
