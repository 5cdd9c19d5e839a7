#include "station/Areas.h"
#include "station/StationApp.h"
#include "ui/dialogs/PropertySheets.h"
#include "ui/main/consoles/ConsoleDoc.h"
#include "ui/main/logs/LogGraphWindow.h"
#include "ui/main/logs/LogWindow.h"

namespace {

TLogSource LogSourceOf(CStationApp& station) {
    return {.folder = [&env = station.Env()] { return std::filesystem::path(env.Options()->logging_savefolder); },
            .flush = [&writer = station.Monitoring().LogWriter()](int serviceId) { writer.FlushService(serviceId); },
            .now = [&clock = station.Clock()] { return clock.OleDate(); }};
}

void ShowLog(CStationApp& station, const TConsoleContext& context, CTreeNode* node) {
    CLogWindow* window = station.Frame().Windows().ShowSingle<CLogWindow>(context, LogSourceOf(station));
    window->ShowNode(node);
}

void ShowLogGraph(CStationApp& station, CServiceNode& service) {
    CWindowArea& windows = station.Frame().Windows();
    for (CLogGraphWindow* window : windows.Views<CLogGraphWindow>()) {
        if (window->Node() == &service) {
            windows.Activate(window);
            window->View().Refresh();
            return;
        }
    }
    auto* window = new CLogGraphWindow(LogSourceOf(station), [&station](CServiceNode& shown) {
        station.Commands().Run(Command::ServiceProperties, {&shown, 0});
    });
    windows.Open(window);
    window->SetNode(service);
}

/// A log graph closes with its service, or with that service's server.
void CloseLogGraphs(CWindowArea& windows, const CTreeNode* node) {
    for (CLogGraphWindow* window : windows.Views<CLogGraphWindow>()) {
        if (const CServiceNode* shown = window->Node(); shown && (shown == node || &shown->Device() == node))
            windows.Close(window);
    }
}

} // namespace

void WireConsoles(CStationApp& station) {
    CMainFrame& frame = station.Frame();
    const TConsoleContext context{station.Doc(),     frame.Status(),     frame.Commands(), frame.ServiceCommands(),
                                  frame.Workspace(), frame.StatusLine(), PickServerIcon};
    auto& consoles = station.Keep<CConsoleDoc>(context, frame.Windows());
    CCommands& commands = station.Commands();
    commands.Handle(Command::ShowIcons,
                    [&consoles](const TCommandTarget& target) { consoles.ShowIconView(target.node); });
    commands.Handle(Command::ShowGraph,
                    [&consoles](const TCommandTarget& target) { consoles.ShowGraphView(target.node); });
    commands.Handle(Command::ShowLog,
                    [&station, context](const TCommandTarget& target) { ShowLog(station, context, target.node); });
    commands.Handle(Command::ShowLogGraph, [&station](const TCommandTarget& target) {
        if (auto* service = NodeCast<CServiceNode>(target.node))
            ShowLogGraph(station, *service);
    });

    QObject::connect(&frame.Workspace(), &CWorkspaceBar::NetworkSelectionChanged, &frame, [&station](CTreeNode* node) {
        if (!station.Env().Options()->Has(kLogFollowsSelection))
            return;
        if (CLogWindow* window = station.Frame().Windows().Find<CLogWindow>())
            window->ShowNode(node);
    });
    QObject::connect(&station.Doc(), &CStationDoc::NodeRemoving, &frame,
                     [&windows = frame.Windows()](const CTreeNode* node) { CloseLogGraphs(windows, node); });
}
