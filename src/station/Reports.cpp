#include "reports/generation/ReportJob.h"
#include "reports/generation/ReportScheduler.h"
#include "station/Areas.h"
#include "station/StationApp.h"
#include "ui/dialogs/ExportLogWizard.h"
#include "ui/dialogs/ReportScheduleDialog.h"
#include "ui/dialogs/ReportWizard.h"
#include "ui/main/frame/MainFrame.h"
#include "ui/main/summary/SummaryView.h"
#include "ui/main/workspace/WorkspaceBar.h"
#include "widgets/Messages.h"
#include "widgets/ProgressDialog.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

class CReportsArea {
    Q_DECLARE_TR_FUNCTIONS(CReportProgressDlg)

public:
    static void RunWizard(CStationApp& station) {
        auto choice = RunReportWizard(station.Env(), station.Doc(), &station.Frame());
        if (!choice)
            return;
        TReportJob job = MakeReportJob(*station.Env().Options(), choice->type, choice->format, choice->start);
        std::vector<TReportLabels> labels;
        for (const auto& [server, group] : choice->labels)
            labels.push_back({server.toStdString(), group.toStdString()});
        FillReportServices(job, choice->services, labels);
        station.Monitoring().LogWriter().Flush();

        const TReportPlace place = ReportPlaceOf(station.Env(), job.format);
        try {
            if (job.format != ReportFormat::Html) {
                StartDocumentReport(std::move(job), place);
                return;
            }
            std::optional<std::filesystem::path> page;
            RunWithProgress(&station.Frame(), tr("Creating report file..."),
                            [&](CProgress& progress) { page = RunHtmlReport(job, place, RunLumTemplate, &progress); });
            if (page)
                QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(page->string())));
        } catch (const CReportError& error) {
            ShowError(&station.Frame(), QString::fromStdString(error.what()));
        }
    }
};

} // namespace

void WireReports(CStationApp& station) {
    station.Commands().Handle(Command::ReportWizard, [&station] { CReportsArea::RunWizard(station); });
    // The summary follows the selection once it is shown; a closed summary is made anew.
    const auto showSummary = [&station](CTreeNode* node) {
        if (auto* view = station.Frame().Windows().Find<CSummaryView>())
            view->Show(node, node ? QString::fromStdString(node->Name()) : QString());
    };
    station.Commands().Handle(Command::ShowSummary, [&station, showSummary](const TCommandTarget& target) {
        station.Frame().Windows().ShowSingle<CSummaryView>(station.Doc(), station.Commands());
        showSummary(target.node);
    });
    QObject::connect(&station.Frame().Workspace(), &CWorkspaceBar::SelectionChanged, &station, showSummary);
    station.Commands().Handle(Command::ReportScheduling,
                              [&station] { RunReportScheduleDialog(station.Doc(), &station.Frame()); });
    // The log window names the item it shows; from the menu, the item selected in the workspace is taken.
    station.Commands().Handle(Command::ExportLog, [&station](const TCommandTarget& target) {
        RunExportLogWizard(
            station.Env(), station.Doc(), target.node ? target.node : station.Frame().Workspace().SelectedNode(),
            [&station] { station.Monitoring().LogWriter().Flush(); }, &station.Frame());
    });

    auto& scheduler = station.Keep<CReportScheduler>(
        station.Doc(), station.Clock(), [&station] { station.Monitoring().LogWriter().Flush(); }, RunLumTemplate);
    station.Monitoring().LogWriter().KeepDaysToRead(
        [&scheduler](QDate today) { return scheduler.FirstDayToRead(today); });
    QObject::connect(&station, &CStationApp::StartedUp, &scheduler, [&scheduler] { scheduler.Start(); });
}
