#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Language.h"
#include "station/fixture/TestStation.h"
#include "support/Sandbox.h"
#include "ui/main/frame/TimedWaitDlg.h"
#include "ui/main/frame/UserTools.h"
#include "ui/main/results/ResultDetailDlg.h"
#include "ui/main/results/ResultsModel.h"
#include "ui/main/status/StatusLine.h"
#include "widgets/HelpWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>

#include <latch>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

class MainFrame : public testing::Test, public CTestStation {};

TEST(FirstStart, FillsTheDataFolderAndTellsOfItOnce) {
    ResetHome();
    const auto data = DocumentsFolder() / "Quorvane 4.0";
    CUser user;
    user.OnDialog([&](QDialog& notice) {
        EXPECT_EQ(Child<QLabel>(notice, "notice").text().toStdString(),
                  "User folder was created. Quorvane stores log files in this folder.  Look in folder \"" +
                      data.string() + "\".");
        EXPECT_EQ(notice.windowTitle().toStdString(), "Quorvane Network Monitor 4.1");
        ExpectFits(notice, "notice-on-start");
    });
    for (int run = 0; run < 2; ++run) {
        CStationApp station(SystemClock(), TEST_PROBES "/scripted");
        int startUps = 0;
        QObject::connect(&station, &CStationApp::StartedUp, [&] { ++startUps; });
        station.Start();
        EXPECT_FALSE(station.Frame().close()) << "it is still loading";
        ASSERT_TRUE(WaitUntil([&] { return startUps > 0; }));
        station.Doc().Load(); // as after an import
        QCoreApplication::processEvents();
        EXPECT_EQ(startUps, 1);
    }
    EXPECT_TRUE(exists(data / "monitor.bin") && exists(data / "userfolder.txt"));
    EXPECT_THAT(user.TakeMessages(), IsEmpty());
}

TEST_F(MainFrame, AsksBeforeItCloses) {
    AddService();
    EXPECT_FALSE(Frame().close());
    Press(Qt::Key_F7);
    EXPECT_FALSE(IsEnabled(Command::StartMonitoring));
    Trigger(Command::Exit);
    EXPECT_TRUE(Frame().isVisible() && Engine().IsRunning());

    User().Answer(QMessageBox::Yes);
    EXPECT_TRUE(Frame().close());
    EXPECT_TRUE(Engine().IsStopped());
    const char* whileMonitoring = "Do you want to stop monitoring and exit Quorvane Network Monitor?";
    EXPECT_THAT(User().TakeMessages(),
                ElementsAre("Do you want to exit Quorvane Network Monitor?", whileMonitoring, whileMonitoring));
}

/// Notes what stood when the wait dialog came on show and when it went.
class CWaitWatcher : public QObject {
public:
    explicit CWaitWatcher(std::function<bool()> state) : m_state(std::move(state)) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (object->objectName() == "timedWait" && object->isWidgetType() &&
            (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            (event->type() == QEvent::Show ? shown : hidden).push_back(m_state());
        return false;
    }

    std::vector<bool> shown;
    std::vector<bool> hidden;

private:
    std::function<bool()> m_state;
};

TEST_F(MainFrame, StartMonitoringStandsUntilTheSchedulerHasBegun) {
    AddService();
    const CWaitWatcher watcher([this] { return Engine().IsUnderWay(); });
    Press(Qt::Key_F7);
    EXPECT_THAT(watcher.shown, ElementsAre(false)) << "on show before the start";
    EXPECT_THAT(watcher.hidden, ElementsAre(true)) << "gone once the scheduler runs";
    EXPECT_TRUE(Engine().IsRunning());
}

TEST_F(MainFrame, APollThatOutlastsTheStopChangesNothingAndHoldsUpTheNextStart) {
    std::latch release(1);
    std::atomic<bool> polling = false;
    SetTestPollScript([&](TTestPoll&) {
        polling = true;
        release.wait();
        return TPollOutcome{EXT_STATUS_ERROR};
    });
    const CServiceNode& service = AddService();
    Press(Qt::Key_F7);
    ASSERT_TRUE(WaitUntil([&] { return polling.load(); }));

    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [this] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        QTest::keyClick(dialog, Qt::Key_Escape);
        Frame().Commands().Action(Command::Exit)->trigger(); // as from the tray
        EXPECT_TRUE(dialog->isVisible());
        Clock().Advance(65s);
    });
    user.start(50ms);
    Press(Qt::Key_F8);
    user.stop();
    EXPECT_FALSE(IsEnabled(Command::StartMonitoring));

    release.count_down();
    ASSERT_TRUE(WaitUntil([this] { return IsEnabled(Command::StartMonitoring); }));
    EXPECT_EQ(Frame().Status().Find(&service)->state, NodeState::NoResult);
    EXPECT_EQ(Frame().Tray().GetState(), CMyTrayIcon::State::Idle);
    EXPECT_THAT(Logged(service.Id(), Clock().Today()), IsEmpty());
    EXPECT_THAT(User().TakeMessages(), IsEmpty());
}

