#pragma once

#include "base/TemplateParams.h"
#include "logstore/PollingLog.h"

#include <QDate>
#include <QString>

#include <filesystem>
#include <span>
#include <string>
#include <vector>

class CProgress;

/// A service whose records are exported, with the labels that its lines carry.
struct TExportService {
    int id = 0;
    std::string server;
    std::string service;
};

/// Every day from `start` to `end`, both included, by the calendar; none when start is later.
std::vector<QDate> ExportDays(QDate start, QDate end);

/// A field of an exported line: a peer's tabs and line breaks would split the line, so they become blanks.
std::string ExportField(std::string_view text);

/// Writes the records of the services on those days as tab-separated UTF-8 text, a header line first and every
/// line ended by CR LF: by day, then in the order of the services, then oldest first. `timeFormat` is a
/// QDateTime format. The records are counted first, for the progress. Returns false when it was stopped: before
/// the writing no file is made, during it the lines written so far stay. Throws a CSystemError when the file
/// cannot be written. What can be read of a damaged day is written, and `unread` gets the files that could not
/// be read whole.
bool ExportLogText(const std::filesystem::path& file, const std::filesystem::path& logFolder,
                   std::span<const QDate> days, std::span<const TExportService> services, const QString& timeFormat,
                   CProgress* progress, std::vector<TLogTrouble>* unread = nullptr);

/// The parameters of export.lum, which writes the spreadsheet.
CTemplateParams SpreadsheetExportParams(const std::filesystem::path& file, const std::filesystem::path& logFolder,
                                        std::span<const QDate> days, std::span<const TExportService> services);

/// Starts the runner on export.lum of the web folder, and does not wait for it. Throws a CSystemError.
void StartSpreadsheetExport(const std::filesystem::path& programFolder, const std::filesystem::path& webFolder,
                            const CTemplateParams& params);
