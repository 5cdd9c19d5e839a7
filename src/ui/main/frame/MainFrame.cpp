#include "ui/main/frame/MainFrame.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "platform/Process.h"
#include "platform/Profile.h"
#include "ui/common/WaitCursor.h"
#include "ui/main/frame/MainMenus.h"
#include "ui/main/frame/TimedWaitDlg.h"
#include "widgets/Messages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QScreen>

#include <optional>
#include <utility>

namespace {

constexpr const char* kLayoutSection = "Control Bar State";
constexpr QSize kFirstSize(1200, 800);
constexpr int kWorkspaceWidth = 280;
constexpr int kResultsHeight = 220;
constexpr int kUnknownSize = 0; ///< until the window is laid out as its bars were left

int ExtentOf(const QWidget& dock, Qt::Orientation across) {
    return across == Qt::Horizontal ? dock.width() : dock.height();
}

} // namespace

CMainFrame::CMainFrame(CStationDoc& doc, CMonitoring& monitoring, const CClock& clock)
    : m_doc(doc),
      m_monitoring(monitoring),
      m_clock(clock),
      m_dockSizes{{{&m_workspace, "workspace size", kWorkspaceWidth}, {&m_results, "results size", kResultsHeight}}},
      m_status(doc),
      m_commands([this] { return m_workspace.SelectedNode(); }),
      m_serviceCommands(doc, m_statusLine),
      m_workspace({doc, m_commands, m_serviceCommands, m_statusLine}, m_status),
      m_results(doc, m_commands, m_workspace),
      m_toolBar(m_commands),
      m_tray(doc, monitoring.Engine(), m_commands, clock) {
    setObjectName("mainFrame");
    setWindowTitle(kStationProfile);
    Arrange();
    HandleCommands();

    connect(&doc, &CStationDoc::LoadStarted, this, [this] {
        m_loaded = false;
        UpdateCommands();
    });
    connect(&doc, &CStationDoc::NodeAdded, this, &CMainFrame::ShowLoading);
    connect(&doc, &CStationDoc::Loaded, this, &CMainFrame::OnLoaded);
    connect(&doc, &CStationDoc::MonitoringStarted, this, &CMainFrame::UpdateCommands);
    connect(&doc, &CStationDoc::MonitoringStopped, this, &CMainFrame::UpdateCommands);
    connect(&monitoring.Engine(), &CMonitorEngine::Stopped, this, &CMainFrame::UpdateCommands);
    connect(&m_windows, &CWindowArea::TabsSwitched, this, &CMainFrame::UpdateCommands);
}

CMainFrame::~CMainFrame() {
    m_windows.DestroyViews();
}

void CMainFrame::Arrange() {
    setCentralWidget(&m_windows);
    setStatusBar(&m_statusLine);
    addToolBar(&m_toolBar);
    addDockWidget(Qt::LeftDockWidgetArea, &m_workspace);
    addDockWidget(Qt::BottomDockWidgetArea, &m_results);

    auto* statusSwitch = new QAction(tr("Status &Bar"), this);
    statusSwitch->setObjectName("statusSwitch");
    statusSwitch->setCheckable(true);
    statusSwitch->setChecked(true);
    connect(statusSwitch, &QAction::toggled, &m_statusLine, &QWidget::setVisible);
    statusSwitch->setChecked(CProfile(kLayoutSection).value("status bar", true).toBool());
    setMenuBar(new CMainMenus(*this, {m_toolBar.toggleViewAction(), statusSwitch, m_workspace.toggleViewAction(),
                                      m_results.toggleViewAction()}));
}

void CMainFrame::HandleCommands() {
    m_workspace.HandleCommands();
    m_commands.Handle(Command::StartMonitoring, [this] { StartMonitoring(); });
    m_commands.Handle(Command::StopMonitoring, [this] { StopMonitoring(); });
    m_commands.Handle(Command::Exit, [this] { close(); });
    m_commands.Handle(Command::ToggleWindow, [this] { isMinimized() || isHidden() ? Restore() : showMinimized(); });
    m_commands.Handle(Command::NextPane, [this] { FocusNextPane(1); });
    m_commands.Handle(Command::PreviousPane, [this] { FocusNextPane(-1); });
    m_commands.Handle(Command::HelpTopics, &CHelpLauncher::ShowContents);
    m_commands.Handle(Command::ContextHelp, [this] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(focusWidget() ? focusWidget() : this, &key);
    });
    CHelpLauncher::Attach(this, THelpTopic{});
    m_commands.AddSections(*this, {{Command::NextPane, Command::PreviousPane, Command::ContextHelp}});
}

void CMainFrame::UpdateCommands() {
    m_commands.SetState({.loaded = m_loaded,
                         .monitoring = m_doc.IsMonitoring(),
                         .stopped = m_monitoring.Engine().IsStopped(),
                         .tabs = m_windows.HasTabs()});
}

void CMainFrame::RestoreWindowPos() {
    const CProfile profile(kLayoutSection);
    if (!restoreGeometry(profile.value("placement").toByteArray()))
        resize(kFirstSize.boundedTo(screen()->availableSize()));
    // A profile from before the sizes were kept has them in its bars alone.
    const bool restored = restoreState(profile.value("bars").toByteArray());
    for (TDockSize& size : m_dockSizes)
        size.chosen = profile.value(size.key, restored ? kUnknownSize : size.chosen).toInt();
    GiveDocksTheirSizes();
    show();
    m_tray.show();
}

