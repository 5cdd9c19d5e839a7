#include "station/Areas.h"
#include "station/StationApp.h"
#include "ui/dialogs/ApplyAllWizard.h"
#include "ui/dialogs/ConfigPorting.h"
#include "ui/dialogs/DeleteLogWizard.h"
#include "ui/dialogs/NewDeviceWizard.h"
#include "ui/dialogs/NewGroupWizard.h"
#include "ui/dialogs/NewServiceWizards.h"
#include "ui/dialogs/OptionSheet.h"
#include "ui/dialogs/PropertySheets.h"
#include "ui/main/frame/MainFrame.h"

namespace {

/// A handler for the commands that work on one kind of node. The node may go while a dialog is open.
template <class Node>
CCommands::Handler On(const std::function<void(Node&, int)>& handler) {
    return [handler](const TCommandTarget& target) {
        if (auto* node = NodeCast<Node>(target.node))
            handler(*node, target.argument);
    };
}

void WireNodeCommands(CCommands& commands, CStationDoc& doc, CMainFrame* frame) {
    commands.Handle(Command::NewServerGroup, [&doc, frame] {
        if (const std::optional<std::string> name = RunNewGroupWizard(frame))
            doc.AddServerGroup(*name, kSelectItem | kEnsureVisible);
    });
    commands.Handle(Command::NewServer, On<CServerGroupNode>([&doc, frame](CServerGroupNode& group, int) {
                        const auto kept = SharedNode(group);
                        if (const std::optional<TNewServers> servers = RunNewDeviceWizard(doc, frame);
                            servers && kept->IsAlive())
                            InsertNewServers(doc, *kept, *servers);
                    }));
    commands.Handle(Command::NewService, On<CDeviceNode>([&doc, frame](CDeviceNode& device, int) {
                        const auto kept = SharedNode(device);
                        RunNewServiceWizard(doc, *kept, frame);
                    }));
    commands.Handle(Command::ScanServices, On<CDeviceNode>([&doc, frame](CDeviceNode& device, int) {
                        const auto kept = SharedNode(device);
                        const std::optional<std::vector<std::string>> types =
                            RunServiceDetectionWizard(doc, *kept, frame);
                        if (!types || !kept->IsAlive())
                            return;
                        std::vector<TNewService> services;
                        for (const std::string& type : *types)
                            services.push_back({kept.get(), type, {}});
                        doc.AddServices(services, kExpandItem | kSelectItem);
                    }));
    commands.Handle(Command::GroupProperties, On<CServerGroupNode>([&doc, frame](CServerGroupNode& group, int) {
                        EditGroupProperties(doc, *SharedNode(group), frame);
                    }));
    commands.Handle(Command::ServerProperties, On<CDeviceNode>([&doc, frame](CDeviceNode& device, int) {
                        EditDeviceProperties(doc, *SharedNode(device), frame);
                    }));
    commands.Handle(Command::ServiceProperties, On<CServiceNode>([&doc, frame](CServiceNode& service, int page) {
                        EditServiceProperties(doc, *SharedNode(service), page, frame);
                    }));
    commands.Handle(Command::CopyProperties, On<CServiceNode>([&doc, frame](CServiceNode& service, int) {
                        RunApplyAllWizard(doc, *SharedNode(service), frame);
                    }));
}

} // namespace

void WireSetup(CStationApp& station) {
    CCommands& commands = station.Commands();
    CStationDoc& doc = station.Doc();
    CMainFrame* frame = &station.Frame();
    WireNodeCommands(commands, doc, frame);

    commands.Handle(Command::Options, [&doc, frame](const TCommandTarget& target) {
        RunOptionSheet(doc, target.argument, frame,
                       [frame](const std::filesystem::path& previous) { frame->OnLogFolderChanged(previous); });
    });
    commands.Handle(Command::DeleteLog, [&doc, frame] { RunDeleteLogWizard(doc, frame); });
    commands.Handle(Command::Export, [&doc, frame] { RunExportConfiguration(doc, frame); });
    commands.Handle(Command::Import, [&doc, frame] {
        if (RunImportConfiguration(doc, frame))
            doc.LoadAsync();
    });
}
