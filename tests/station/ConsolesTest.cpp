#include "platform/Errors.h"
#include "station/fixture/TestStation.h"
#include "support/DamagedDay.h"
#include "ui/main/consoles/ConsoleFrame.h"
#include "ui/main/consoles/ConsoleGraphView.h"
#include "ui/main/consoles/ConsoleIconView.h"
#include "ui/main/logs/LogGraphWindow.h"
#include "ui/main/logs/LogWindow.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

#include <cmath>
#include <fstream>
#include <map>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class Consoles : public testing::Test, public CTestStation {
protected:
    template <class View>
    View& Open(Command command, const CTreeNode* node) {
        Select(node);
        Trigger(command);
        QCoreApplication::processEvents();
        View* view = Frame().Windows().Find<View>();
        if (!view)
            throw std::runtime_error("no view");
        return *view;
    }

    CConsoleFrame& Console(Command command, const CTreeNode* node) {
        Select(node);
        Trigger(command);
        QCoreApplication::processEvents();
        return *dynamic_cast<CConsoleFrame*>(Frame().Windows().ActiveView());
    }

    /// Sizes the child window so that the widget has that width.
    static void GiveWidth(QWidget& widget, int width) {
        auto* window = qobject_cast<QMdiSubWindow*>(widget.window() == &widget ? &widget : widget.parentWidget());
        for (QWidget* parent = widget.parentWidget(); !window && parent; parent = parent->parentWidget())
            window = qobject_cast<QMdiSubWindow*>(parent);
        window->showNormal();
        window->resize(window->width() + width - widget.width(), 600);
        QCoreApplication::processEvents();
    }
};

TEST_F(Consoles, TheLogListsEveryPollOfTheDayWhileMonitoringRuns) {
    CServiceNode& service = AddService();
    RunCycle();
    RunCycle();
    int applied = 0;
    QObject::connect(&Doc(), &CStationDoc::PollResultApplied, [&] { ++applied; });
    BeginCycle();
    ASSERT_TRUE(WaitUntil([&] { return applied > 0; })) << "the third poll is still in the writer's cache";

    CLogWindow& log = Open<CLogWindow>(Command::ShowLog, &service);
    log.LoadNow();
    ASSERT_EQ(log.Rows().rowCount(), 3);
    EXPECT_EQ(log.Rows().data(log.Rows().index(0, CLogListModel::kStatus), Qt::DisplayRole), "Normal");
    EndCycle();
}

TEST_F(Consoles, TheLogSortsResponseTimesAsNumbersAndWalksBackAndForward) {
    int rtt = 0;
    SetTestPollScript([&](TTestPoll&) { return TPollOutcome{.rtt = (rtt += 45)}; });
    CServiceNode& first = AddService("10.0.0.1");
    CServiceNode& second = AddService("10.0.0.2");
    RunCycle();
    RunCycle();
    RunCycle();

    CLogWindow& log = Open<CLogWindow>(Command::ShowLog, &first.Device());
    log.LoadNow();
    const auto column = [&](int index) {
        std::vector<uint64_t> values; // as shown: a response time, or a time as its digits
        for (int row = 0; row < log.Rows().rowCount(); ++row) {
            QString text = log.List().model()->index(row, index).data().toString();
            text.remove(QRegularExpression("\\D"));
            values.push_back(text.toULongLong());
        }
        return values;
    };
    ClickHeading(*log.List().horizontalHeader(), CLogListModel::kRtt);
    EXPECT_THAT(column(CLogListModel::kRtt), SizeIs(3));
    EXPECT_TRUE(std::ranges::is_sorted(column(CLogListModel::kRtt))) << "as numbers, not as text";
    ClickHeading(*log.List().horizontalHeader(), CLogListModel::kRtt);
    EXPECT_TRUE(std::ranges::is_sorted(column(CLogListModel::kRtt), std::greater())) << "a second click turns it round";
    ClickHeading(*log.List().horizontalHeader(), CLogListModel::kTime);
    EXPECT_TRUE(std::ranges::is_sorted(column(CLogListModel::kTime))) << "another column starts ascending";
    EXPECT_EQ(log.List().horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);

    log.ShowNode(&second);
    log.Up();
    EXPECT_EQ(log.Node(), &second.Device());
    ASSERT_TRUE(Doc().DeleteNode(second.Device()));
    log.Back();
    EXPECT_EQ(log.Node(), &first.Device()) << "the steps of the deleted server are passed over";
    EXPECT_FALSE(log.CanUp());
}