TEST_F(MainFrame, BalloonsComeAMinuteApartAndOnlyWhenWanted) {
    SetTestPollScript([](TTestPoll&) { return TPollOutcome{EXT_STATUS_FAILED}; });
    AddService();
    int balloons = 0;
    QObject::connect(&Frame().Tray(), &CMyTrayIcon::BalloonRaised, [&] { ++balloons; });
    for (const int expected : {1, 1, 2}) {
        RunCycle();
        EXPECT_EQ(balloons, expected);
    }
    Env().SetEtcFlags(0, kTrayBalloon);
    RunCycle();
    RunCycle();
    EXPECT_EQ(balloons, 2);
}

TEST_F(MainFrame, StartsMonitoringByItselfAndOnlyMinimisesWithoutATray) {
    Env().SetEtcFlags(kMonitorAtLaunch | kMinimizeOnStart | kHideWhenMinimized);
    Frame().showMaximized();
    Restart();
    EXPECT_TRUE(Engine().IsRunning());
    EXPECT_TRUE(Frame().isMinimized() && Frame().isVisible());
    Trigger(Command::ToggleWindow);
    EXPECT_TRUE(Frame().isMaximized() && !Frame().isMinimized());
}

TEST_F(MainFrame, RemembersItsBarsItsLookAndTheNextLanguage) {
    Press(Qt::Key_R, Qt::ControlModifier);
    Child<QAction>(Frame(), "statusSwitch").trigger();
    ChooseItem(OpenContextMenu(Child<QToolBar>(Frame(), "toolBar")), "Renewo");
    Trigger(Command::XpLook);
    for (const Command language : {Command::English, Command::Korean, Command::Korean})
        Trigger(language);
    EXPECT_THAT(User().TakeMessages(), ElementsAre("The Korean mode will be activated on the next startup."));

    Restart();
    const CCommands& commands = Frame().Commands();
    EXPECT_TRUE(Frame().Workspace().isVisible());
    EXPECT_FALSE(Frame().Results().isVisible() || Frame().StatusLine().isVisible());
    EXPECT_FALSE(Child<QToolBar>(Frame(), "toolBar").widgetForAction(commands.Action(Command::Updater)));
    EXPECT_EQ(QApplication::style()->name(), "windows");
    EXPECT_TRUE(commands.Action(Command::Korean)->isChecked() && !commands.Action(Command::English)->isChecked());
}

