#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

// The arithmetic of a log graph's axes: which span of time the plot shows, and how high its values go.
// Times are OLE dates; nothing here draws.

constexpr double kSecondsPerDay = 86400;

struct TTimeScale {
    int secondsPerPixel;
    int gridStep;       ///< seconds between grid lines
    int labelStep;      ///< seconds between time labels
    int dateLabelHours; ///< hours between date labels
};

constexpr int kScaleCount = 9;
constexpr int kFirstScale = 4;
constexpr std::array<TTimeScale, kScaleCount> kTimeScales = {{
    {5, 60, 300, 1},
    {10, 300, 600, 1},
    {20, 600, 1200, 1},
    {30, 600, 1800, 2},
    {60, 1800, 3600, 3},
    {120, 3600, 7200, 4},
    {180, 3600, 10800, 12},
    {360, 3600, 21600, 24},
    {720, 7200, 43200, 24},
}};

/// Seconds: two polls closer than this are joined by a line.
constexpr std::array<int, kScaleCount> kContinuities = {15, 20, 40, 60, 120, 240, 360, 720, 1440};

/// Truncates the seconds within the hour to a multiple of `seconds`.
double SnapToScale(double time, int seconds);

/// The seconds since midnight, rounded to the second.
int64_t SecondsOfDay(double time);

/// The span of time that the plot shows, one pixel column for a fixed number of seconds.
class CTimeWindow {
public:
    enum Align { kLeft = -1, kCentre = 0, kRight = 1 };

    int Scale() const { return m_scale; }
    const TTimeScale& Table() const { return kTimeScales[static_cast<size_t>(m_scale)]; }
    double Start() const { return m_start; }
    double End() const { return m_end; }

    /// The width of the plot in days.
    double Width() const { return Days(Table().secondsPerPixel) * m_plotWidth; }
    double PixelTime() const { return Days(Table().secondsPerPixel); }
    double GridTime() const { return Days(Table().gridStep); }

    /// A scale outside 0 to 8 keeps the present one; an unknown alignment changes nothing else.
    void SetPosition(double anchor, int align, int scale);

    /// The right edge stays; the left follows the width.
    void SetPlotWidth(int width);

    /// By grid steps; no limit.
    void Step(int steps);

    /// By whole widths; forward it stops two grid steps after now.
    void Page(int pages, double now);

    /// By the wheel's notches: forward (positive) is earlier; backward it stops at now.
    void Wheel(int notches, double now);

    /// Finer for a negative change; the right edge stays. False when the scale stayed.
    bool Zoom(int change);

    /// Keeps the time of day of the left edge.
    void GoToDate(double date);

    static double Days(double seconds) { return seconds / kSecondsPerDay; }

private:
    int m_scale = kFirstScale;
    double m_start = 0;
    double m_end = 0;
    int m_plotWidth = 0;
};

/// The value axis: its top, its steps and the threshold line. Values are 64-bit, so any response time the log
/// holds fits.
class CValueAxis {
public:
    static constexpr int64_t kFirstBound = 50;
    static constexpr int64_t kLowestBound = 5;

    CValueAxis() { SetScaleMode(false, kFirstBound); }

    /// A bound from 1 to 4, or negative, is ignored; 0 keeps the last one.
    void SetScaleMode(bool fixed, int64_t bound);

    bool IsFixed() const { return m_fixed; }
    int64_t Max() const { return m_max; }
    int64_t Step() const { return m_step; }
    int64_t StepCount() const { return m_stepCount; }

    /// Up and down without the threshold line: one step, between 5 and the largest bound seen.
    int64_t BoundAbove() const;
    int64_t BoundBelow() const;

    int64_t Threshold() const { return m_threshold; }
    void SetThreshold(int64_t value) { m_threshold = value; }

private:
    bool m_fixed = false;
    int64_t m_input = kFirstBound;
    int64_t m_maxSeen = kFirstBound;
    int64_t m_max = kFirstBound;
    int64_t m_step = 1;
    int64_t m_stepCount = 1;
    int64_t m_threshold = -1;
};

/// The labelled lines of the value axis over a usable height in pixels: lines above the baseline, the pixels
/// between two and the value that each adds. Every line's label is the value that the line stands at.
struct TValueGrid {
    int lines = 1;
    double pixels = 0;
    int64_t step = 0;
};
TValueGrid ValueGrid(const CValueAxis& axis, int usable);

/// The label of a day in the date band: its short date and weekday, in the language installed.
QString DateBandText(QDate day);

/// A rectangle as the plot's arithmetic counts it: right and bottom lie just outside.
struct TBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

/// Where the parts of a log graph lie in a client area of that size.
struct TGraphGeometry {
    static constexpr int kLeftMargin = 60;
    static constexpr int kTopMargin = 30;
    static constexpr int kRightMargin = 15;
    static constexpr int kBottomMargin = 32;
    static constexpr int kThumbHalf = 8;

    TGraphGeometry(int width, int height);

    TBox client;
    TBox plot;

    /// The baseline and the height above it that values use; no height leaves no room for a series.
    int Baseline() const { return plot.bottom - 3; }
    int UsableHeight() const { return Baseline() - plot.top; }
    bool HasRoom() const { return UsableHeight() > 0; }

    /// The centre of the threshold thumb for the axis; with no threshold it is placed halfway and sets one.
    int ThumbCentre(CValueAxis& axis) const;

    /// The threshold that a line at `y` marks, with y kept where the thumb fits.
    int ClampThumb(int y) const;
    int64_t ThresholdAt(int y, const CValueAxis& axis) const;
};