TEST_F(Consoles, TheLogFollowsTheTreeOnlyWhenTheOptionSaysSo) {
    CServiceNode& first = AddService("10.0.0.1");
    CServiceNode& second = AddService("10.0.0.2");
    CLogWindow& log = Open<CLogWindow>(Command::ShowLog, &first);
    Select(&second);
    EXPECT_EQ(log.Node(), &first);
    Env().SetEtcFlags(kLogFollowsSelection, kLogFollowsSelection);
    Select(&second.Device());
    EXPECT_EQ(log.Node(), &second.Device());
}

TEST_F(Consoles, ADamagedServiceGetsOneRowThatOpensNothingAndTheNextIsStillRead) {
    CServiceNode& damaged = AddService("10.0.0.1");
    CServiceNode& whole = AddService("10.0.0.1");
    const TDayFiles files = DayFilesOf(LogFolder(), Clock().Today());
    std::filesystem::create_directories(LogFolder());
    {
        CPollingLog log;
        ASSERT_TRUE(log.Open(files, CPollingLog::Mode::Write));
        const double now = Clock().OleDate();
        for (int poll = 0; poll < 600; ++poll)
            log.Add({now - 0.3 + poll / 1440.0, damaged.Id(), 1, 10, {}, "OK"});
        log.Add({now, whole.Id(), 1, 10, {}, "OK"});
        ASSERT_TRUE(log.Close());
    }
    // The first block of the damaged service is made to lead to itself.
    std::fstream file(files.data, std::ios::in | std::ios::out | std::ios::binary);
    TLogFileHeader header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    TLogIndexEntry entry{};
    for (int place = 0; entry.serviceId != damaged.Id(); ++place) {
        file.seekg(header.firstPage + 12 + place * static_cast<int>(sizeof entry));
        file.read(reinterpret_cast<char*>(&entry), sizeof entry);
    }
    file.seekp(entry.firstBlock);
    file.write(reinterpret_cast<const char*>(&entry.firstBlock), sizeof entry.firstBlock);
    file.close();

    CLogWindow& log = Open<CLogWindow>(Command::ShowLog, &damaged.Device());
    log.LoadNow();
    const int rows = log.Rows().rowCount();
    ASSERT_EQ(rows, 511 + 1 + 1);
    EXPECT_EQ(log.Rows().At(511).message.toStdString(),
              "Cannot read log of 10.0.0.1/TEST anymore. " + files.data.string() + " (" +
                  Clock().Today().toString(Qt::ISODate).toStdString() + "): The file is damaged.");
    EXPECT_EQ(log.Rows().At(512).node.lock().get(), &whole);
    log.ShowDetail(511); // a dialog would fail the test
}

/// What the log windows show of a damaged day of two services of one server, 600 polls each.
struct TDamagedWindows {
    DayDamage damage;
    int firstRecords;
    int secondRecords;
    bool messagesNamed; ///< else the data file
    int error;
    const char* listRow; ///< before the file is named
};

class DamagedDayInTheWindows : public testing::WithParamInterface<TDamagedWindows>, public Consoles {};

