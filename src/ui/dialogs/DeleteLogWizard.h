#pragma once

#include <QDate>
#include <QString>

#include <filesystem>
#include <functional>
#include <vector>

class CStationDoc;
class QWidget;

/// One day of the polling log in its folder.
struct TLogDay {
    QDate day;
    int64_t size = 0; ///< bytes of the data file
};

/// The days of the folder, by the exact names of their data files, in the folder's order.
std::vector<TLogDay> ListLogDays(const std::filesystem::path& folder);

/// "1024KB" up to 1,048,576 bytes, "1MB" beyond.
QString LogSizeText(int64_t size);

/// Deletes the data and the message file of each day, except one that `isWritten` names. Returns the days that
/// could not be deleted whole; a file that was missing already counts as deleted. Stops between two days when the
/// thread's stop signal is raised.
std::vector<QDate> DeleteLogDays(const std::filesystem::path& folder, const std::vector<QDate>& days,
                                 const std::function<bool(QDate)>& isWritten,
                                 const std::function<void(QDate, int)>& onDay = {});

/// Lists the days with their sizes, marks those beyond the archive period, and deletes the checked ones.
void RunDeleteLogWizard(CStationDoc& doc, QWidget* parent);
