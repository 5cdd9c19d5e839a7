#pragma once

#include "base/TemplateParams.h"
#include "core/settings/Tasks.h"
#include "reports/pages/RunPageTemplate.h"

#include <QCoreApplication>
#include <QDate>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

class CProgress;
class CStationDoc;
class CServiceNode;

/// One report run: what it shows and how it looks. Its lists keep the formats that the templates read.
struct TReportJob {
    ReportPeriod type = ReportPeriod::Daily;
    ReportFormat format = ReportFormat::Html;
    std::filesystem::path folder; ///< the folder to make; the one made after MakeUniqueReportFolder
    std::string ids;              ///< "id:plugin;" for each service
    std::string groups;           ///< a group label and ";" for each service
    std::string devices;          ///< a server label and ";" for each service
    std::string plugins;          ///< "display:value name:bound:unit;" for each distinct entry
    QDate startDate;
    int chartColor = 0;
    int plotAreaColor = 0;
    int yAxisColor = 0;
    int textColor = 0;
    int symbolIndex = 0;
    int symbolSize = 0;
    bool fromWizard = true;

    std::string ReportFile() const;
};

/// A job of the given kind with the report options of `options`, for its folder in the report folder.
TReportJob MakeReportJob(const struct TOptions& options, ReportPeriod type, ReportFormat format, QDate start);

/// A failure that ends a run, with the text that the user is shown.
class CReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// "Daily_MMDDYYYY_HTML" and so on: month first, as the folders of earlier reports are named.
std::string ReportFolderName(ReportPeriod type, ReportFormat format, QDate start);

/// Makes the job's folder, or the first free one of "NAME (1)", "NAME (2)" ..., with its parents, so that no
/// two runs share one; the job then names it. Throws a CReportError when no folder can be made.
void MakeUniqueReportFolder(TReportJob& job);

/// The static files of an HTML report, in the order they are copied.
std::span<const char* const> ReportStaticFiles();

/// Copies the static files from the report folder of the language's web folder. Throws a CReportError that
/// names the first file that could not be copied.
void CopyReportStaticFiles(const std::filesystem::path& reportFolder, const std::filesystem::path& webFolder);

/// The tree of menucontents.js: a folder for each run of one group and, inside it, of one server, and a link
/// for each service to its anchor in contents.htm. Every text is a JavaScript string.
std::string ReportMenuScript(const TReportJob& job);

/// The services' lists of a job, from the model: in the order given, with the server's name (its address when
/// it has none) and group as labels. Services that no longer exist, or whose plug-in is not loaded, are left
/// out. `labels`, when given, are the server and group labels of each service instead. Call on the
/// user-interface thread: the graph labels of a "vbs" service come from its probe object.
struct TReportLabels {
    std::string server;
    std::string group;
};
void FillReportServices(TReportJob& job, std::span<CServiceNode* const> services,
                        std::span<const TReportLabels> labels = {});
void FillReportServices(TReportJob& job, const CStationDoc& doc, std::span<const int> serviceIds);

/// The parameters of the templates. bcolor is "#" and the bytes of chartColor from the top for the page, and
/// the colour with its bytes swapped for the documents.
CTemplateParams GraphParams(const TReportJob& job, std::string_view serviceId, std::string_view plugin,
                            const std::filesystem::path& logFolder);
CTemplateParams HtmlPageParams(const TReportJob& job, std::string_view images);
CTemplateParams DocumentParams(const TReportJob& job, const std::filesystem::path& logFolder,
                               const std::filesystem::path& documentTemplate);

/// Where a run finds its files.
struct TReportPlace {
    std::filesystem::path webFolder; ///< shared-en or shared-kr of the program folder
    std::filesystem::path logFolder; ///< the polling log
    std::filesystem::path programFolder;
    std::filesystem::path documentTemplate; ///< report.doc or template.pot
};

/// Where the station's runs find their files, now.
TReportPlace ReportPlaceOf(const class CAppEnv& env, ReportFormat format);

/// Makes an HTML report: the folder, its static files, a graph for each service, menucontents.js and
/// contents.htm. Returns the entry page, or nothing when it was stopped. Throws a CReportError.
/// `progress` may be null; its stop signal is tested before each graph.
std::optional<std::filesystem::path> RunHtmlReport(TReportJob job, const TReportPlace& place,
                                                   const RunPageTemplate& runTemplate, CProgress* progress);

/// Starts a Word or PowerPoint report: the folder, the copied document, and the runner with its template,
/// which it does not wait for. Returns the document. Throws a CReportError. When `progress` (may be null) has
/// been stopped by the time the document is copied, the runner is not started.
std::filesystem::path StartDocumentReport(TReportJob job, const TReportPlace& place,
                                          const CProgress* progress = nullptr);

/// The first day that a task run on `today` reports on, or nothing when the task has no report that day:
/// yesterday for a daily task, the Sunday before for a weekly one run on a Sunday, the first of last month for
/// a monthly one run on the first.
std::optional<QDate> ScheduledStartDate(ReportPeriod type, QDate today);