TEST_F(MainFrame, EveryKeyWorksWhereverTheFocusIs) {
    static std::vector<std::string> warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings.push_back(text.toStdString()); });
    CServiceNode& service = AddService();
    RunCycle();
    const auto activeTitle = [this] { return Frame().Windows().ActiveView()->windowTitle().toStdString(); };
    const bool resultsShown = Frame().Results().isVisible();
    std::vector<std::string> dialogs;
    User().OnAnyDialog([&](QDialog& dialog) { dialogs.push_back(dialog.objectName().toStdString()); });
    const auto helpShown = [] {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (dynamic_cast<const CHelpWindow*>(window) && window->isVisible())
                return true;
        }
        return false;
    };
    const auto closeHelp = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (dynamic_cast<CHelpWindow*>(window))
                window->close();
        }
    };
    struct TCase {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> done;
    };
    const TCase cases[] = {
        {"F7", Qt::Key_F7, {}, [&] { return Engine().IsRunning(); }},
        {"F8", Qt::Key_F8, {}, [&] { return !Engine().IsRunning(); }},
        {"F3", Qt::Key_F3, {}, [&] { return dialogs.size() == 1; }},
        {"Ctrl+F", Qt::Key_F, Qt::ControlModifier, [&] { return dialogs.size() == 1; }},
        {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, [&] { return dialogs.size() == 1; }},
        {"F1", Qt::Key_F1, {}, helpShown},
        {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, helpShown},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, [&] { return !Frame().Workspace().isVisible(); }},
        {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, [&] { return Frame().Workspace().isVisible(); }},
        {"Ctrl+R", Qt::Key_R, Qt::ControlModifier, [&] { return Frame().Results().isVisible() != resultsShown; }},
        {"Ctrl+R", Qt::Key_R, Qt::ControlModifier, [&] { return Frame().Results().isVisible() == resultsShown; }},
        {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, [&] { return activeTitle().starts_with("Notification"); }},
        {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, [&] { return activeTitle().starts_with("Summary"); }},
        {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, [&] { return activeTitle().starts_with("Icon"); }},
        {"Ctrl+G", Qt::Key_G, Qt::ControlModifier, [&] { return activeTitle().starts_with("Graph"); }},
        {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, [&] { return activeTitle().starts_with("LogGraph"); }},
        {"Ctrl+L", Qt::Key_L, Qt::ControlModifier, [&] { return activeTitle().starts_with("Log -"); }},
        {"F6", Qt::Key_F6, {}, [&] { return !Frame().Windows().isAncestorOf(QApplication::focusWidget()); }},
        {"Shift+F6", Qt::Key_F6, Qt::ShiftModifier,
         [&] { return !Frame().Windows().isAncestorOf(QApplication::focusWidget()); }},
    };
    // The focus lies in a child window, most often in a list that has keys of its own.
    for (const Command place : {Command::ShowLog, Command::ShowIcons, Command::ShowGraph, Command::ShowLogGraph,
                                Command::ShowAlertLog, Command::ShowSummary}) {
        for (const auto& [name, key, modifiers, done] : cases) {
            Select(&service);
            Trigger(place);
            QWidget* view = Frame().Windows().ActiveView();
            QWidget* focus = view->findChild<QAbstractItemView*>();
            if (!focus)
                focus = view->findChild<QTextBrowser*>();
            (focus ? focus : view)->setFocus();
            dialogs.clear();
            const std::string where = view->windowTitle().toStdString();
            Press(key, modifiers);
            EXPECT_TRUE(done()) << name << " in " << where << ", now in " << activeTitle();
            closeHelp();
        }
    }
    qInstallMessageHandler(previous);
    EXPECT_THAT(warnings, Not(Contains(HasSubstr("Ambiguous"))));
}

TEST_F(MainFrame, TheStatusBarShowsTheLockKeysWhereTheDisplayTellsThem) {
    CStatusLine& line = Frame().StatusLine();
    if (QGuiApplication::platformName() != "xcb") {
        EXPECT_FALSE(line.Indicators()) << "no display tells them";
        EXPECT_FALSE(Child<QLabel>(line, "capsLock").isVisible());
        return;
    }
    // On an X server: Caps Lock is turned on and off as a person does, with the key.
    const auto caps = [&] { return line.Indicators().value_or(std::array<QString, 3>{})[0]; };
    ASSERT_TRUE(line.Indicators());
    const QString before = caps();
    RunTool("xdotool", {"key", "Caps_Lock"});
    EXPECT_TRUE(WaitUntil([&] {
        line.UpdateIndicators();
        return caps() != before;
    }));
    const std::vector<QString> seen{before, caps()};
    EXPECT_THAT(seen, testing::UnorderedElementsAre("", "CAP"));
    ExpectFits(Frame(), "status-locks");
    RunTool("xdotool", {"key", "Caps_Lock"});
}

