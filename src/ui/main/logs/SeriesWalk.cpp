#include "ui/main/logs/SeriesWalk.h"

#include "contract/ExtService.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double kDayStartRounding = 0.0002;

struct TColumn {
    double start = 0;
    int x = 0;
    int count = 0;
    int state = 0;
    uint64_t value = 0;
    double first = 0;
    double last = 0;

    void Join(const TLogPoint& point, ColumnValue kind) {
        if (count == 0) {
            value = kind == ColumnValue::Average ? 0 : point.rtt;
            first = point.time;
            state = point.state;
        }
        state = std::max(state, point.state);
        switch (kind) {
        case ColumnValue::Maximum:
            value = std::max<uint64_t>(value, point.rtt);
            break;
        case ColumnValue::Minimum:
            value = std::min<uint64_t>(value, point.rtt);
            break;
        case ColumnValue::Average:
            value += point.rtt;
            break;
        }
        last = point.time;
        ++count;
    }

    uint64_t Value(ColumnValue kind) const {
        return kind == ColumnValue::Average ? value / static_cast<uint64_t>(count) : value;
    }
};

class CSeriesWalker {
public:
    explicit CSeriesWalker(const TSeriesWalkInput& input)
        : m_input(input),
          m_plot(input.geometry.plot),
          m_start(SnapToScale(input.window.Start(), input.window.Table().secondsPerPixel)),
          m_perPixel(input.window.Table().secondsPerPixel),
          m_pixelTime(input.window.PixelTime()),
          m_gapLimit(CTimeWindow::Days(std::max(input.continuitySeconds, 2 * m_perPixel))) {}

    TSeriesDrawing Walk();

private:
    int XOf(double columnStart) const {
        return m_plot.left + static_cast<int>(std::trunc((columnStart - m_start) * kSecondsPerDay)) / m_perPixel;
    }
    bool Inside(const TColumn& column, double time) const {
        return time >= column.start && time < column.start + m_pixelTime;
    }
    bool Feed(const TLogPoint& point);
    bool Finish();
    void Emit(bool final);
    void CloseRun();

    const TSeriesWalkInput& m_input;
    const TBox m_plot;
    const double m_start;
    const int m_perPixel;
    const double m_pixelTime;
    const double m_gapLimit;

    TSeriesDrawing m_drawing;
    TColumn m_column;
    TSeriesRun m_run;
    int m_previousState = 0;
    double m_previousLast = 0;
};

TSeriesDrawing CSeriesWalker::Walk() {
    if (!m_input.geometry.HasRoom() || m_input.axis.Max() <= 0)
        return {};
    m_column.start = SnapToScale(m_start - m_gapLimit, m_perPixel);
    m_column.x = XOf(m_column.start);

    const uint32_t last = DayNumber(m_input.window.End());
    for (uint32_t day = DayNumber(m_input.window.Start()); day <= last; ++day) {
        const CPollChronicle* reader = m_input.store.FindDay(day);
        if (!reader)
            continue;
        const auto& points = reader->Points();
        auto point = points.begin();
        while (point != points.end() && point->time < m_column.start)
            ++point;
        for (; point != points.end(); ++point) {
            if (!Feed(*point))
                return std::move(m_drawing);
        }
    }
    if (m_column.count > 0 && Finish())
        Emit(true);
    CloseRun();
    return std::move(m_drawing);
}

bool CSeriesWalker::Feed(const TLogPoint& point) {
    if (Inside(m_column, point.time)) {
        m_column.Join(point, m_input.value);
        return true;
    }
    if (m_column.count > 0) {
        if (!Finish())
            return false;
        Emit(false);
    }
    const double next = m_column.start + m_pixelTime;
    if (point.time >= next && point.time < next + m_pixelTime) {
        m_column = {.start = next, .x = m_column.x + 1};
    } else {
        const double start = SnapToScale(point.time, m_perPixel);
        m_column = {.start = start, .x = XOf(start)};
    }
    m_column.Join(point, m_input.value);
    return true;
}

/// False when the value outgrows an axis that follows the data: the axis must grow before anything is drawn.
bool CSeriesWalker::Finish() {
    const uint64_t value = m_column.Value(m_input.value);
    if (!m_input.axis.IsFixed() && value > static_cast<uint64_t>(m_input.axis.Max())) {
        m_drawing = {.grownBound = static_cast<int64_t>(std::min<uint64_t>(value, INT64_MAX))};
        return false;
    }
    return true;
}

void CSeriesWalker::Emit(bool final) {
    const TGraphGeometry& geometry = m_input.geometry;
    const uint64_t value = std::min(m_column.Value(m_input.value), static_cast<uint64_t>(m_input.axis.Max()));
    const auto height = static_cast<uint64_t>(geometry.UsableHeight());
    int y = geometry.Baseline() - static_cast<int>(height * value / static_cast<uint64_t>(m_input.axis.Max()));
    if (value > 0)
        y = std::min(y, geometry.Baseline() - 1);
    y = std::max(y, m_plot.top);
    const QPoint here(m_column.x, y);

    const bool continues = m_run.points.size() >= 2 && m_previousLast + m_gapLimit > m_column.first &&
                           m_column.state == m_previousState && !final;
    if (continues) {
        const QPoint a = m_run.points[m_run.points.size() - 2];
        const QPoint b = m_run.points.back();
        // A column on the line through the last two keeps flat stretches at two points.
        if ((b.x() - a.x()) * (here.y() - a.y()) == (b.y() - a.y()) * (here.x() - a.x()) && b.x() != a.x())
            m_run.points.back() = here;
        else
            m_run.points.push_back(here);
    } else {
        CloseRun();
    }
    if (IsFailing(m_column.state))
        m_drawing.failureMarks.push_back(m_column.x);
    if (m_run.points.empty()) {
        m_run = {.state = m_column.state, .points = {QPoint(m_column.x, m_plot.bottom - 2), here}};
        if (final) {
            m_drawing.runs.push_back(
                {.state = m_column.state, .points = {here, QPoint(m_column.x, m_plot.bottom - 1)}});
            m_run = {};
        }
    }
    m_previousState = m_column.state;
    m_previousLast = m_column.last;
}

void CSeriesWalker::CloseRun() {
    if (m_run.points.empty())
        return;
    m_run.filled = m_input.fill && m_run.points.back().x() > m_run.points.front().x();
    m_drawing.runs.push_back(std::move(m_run));
    m_run = {};
}

} // namespace

TSeriesDrawing WalkSeries(const TSeriesWalkInput& input) {
    return CSeriesWalker(input).Walk();
}

std::vector<std::pair<int, int>> DataDays(const CLogSeriesStore& store, const CTimeWindow& window,
                                          const TGraphGeometry& geometry) {
    std::vector<std::pair<int, int>> days;
    const int perPixel = window.Table().secondsPerPixel;
    const double start = SnapToScale(window.Start(), perPixel);
    const TBox& plot = geometry.plot;
    for (uint32_t day = DayNumber(window.Start()); day <= DayNumber(window.End()); ++day) {
        const CPollChronicle* reader = store.FindDay(day);
        if (!reader || reader->Points().empty())
            continue;
        const double midnight = std::floor(reader->FirstTime() + kDayStartRounding);
        const int x = plot.left + static_cast<int>(std::trunc((midnight - start) * kSecondsPerDay)) / perPixel;
        days.emplace_back(std::max(x, plot.left),
                          std::min(x + static_cast<int>(kSecondsPerDay) / perPixel, plot.right));
    }
    return days;
}