TEST_P(DamagedDayInTheWindows, ShowWhatCanBeReadAndNameTheRest) {
    const TDamagedWindows& shown = GetParam();
    CServiceNode& first = AddService("10.0.0.1");
    CServiceNode& second = AddService("10.0.0.1");
    const TDayFiles files = DayFilesOf(LogFolder(), Clock().Today());
    const int ids[] = {first.Id(), second.Id()};
    WriteDamagedDay(files, Clock().Today(), ids, 600, shown.damage);
    const std::string told = DescribeTrouble({shown.error, shown.messagesNamed ? files.messages : files.data});

    CLogWindow& log = Open<CLogWindow>(Command::ShowLog, &first.Device());
    log.LoadNow();
    int records = 0;
    int texts = 0;
    std::vector<std::string> toldRows;
    for (int row = 0; row < log.Rows().rowCount(); ++row) {
        const TLogRow& logged = log.Rows().At(row);
        if (logged.status == 0)
            toldRows.push_back(logged.message.toStdString());
        else
            texts += (++records, logged.message.startsWith("reply ") ? 1 : 0);
    }
    EXPECT_EQ(records, shown.firstRecords + shown.secondRecords);
    EXPECT_EQ(texts < records, shown.messagesNamed) << "only a damaged message file loses texts";
    EXPECT_THAT(toldRows, ElementsAre(std::string(shown.listRow) + " " + told));

    auto& graph = Open<CLogGraphWindow>(Command::ShowLogGraph, &first);
    graph.View().resize(700, 400);
    graph.View().repaint();
    QCoreApplication::processEvents();
    const CPollChronicle* day = graph.Doc().FindDay(DayNumber(Clock().OleDate()));
    EXPECT_EQ(day ? day->Points().size() : 0U, static_cast<size_t>(shown.firstRecords));
    auto& unread = Child<QLabel>(graph, "unread");
    // The graph needs no texts.
    EXPECT_EQ(unread.isVisible(), !shown.messagesNamed);
    if (!shown.messagesNamed) {
        EXPECT_THAT(unread.text().toStdString(), testing::EndsWith("\n" + told));
    }

    InBothLanguages([&] {
        log.LoadNow();
        graph.Doc().RemoveAll();
        graph.View().repaint();
        QCoreApplication::processEvents();
        ExpectFits(log, "log-" + NameOf(shown.damage));
        ExpectFits(graph, "log-graph-" + NameOf(shown.damage));
    });
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDayInTheWindows,
                         testing::Values(TDamagedWindows{DayDamage::Header, 0, 0, false, kErrorFileCorrupt,
                                                         "The log of this day could not be read:"},
                                         TDamagedWindows{DayDamage::Index, 0, 0, false, kErrorFileCorrupt,
                                                         "The log of this day could not be read:"},
                                         TDamagedWindows{DayDamage::Version, 0, 0, false, kErrorWrongVersion,
                                                         "The log of this day could not be read:"},
                                         TDamagedWindows{DayDamage::BlockChain, 511, 600, false, kErrorFileCorrupt,
                                                         "Cannot read log of 10.0.0.1/TEST anymore."},
                                         TDamagedWindows{DayDamage::MissingMessages, 600, 600, true, kErrorFileNotFound,
                                                         "The reply messages could not be read:"},
                                         TDamagedWindows{DayDamage::CutMessages, 600, 600, true, kErrorFileCorrupt,
                                                         "The reply messages could not be read:"},
                                         TDamagedWindows{DayDamage::MessageLength, 600, 600, true, kErrorFileCorrupt,
                                                         "The reply messages could not be read:"},
                                         TDamagedWindows{DayDamage::ChainIntoOther, 511, 600, false, kErrorFileCorrupt,
                                                         "Cannot read log of 10.0.0.1/TEST anymore."},
                                         TDamagedWindows{DayDamage::EntryAtOther, 0, 600, false, kErrorFileCorrupt,
                                                         "Cannot read log of 10.0.0.1/TEST anymore."},
                                         TDamagedWindows{DayDamage::ForeignRecord, 100, 600, false, kErrorFileCorrupt,
                                                         "Cannot read log of 10.0.0.1/TEST anymore."},
                                         TDamagedWindows{DayDamage::EntryOrder, 0, 0, false, kErrorFileCorrupt,
                                                         "The log of this day could not be read:"}),
                         [](const auto& row) { return NameOf(row.param.damage); });

