// The consoles and the log graph with many services and a long log, beside plain Qt views of the same size.

#include "Bench.h"
#include "base/Text.h"
#include "station/fixture/TestStation.h"
#include "ui/main/consoles/ConsoleFrame.h"
#include "ui/main/consoles/ConsoleGraphView.h"
#include "ui/main/consoles/ConsoleIconView.h"
#include "ui/main/logs/LogGraphWindow.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>

namespace {

constexpr int kServices = 10'000;
constexpr int kServicesPerServer = 10;
constexpr int kLogDays = 30;
constexpr int kPollsPerDay = 1440;

CTestStation& Station() {
    static CTestStation* station = [] {
        auto* made = new CTestStation;
        std::vector<TDeviceRow> rows;
        for (int server = 0; server < kServices / kServicesPerServer; ++server)
            rows.push_back({fmt::format("Rack {}", server / 50), {}, fmt::format("server{}", server)});
        std::vector<TNewService> added;
        for (CDeviceNode* device : made->Doc().AddDevices(rows))
            added.insert(added.end(), kServicesPerServer, {device, kTestProbe});
        made->Doc().AddServices(added);
        made->RunCycle();
        return made;
    }();
    return *station;
}

QWidget& PaintedPart(QWidget& view) {
    auto* area = qobject_cast<QAbstractScrollArea*>(&view);
    return area ? *area->viewport() : view;
}

/// From the command to the first paint.
void OpenConsole(benchmark::State& state, Command command) {
    CTestStation& station = Station();
    station.Frame().resize(1280, 900);
    station.Select(nullptr);
    std::vector<double> repaints;
    for (auto _ : state) {
        station.Frame().Windows().DestroyViews();
        station.Trigger(command);
        auto* frame = dynamic_cast<CConsoleFrame*>(station.Frame().Windows().ActiveView());
        PaintedPart(frame->View().Widget()).repaint();
        state.PauseTiming();
        for (int repaint = 0; repaint < 20; ++repaint) {
            QElapsedTimer timer;
            timer.start();
            PaintedPart(frame->View().Widget()).repaint();
            repaints.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        state.ResumeTiming();
    }
    std::ranges::sort(repaints);
    state.counters["repaint_ms"] = repaints[repaints.size() / 2];

    const QWidget& view = dynamic_cast<CConsoleFrame*>(station.Frame().Windows().ActiveView())->View().Widget();
    const auto* graph = dynamic_cast<const CConsoleGraphView*>(&view);
    const auto* icons = dynamic_cast<const CConsoleIconView*>(&view);
    const size_t shown = graph ? graph->Cells().size() : icons->Items().Nodes().size();
    if (shown < kServices)
        state.SkipWithError("services are missing");
}

void OpenGraphConsole(benchmark::State& state) {
    OpenConsole(state, Command::ShowGraph);
}

void OpenIconConsole(benchmark::State& state) {
    OpenConsole(state, Command::ShowIcons);
}

/// The yardstick: a plain list of as many icons, opened and painted.
void PlainIconList(benchmark::State& state) {
    QStringList names;
    for (int item = 0; item < kServices + kServices / kServicesPerServer; ++item)
        names.push_back(QString("server%1").arg(item));
    QStringListModel model(names);
    for (auto _ : state) {
        QListView view;
        view.setViewMode(QListView::IconMode);
        view.setUniformItemSizes(true);
        view.resize(1000, 700);
        view.setModel(&model);
        view.show();
        view.viewport()->repaint();
    }
}

/// The longest wait of the event loop while a cycle's results reach both open consoles.
void CycleUnderConsoles(benchmark::State& state) {
    CTestStation& station = Station();
    station.Frame().Windows().DestroyViews();
    station.Trigger(Command::ShowGraph);
    station.Trigger(Command::ShowIcons);
    int applied = 0;
    const auto counting = QObject::connect(&station.Doc(), &CStationDoc::PollResultApplied, [&] { ++applied; });
    qint64 longest = 0;
    for (auto _ : state) {
        applied = 0;
        station.BeginCycle();
        QElapsedTimer timer;
        timer.start();
        while (applied < kServices) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            longest = std::max(longest, timer.restart());
        }
        station.EndCycle();
    }
    QObject::disconnect(counting);
    state.counters["stall_ms"] = static_cast<double>(longest);
}

/// A month of polls every minute.
CServiceNode& LoggedService() {
    static CServiceNode* service = [] {
        CTestStation& station = Station();
        CServiceNode& made = *station.Doc().Services().begin()->second;
        const QDate today = station.Clock().Today();
        for (int day = kLogDays; day > 0; --day) {
            const QDate date = today.addDays(-day);
            CPollingLog log;
            log.Open(DayFilesOf(station.LogFolder(), date), CPollingLog::Mode::Write);
            const double midnight = *SystemTimeToDate({date, QTime(0, 0)});
            for (int poll = 0; poll < kPollsPerDay; ++poll)
                log.Add({midnight + poll / 1440.0, made.Id(), poll % 97 ? 1 : 4, 20 + poll % 50, {}, "OK"});
            log.Close();
        }
        return &made;
    }();
    return *service;
}

/// Opening, then moving to the first poll at the coarsest scale, which reads five days.
void OpenLogGraph(benchmark::State& state) {
    CTestStation& station = Station();
    CServiceNode& service = LoggedService();
    station.Frame().Windows().DestroyViews();
    for (auto _ : state) {
        station.Frame().Windows().DestroyViews();
        station.Select(&service);
        station.Trigger(Command::ShowLogGraph);
        auto* window = dynamic_cast<CLogGraphWindow*>(station.Frame().Windows().ActiveView());
        window->View().Window().SetPosition(station.Clock().OleDate() - kLogDays, CTimeWindow::kLeft, kScaleCount - 1);
        window->Doc().RequestReload();
        window->View().repaint();
        window->View().repaint();
    }
}

/// The yardstick: the records of the same month read straight from the day files.
void ReadMonth(benchmark::State& state) {
    CTestStation& station = Station();
    const int id = LoggedService().Id();
    for (auto _ : state) {
        int64_t count = 0;
        for (int day = kLogDays; day > 0; --day) {
            CPollingLog log;
            log.Open(DayFilesOf(station.LogFolder(), station.Clock().Today().addDays(-day)),
                     CPollingLog::Mode::ReadOnly);
            TPollingLog poll;
            TLogPosition position;
            position.withMessages = false;
            for (bool more = log.GetFirst(id, poll, position); more; more = log.GetNext(poll, position))
                ++count;
        }
        if (count != kLogDays * kPollsPerDay)
            state.SkipWithError("records are missing");
    }
}

BENCHMARK(OpenGraphConsole)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenIconConsole)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainIconList)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CycleUnderConsoles)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLogGraph)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadMonth)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

void JudgeFigures() {
    const auto beside = [](const char* what, const char* yardstick) {
        return fmt::format("ms, beside {:.0f} for {}", Seconds(yardstick) * 1000, what);
    };
    ExpectAtMost("opening the graph console", Seconds("OpenGraphConsole") * 1000, 300,
                 beside("a plain icon list", "PlainIconList"));
    ExpectAtMost("opening the icon console", Seconds("OpenIconConsole") * 1000, 300,
                 beside("a plain icon list", "PlainIconList"));
    ExpectAtMost("repainting the graph console", Counter("OpenGraphConsole", "repaint_ms"), 16, "ms");
    ExpectAtMost("repainting the icon console", Counter("OpenIconConsole", "repaint_ms"), 16, "ms");
    ExpectAtMost("the longest stall in a cycle", Counter("CycleUnderConsoles", "stall_ms"), 100, "ms");
    ExpectAtMost("opening a log graph over a month", Seconds("OpenLogGraph") * 1000, 200,
                 beside("reading the month", "ReadMonth"));
}
