#include "alerting/AlertLogDb.h"

#include "base/Text.h"

#include <QCoreApplication>
#include <QRegularExpression>

QString TAlertLogRow::DateText() const {
    if (!alertdate.isValid())
        return {};
    return alertdate.toString(QCoreApplication::translate("CAlertLogDb", "MM/dd/yyyy HH:mm:ss"));
}

CAlertLogDb::CAlertLogDb(std::filesystem::path file) : m_database(std::move(file)) {}

void CAlertLogDb::Insert(const TAlertLogRow& row) {
    m_database.Insert(
        "INSERT INTO alertlog (serviceinfo, alertdate, alertname, alertret, logmsg) VALUES (?, ?, ?, ?, ?)",
        {CutToCharacters(row.serviceinfo, kMaxServiceInfo), StoredDate(row.alertdate), row.alertname, row.alertret,
         row.logmsg});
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