TEST_F(Consoles, TheGraphConsoleWrapsItsCellsAtTheWindowsWidth) {
    TGraphOptions graph = *Env().Options();
    graph.graph_width = 150;
    ASSERT_TRUE(Env().SetGraphSettings(graph));
    Doc().RefreshAllViews();
    int rtt = 0;
    SetTestPollScript([&](TTestPoll& poll) { return TPollOutcome{.rtt = poll.host == "10.0.0.1" ? rtt += 10 : 5}; });
    std::vector<CServiceNode*> services;
    for (const char* address : {"10.0.0.1", "10.0.0.2", "10.0.0.3", "10.0.0.4", "10.0.0.5"})
        services.push_back(&AddService(address));
    for (int cycle = 0; cycle < 3; ++cycle)
        RunCycle();

    CConsoleFrame& console = Console(Command::ShowGraph, nullptr);
    auto& view = dynamic_cast<CConsoleGraphView&>(console.View());
    GiveWidth(*view.viewport(), 640);
    ASSERT_EQ(view.viewport()->width(), 640);
    std::vector<int> lefts;
    for (size_t index = 0; index < view.Cells().size(); ++index)
        lefts.push_back(view.Layout().CellRect(index).left());
    EXPECT_THAT(lefts, ElementsAre(10, 164, 318, 472, 10));
    EXPECT_GT(view.Layout().CellRect(4).top(), view.Layout().CellRect(3).bottom());
    const CRttGraphSeries& series = *Frame().Status().Find(services[0])->series;
    EXPECT_EQ(series.ValueText(), "Val:30");
    EXPECT_EQ(series.AverageText(), "Ave:20.00");
    EXPECT_EQ(console.windowTitle(), "Graph - All");

    const std::pair<QKeyCombination, size_t> keys[] = {
        {Qt::Key_Down, 4},
        {Qt::Key_Left, 3},
        {Qt::Key_Tab, 4},
        {Qt::ShiftModifier | Qt::Key_Backtab, 3},
        {Qt::ControlModifier | Qt::Key_Home, 0},
        {Qt::Key_End, 3},
        {Qt::ControlModifier | Qt::Key_End, 4},
    };
    for (const auto& [key, selected] : keys) {
        QTest::keyClick(&view, key.key(), key.keyboardModifiers());
        EXPECT_EQ(view.Selected(), selected) << key.key();
    }
}

