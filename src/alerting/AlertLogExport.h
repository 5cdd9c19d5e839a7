#pragma once

#include "alerting/AlertLogDb.h"
#include "platform/Progress.h"

/// Writes the rows as tab-separated text: a line of column titles, then one line for each row, each ended by CR
/// LF. A tab or line break inside a text becomes a blank. Stopping keeps the rows written so far. Throws a
/// CSystemError when the file cannot be written.
void ExportAlertLog(const std::vector<TAlertLogRow>& rows, const std::filesystem::path& file, CProgress& progress);