TEST_F(MainFrame, DocksSqueezedByASmallWindowTakeBackTheSizeTheUserGaveThem) {
    const auto sizes = [this] {
        QCoreApplication::processEvents();
        return std::pair(Frame().Workspace().width(), Frame().Results().height());
    };
    const QWidget& workspace = Frame().Workspace();
    Frame().showNormal();
    Frame().resize(1200, 800);
    const auto [firstWidth, firstHeight] = sizes();
    // The user drags the edge of the workspace to the right.
    const QPoint edge(workspace.geometry().right() + 2, workspace.geometry().center().y());
    const std::tuple<QEvent::Type, QPoint, Qt::MouseButtons> steps[] = {
        {QEvent::MouseButtonPress, edge, Qt::LeftButton},
        {QEvent::MouseMove, edge + QPoint(30, 0), Qt::LeftButton},
        {QEvent::MouseMove, edge + QPoint(60, 0), Qt::LeftButton},
        {QEvent::MouseButtonRelease, edge + QPoint(60, 0), Qt::NoButton},
    };
    for (const auto& [type, place, buttons] : steps) {
        QMouseEvent step(type, place, Frame().mapToGlobal(place), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(&Frame(), &step);
        QCoreApplication::processEvents(); // the window follows the mouse a moment later
    }
    const auto [chosenWidth, chosenHeight] = sizes();
    ASSERT_GT(chosenWidth, firstWidth + 40);
    EXPECT_EQ(chosenHeight, firstHeight);

    Frame().resize(400, 300);
    EXPECT_LT(sizes().first, chosenWidth) << "the small window squeezes the docks";
    QTest::mouseClick(&Frame().StatusLine(), Qt::LeftButton); // which the window then hears of, but no edge moved
    Frame().resize(1200, 800);
    EXPECT_EQ(sizes(), std::pair(chosenWidth, chosenHeight));
    ExpectFits(Frame(), "main-frame-grown-again");
    const QTabBar& tabs = Child<QTabBar>(Frame().Workspace());
    for (int tab = 0; tab < tabs.count(); ++tab)
        EXPECT_GT(tabs.tabRect(tab).width(),
                  tabs.fontMetrics().horizontalAdvance(tabs.tabText(tab)) + tabs.iconSize().width())
            << "the whole name of the tab: " << tabs.tabText(tab).toStdString();

    Frame().resize(400, 300);
    sizes();
    Restart();
    Frame().resize(1200, 800);
    EXPECT_EQ(sizes(), std::pair(chosenWidth, chosenHeight)) << "what is kept is what the user chose";
}

TEST_F(MainFrame, TabsGiveAWindowItsSizeBack) {
    CWindowArea& windows = Frame().Windows();
    windows.DestroyViews();
    auto* first = windows.ShowSingle<QLabel>("first");
    auto* second = windows.Open(new QLineEdit);
    EXPECT_EQ(windows.ShowSingle<QLabel>("again"), first);
    Trigger(Command::Cascade);

    Trigger(Command::TabBar);
    EXPECT_TRUE(windows.ActiveView()->parentWidget()->isMaximized());
    EXPECT_FALSE(IsEnabled(Command::Cascade));
    auto& tabs = Child<QTabBar>(windows);
    ChooseItem(OpenContextMenu(tabs, tabs.tabRect(0).center()), "Align Left");
    EXPECT_EQ(windows.tabPosition(), QTabWidget::West);
    ChooseItem(OpenContextMenu(tabs, tabs.tabRect(0).center()), "Close Document");
    EXPECT_THAT(windows.Views<QWidget>(), ElementsAre(second));

    Trigger(Command::TabBar);
    EXPECT_FALSE(second->parentWidget()->isMaximized());
}

TEST_F(MainFrame, TabsNameTheirWindowsAsTheTitlesRead) {
    const CServiceNode& service = AddService("10.0.0.1", kTestProbe, "down <accept> & more");
    CWindowArea& windows = Frame().Windows();
    const auto tabNames = [&windows] {
        std::vector<std::string> names;
        auto& bar = Child<QTabBar>(windows);
        QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(&bar);
        for (int tab = 0; tab < bar.count(); ++tab)
            names.push_back(tabs->child(tab)->text(QAccessible::Name).toStdString());
        return names;
    };
    windows.DestroyViews();
    Select(&service);
    Trigger(Command::ShowLog);
    Trigger(Command::TabBar);
    Select(Doc().FindServerGroup("down <accept> & more")); // a window that opens while the tabs are shown
    Trigger(Command::ShowIcons);
    std::vector<std::string> titles;
    for (const QMdiSubWindow* window : windows.subWindowList())
        titles.push_back(window->windowTitle().toStdString());
    ASSERT_THAT(titles, ElementsAre(HasSubstr("Log - down <accept> & more/"), HasSubstr("down <accept> & more")));
    EXPECT_EQ(tabNames(), titles);
    ExpectFits(Frame(), "tabs-with-titles");
    windows.ActiveView()->setWindowTitle("R&D");
    EXPECT_EQ(tabNames().back(), "R&D");
}

TEST_F(MainFrame, AUserToolGetsItsArgumentsWithoutAShell) {
    const CTemporaryFolder folder;
    User().OnDialog([&](QDialog& editor) {
        Click(editor, "new");
        editor.accept();
        Type(editor, "title", "Touch");
        Type(editor, "command", "touch");
        Type(editor, "arguments", "$(Arg1) \"a b\" $(id);x");
        Type(editor, "folder", ToQString(folder.Path()) + "$(Dir2)");
        editor.accept();
    });
    Trigger(Command::UserTools);
    EXPECT_THAT(User().TakeMessages(), ElementsAre("A tool needs a menu text and a command."));

    Restart();
    MenuItem(Child<QMenu>(Frame(), "toolsMenu"), "Touch").trigger();
    EXPECT_TRUE(WaitUntil([&] { return exists(folder / "a b") && exists(folder / "$(id);x"); }));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
}

TEST_F(MainFrame, F1OpensTheTopicOfTheFocusedView) {
    const auto pageAfterF1 = [this] {
        Press(Qt::Key_F1);
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (dynamic_cast<const CHelpWindow*>(window))
                return Child<QTextBrowser>(*window).source().fileName();
        }
        return QString();
    };
    const CServiceNode& service = AddService("10.0.0.1", "../../VelmarKr/index");
    Select(&service.Device());
    EXPECT_EQ(pageAfterF1(), "man_device.htm");
    Select(&service);
    EXPECT_EQ(pageAfterF1(), "svc_common.htm");
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(pageAfterF1(), "ui_monresults.htm");
    Frame().setFocus();
    EXPECT_EQ(pageAfterF1(), "index.htm");
}

