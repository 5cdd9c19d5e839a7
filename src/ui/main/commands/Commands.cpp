#include "ui/main/commands/Commands.h"

#include "core/model/TreeNode.h"
#include "platform/Profile.h"
#include "widgets/Pictures.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

CCommands::CCommands(std::function<CTreeNode*()> selection) : m_selection(std::move(selection)) {
    AddFileCommands();
    AddViewCommands();
    AddToolCommands();
    AddWindowCommands();
    AddNodeCommands();
    for (const Command command : {Command::English, Command::Korean, Command::XpLook, Command::TabBar})
        Action(command)->setCheckable(true);
}

void CCommands::AddFileCommands() {
    using enum Command;
    Add(StartMonitoring, "startMonitoring", tr("&Start monitoring"), Needs::Stopped, "start", "F7");
    Add(StopMonitoring, "stopMonitoring", tr("S&top monitoring"), Needs::Monitoring, "stop", "F8");
    Add(Import, "import", tr("&Import..."), Needs::Stopped, "import");
    Add(Export, "export", tr("&Export..."), Needs::Stopped, "export");
    Add(Find, "find", tr("Find..."), Needs::Model, "find", "F3; Ctrl+F")
        ->setStatusTip(tr("Find servers, services and notifications."));
    Add(Options, "options", tr("Program &options"), Needs::Model, "options", "Ctrl+P");
    Add(Exit, "exit", tr("E&xit"), Needs::Nothing);
}

void CCommands::AddViewCommands() {
    using enum Command;
    Add(ShowIcons, "showIcons", tr("&Icon"), Needs::Nothing, "icons", "Ctrl+I");
    Add(ShowGraph, "showGraph", tr("&Graph"), Needs::Nothing, "graph", "Ctrl+G");
    Add(ShowLogGraph, "showLogGraph", tr("L&ogGraph"), Needs::Service, "log-graph", "Ctrl+O");
    Add(ShowLog, "showLog", tr("&Log"), Needs::ServerOrService, "log", "Ctrl+L");
    Add(ShowAlertLog, "showAlertLog", tr("&Notification Log"), Needs::Nothing, "alert-log", "Ctrl+N");
    Add(ShowSummary, "showSummary", tr("&Summary"), Needs::Nothing, "summary", "Ctrl+S");
    Add(English, "english", tr("&English"), Needs::Nothing);
    Add(Korean, "korean", tr("&Korean"), Needs::Nothing);
    Add(XpLook, "xpLook", tr("&XP Look"), Needs::Nothing);
}

void CCommands::AddToolCommands() {
    using enum Command;
    Add(ReportWizard, "reportWizard", tr("&Report Wizard"), Needs::Model, "report");
    Add(ReportScheduling, "reportScheduling", tr("R&eport scheduling"), Needs::Model, "schedule");
    Add(HtmlViews, "htmlViews", tr("&HTML View"), Needs::Model, "html-view");
    Add(NotificationSettings, "notificationSettings", tr("&Notification Settings"), Needs::Model,
        "notification-settings");
    Add(DeleteLog, "deleteLog", tr("&Delete log"), Needs::Model, "delete-log");
    Add(ExportLog, "exportLog", tr("Export log"), Needs::Model, "export");
    Add(PingUtility, "pingUtility", tr("&PING Util"), Needs::Nothing, "ping");
    Add(SnmpUtility, "snmpUtility", tr("SN&MP Util"), Needs::Nothing, "snmp");
    Add(Updater, "updater", tr("&Renewo"), Needs::Model, "update");
    Add(UserTools, "userTools", tr("&User tools..."), Needs::Nothing);
}

void CCommands::AddWindowCommands() {
    using enum Command;
    Add(Cascade, "cascade", tr("&Cascade"), Needs::NoTabs);
    Add(Tile, "tile", tr("&Title"), Needs::NoTabs);
    Add(TabBar, "tabBar", tr("Window tabs"), Needs::Nothing, "tabs");
    Add(NextPane, "nextPane", {}, Needs::Nothing, nullptr, "F6");
    Add(PreviousPane, "previousPane", {}, Needs::Nothing, nullptr, "Shift+F6");
    Add(HelpTopics, "helpTopics", tr("&Help topics"), Needs::Nothing, "help", "F1");
    Add(ContextHelp, "contextHelp", {}, Needs::Nothing, nullptr, "Shift+F1");
    Add(About, "about", tr("&About Quorvane Network Monitor"), Needs::Nothing);
    Add(ToggleWindow, "toggleWindow", kProductName, Needs::Nothing);
}

