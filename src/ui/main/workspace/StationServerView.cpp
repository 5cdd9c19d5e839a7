#include "ui/main/workspace/StationServerView.h"

#include "base/Text.h"
#include "ui/main/status/ConsoleStatusData.h"

#include <QMenu>

namespace {

constexpr size_t kShortestRecentKey = 5;

/// The text under which the profile remembers a node.
std::string RecentKey(const CTreeNode* node) {
    if (const auto* server = NodeCast<CDeviceNode>(node))
        return fmt::format("dd :{}", server->Id());
    if (const auto* service = NodeCast<CServiceNode>(node))
        return fmt::format("ds :{}", service->Id());
    return node ? "sg :" + node->Name() : "";
}

} // namespace

CStationServerView::CStationServerView(const TTreeContext& context, const CConsoleStatusData& status)
    : CTreeImpl(context, nullptr), m_status(status) {
    setObjectName("serverTree");
    const CStationDoc* doc = &context.doc;
    connect(doc, &CStationDoc::Loaded, this, &CStationServerView::RestoreRecentNode);
    connect(doc, &CStationDoc::NodeAdded, this, &CStationServerView::OnNodePlaced);
    connect(doc, &CStationDoc::NodeChanged, this, &CStationServerView::OnNodePlaced);
    connect(doc, &CStationDoc::DeviceMoved, this, &CStationServerView::OnDeviceMoved);
    connect(doc, &CStationDoc::NodeRemoving, this, [this](const CTreeNode* node) { m_model.Remove(node); });
    connect(doc, &CStationDoc::PollResultApplied, this, &CStationServerView::ShowState);
    connect(doc, &CStationDoc::SettingsChanged, this, [this] {
        for (CTreeNode* node : m_model.Subtree(nullptr))
            Place(node);
    });
    connect(doc, &CStationDoc::MonitoringStarted, this, [this, doc] {
        for (const auto& [id, service] : doc->Services())
            ShowState(service.get());
    });
}

void CStationServerView::SaveRecentNode() const {
    m_context.doc.Env().SetRecentNode(RecentKey(SelectedNode()));
}

void CStationServerView::RestoreRecentNode() {
    constexpr int kActions = kSelectItem | kEnsureVisible | kFocusTree | kReportSelection;
    const std::string key = m_context.doc.Env().RecentNode();
    if (key.size() < kShortestRecentKey)
        return ApplyItemFlags(nullptr, kActions);

    const auto nodes = m_model.Subtree(nullptr);
    if (const auto found = std::ranges::find(nodes, key, RecentKey); found != nodes.end())
        ApplyItemFlags(*found, kActions);
}

void CStationServerView::Place(CTreeNode* node) {
    if (const auto* server = NodeCast<CDeviceNode>(node)) {
        m_model.Place(node, &server->Group(), Caption(*server));
    } else if (const auto* service = NodeCast<CServiceNode>(node)) {
        m_model.Place(node, &service->Device(), Caption(*service));
        if (m_context.doc.IsMonitoring())
            ShowState(service);
    } else if (NodeCast<CServerGroupNode>(node)) {
        m_model.Place(node, nullptr, ToQString(node->Name()));
    }
}

void CStationServerView::OnNodePlaced(const TViewHint& hint) {
    Place(hint.node);
    if (!m_context.doc.IsLoading())
        ApplyItemFlags(hint.node, hint.actions);
}

void CStationServerView::OnDeviceMoved(const TViewHint& hint) {
    Place(hint.node);
    ApplyItemFlags(hint.node, hint.actions | kSelectItem | kReportSelection);
}

void CStationServerView::ShowState(const CServiceNode* service) {
    const NodeState state = m_status.Find(service)->state;
    const Overlay unlessFailing = state == NodeState::Normal ? Overlay::Normal : Overlay::None;
    m_model.SetOverlay(service, state == NodeState::Error ? Overlay::Error : unlessFailing);
}

void CStationServerView::FillMenu(QMenu& menu, CTreeNode* node) {
    using enum Command;
    const CCommands& commands = m_context.commands;
    if (!node) {
        commands.AddSections(menu, {{NewServerGroup}, {ShowIcons, ShowGraph}});
        AddServiceMenus(menu, node);
        commands.AddSections(menu, {{Expand, Collapse, Find}});
    } else if (node->Type() == NodeType::ServerGroup) {
        commands.AddSections(menu, {{NewServer}, {ShowIcons, ShowGraph}});
        AddServiceMenus(menu, node);
        commands.AddSections(menu, {{Expand, Collapse, Find}, {Delete}, {GroupProperties}});
    } else if (node->Type() == NodeType::Device) {
        commands.AddSections(menu, {{NewService, ScanServices}, {ShowIcons, ShowGraph, ShowLog}});
        AddServiceMenus(menu, node);
        commands.AddSections(menu, {{Find}, {Delete}, {ServerProperties}});
    } else {
        commands.AddSections(menu, {{ShowIcons, ShowGraph, ShowLog, ShowLogGraph}});
        AddServiceMenus(menu, node);
        commands.AddSections(menu, {{Find}, {Delete}, {CopyProperties, ServiceProperties}});
    }
}

std::optional<Command> CStationServerView::NewCommand(const CTreeNode* node) const {
    if (!node)
        return Command::NewServerGroup;
    if (node->Type() == NodeType::Service)
        return std::nullopt;
    return node->Type() == NodeType::ServerGroup ? Command::NewServer : Command::NewService;
}

QString CStationServerView::DeleteQuestion(const CTreeNode& node) const {
    if (const auto* service = NodeCast<CServiceNode>(&node)) {
        return Fill(tr("Are you sure you want to delete service '%1/%2/%3'?"), service->Device().GroupName(),
                    Caption(service->Device()), Caption(*service));
    }
    if (node.Type() == NodeType::Device)
        return tr("Are you sure you want to remove the selected server and all its services?");
    return tr("Are you sure you want to remove the selected servergroup and all its services?");
}

THelpTopic CStationServerView::TopicOf(const CTreeNode* node) const {
    if (!node)
        return THelpTopic{"ui_workspace.htm#network"};
    return node->Type() == NodeType::Device ? THelpTopic{"man_device.htm"} : THelpTopic{"man_servergroup.htm"};
}
