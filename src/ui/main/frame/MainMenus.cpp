#include "ui/main/frame/MainMenus.h"

#include "platform/Errors.h"
#include "ui/main/frame/MainFrame.h"
#include "ui/main/frame/UserToolsDlg.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QStyle>

namespace {

constexpr const char* kListed = "listed";

void ApplyLook(bool xpLook) {
    const QString style = xpLook ? "fusion" : "windows";
    if (QApplication::style()->name() != style)
        QApplication::setStyle(style);
}

/// Takes out the items that were listed when the menu was last shown.
void ClearListed(const QMenu& menu) {
    qDeleteAll(menu.findChildren<QAction*>(kListed));
}

} // namespace

CMainMenus::CMainMenus(CMainFrame& frame, const QList<QAction*>& bars) : m_frame(frame) {
    using enum Command;
    const CCommands& commands = frame.Commands();
    commands.AddSections(*addMenu(tr("&File")),
                         {{StartMonitoring, StopMonitoring}, {Import, Export}, {Find}, {Options}, {Exit}});
    AddViewMenu(bars);
    AddToolsMenu();
    AddWindowMenu();
    commands.AddSections(*addMenu(tr("&Help")), {{HelpTopics}, {About}});
    ShowChoices();
}

void CMainMenus::AddViewMenu(const QList<QAction*>& bars) {
    using enum Command;
    CCommands& commands = m_frame.Commands();
    QMenu* menu = addMenu(tr("&View"));
    menu->addActions(bars);
    commands.AddSections(*menu, {{ShowIcons, ShowGraph, ShowLogGraph, ShowLog, ShowAlertLog, ShowSummary}, {XpLook}});
    auto* languages = new QMenu(tr("L&anguage"), menu);
    commands.AddSections(*languages, {{English, Korean}});
    menu->insertMenu(commands.Action(XpLook), languages);

    commands.Handle(English, [this] { SwitchLanguage(false); });
    commands.Handle(Korean, [this] { SwitchLanguage(true); });
    commands.Handle(XpLook, [this] {
        CAppEnv& env = m_frame.Doc().Env();
        env.SetXpMode(!env.XpMode());
        ShowChoices();
    });
}

void CMainMenus::AddToolsMenu() {
    using enum Command;
    CCommands& commands = m_frame.Commands();
    QMenu* menu = addMenu(tr("&Tools"));
    menu->setObjectName("toolsMenu");
    commands.AddSections(*menu, {{ReportWizard, ReportScheduling, HtmlViews},
                                 {NotificationSettings, DeleteLog},
                                 {PingUtility, SnmpUtility, Updater},
                                 {UserTools}});
    ListUserTools(*menu);

    commands.Handle(PingUtility, [this] { m_frame.Launch("Ping"); });
    commands.Handle(SnmpUtility, [this] { m_frame.Launch("Snmp"); });
    commands.Handle(Updater, [this] { m_frame.Launch("Renewo"); });
    commands.Handle(UserTools, [this, menu] {
        CUserToolsDlg dialog(LoadUserTools(), &m_frame);
        if (dialog.exec() == QDialog::Accepted)
            SaveUserTools(dialog.Tools());
        ListUserTools(*menu);
    });
}

void CMainMenus::AddWindowMenu() {
    CCommands& commands = m_frame.Commands();
    CWindowArea* windows = &m_frame.Windows();
    QMenu* menu = addMenu(tr("&Window"));
    commands.AddSections(*menu, {{Command::Cascade, Command::Tile}});
    menu->addSeparator();
    menu->menuAction()->setVisible(false);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { ListWindows(*menu); });
    connect(
        windows, &QMdiArea::subWindowActivated, menu,
        [menu, windows] { menu->menuAction()->setVisible(!windows->subWindowList().empty()); }, Qt::QueuedConnection);

    commands.Handle(Command::Cascade, [windows] { windows->cascadeSubWindows(); });
    commands.Handle(Command::Tile, [windows] { windows->tileSubWindows(); });
    commands.Handle(Command::TabBar, [windows] { windows->ShowTabs(!windows->HasTabs()); });
    connect(windows, &CWindowArea::TabsSwitched, commands.Action(Command::TabBar), &QAction::setChecked);
}

void CMainMenus::ListUserTools(QMenu& menu) {
    ClearListed(menu);
    for (const TUserTool& tool : LoadUserTools()) {
        const auto run = [this, tool] {
            try {
                RunUserTool(tool);
            } catch (const CSystemError& error) {
                ShowWarning(&m_frame, error.what());
            }
        };
        menu.addAction(tool.title, this, run)->setObjectName(kListed);
    }
}

void CMainMenus::ListWindows(QMenu& menu) {
    ClearListed(menu);
    CWindowArea& windows = m_frame.Windows();
    for (QWidget* view : windows.Views<QWidget>()) {
        QAction* action =
            menu.addAction(WithoutMnemonic(view->windowTitle()), view, [&windows, view] { windows.Activate(view); });
        action->setObjectName(kListed);
        action->setCheckable(true);
        action->setChecked(view == windows.ActiveView());
    }
}

void CMainMenus::SwitchLanguage(bool korean) {
    CAppEnv& env = m_frame.Doc().Env();
    const Language language = korean ? Language::Korean : Language::English;
    const bool changes = env.NextLanguage() != language;
    if (changes)
        env.SetLanguage(language);
    ShowChoices();
    if (changes) {
        ShowInformation(&m_frame, korean ? tr("The Korean mode will be activated on the next startup.")
                                         : tr("The English mode will be activated on the next startup."));
    }
}

void CMainMenus::ShowChoices() {
    const CAppEnv& env = m_frame.Doc().Env();
    const CCommands& commands = m_frame.Commands();
    commands.Action(Command::English)->setChecked(env.NextLanguage() != Language::Korean);
    commands.Action(Command::Korean)->setChecked(env.NextLanguage() == Language::Korean);
    commands.Action(Command::XpLook)->setChecked(env.XpMode());
    ApplyLook(env.XpMode());
}
