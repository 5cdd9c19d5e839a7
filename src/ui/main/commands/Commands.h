#pragma once

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <map>

class CTreeNode;
class QAction;
class QWidget;

enum class Command {
    // The menus, the tool bar and the tray.
    StartMonitoring,
    StopMonitoring,
    Import,
    Export,
    Find,
    Options, ///< the argument is the page; -1 the one used last
    Exit,
    ShowIcons,
    ShowGraph,
    ShowLogGraph,
    ShowLog,
    ShowAlertLog,
    ShowSummary,
    English,
    Korean,
    XpLook,
    ReportWizard,
    ReportScheduling,
    HtmlViews,
    NotificationSettings,
    DeleteLog,
    PingUtility,
    SnmpUtility,
    Updater,
    UserTools,
    Cascade,
    Tile,
    TabBar,
    NextPane,
    PreviousPane,
    HelpTopics,
    ContextHelp,
    About,
    ToggleWindow,

    // The trees and the views.
    NewServerGroup,
    NewServer,
    NewService,
    ScanServices,
    GroupProperties,
    ServerProperties,
    ServiceProperties, ///< the argument is the page
    CopyProperties,
    NewNotificationGroup,
    NewNotification,        ///< the argument is the method
    NotificationProperties, ///< the argument is the page of a group
    Delete,
    Expand,
    Collapse,
    ExportLog,
};

/// What a command is to work on.
struct TCommandTarget {
    CTreeNode* node = nullptr; ///< null for the root of the network; it stays whole while the handler runs
    int argument = -1;
};

/// Every command of the station as a named action, and who carries it out. A command is enabled while it has a
/// handler and what it needs: the loaded model, stopped monitoring or a certain kind of node.
class CCommands : public QObject {
    Q_DECLARE_TR_FUNCTIONS(CCommands)

public:
    using Handler = std::function<void(const TCommandTarget&)>;

    struct TState {
        bool loaded = false;
        bool monitoring = false;
        bool stopped = true; ///< not while the threads of monitoring are still ending
        bool tabs = false;
    };

    /// `selection` gives the node selected in the active tree, on which a triggered action works.
    explicit CCommands(std::function<CTreeNode*()> selection);

    QAction* Action(Command command) const { return m_commands.at(command).action; }

    /// Adds the actions to a menu or a tool bar, with separators between the sections.
    void AddSections(QWidget& menu, std::initializer_list<std::vector<Command>> sections) const;

    void Handle(Command command, Handler handler);
    void Handle(Command command, std::function<void()> handler);

    bool CanRun(Command command, const CTreeNode* node) const;

    /// Does nothing when the command cannot run on that target.
    void Run(Command command, const TCommandTarget& target = {});

    void SetState(TState state);

    /// To be called when the selection has changed.
    void UpdateActions();

private:
    enum class Needs {
        Nothing,
        Model,
        Stopped,
        Monitoring,
        NoTabs,
        Group,
        Server,
        Service,
        ServerOrService,
        Notification
    };

    struct TCommand {
        QAction* action;
        Needs needs;
        Handler handler;
    };

    void AddFileCommands();
    void AddViewCommands();
    void AddToolCommands();
    void AddWindowCommands();
    void AddNodeCommands();
    QAction* Add(Command command, const char* name, const QString& text, Needs needs, const char* picture = nullptr,
                 const char* keys = "");
    void Trigger(Command command);

    std::function<CTreeNode*()> m_selection;
    std::map<Command, TCommand> m_commands;
    TState m_state;
};
