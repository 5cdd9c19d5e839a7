#pragma once

#include "ui/main/logs/LogGraphScale.h"
#include "ui/main/logs/LogSeriesStore.h"

#include <QPoint>

#include <optional>
#include <vector>

/// What one pixel column shows of the polls that fall into it.
enum class ColumnValue { Maximum = 841, Minimum = 842, Average = 843 };

/// A stretch of columns joined by one line, in the colours of its state. The points run from the baseline up
/// and along; the painter closes the stretch down to the baseline at its last x.
struct TSeriesRun {
    int state = 0;
    std::vector<QPoint> points;
    bool filled = false; ///< it spans more than one x, and fill is on
};

/// What the painter draws of the series, or the bound that the axis must first grow to.
struct TSeriesDrawing {
    std::vector<TSeriesRun> runs;
    std::vector<int> failureMarks; ///< x of each column in failure
    std::optional<int64_t> grownBound;
};

/// The choices that shape a series walk.
struct TSeriesWalkInput {
    const CLogSeriesStore& store;
    const CTimeWindow& window;
    const TGraphGeometry& geometry;
    const CValueAxis& axis;
    ColumnValue value = ColumnValue::Maximum;
    int continuitySeconds = 120;
    bool fill = true;
};

/// Reduces the loaded polls of the visible days to one point for each pixel column and joins them into runs.
/// Only what the store has loaded is read.
TSeriesDrawing WalkSeries(const TSeriesWalkInput& input);

/// The x range of each day that holds polls, as it lies in the plot.
std::vector<std::pair<int, int>> DataDays(const CLogSeriesStore& store, const CTimeWindow& window,
                                          const TGraphGeometry& geometry);