TEST_F(MainFrame, HelpOpensWhollyOnTheScreenOfTheMainWindow) {
    const QRect room = Frame().screen()->availableGeometry();
    const QSize sizes[] = {{room.width() / 3, room.height() / 3}, room.size() / 5 * 4};
    for (const QSize& size : sizes) {
        Frame().showNormal();
        Frame().setGeometry({room.bottomRight() - QPoint(size.width(), size.height()), size});
        Frame().activateWindow();
        QCoreApplication::processEvents();
        Press(Qt::Key_F1);
        const auto windows = QApplication::topLevelWidgets();
        const auto help = std::ranges::find_if(windows, [](const QWidget* window) {
            return dynamic_cast<const CHelpWindow*>(window) && window->isVisible();
        });
        ASSERT_NE(help, windows.end());
        EXPECT_TRUE(room.contains((*help)->frameGeometry())) << (*help)->frameGeometry().y() << " " << room.height();
        EXPECT_TRUE((*help)->frameGeometry().intersects(Frame().frameGeometry())) << "it opens over the window";
        (*help)->close();
        QCoreApplication::processEvents();
    }
}

TEST_F(MainFrame, ACopiedResultHasTheWordsOfTheRunAndItsLineEnds) {
    SetTestPollScript([](TTestPoll&) { return TPollOutcome{EXT_STATUS_FAILED, 31, "503", "Service Unavailable"}; });
    AddService("10.0.0.1");
    const std::pair<Language, QStringList> cases[] = {
        {Language::English, {"Time", "Server", "Service", "", "Status", "Reply code", "Reply message"}},
        {Language::Korean, {"시간", "서버", "서비스", "", "결과", "응답 코드", "응답 메시지"}},
    };
    for (const auto& [language, heads] : cases) {
        InstallLanguage(language);
        Restart();
        RunCycle();
        ASSERT_TRUE(WaitUntil([this] { return Frame().Results().Model(COutputLogDoc::kAll).rowCount() == 1; }));
        QTableView* shown = nullptr;
        for (QTableView* list : Frame().Results().findChildren<QTableView*>())
            shown = list->isVisible() ? list : shown;
        ASSERT_TRUE(shown);
        QTableView& list = *shown;
        QString copied;
        User().OnDialog([&](QDialog& detail) {
            Click(detail, "copy");
            copied = QGuiApplication::clipboard()->text();
        });
        // The first click of two goes to the view by itself.
        const QPoint row = list.visualRect(list.model()->index(0, CResultsModel::kStatus)).center();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row);
        const QStringList lines = copied.split("\r\n");
        ASSERT_EQ(lines.size(), heads.size()) << copied.toStdString();
        for (qsizetype line = 0; line < lines.size(); ++line) {
            // The value's line is headed by what the probe measures.
            const QString& head = heads[line];
            EXPECT_TRUE(head.isEmpty() ? lines[line].contains(" : ") : lines[line].startsWith(head + " : "))
                << lines[line].toStdString();
            EXPECT_FALSE(lines[line].contains('\n')) << lines[line].toStdString();
        }
    }
}