void CCommands::AddNodeCommands() {
    using enum Command;
    Add(NewServerGroup, "newServerGroup", tr("&New ServerGroup..."), Needs::Model, "new");
    Add(NewServer, "newServer", tr("&New Server..."), Needs::Group, "new");
    Add(NewService, "newService", tr("New &Service..."), Needs::Server, "new");
    Add(ScanServices, "scanServices", tr("&Scan Services..."), Needs::Server, "find");
    Add(GroupProperties, "groupProperties", tr("P&roperties..."), Needs::Group, "properties");
    Add(ServerProperties, "serverProperties", tr("P&roperties..."), Needs::Server, "properties");
    Add(ServiceProperties, "serviceProperties", tr("P&roperties..."), Needs::Service, "properties");
    Add(CopyProperties, "copyProperties", tr("&Copy properties..."), Needs::Service);
    Add(NewNotificationGroup, "newNotificationGroup", tr("New Notification &group..."), Needs::Model, "new");
    Add(NewNotification, "newNotification", tr("New &Notification..."), Needs::Model);
    Add(NotificationProperties, "notificationProperties", tr("P&roperties..."), Needs::Notification, "properties");
    Add(Delete, "delete", tr("&Delete"), Needs::Model, "delete");
    Add(Expand, "expand", tr("&Expand (Unfold)"), Needs::Nothing);
    Add(Collapse, "collapse", tr("&Collapse (Fold)"), Needs::Nothing);
}

QAction* CCommands::Add(Command command, const char* name, const QString& text, Needs needs, const char* picture,
                        const char* keys) {
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    action->setEnabled(false);
    if (*keys)
        action->setShortcuts(QKeySequence::listFromString(keys));
    if (picture)
        action->setIcon(Picture(QString("commands/") + picture));
    connect(action, &QAction::triggered, this, [this, command] { Trigger(command); });
    m_commands[command] = {action, needs, {}};
    return action;
}

void CCommands::AddSections(QWidget& menu, std::initializer_list<std::vector<Command>> sections) const {
    for (const auto& section : sections) {
        if (!menu.actions().empty())
            menu.addAction(QString())->setSeparator(true);
        for (const Command command : section)
            menu.addAction(Action(command));
    }
}

void CCommands::Handle(Command command, Handler handler) {
    m_commands.at(command).handler = std::move(handler);
    Action(command)->setEnabled(CanRun(command, m_selection()));
}

void CCommands::Handle(Command command, std::function<void()> handler) {
    Handle(command, [handler = std::move(handler)](const TCommandTarget&) { handler(); });
}

bool CCommands::CanRun(Command command, const CTreeNode* node) const {
    const TCommand& entry = m_commands.at(command);
    const auto is = [&](NodeType type) { return m_state.loaded && node && node->IsAlive() && node->Type() == type; };
    if (!entry.handler)
        return false;

    switch (entry.needs) {
    case Needs::Nothing:
        return true;
    case Needs::Model:
        return m_state.loaded;
    case Needs::Stopped:
        return m_state.loaded && m_state.stopped;
    case Needs::Monitoring:
        return m_state.loaded && m_state.monitoring;
    case Needs::NoTabs:
        return !m_state.tabs;
    case Needs::Group:
        return is(NodeType::ServerGroup);
    case Needs::Server:
        return is(NodeType::Device);
    case Needs::Service:
        return is(NodeType::Service);
    case Needs::ServerOrService:
        return is(NodeType::Device) || is(NodeType::Service);
    case Needs::Notification:
        return is(NodeType::NotificationGroup);
    }
    return false;
}

void CCommands::Run(Command command, const TCommandTarget& target) {
    if (!CanRun(command, target.node))
        return;
    const auto keptWhole = target.node ? target.node->weak_from_this().lock() : nullptr;
    m_commands.at(command).handler(target);
}

void CCommands::Trigger(Command command) {
    // The tray's menu is not blocked by a modal dialog, but nothing may start, stop or end behind one.
    if (QWidget* dialog = QApplication::activeModalWidget(); dialog && command != Command::ToggleWindow)
        dialog->activateWindow();
    else
        Run(command, {m_selection()});
}

void CCommands::SetState(TState state) {
    m_state = state;
    UpdateActions();
}

void CCommands::UpdateActions() {
    const CTreeNode* selected = m_selection();
    for (const auto& [command, entry] : m_commands)
        entry.action->setEnabled(CanRun(command, selected));
}