void CMainFrame::SaveWindowPos() {
    CProfile profile(kLayoutSection);
    profile.setValue("placement", saveGeometry());
    profile.setValue("bars", saveState());
    for (const TDockSize& size : m_dockSizes)
        profile.setValue(size.key, size.chosen);
    profile.setValue("status bar", !m_statusLine.isHidden());
    if (m_loaded)
        m_workspace.ServerTree().SaveRecentNode();
}

void CMainFrame::Launch(const char* program) const {
    try {
        StartDetached({.program = m_doc.Env().ModuleFolder() / program});
    } catch (const CSystemError& error) {
        qWarning("%s", error.what());
    }
}

void CMainFrame::OnLogFolderChanged(const std::filesystem::path& previous) {
    const CWaitCursor wait;
    m_statusLine.ShowWork(tr("Moving log files."));
    m_monitoring.LogWriter().MoveLogFiles(previous);
    m_statusLine.SetStatusDone();
}

void CMainFrame::ShowLoading(const TViewHint& hint) {
    if (m_loaded)
        return;
    const auto* service = NodeCast<CServiceNode>(hint.node);
    const QString loading = tr("Loading: /%1/%2");
    if (const CDeviceNode* server = service ? &service->Device() : NodeCast<CDeviceNode>(hint.node))
        m_statusLine.SetStatusText(Fill(loading, server->GroupName(), server->NameOrAddress()));
    else if (hint.node->Type() == NodeType::NotificationGroup)
        m_statusLine.SetStatusText(Fill(loading, tr("Notifications"), hint.node->Name()));
}

void CMainFrame::OnLoaded() {
    m_loaded = true;
    UpdateCommands();
    m_statusLine.SetStatusDone();
    m_commands.Run(Command::ShowSummary, {m_workspace.SelectedNode()});
    m_workspace.ActiveTree().setFocus();
}

void CMainFrame::StartMonitoring() {
    if (m_doc.Env().Options()->Has(kMinimizeOnStart))
        showMinimized();
    else if (isMinimized() || isHidden())
        Restore();

    if (!isVisible() || isMinimized()) {
        m_monitoring.Start();
        return;
    }
    // The dialog stands while the start runs, and until the scheduler has begun.
    std::optional<bool> started;
    CTimedWaitDlg(tr("Start monitoring..."), m_clock, this)
        .WaitUntil([&] { return started && (!*started || m_monitoring.Engine().IsUnderWay()); },
                   [&] { started = m_monitoring.Start(); });
}

void CMainFrame::StopMonitoring() {
    m_monitoring.Stop();
    CTimedWaitDlg(tr("Stop monitoring..."), m_clock, this).WaitUntil([this] {
        return m_monitoring.Engine().IsStopped();
    });
}

void CMainFrame::Restore() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void CMainFrame::FocusNextPane(int step) {
    std::vector<QWidget*> panes = {&m_workspace.ActiveTree(), m_windows.ActiveView(), m_results.CurrentPage()};
    std::erase_if(panes, [](const QWidget* pane) { return !pane || !pane->isVisible(); });
    if (panes.empty())
        return;
    const auto focused = std::ranges::find_if(
        panes, [](const QWidget* pane) { return pane->isAncestorOf(QApplication::focusWidget()); });
    QWidget* next = panes[(focused - panes.begin() + std::ssize(panes) + step) % std::ssize(panes)];
    next->activateWindow();
    next->setFocus();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    const QString question = m_doc.IsMonitoring()
                                 ? tr("Do you want to stop monitoring and exit Quorvane Network Monitor?")
                                 : tr("Do you want to exit Quorvane Network Monitor?");
    event->setAccepted(m_loaded && AskYesNo(this, question));
    if (!event->isAccepted())
        return;
    m_commands.Run(Command::StopMonitoring);
    emit Closed();
}

bool CMainFrame::event(QEvent* event) {
    // The user sizes a dock by dragging the edge between it and the rest, which belongs to no child.
    if (event->type() == QEvent::MouseButtonPress)
        m_sizingDocks = !childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(m_sizingDocks, false)) {
        for (TDockSize& size : m_dockSizes)
            RememberSize(size);
    }
    return handled;
}

void CMainFrame::RememberSize(TDockSize& size) const {
    if (!size.dock->isFloating() && !size.dock->isHidden())
        size.chosen = ExtentOf(*size.dock, AcrossEdge(*size.dock));
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    GiveDocksTheirSizes();
}

Qt::Orientation CMainFrame::AcrossEdge(QDockWidget& dock) const {
    const Qt::DockWidgetArea area = dockWidgetArea(&dock);
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ? Qt::Horizontal : Qt::Vertical;
}

void CMainFrame::GiveDocksTheirSizes() {
    for (TDockSize& size : m_dockSizes) {
        const Qt::Orientation across = AcrossEdge(*size.dock);
        if (size.chosen == kUnknownSize && isVisible())
            RememberSize(size);
        else if (size.chosen != kUnknownSize && !size.dock->isFloating() && !size.dock->isHidden() &&
                 ExtentOf(*size.dock, across) != size.chosen)
            resizeDocks({size.dock}, {size.chosen}, across);
    }
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Without a tray nothing could bring a hidden window back.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_doc.Env().Options()->Has(kHideWhenMinimized) &&
        QSystemTrayIcon::isSystemTrayAvailable())
        QTimer::singleShot(0, this, &QWidget::hide);
}
