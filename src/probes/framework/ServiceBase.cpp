#include "probes/framework/ServiceBase.h"

#include "base/Text.h"
#include "base/XmlParser.h"
#include "platform/Errors.h"
#include "probes/framework/ConfigSheet.h"

namespace {

using Direction = CSettingsExchange::Direction;

constexpr size_t kMaxMessageBytes = 255;
constexpr size_t kMaxRowLabelBytes = 127;
constexpr size_t kMaxRowValueBytes = 1023;

void ExchangeCommon(CXmlNode& document, Direction direction, TCommonSettings& common) {
    CSettingsExchange settings(document, direction);
    settings.OneZero("poll", "fpoll", common.enabled);
    settings.Text("poll", "subname", common.subName);
    settings.Number("schedule/day", "type", common.schedule.dayType);
    settings.Text("schedule/day", "dayofweek", common.schedule.dayMask);
    settings.Number("schedule/time", "type", common.schedule.timeType);
    settings.Number("schedule/time", "start", common.schedule.startHour);
    settings.Number("schedule/time", "end", common.schedule.endHour);
    settings.Number("alert/notification", "id", common.notification.id);
    settings.Text("alert/notification", "name", common.notification.name);
    settings.Number("alert/condition", "basediv", common.rule.conditions);
    settings.Number("alert/condition", "recentresult", common.rule.recentResults);
    settings.Number("alert/condition", "recentfail", common.rule.recentFailures);
    settings.Number("alert/condition", "failsequence", common.rule.failSequence);
    settings.Number("alert/condition", "interval", common.alertInterval);
}

void SetError(TPollOutcome& outcome, int code, std::string message) {
    outcome = {EXT_STATUS_ERROR, outcome.rtt, std::to_string(code), std::move(message)};
}

} // namespace

TInfoRow InfoRow(const QString& label, std::string_view value) {
    const std::string text = label.toStdString();
    return {std::string(CutToBytes(text, kMaxRowLabelBytes)), std::string(CutToBytes(value, kMaxRowValueBytes))};
}

bool CServiceBase::SetConfig(std::string_view settings) {
    const auto document = ParseXml(settings);
    if (!document)
        return false;
    m_common = {};
    ResetSettings();
    Exchange(Direction::Load, *document);
    m_text = settings;
    m_modified = false;
    return true;
}

std::string CServiceBase::GetConfig() {
    const auto document = ParseXml(m_text);
    Exchange(Direction::Store, *document);
    m_modified = false;
    return document->ToString();
}

void CServiceBase::Exchange(Direction direction, CXmlNode& document) {
    ExchangeCommon(document, direction, m_common);
    CSettingsExchange isp(document.EnsurePath("isp"), direction);
    isp.Text("server", "host", m_host);
    ExchangeSettings(isp);
}

bool CServiceBase::ApplyCommonSettings(std::string_view settings, TCommonGroups groups) {
    const auto document = ParseXml(settings);
    if (!document)
        return false;
    TCommonSettings other = m_common;
    ExchangeCommon(*document, Direction::Load, other);
    if (groups.poll)
        m_common.enabled = other.enabled;
    if (groups.schedule)
        m_common.schedule = other.schedule;
    if (groups.notification)
        m_common.notification = other.notification;
    if (groups.condition)
        m_common.rule = other.rule;
    if (groups.interval)
        m_common.alertInterval = other.alertInterval;
    m_modified = true;
    return true;
}

std::vector<TInfoRow> CServiceBase::GetScheduleInfo() const {
    const TSchedule& schedule = m_common.schedule;
    QString days;
    for (int day = 0; day < kDaysInWeek; ++day) {
        if (schedule.IsMarked(day))
            days += WeekdayNames()[day];
    }
    const QString hours = Fill(tr("%1 ~ %2"), schedule.startHour, schedule.endHour);
    return {InfoRow(tr("Day of Week"), schedule.dayType == kEveryDay ? tr("7 days a week") : days),
            InfoRow(tr("Time of Day"), schedule.timeType == kAllDay ? tr("24 hours a day") : hours)};
}

