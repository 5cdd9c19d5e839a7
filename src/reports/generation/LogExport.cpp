#include "reports/generation/LogExport.h"

#include "base/Dates.h"
#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Progress.h"
#include "script/objects/LogReader.h"

#include <QCoreApplication>
#include <QDateTime>

#include <fmt/format.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLineEnd = "\r\n";

constexpr int64_t kCountShownEvery = 1000;

/// Calls `line` for each record of the services on the days; false when the progress was stopped. `showPlace`
/// shows the day and the service being read. `unread`, when given, gets what could not be read.
template <typename Line>
bool EachRecord(const fs::path& logFolder, std::span<const QDate> days, std::span<const TExportService> services,
                CProgress* progress, bool showPlace, std::vector<TLogTrouble>* unread, Line line) {
    for (const QDate day : days) {
        if (progress && progress->IsStopped())
            return false;
        CLogReader reader;
        const auto noteTroubles = [&] {
            if (unread)
                unread->insert(unread->end(), reader.Troubles().begin(), reader.Troubles().end());
        };
        if (!reader.Open(DayFilesOf(logFolder, day))) {
            noteTroubles();
            continue;
        }
        for (const TExportService& service : services) {
            if (progress && showPlace)
                progress->SetText(QStringLiteral("%1 - %2/%3")
                                      .arg(day.toString(Qt::ISODate), QString::fromStdString(service.server),
                                           QString::fromStdString(service.service)));
            for (const auto set = reader.Read(service.id); !set->AtEnd(); set->MoveNext()) {
                if (progress && progress->IsStopped())
                    return false;
                line(service, set->Current(), set->Message());
            }
        }
        noteTroubles();
    }
    return true;
}

} // namespace

std::vector<QDate> ExportDays(QDate start, QDate end) {
    std::vector<QDate> days;
    for (QDate day = start; day.isValid() && day <= end; day = day.addDays(1))
        days.push_back(day);
    return days;
}

std::string ExportField(std::string_view text) {
    return ReplaceAny(text, "\t\r\n", ' ');
}

bool ExportLogText(const fs::path& file, const fs::path& logFolder, std::span<const QDate> days,
                   std::span<const TExportService> services, const QString& timeFormat, CProgress* progress,
                   std::vector<TLogTrouble>* unread) {
    if (progress)
        progress->SetText(QCoreApplication::translate("CExportLogProgressDlg", "Scanning..."));
    int64_t count = 0;
    const auto showCount = [&] {
        if (progress)
            progress->SetText(QCoreApplication::translate("CExportLogProgressDlg", "Record count : %1").arg(count));
    };
    if (!EachRecord(logFolder, days, services, progress, false, unread, [&](const auto&, const auto&, const auto&) {
            if (++count % kCountShownEvery == 0)
                showCount();
        }))
        return false;
    showCount();

    CAtomicFile out(file);
    const char* kTitles[] = {QT_TRANSLATE_NOOP("CExportLogProgressDlg", "Time"),
                             QT_TRANSLATE_NOOP("CExportLogProgressDlg", "Server"),
                             QT_TRANSLATE_NOOP("CExportLogProgressDlg", "Service"),
                             QT_TRANSLATE_NOOP("CExportLogProgressDlg", "RTT(ms)"),
                             QT_TRANSLATE_NOOP("CExportLogProgressDlg", "Status"),
                             QT_TRANSLATE_NOOP("CExportLogProgressDlg", "Reply code"),
                             QT_TRANSLATE_NOOP("CExportLogProgressDlg", "Reply message")};
    std::string header;
    for (const char* title : kTitles)
        header +=
            (header.empty() ? "" : "\t") + QCoreApplication::translate("CExportLogProgressDlg", title).toStdString();
    out.Write(header + std::string(kLineEnd));

    int64_t written = 0;
    std::string block;
    const bool finished =
        EachRecord(logFolder, days, services, progress, true, nullptr,
                   [&](const TExportService& service, const TPollingLog& record, const std::string& message) {
                       const TLocalTime time = DateToSystemTime(record.pollTime);
                       block += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}{}",
                                            QDateTime(time.date, time.time).toString(timeFormat).toStdString(),
                                            ExportField(service.server), ExportField(service.service), record.rtt,
                                            record.status, ExportField(record.retCode), ExportField(message), kLineEnd);
                       if (block.size() > 1 << 16) {
                           out.Write(block);
                           block.clear();
                       }
                       if (progress)
                           progress->SetCount(++written, count);
                   });
    out.Write(block);
    out.Commit(); // a stopped export keeps the lines written so far
    return finished;
}

CTemplateParams SpreadsheetExportParams(const fs::path& file, const fs::path& logFolder, std::span<const QDate> days,
                                        std::span<const TExportService> services) {
    std::string ids;
    std::string devices;
    std::string labels;
    for (const TExportService& service : services) {
        ids += fmt::format("{};", service.id);
        devices += ReplaceAny(service.server, ";", ' ') + ';';
        labels += ReplaceAny(service.service, ";", ' ') + ';';
    }
    std::string dayList;
    for (const QDate day : days)
        dayList += day.toString(QStringLiteral("yyyyMMdd")).toStdString() + ';';
    CTemplateParams params;
    params.AddString("idlist", ids);
    params.AddString("devlist", devices);
    params.AddString("svclist", labels);
    params.AddString("logfolder", logFolder.string());
    params.AddString("daylist", dayList);
    params.AddString("filename", file.string());
    return params;
}

void StartSpreadsheetExport(const fs::path& programFolder, const fs::path& webFolder, const CTemplateParams& params) {
    StartDetached(
        {.program = programFolder / "lumscript",
         .arguments = {"-lum", (webFolder / "report" / "export.lum").string(), "-param", params.ToQueryString()}});
}
