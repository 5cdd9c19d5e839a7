#include "alerting/AlertLogExport.h"

#include "base/Text.h"
#include "platform/Files.h"

#include <QCoreApplication>

namespace {

std::string Cell(std::string_view text) {
    return ReplaceAny(text, "\t\r\n", ' ');
}

std::string Line(std::string_view date, std::string_view method, std::string_view service, std::string_view result) {
    return fmt::format("{}\t{}\t{}\t{}\r\n", Cell(date), Cell(method), Cell(service), Cell(result));
}

QString Title(const char* text) {
    return QCoreApplication::translate("CAlertLogView", text);
}

} // namespace

void ExportAlertLog(const std::vector<TAlertLogRow>& rows, const std::filesystem::path& file, CProgress& progress) {
    CAtomicFile out(file);
    out.Write(Line(Title("Date").toStdString(), Title("Notification type").toStdString(),
                   Title("Service").toStdString(), Title("Result").toStdString()));
    const auto total = static_cast<int64_t>(rows.size());
    for (int64_t done = 0; done < total && !progress.IsStopped();) {
        const TAlertLogRow& row = rows[done];
        out.Write(Line(row.DateText().toStdString(), row.alertname, row.serviceinfo, row.logmsg));
        progress.SetCount(++done, total);
    }
    out.Commit();
}