std::vector<TInfoRow> CServiceBase::GetAlertInfo() const {
    const TAlertRule& rule = m_common.rule;
    const std::pair<AlertCondition, QString> conditionTexts[] = {
        {kAlertOnEveryFailure, tr("DOWN alert")},
        {kAlertOnRecovery, tr("UP alert")},
        {kAlertOnRecentFailures, Fill(tr("DOWN alert after service was DOWN %1 times out of recent %2 times"),
                                      rule.recentFailures, rule.recentResults)},
        {kAlertOnFailSequence, Fill(tr("DOWN alert after service was down %1 times continuously"), rule.failSequence)},
    };
    QStringList conditions;
    for (const auto& [condition, text] : conditionTexts) {
        if (rule.conditions & condition)
            conditions << text;
    }
    const std::string& group = m_common.notification.name;
    return {InfoRow(tr("Notifications"), group.empty() ? tr("None").toStdString() : group),
            {tr("Alert condition").toStdString(), conditions.join("<br>").toStdString()},
            InfoRow(tr("Alert Interval"), AlertIntervalNames().value(AlertIntervalIndex(m_common.alertInterval)))};
}

bool CServiceBase::Detect(std::chrono::milliseconds timeout) {
    try {
        return Answers(timeout);
    } catch (const CSystemError&) {
        return false;
    }
}

TPollOutcome CServiceBase::Poll(const TPollLimits& limits) noexcept {
    TPollOutcome outcome;
    m_responseText.reset();
    try {
        Check(limits, outcome);
    } catch (const CSystemError& error) {
        SetError(outcome, error.Code(), ErrorText(error.Code()));
    } catch (const std::exception& error) {
        SetError(outcome, kErrorGeneralFailure, error.what());
    }
    outcome.code = ToValidUtf8(CutToBytes(outcome.code, kMaxReplyCodeBytes));
    outcome.message = ToValidUtf8(CutToBytes(outcome.message, kMaxMessageBytes));
    if (!m_responseText && outcome.status != EXT_STATUS_ERROR)
        m_responseText = outcome.message;
    return outcome;
}

bool CServiceBase::ExceedsThreshold(const TPollLimits& limits, TPollOutcome& outcome) {
    if (outcome.rtt < limits.rttThreshold.count())
        return false;
    outcome.status = EXT_STATUS_RTT_EXCEEDED;
    outcome.message = tr("RTT exceeded threshold value.").toStdString();
    return true;
}

bool CServiceBase::IsDue(const TLocalTime& now) const {
    const TSchedule& schedule = m_common.schedule;
    const size_t weekday = now.date.dayOfWeek() % kDaysInWeek;
    const bool excluded = weekday < schedule.dayMask.size() && schedule.dayMask[weekday] == 'F';
    const bool today = schedule.dayType == kEveryDay || (schedule.dayType == kSelectedDays && !excluded);
    const int hour = now.time.hour();
    const bool thisHour = schedule.timeType == kAllDay || (schedule.startHour <= hour && hour < schedule.endHour);
    return m_common.enabled && today && thisHour;
}

void CServiceBase::SetEnabled(bool enabled) {
    m_modified |= m_common.enabled != enabled;
    m_common.enabled = enabled;
}

void CServiceBase::SetNotification(int id, std::string_view name) {
    if (id == m_common.notification.id)
        return;
    m_common.notification = {id, std::string(name)};
    m_modified = true;
}

bool CServiceBase::RunSheet(const QString& typeName, QWidget* parent, const NotificationNames& notifications, int page,
                            const std::function<void(CSheet&)>& addPages) {
    TCommonSettings draft = m_common;
    CConfigSheet sheet(typeName, notifications, draft, parent);
    addPages(sheet);
    sheet.SelectPage(page);
    m_modified = sheet.exec() == QDialog::Accepted;
    if (m_modified)
        m_common = draft;
    return m_modified;
}