/// How far the most distinct colour of the area stands out from its most common one, by relative luminance.
double TextContrast(const QImage& image, const QRect& area) {
    const auto luminance = [](QRgb rgb) {
        const auto linear = [](int channel) {
            const double value = channel / 255.0;
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
    };
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    const double background =
        luminance(std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first);
    double best = 1;
    for (const auto& [rgb, count] : counts) {
        const double other = luminance(rgb);
        best = std::max(best, (std::max(background, other) + 0.05) / (std::min(background, other) + 0.05));
    }
    return best;
}

TEST_F(Consoles, EveryCellsTitleCanBeReadOnItsBackground) {
    SetTestPollScript([](TTestPoll& poll) {
        return TPollOutcome{.status = poll.host == "10.0.0.2" ? EXT_STATUS_ERROR : EXT_STATUS_OK, .rtt = 20};
    });
    AddService("10.0.0.1");
    AddService("10.0.0.2");
    RunCycle();
    const int defaultColour = Env().Options()->graph_titlecolor;
    InBothLanguages([&] {
        Frame().Windows().DestroyViews();
        CConsoleFrame& console = Console(Command::ShowGraph, nullptr);
        auto& view = dynamic_cast<CConsoleGraphView&>(console.View());
        GiveWidth(*view.viewport(), 640);
        for (const int titleColour : {defaultColour, 0x000080, 0xffffff, 0x000000}) {
            TGraphOptions graph = *Env().Options();
            graph.graph_titlecolor = titleColour;
            ASSERT_TRUE(Env().SetGraphSettings(graph));
            Doc().RefreshAllViews();
            QCoreApplication::processEvents();
            const QImage shot = view.viewport()->grab().toImage();
            for (size_t index = 0; index < view.Cells().size(); ++index) {
                // The title is the cell's bottom line, inside its border.
                const QRect cell = view.Layout().CellRect(index);
                const QRect title(cell.left() + 2, cell.bottom() - 14, cell.width() - 4, 13);
                EXPECT_GE(TextContrast(shot, title), 4.5)
                    << view.Cells()[index]->Device().Address() << " with the title colour " << std::hex << titleColour;
            }
            ExpectFits(*console.parentWidget(), fmt::format("graph-titles-{:06x}", titleColour));
        }
    });
}

TEST_F(Consoles, FiltersTitlesAndHistoryFollowTheChoices) {
    CServiceNode& service = AddService("10.0.0.1", kTestProbe, "A");
    AddService("10.0.0.2", kTestProbe, "All");
    CConsoleFrame& console = Console(Command::ShowIcons, &service);
    auto& icons = dynamic_cast<CConsoleIconView&>(console.View());
    EXPECT_EQ(console.FilterNode(), &service.Device());
    EXPECT_THAT(icons.Items().Nodes(), ElementsAre(&service.Device(), &service));

    console.Up();
    EXPECT_EQ(console.FilterNode(), &service.Device().Group()) << "not the group whose name begins the same";
    console.ChooseService(3);
    EXPECT_EQ(console.windowTitle(), "Icon - A:TEST");
    console.ChooseService(3);
    console.ChooseStatus(2);
    console.Back();
    EXPECT_EQ(console.ServiceFilter(), 0) << "a step that changed only the status is passed over";
    console.Up();
    EXPECT_FALSE(console.CanUp());
    EXPECT_THAT(icons.Items().Nodes(), SizeIs(4));

    CConsoleFrame& graph = Console(Command::ShowGraph, &service);
    EXPECT_EQ(graph.windowTitle(), "Graph - 10.0.0.1");
    CServerGroupNode& group = service.Device().Group();

    // A renamed group is named anew in the title and the server filter of each console that shows it.
    console.NavigateToNode(&group);
    graph.NavigateToNode(&group);
    ASSERT_TRUE(Doc().UpdateServerGroup(group, {.name = "Renamed"}));
    QCoreApplication::processEvents();
    for (const CConsoleFrame* frame : {&console, &graph}) {
        EXPECT_THAT(frame->windowTitle().toStdString(), testing::EndsWith(" - Renamed"));
        EXPECT_EQ(frame->findChild<QComboBox*>("serverFilter")->currentText(), "Renamed");
    }
    graph.NavigateToNode(&service);
    ASSERT_TRUE(Doc().DeleteNode(service.Device()));
    QCoreApplication::processEvents();
    EXPECT_EQ(graph.FilterNode(), &group) << "a deleted server gives way to its group";
}

TEST_F(Consoles, TheIconConsoleFiltersByKindAndState) {
    SetTestPollScript([](TTestPoll& poll) {
        return TPollOutcome{.status = poll.host == "10.0.0.2" ? EXT_STATUS_FAILED : EXT_STATUS_OK};
    });
    CServiceNode& normal = AddService("10.0.0.1");
    CServiceNode& failing = AddService("10.0.0.2");
    CServiceNode& switchedOff = AddService("10.0.0.4");
    CDeviceNode& bare = *Doc().AddDevice({"Production", "", "10.0.0.3"});
    RunCycle();
    const int off[] = {switchedOff.Id()};
    ASSERT_EQ(Frame().ServiceCommands().SetMonitoring(off, false), 1);

    struct TCase {
        int kind;
        StatusFilter status;
        std::set<const CTreeNode*> shown;
    };
    const TCase cases[] = {
        {1, StatusFilter::Normal, {&normal.Device(), &switchedOff.Device()}}, // not the server without services
        {2, StatusFilter::MonitorOff, {&switchedOff}},
        {0, StatusFilter::Error, {&failing.Device(), &failing}},
        {3, StatusFilter::All, {&normal, &failing, &switchedOff}},
        {0,
         StatusFilter::All,
         {&normal.Device(), &failing.Device(), &switchedOff.Device(), &bare, &normal, &failing, &switchedOff}},
    };
    CConsoleFrame& console = Console(Command::ShowIcons, nullptr);
    auto& icons = dynamic_cast<CConsoleIconView&>(console.View());
    for (const auto& [kind, status, shown] : cases) {
        console.ChooseService(kind);
        console.ChooseStatus(static_cast<int>(status));
        const auto& nodes = icons.Items().Nodes();
        EXPECT_EQ(std::set<const CTreeNode*>(nodes.begin(), nodes.end()), shown) << kind << static_cast<int>(status);
    }
    const QString tip = icons.Items().Tip(failing);
    EXPECT_THAT(tip.toStdString(), testing::HasSubstr("Error count: 1"));
    EXPECT_THAT(tip.toStdString(), testing::HasSubstr("Status: Protocol error"));
    EXPECT_THAT(icons.Items().Tip(bare).toStdString(), testing::Not(testing::HasSubstr("Request")));

    console.ChooseService(2);
    console.ChooseStatus(0);
    const QRect place = icons.visualRect(icons.Items().index(*icons.Items().RowOf(&failing)));
    ChooseItem(OpenContextMenu(*icons.viewport(), place.center()), "monitoringOn");
    EXPECT_EQ(Frame().Status().Find(&failing)->state, NodeState::Error)
        << "ON for a service that is on changes nothing";
}

TEST_F(Consoles, IconsShowWholeNamesAndTipsShowRepliesAsText) {
    SetTestPollScript([](TTestPoll&) { return TPollOutcome{.message = "<b>Doesn't</b> accept"}; });
    CServiceNode& named = AddService("127.0.0.2");
    AddService("127.0.0.3");
    CDeviceNode& web = *Doc().AddDevice({"Production", "web1", "127.0.0.4"});
    CServiceNode* up = Doc().CreateService(web, kTestProbe);
    ASSERT_TRUE(up);
    SetAttribute(*up, "poll", "subname", "up");
    TTitleOptions styles = *Env().Options();
    styles.title_style4 = 1; // the server's name and the service's
    Env().SetTitleStyles(styles);
    Doc().AddDevice({"Production", "db", "127.0.0.5"});
    Doc().AddDevice({"Production", "", "10.98.0.5"});
    Doc().AddDevice({"Production", "the mail relay of the branch office beside the station", "127.0.0.6"});
    Doc().AddDevice({"Production", "지점 사무실 옆 메일 중계 서버와 그 대기 장비 두 대", "127.0.0.7"});
    Env().SetEtcFlags(kResultBalloons, kResultBalloons);
    RunCycle();
    InBothLanguages([&] {
        Frame().Windows().DestroyViews();
        CConsoleFrame& console = Console(Command::ShowIcons, nullptr);
        console.ChooseService(1); // the servers alone, so that a short name comes last
        auto& icons = dynamic_cast<CConsoleIconView&>(console.View());
        GiveWidth(icons, 500);
        ExpectFits(*console.parentWidget(), "icon-console-names");
        console.ChooseService(0);
        Child<QAction>(console, "smallIcons").trigger();
        ExpectFits(*console.parentWidget(), "icon-console-small");
        const QModelIndex service = icons.Items().index(*icons.Items().RowOf(up));
        EXPECT_EQ(service.data().toString(), "web1 up") << "one line, the server and the service's name";
        Child<QAction>(console, "largeIcons").trigger();
    });
    CConsoleFrame& console = Console(Command::ShowIcons, nullptr);
    console.ChooseService(0);
    auto& icons = dynamic_cast<CConsoleIconView&>(console.View());
    const QString tip =
        icons.Items().data(icons.Items().index(*icons.Items().RowOf(&named)), Qt::ToolTipRole).toString();
    QTextDocument shown;
    shown.setHtml(tip);
    EXPECT_THAT(shown.toPlainText().toStdString(), testing::HasSubstr("Reply message: <b>Doesn't</b> accept"));
}

TEST_F(Consoles, TheIconMenuWorksOnTheSelection) {
    CServiceNode& first = AddService();
    CServiceNode& second = AddService();
    CDeviceNode& server = first.Device();
    RunCycle();
    CConsoleFrame& console = Console(Command::ShowIcons, &server);
    auto& icons = dynamic_cast<CConsoleIconView&>(console.View());
    QWidget& place = *icons.viewport();
    const auto centre = [&](const CTreeNode& node) {
        return icons.visualRect(icons.Items().index(*icons.Items().RowOf(&node))).center();
    };
    EXPECT_THROW(OpenContextMenu(place, QPoint(place.width() - 5, place.height() - 5)), std::runtime_error)
        << "nothing opens on empty space";

    icons.selectionModel()->select(icons.Items().index(*icons.Items().RowOf(&first)), QItemSelectionModel::Select);
    icons.selectionModel()->select(icons.Items().index(*icons.Items().RowOf(&second)), QItemSelectionModel::Select);
    QMenu& several = OpenContextMenu(place, centre(first));
    for (const char* item : {"log", "graph", "logGraph", "properties", "findInNetwork"})
        EXPECT_FALSE(MenuItem(several, item).isEnabled()) << item;
    several.close();

    icons.selectionModel()->clearSelection();
    QMenu& menu = OpenContextMenu(place, centre(server));
    EXPECT_FALSE(MenuItem(menu, "logGraph").isEnabled()) << "a server has no log graph";
    ChooseItem(menu, "monitoringOff");
    for (const CServiceNode* service : {&first, &second}) {
        EXPECT_FALSE(service->IsEnabled());
        EXPECT_EQ(CConsoleStatusData::GetStatusImage(*Frame().Status().Find(service)), Overlay::Off);
    }

    // Several servers, and nothing else, take one icon in place of their properties.
    CDeviceNode& other = AddService("10.0.0.2").Device();
    TDeviceRow row = other.Row();
    row.iconType = 3;
    ASSERT_TRUE(Doc().UpdateDevice(other, row));
    console.NavigateToNode(nullptr);
    console.SetFilters(-1, 1, -1, -1);
    console.View().Rebuild(0);
    ASSERT_EQ(icons.Items().rowCount(), 2);
    icons.selectAll();
    QMenu& servers = OpenContextMenu(place, centre(other));
    EXPECT_EQ(servers.findChild<QAction*>("properties"), nullptr);
    User().OnDialog([](QDialog& picker) {
        EXPECT_EQ(picker.findChild<QListWidget*>("icons")->currentRow(), 3) << "the clicked server's";
        picker.findChild<QListWidget*>("icons")->setCurrentRow(5);
        picker.accept();
    });
    ChooseItem(servers, "changeIcon");
    EXPECT_EQ(server.IconType(), 5);
    EXPECT_EQ(other.IconType(), 5);
}

TEST_F(Consoles, ErrorMarksBlinkWhileMonitoringRuns) {
    Env().SetBlinkErrorIcons(true);
    SetTestPollScript([](TTestPoll& poll) {
        return TPollOutcome{.status = poll.host == "10.0.0.2" ? EXT_STATUS_ERROR : EXT_STATUS_OK};
    });
    CServiceNode& normal = AddService("10.0.0.1");
    CServiceNode& failing = AddService("10.0.0.2");
    RunCycle();
    CConsoleFrame& console = Console(Command::ShowIcons, nullptr);
    auto& icons = dynamic_cast<CConsoleIconView&>(console.View());
    ASSERT_TRUE(icons.IsBlinking());
    const auto picture = [&](const CTreeNode& node) {
        const QModelIndex index = icons.Items().index(*icons.Items().RowOf(&node));
        return icons.Items().data(index, Qt::DecorationRole).value<QIcon>().cacheKey();
    };
    const auto shown = std::pair(picture(normal), picture(failing));
    ASSERT_TRUE(WaitUntil([&] { return !icons.AreMarksShown(); }));
    EXPECT_EQ(picture(normal), shown.first);
    EXPECT_NE(picture(failing), shown.second);
    Stop();
    EXPECT_FALSE(icons.IsBlinking());
    EXPECT_EQ(picture(failing), shown.second) << "the marks stay once monitoring stops";
}

TEST_F(Consoles, AServiceThatRecoversLeavesTheErrorFilter) {
    bool down = true;
    SetTestPollScript([&](TTestPoll&) { return TPollOutcome{.status = down ? EXT_STATUS_ERROR : EXT_STATUS_OK}; });
    AddService();
    RunCycle();
    CConsoleFrame& console = Console(Command::ShowGraph, nullptr);
    console.ChooseStatus(static_cast<int>(StatusFilter::Error));
    auto& graph = dynamic_cast<CConsoleGraphView&>(console.View());
    EXPECT_THAT(graph.Cells(), SizeIs(1));
    down = false;
    RunCycle();
    QCoreApplication::processEvents();
    EXPECT_THAT(graph.Cells(), testing::IsEmpty());
}

TEST_F(Consoles, DeletingAGroupUnderEveryViewLeavesThemWhole) {
    std::vector<CServiceNode*> services;
    for (const char* address : {"10.0.0.1", "10.0.0.2"})
        services.push_back(&AddService(address));
    CServiceNode& other = AddService("10.0.1.1", kTestProbe, "Staging");
    CServerGroupNode& group = services[0]->Device().Group();
    RunCycle();
    CConsoleFrame& icons = Console(Command::ShowIcons, &group);
    CConsoleFrame& graph = Console(Command::ShowGraph, &group);
    CConsoleFrame& server = Console(Command::ShowIcons, &services[0]->Device());
    server.ChooseService(2);
    CLogWindow& log = Open<CLogWindow>(Command::ShowLog, services[1]);
    log.ShowNode(&other);
    log.ShowNode(services[0]);
    Open<CLogGraphWindow>(Command::ShowLogGraph, services[0]);

    BeginCycle();
    User().Answer(QMessageBox::Yes);
    Select(&group);
    Trigger(Command::Delete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Frame().Windows().Find<CLogGraphWindow>());
    for (CConsoleFrame* console : {&icons, &graph, &server}) {
        EXPECT_EQ(console->FilterNode(), nullptr) << "the console shows all";
        console->Back();
        console->Forward();
        console->Back();
        QWidget& view = console->View().Widget();
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home})
            QTest::keyClick(&view, key);
        auto& area = dynamic_cast<QAbstractScrollArea&>(view);
        QTest::mouseDClick(area.viewport(), Qt::LeftButton, {}, {20, 20});
    }
    EXPECT_EQ(Frame().Workspace().ServerTree().SelectedNode(), &other) << "the double click found the one left";
    QTest::keyClick(&log, Qt::Key_F5);
    log.LoadNow();
    log.Back();
    EXPECT_EQ(log.Node(), &other);
    log.Forward();
    EXPECT_EQ(log.Node(), &other) << "nothing live lies ahead";
    EndCycle();
}

