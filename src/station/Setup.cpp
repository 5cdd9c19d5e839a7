#include "station/Areas.h"
#include "station/StationApp.h"
#include "ui/dialogs/ApplyAllWizard.h"
#include "ui/dialogs/ConfigPorting.h"
#include "ui/dialogs/NewDeviceWizard.h"
#include "ui/dialogs/NewGroupWizard.h"

void WireSetup(CStationApp& station) {
    CCommands& commands = station.Commands();
    CStationDoc& doc = station.Doc();
    CMainFrame* frame = &station.Frame();

    commands.Handle(Command::NewServerGroup, [&doc, frame] {
        if (const std::optional<std::string> name = RunNewGroupWizard(frame))
            doc.AddServerGroup(*name);
    });
    commands.Handle(Command::NewServer, [&doc, frame](const TCommandTarget& target) {
        auto* group = NodeCast<CServerGroupNode>(target.node);
        if (!group)
            return;
        const std::weak_ptr<CServerGroupNode> kept = SharedNode(*group);
        const std::optional<TNewServers> servers = RunNewDeviceWizard(doc, frame);
        if (const auto alive = kept.lock(); servers && alive && alive->IsAlive())
            InsertNewServers(doc, *alive, *servers);
    });
    commands.Handle(Command::CopyProperties, [&doc, frame](const TCommandTarget& target) {
        if (auto* service = NodeCast<CServiceNode>(target.node))
            RunApplyAllWizard(doc, *service, frame);
    });
    commands.Handle(Command::Export, [&doc, frame] { RunExportConfiguration(doc, frame); });
    commands.Handle(Command::Import, [&doc, frame] {
        if (RunImportConfiguration(doc, frame))
            doc.LoadAsync();
    });
}
