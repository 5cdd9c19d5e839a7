#include "alerting/AlertLogDb.h"

#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Notice.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QScopeGuard>

QString TAlertLogRow::DateText() const {
    if (!alertdate.isValid())
        return {};
    return alertdate.toString(QCoreApplication::translate("CAlertLogDb", "MM/dd/yyyy HH:mm:ss"));
}

namespace {

size_t FootprintOf(const TAlertLogRow& row) {
    return sizeof row + row.serviceinfo.size() + row.alertname.size() + row.logmsg.size();
}

QString TimeText(const QDateTime& time) {
    return time.toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

CAlertLogDb::CAlertLogDb(std::filesystem::path file, std::filesystem::path delivered, size_t mostHeldBytes)
    : m_database(std::move(file)), m_delivered(std::move(delivered)), m_mostHeldBytes(mostHeldBytes) {}

CAlertLogDb::~CAlertLogDb() {
    const std::scoped_lock lock(m_heldMutex);
    if (!TryWriteHeld()) {
        for (const TAlertLogRow& row : m_held.rows)
            m_lost.Add(row.alertdate);
        TellLost();
    }
}

void CAlertLogDb::Insert(const TAlertLogRow& row) {
    m_database.Insert(
        "INSERT INTO alertlog (serviceinfo, alertdate, alertname, alertret, logmsg) VALUES (?, ?, ?, ?, ?)",
        {CutToCharacters(row.serviceinfo, kMaxServiceInfo), StoredDate(row.alertdate), row.alertname, row.alertret,
         row.logmsg});
}

void CAlertLogDb::Add(TAlertLogRow row) {
    const std::scoped_lock lock(m_heldMutex);
    const size_t bytes = FootprintOf(row);
    // Room may have come back since the last try.
    if (m_held.bytes + bytes > m_mostHeldBytes && !TryWriteHeld()) {
        m_lost.Add(row.alertdate);
        return;
    }
    m_held.bytes += bytes;
    m_held.rows.push_back(std::move(row));
    TryWriteHeld();
}

void CAlertLogDb::WriteHeld() {
    const std::scoped_lock lock(m_heldMutex);
    TryWriteHeld();
}

bool CAlertLogDb::TryWriteHeld() {
    if (m_held.rows.empty())
        return true;
    // Each write opens the file that lies at the name then: one that was deleted, set aside or restored since the
    // last one is never written through a connection that still holds it.
    const auto close = qScopeGuard([this] { m_database.Close(); });
    try {
        MakeFileIfMissing();
        m_database.Transaction([this] {
            for (const TAlertLogRow& row : m_held.rows)
                Insert(row);
        });
    } catch (const std::exception& error) {
        // Delivery goes on; the trouble is news again once rows have been written.
        if (!std::exchange(m_troubleTold, true))
            PostNotice(Fill(tr("The notification log cannot be written. Deliveries go on, and their rows are kept "
                               "until it can be written again.\n%1"),
                            error.what()));
        return false;
    }
    m_held = {};
    m_troubleTold = false;
    TellLost();
    return true;
}

void CAlertLogDb::MakeFileIfMissing() const {
    std::error_code ignored;
    if (!m_delivered.empty() && !std::filesystem::exists(File(), ignored))
        CopyFileAtomically(m_delivered, File(), kPrivateFile);
}

void CAlertLogDb::TLost::Add(const QDateTime& time) {
    first = count == 0 ? time : std::min(first, time);
    last = count == 0 ? time : std::max(last, time);
    ++count;
}

void CAlertLogDb::TellLost() {
    if (m_lost.count == 0)
        return;
    PostNotice(Fill(tr("%1 rows of the notification log from %2 to %3 could not be kept, as it could not be written "
                       "for too long."),
                    m_lost.count, TimeText(m_lost.first), TimeText(m_lost.last)),
               TNotice::Level::Error);
    m_lost = {};
}

std::vector<TAlertLogRow> CAlertLogDb::LoadRecent() {
    std::vector<TAlertLogRow> rows;
    m_database.Query("SELECT id, serviceinfo, alertdate, alertname, alertret, logmsg FROM "
                     "(SELECT * FROM alertlog ORDER BY id DESC LIMIT ?) ORDER BY id",
                     {kMaxRows}, [&rows](const CSqlRow& row) {
                         rows.push_back({row.Int(0), row.Text(1), ParseStoredDate(row.Text(2)), row.Text(3), row.Int(4),
                                         row.Text(5)});
                     });
    return rows;
}

bool CAlertLogDb::Delete(int id) {
    return m_database.Execute("DELETE FROM alertlog WHERE id = ?", {id}) > 0;
}

std::string CAlertLogDb::StoredDate(const QDateTime& time) {
    const QDate date = time.date();
    const QTime clock = time.time();
    return fmt::format("{}/{}/{} {}:{}:{}", date.year(), date.month(), date.day(), clock.hour(), clock.minute(),
                       clock.second());
}

QDateTime CAlertLogDb::ParseStoredDate(std::string_view text) {
    static const QRegularExpression kPattern(R"(^\s*(\d+)[/-](\d+)[/-](\d+)(?:[ T]+(\d+):(\d+)(?::(\d+))?)?)");
    const QRegularExpressionMatch match = kPattern.match(ToQString(text));
    if (!match.hasMatch())
        return {};
    const auto part = [&match](int index) { return match.captured(index).toInt(); };
    return {QDate(part(1), part(2), part(3)), QTime(part(4), part(5), part(6))};
}