TEST_F(Consoles, TheLogGraphGrowsItsAxisOnceForAHugeValueAndFollowsTheKeys) {
    SetTestPollScript([](TTestPoll&) { return TPollOutcome{.rtt = static_cast<int>(3'000'000'000U)}; });
    CServiceNode& service = AddService();
    RunCycle();
    auto& window = Open<CLogGraphWindow>(Command::ShowLogGraph, &service);
    auto& flexible = Child<QCheckBox>(window, "flexibleScale");
    EXPECT_TRUE(flexible.isEnabled() && flexible.isChecked()) << "the test probe gives no bound";
    CLogGraphView& view = window.View();
    view.resize(700, 400);
    ASSERT_TRUE(WaitUntil([&] {
        view.repaint();
        return !view.Drawing().runs.empty();
    }));
    EXPECT_EQ(view.Axis().Max(), 3'000'000'000);

    QTest::keyClick(&view, Qt::Key_Down);
    EXPECT_EQ(view.Axis().Max(), 2'500'000'000);
    EXPECT_TRUE(view.Axis().IsFixed());
    EXPECT_FALSE(flexible.isChecked());
    QTest::keyClick(&view, Qt::Key_Up);
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(view.Axis().Max(), 3'000'000'000) << "never above the largest bound seen";
    QTest::keyClick(&view, Qt::Key_Return);
    const int64_t threshold = view.Axis().Threshold();
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_GT(view.Axis().Threshold(), threshold);
    EXPECT_EQ(view.Axis().Max(), 3'000'000'000) << "with the line shown the keys move it";
    flexible.click();
    EXPECT_FALSE(view.Axis().IsFixed());
}

TEST_F(Consoles, EveryWindowFitsInBothLanguages) {
    int poll = 0;
    SetTestPollScript([&](TTestPoll&) {
        ++poll;
        return TPollOutcome{.status = poll % 9 == 0 ? EXT_STATUS_ERROR : EXT_STATUS_OK, .rtt = 20 + poll * 7 % 45};
    });
    CServiceNode& service = AddService();
    AddService("10.0.0.2");
    for (int cycle = 0; cycle < 24; ++cycle)
        RunCycle();
    InBothLanguages([&] {
        Frame().Windows().DestroyViews();
        const std::pair<Command, const char*> windows[] = {{Command::ShowIcons, "icon-console"},
                                                           {Command::ShowGraph, "graph-console"},
                                                           {Command::ShowLog, "log-list"},
                                                           {Command::ShowLogGraph, "log-graph"}};
        for (const auto& [command, name] : windows) {
            Select(&service);
            Trigger(command);
            QCoreApplication::processEvents();
            if (auto* log = dynamic_cast<CLogWindow*>(Frame().Windows().ActiveView()))
                log->LoadNow();
            ExpectFits(*Frame().Windows().ActiveView()->parentWidget(), name);
        }
        // An odd step with lines far apart, and the date band's weekdays.
        auto& graph = *Frame().Windows().Find<CLogGraphWindow>();
        Frame().Windows().Activate(&graph);
        graph.View().SetScaleMode(true, 30);
        GiveWidth(graph.View(), 700);
        ExpectFits(*graph.parentWidget(), "log-graph-fixed-30");
        // The widest date of the field: two digits in the month and the day.
        auto& log = *Frame().Windows().Find<CLogWindow>();
        log.SetDay(QDate(2026, 12, 29));
        Frame().Windows().Activate(&log);
        ExpectFits(*log.parentWidget(), "log-list-date");
    });
}

} // namespace
