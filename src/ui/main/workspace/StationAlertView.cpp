#include "ui/main/workspace/StationAlertView.h"

#include "base/Text.h"

#include <QMenu>

CStationAlertView::CStationAlertView(const TTreeContext& context)
    : CTreeImpl(context, std::make_shared<CTreeNode>(NodeType::NotificationRoot, "")),
      m_notifications(AddFolder(NodeType::NotificationsFolder, tr("Notifications"))),
      m_unnotified(AddFolder(NodeType::NoNotificationFolder, tr("Services with no notification"))) {
    setObjectName("alertTree");
    const CStationDoc* doc = &context.doc;
    connect(doc, &CStationDoc::NodeAdded, this, &CStationAlertView::OnNodePlaced);
    connect(doc, &CStationDoc::NodeChanged, this, &CStationAlertView::OnNodePlaced);
    connect(doc, &CStationDoc::DeviceMoved, this, &CStationAlertView::OnNodePlaced);
    connect(doc, &CStationDoc::NodeRemoving, this, &CStationAlertView::OnNodeRemoving);
    connect(doc, &CStationDoc::SettingsChanged, this, [this, doc] {
        for (const auto& [id, service] : doc->Services())
            PlaceService(*service);
    });
    connect(doc, &CStationDoc::Loaded, this, [this] {
        ApplyItemFlags(m_notifications.get(), kExpandItem);
        ApplyItemFlags(m_unnotified.get(), kExpandItem);
    });
}

std::shared_ptr<CTreeNode> CStationAlertView::AddFolder(NodeType type, const QString& text) {
    auto folder = std::make_shared<CTreeNode>(type, text.toStdString());
    m_model.Place(folder.get(), m_root.get(), text);
    return folder;
}

void CStationAlertView::OnNodePlaced(const TViewHint& hint) {
    if (auto* service = NodeCast<CServiceNode>(hint.node)) {
        PlaceService(*service);
    } else if (const auto* server = NodeCast<CDeviceNode>(hint.node)) {
        for (CServiceNode* own : server->Services())
            PlaceService(*own);
    } else if (hint.node->Type() == NodeType::NotificationGroup) {
        m_model.Place(hint.node, m_notifications.get(), ToQString(hint.node->Name()));
    } else if (m_model.Contains(hint.node)) {
        m_model.Place(hint.node, m_unnotified.get(), ToQString(hint.node->Name()));
    }
    ApplyItemFlags(hint.node, hint.actions & ~kFocusTree);
}

void CStationAlertView::OnNodeRemoving(const CTreeNode* node) {
    // A service that could not be edited still names the notification.
    if (node->Type() == NodeType::NotificationGroup) {
        for (CTreeNode* below : m_model.Subtree(node)) {
            if (auto* service = NodeCast<CServiceNode>(below))
                PlaceService(*service, node);
        }
    }
    const CTreeNode* parent = m_model.ParentOf(node);
    m_model.Remove(node);
    RemoveIfEmpty(parent);
}

void CStationAlertView::RemoveIfEmpty(const CTreeNode* parent) {
    if (NodeCast<CServerGroupNode>(parent) && m_model.rowCount(m_model.IndexOf(parent)) == 0)
        m_model.Remove(parent);
}

void CStationAlertView::PlaceService(CServiceNode& service, const CTreeNode* leaving) {
    CTreeNode* parent = m_context.doc.FindNotificationGroup(service.NotificationId());
    if (parent == leaving || !m_model.Contains(parent)) {
        parent = &service.Device().Group();
        if (!m_model.Contains(parent))
            m_model.Place(parent, m_unnotified.get(), ToQString(parent->Name()));
    }
    // A server group that the service leaves for a notification is no longer one without notification.
    const CTreeNode* left = m_model.ParentOf(&service);
    m_model.Place(&service, parent, Caption(service.Device()) + ", " + Caption(service));
    if (left != parent)
        RemoveIfEmpty(left);
}

void CStationAlertView::AddNewItems(QMenu& menu) {
    const QString methods[kMethodCount] = {tr("WinPopup"),
                                           tr("E-mail"),
                                           tr("SMS Korea"),
                                           tr("Sound"),
                                           tr("Execute Application"),
                                           tr("Execute VB Script"),
                                           tr("SMS(Pager) International")};
    CCommands& commands = m_context.commands;
    menu.addAction(commands.Action(Command::NewNotificationGroup));
    QMenu* single = menu.addMenu(commands.Action(Command::NewNotification)->text());
    single->setEnabled(commands.CanRun(Command::NewNotification, nullptr));
    for (int method = 0; method < kMethodCount; ++method) {
        const auto run = [&commands, method] { commands.Run(Command::NewNotification, {.argument = method}); };
        single->addAction(CImageListStore::Instance().MethodIcon(method), methods[method], run)
            ->setObjectName("new_" + ToQString(kMethodNames[method]));
    }
}

void CStationAlertView::FillMenu(QMenu& menu, CTreeNode* node) {
    using enum Command;
    const CCommands& commands = m_context.commands;
    if (node == m_root.get() || node == m_notifications.get()) {
        AddNewItems(menu);
        commands.AddSections(menu, {{Expand, Collapse, Find}});
    } else if (node->Type() == NodeType::NotificationGroup) {
        AddServiceMenus(menu, node);
        commands.AddSections(menu, {{Find}, {Delete}, {NotificationProperties}});
    } else if (node->Type() == NodeType::Service) {
        commands.AddSections(menu, {{ShowIcons, ShowGraph, ShowLog, ShowLogGraph}});
        AddServiceMenus(menu, node);
        commands.AddSections(menu, {{Find}, {CopyProperties, ServiceProperties}});
    } else {
        AddServiceMenus(menu, node);
        commands.AddSections(menu, {{Expand, Collapse, Find}});
    }
}

std::optional<Command> CStationAlertView::NewCommand(const CTreeNode* node) const {
    if (NodeCast<CServiceNode>(node) || NodeCast<CNotificationNode>(node))
        return std::nullopt;
    return Command::NewNotificationGroup;
}

QString CStationAlertView::DeleteQuestion(const CTreeNode& node) const {
    if (node.Type() != NodeType::NotificationGroup)
        return {};
    const int services = m_model.rowCount(m_model.IndexOf(&node));
    if (services == 0)
        return Fill(tr("Are you sure you want to delete notification '%1'?"), node.Name());
    return Fill(tr("If you delete the notification '%1',  Alert property of %2 service(s) become unavailable.\n"
                   "Are you sure you want to delete it?"),
                node.Name(), services);
}

THelpTopic CStationAlertView::TopicOf(const CTreeNode* node) const {
    if (node == m_notifications.get() || node == m_unnotified.get())
        return THelpTopic{"alert_main.htm"};
    if (const auto* notification = NodeCast<CNotificationNode>(node)) {
        const CNotifyGroupConfig& config = notification->Config();
        const int method = config.GetFirstMethodId();
        if (config.IsGroup() || (method >= 0 && method < kMethodCount))
            return {"alert_" + ToQString(config.IsGroup() ? "group" : kMethodNames[method]) + ".htm"};
    }
    return THelpTopic{"ui_workspace.htm#notifications"};
}
