#include "platform/Folders.h"
#include "platform/Language.h"
#include "ui/main/logs/SeriesWalk.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr uint32_t kFirstDay = 46080; // 27 February 2026
constexpr double kMinute = 1.0 / 1440;

TEST(ValueAxis, RoundsTheBoundToAFewSteps) {
    struct TCase {
        int64_t bound;
        int64_t max;
        int64_t step;
    };
    const TCase cases[] = {
        {50, 50, 5}, {100, 100, 10}, {1234, 1500, 500}, {7, 7, 1}, {3'000'000'000, 3'000'000'000, 500'000'000},
    };
    for (const auto& [bound, max, step] : cases) {
        CValueAxis axis;
        axis.SetScaleMode(false, bound);
        EXPECT_EQ(axis.Max(), max) << bound;
        EXPECT_EQ(axis.Step(), step) << bound;
    }
}

TEST(ValueAxis, EveryLabelNamesTheValueOfItsLine) {
    const int64_t bounds[] = {7, 15, 30, 40, 50, 75, 100, 1234, 3'000'000'000};
    const int heights[] = {8, 30, 100, 250, 400, 700, 1500, 4000};
    for (const int64_t bound : bounds) {
        CValueAxis axis;
        axis.SetScaleMode(true, bound);
        for (const int usable : heights) {
            const TValueGrid grid = ValueGrid(axis, usable);
            ASSERT_GE(grid.lines, 1);
            EXPECT_LE(grid.lines * grid.pixels, usable + 1e-6) << bound << " " << usable << ": above the plot";
            for (int line = 0; line <= grid.lines; ++line) {
                const double stands = line * grid.pixels / usable * static_cast<double>(axis.Max());
                EXPECT_NEAR(static_cast<double>(line * grid.step), stands, 1e-6 * static_cast<double>(axis.Max()))
                    << "bound " << bound << ", height " << usable << ", line " << line;
            }
        }
    }
}

TEST(LogGraph, NamesTheWeekdayInTheLanguageInstalled) {
    const QDate friday(2026, 2, 27);
    InstallLanguage(Language::Korean);
    EXPECT_TRUE(DateBandText(friday).endsWith(QString::fromUtf8(" (금)"))) << DateBandText(friday).toStdString();
    InstallLanguage(Language::English);
    EXPECT_TRUE(DateBandText(friday).endsWith(" (Fri)")) << DateBandText(friday).toStdString();
}

TEST(ValueAxis, IgnoresTinyBoundsAndStepsBetweenFiveAndTheLargestSeen) {
    CValueAxis axis;
    for (const int64_t ignored : {1, 4, -3})
        axis.SetScaleMode(true, ignored);
    EXPECT_EQ(axis.Max(), 50);
    EXPECT_FALSE(axis.IsFixed());
    EXPECT_EQ(axis.BoundAbove(), 50) << "never above the largest bound seen";
    axis.SetScaleMode(true, 5);
    EXPECT_EQ(axis.BoundBelow(), 5);
}

TEST(TimeWindow, PagingStopsAfterNowTheWheelAtNowAndStepsHaveNoLimit) {
    const double now = kFirstDay + 0.5;
    CTimeWindow window;
    window.SetPlotWidth(600);
    window.SetPosition(now, CTimeWindow::kRight, kFirstScale);
    window.Page(1, now);
    EXPECT_DOUBLE_EQ(window.End(), now + 2 * window.GridTime());
    window.Wheel(-3, now);
    EXPECT_DOUBLE_EQ(window.End(), now);
    window.Step(10);
    EXPECT_DOUBLE_EQ(window.End(), now + 10 * window.GridTime());
}

TEST(TimeWindow, ZoomKeepsTheRightEdgeAndStopsAtTheEnds) {
    CTimeWindow window;
    window.SetPlotWidth(300);
    window.SetPosition(kFirstDay + 0.25, CTimeWindow::kRight, 1);
    EXPECT_TRUE(window.Zoom(-1));
    EXPECT_FALSE(window.Zoom(-1));
    EXPECT_TRUE(window.Zoom(20));
    EXPECT_EQ(window.Scale(), kScaleCount - 1);
    EXPECT_DOUBLE_EQ(window.End(), kFirstDay + 0.25);
    window.SetPlotWidth(100);
    EXPECT_DOUBLE_EQ(window.End(), kFirstDay + 0.25) << "a resize keeps the right edge";
}

/// Day files written as the station writes them.
class LogFolder : public testing::Test {
protected:
    void Write(int serviceId, const std::vector<std::tuple<double, int, int32_t>>& polls) {
        std::map<QDate, std::vector<TPollingLog>> byDay;
        for (const auto& [time, status, rtt] : polls)
            byDay[DateOfDay(DayNumber(time))].push_back({time, serviceId, status, rtt, {}, "reply"});
        for (auto& [day, records] : byDay) {
            CPollingLog log;
            ASSERT_TRUE(log.Open(DayFilesOf(m_folder.Path(), day), CPollingLog::Mode::Write));
            for (TPollingLog& record : records) {
                record.SetCode("200");
                log.Add(record);
            }
            ASSERT_TRUE(log.Close());
        }
    }

    std::unique_ptr<CLogSeriesStore> Store(int serviceId) {
        auto store = std::make_unique<CLogSeriesStore>(TLogSource{.folder = [this] { return m_folder.Path(); },
                                                                  .flush = [this](int id) { m_flushed.push_back(id); },
                                                                  .now = [] { return kFirstDay + 3.5; }});
        store->SetService(serviceId);
        return store;
    }

    CTemporaryFolder m_folder;
    std::vector<int> m_flushed;
    std::vector<std::unique_ptr<CLogSeriesStore>> m_stores;
};

TEST_F(LogFolder, ReadsEachDayOnceAndOnlyItsOwnRecords) {
    Write(7, {{kFirstDay + 0.5, 1, 10}, {kFirstDay + 0.25, 1, 20}, {kFirstDay + 1.5, 1, 30}});
    Write(8, {{kFirstDay + 0.5, 1, 10}});
    auto& store = *m_stores.emplace_back(Store(7));
    EXPECT_TRUE(store.LoadRange(kFirstDay - 1, kFirstDay + 2) == false) << "the first day raises the maximum";
    EXPECT_EQ(store.DayCount(), 2);
    const CPollChronicle* first = store.FindDay(kFirstDay);
    ASSERT_TRUE(first);
    EXPECT_THAT(first->Points(), SizeIs(2));
    EXPECT_DOUBLE_EQ(first->FirstTime(), kFirstDay + 0.5) << "file order, not the earliest";
    EXPECT_DOUBLE_EQ(first->LastTime(), kFirstDay + 0.25);
    EXPECT_EQ(store.FindDay(kFirstDay - 1, kFirstDay + 1), first);
    EXPECT_FALSE(store.FindDay(kFirstDay + 2));
    EXPECT_DOUBLE_EQ(store.GetLastTime(), kFirstDay + 1.5);
    EXPECT_FALSE(Store(9)->LoadDay(kFirstDay)) << "files without the service give no reader";
    EXPECT_DOUBLE_EQ(Store(9)->GetFirstTime(), kFirstDay + 3.5);
}

TEST_F(LogFolder, ARefreshWhileScrolledBackReadsTodayWhenItIsNextShown) {
    Write(7, {{kFirstDay + 0.5, 1, 10}, {kFirstDay + 2.5, 1, 10}});
    auto& store = *m_stores.emplace_back(Store(7));
    store.LoadRange(kFirstDay, kFirstDay + 2);
    Write(7, {{kFirstDay + 2.75, 1, 10}});
    store.RequestReload();
    EXPECT_THAT(m_flushed, ElementsAre(7));
    store.LoadRange(kFirstDay, kFirstDay);
    EXPECT_FALSE(store.IsReloadPending());
    store.LoadRange(kFirstDay + 2, kFirstDay + 2);
    EXPECT_THAT(store.FindDay(kFirstDay + 2)->Points(), SizeIs(2));
}

TEST_F(LogFolder, MergedServicesKeepTheOrderOfLoadingAtEqualTimes) {
    for (const int id : {3, 1, 2})
        Write(id, {{kFirstDay + 0.5, id, 100 * id}});
    CPollChronicle merged;
    ASSERT_EQ(merged.LoadMerged(m_folder.Path(), kFirstDay, {3, 1, 2}, false), CPollChronicle::Load::Loaded);
    std::vector<uint32_t> order;
    for (const TLogPoint& point : merged.Points())
        order.push_back(point.rtt);
    EXPECT_THAT(order, ElementsAre(300, 100, 200));
    EXPECT_EQ(merged.MaxRtt(), 300);
}

class Walk : public LogFolder {
protected:
    TSeriesDrawing Draw(CLogSeriesStore& store, CValueAxis& axis, double end, int scale = kScaleCount - 1) {
        m_window.SetPlotWidth(m_geometry.plot.Width());
        m_window.SetPosition(end, CTimeWindow::kRight, scale);
        store.LoadRange(DayNumber(m_window.Start()), DayNumber(m_window.End()));
        return WalkSeries({.store = store, .window = m_window, .geometry = m_geometry, .axis = axis});
    }

    TGraphGeometry m_geometry{640, 300};
    CTimeWindow m_window;
};

TEST_F(Walk, AGapLongerThanTheContinuityBreaksTheLine) {
    for (const auto& [id, gap, runs] : {std::tuple(1, 0, 2), std::tuple(2, 10, 3)}) {
        std::vector<std::tuple<double, int, int32_t>> polls;
        for (int minute = 0; minute < 60; ++minute)
            polls.emplace_back(kFirstDay + 0.5 + (minute + (minute >= 30 ? gap : 0)) * kMinute, 1, 20 + minute % 7);
        Write(id, polls);
        CValueAxis axis;
        // The newest column always stands alone.
        EXPECT_THAT(Draw(*m_stores.emplace_back(Store(id)), axis, kFirstDay + 0.6, kFirstScale).runs, SizeIs(runs))
            << gap;
    }
}

TEST_F(Walk, AnEmptyDayStaysGreyAFailureIsMarkedAndAGapBreaksTheLine) {
    std::vector<std::tuple<double, int, int32_t>> polls;
    for (int minute = 0; minute < 60; ++minute)
        polls.emplace_back(kFirstDay + 0.5 + minute * kMinute, 1, 20);
    for (int minute = 0; minute < 60; ++minute) {
        const int late = minute >= 40 ? 10 : 0; // ten minutes without a poll
        polls.emplace_back(kFirstDay + 2.5 + (minute + late) * kMinute, minute == 20 ? 4 : 1, 20);
    }
    Write(7, polls);
    auto& store = *m_stores.emplace_back(Store(7));
    CValueAxis axis;
    m_geometry = TGraphGeometry(2400, 300); // three days at two minutes a pixel

    const TSeriesDrawing drawing = Draw(store, axis, kFirstDay + 3, 5);
    ASSERT_FALSE(drawing.grownBound);
    EXPECT_THAT(drawing.failureMarks, SizeIs(1));
    // The first day; the last before, at and after its failure, and after the gap; and the newest column.
    EXPECT_THAT(drawing.runs, SizeIs(6));
    const auto days = DataDays(store, m_window, m_geometry);
    ASSERT_THAT(days, SizeIs(2));
    EXPECT_EQ(days[1].first - days[0].second, 720) << "the day between stays grey";
}

TEST_F(Walk, AHugeValueGrowsTheAxisOnceAndThenIsDrawn) {
    Write(7, {{kFirstDay + 0.5, 1, 20}, {kFirstDay + 0.6, 1, static_cast<int32_t>(3'000'000'000U)}});
    auto& store = *m_stores.emplace_back(Store(7));
    CValueAxis axis;
    const TSeriesDrawing first = Draw(store, axis, kFirstDay + 1);
    ASSERT_TRUE(first.grownBound);
    EXPECT_EQ(*first.grownBound, 3'000'000'000);
    axis.SetScaleMode(false, *first.grownBound);
    const TSeriesDrawing second = Draw(store, axis, kFirstDay + 1);
    EXPECT_FALSE(second.grownBound);
    ASSERT_THAT(second.runs, testing::Not(IsEmpty()));
    EXPECT_EQ(second.runs.back().points.front().y(), m_geometry.plot.top) << "the newest column reaches the top";
}

TEST_F(Walk, APlotWithoutHeightDrawsNothing) {
    Write(7, {{kFirstDay + 0.5, 1, 20}});
    auto& store = *m_stores.emplace_back(Store(7));
    CValueAxis axis;
    m_geometry = TGraphGeometry(640, 60);
    EXPECT_THAT(Draw(store, axis, kFirstDay + 1).runs, IsEmpty());
}

} // namespace