TEST_F(MainFrame, WindowsFit) {
    SetTestPollScript([](TTestPoll& poll) {
        const TPollOutcome outcomes[] = {{EXT_STATUS_OK, 12, "200", "OK"},
                                         {EXT_STATUS_ERROR, 0, "10061", "Connection refused"},
                                         {EXT_STATUS_OK, 48, "220", "mail.example.com ESMTP"},
                                         {EXT_STATUS_FAILED, 31, "503", "Service Unavailable"}};
        return outcomes[poll.host.back() % std::size(outcomes)];
    });
    for (int host = 0; host < 6; ++host) {
        CServiceNode& service = AddService(fmt::format("10.0.0.{}", host), kTestProbe, host % 2 ? "Shop" : "Office");
        TDeviceRow row = service.Device().Row();
        row.iconType = host * 13;
        Doc().UpdateDevice(service.Device(), row);
    }
    SaveUserTools({{"Terminal", "xterm", "-e top", "/"}});

    InBothLanguages([this] {
        Restart();
        Frame().resize(1200, 800);
        RunCycle();
        Choose(nullptr, "expand");
        Select(Doc().FindServerGroup("Shop"));
        ASSERT_TRUE(WaitUntil([this] { return Frame().Results().Model(COutputLogDoc::kAll).rowCount() == 6; }));
        Trigger(Command::ShowGraph);
        ExpectFits(Frame(), "main-frame");
        QMenu& menu = OpenContextMenu(*Frame().Workspace().ServerTree().viewport());
        ExpectFits(menu, "group-menu");
        menu.close();

        for (const Command command : {Command::About, Command::Find, Command::UserTools}) {
            const std::string name = Frame().Commands().Action(command)->objectName().toStdString();
            User().OnDialog([name](QDialog& dialog) { ExpectFits(dialog, name); });
            Trigger(command);
        }
        CResultDetailDlg detail(TResultDetail::Of(Doc().FindService(2)->LastResult(), "web", "HTTP", nullptr), {},
                                nullptr);
        ExpectFits(detail, "result-detail");
        CTimedWaitDlg wait(CMainFrame::tr("Stop monitoring..."), Clock(), nullptr);
        ExpectFits(wait, "timed-wait");
    });
}

} // namespace
