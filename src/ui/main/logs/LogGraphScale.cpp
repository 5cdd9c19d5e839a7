#include "ui/main/logs/LogGraphScale.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int64_t kMaxSteps = 10;

} // namespace

int64_t SecondsOfDay(double time) {
    return std::clamp<int64_t>(std::llround((time - std::floor(time)) * kSecondsPerDay), 0,
                               static_cast<int64_t>(kSecondsPerDay));
}

double SnapToScale(double time, int seconds) {
    const int64_t ofDay = SecondsOfDay(time);
    const int64_t ofHour = ofDay % kSecondsPerHour;
    return std::floor(time) + static_cast<double>(ofDay - ofHour % seconds) / kSecondsPerDay;
}

void CTimeWindow::SetPosition(double anchor, int align, int scale) {
    if (scale >= 0 && scale < kScaleCount)
        m_scale = scale;
    const int perPixel = Table().secondsPerPixel;
    anchor = SnapToScale(anchor, perPixel);
    switch (align) {
    case kLeft:
        m_start = anchor;
        m_end = anchor + Width();
        break;
    case kCentre: {
        // Whole pixels on either side.
        const int half = m_plotWidth / 2;
        m_start = anchor - Days(perPixel) * half;
        m_end = m_start + Width();
        break;
    }
    case kRight:
        m_end = anchor;
        m_start = anchor - Width();
        break;
    default:
        break;
    }
}

void CTimeWindow::SetPlotWidth(int width) {
    m_plotWidth = std::max(width, 0);
    m_start = m_end - Width();
}

void CTimeWindow::Step(int steps) {
    m_start += GridTime() * steps;
    m_end += GridTime() * steps;
}

void CTimeWindow::Page(int pages, double now) {
    const double width = Width();
    m_start += width * pages;
    m_end += width * pages;
    if (pages > 0 && m_end > now + 2 * GridTime()) {
        m_end = now + 2 * GridTime();
        m_start = m_end - width;
    }
}

void CTimeWindow::Wheel(int notches, double now) {
    Step(-notches);
    if (notches < 0 && m_end > now) {
        m_end = now;
        m_start = now - Width();
    }
}

bool CTimeWindow::Zoom(int change) {
    const int scale = std::clamp(m_scale + change, 0, kScaleCount - 1);
    if (scale == m_scale)
        return false;
    SetPosition(m_end, kRight, scale);
    return true;
}

void CTimeWindow::GoToDate(double date) {
    SetPosition(std::floor(date) + (m_start - std::floor(m_start)), kLeft, m_scale);
}

void CValueAxis::SetScaleMode(bool fixed, int64_t bound) {
    if (bound < 0 || (bound > 0 && bound < kLowestBound))
        return;
    m_fixed = fixed;
    if (bound > 0) {
        m_input = bound;
        m_maxSeen = std::max(m_maxSeen, bound);
    }

    const auto exponent = static_cast<int>(std::log10(static_cast<double>(m_input)));
    const int64_t first = std::max<int64_t>(1, static_cast<int64_t>(std::pow(10.0, exponent - 1)));
    const auto fit = [this](int64_t step) {
        m_step = step;
        m_max = (m_input + step - 1) / step * step;
        m_stepCount = m_max / step;
    };
    fit(first);
    if (m_stepCount > kMaxSteps)
        fit(first * 5);
    if (m_stepCount > kMaxSteps)
        fit(first * 10);

    if (m_threshold >= m_max)
        m_threshold = m_max - m_max / 10;
    else if (m_threshold < 0)
        m_threshold = m_max / 2;
}

int64_t CValueAxis::BoundAbove() const {
    return std::min(m_max + m_step, m_maxSeen);
}

int64_t CValueAxis::BoundBelow() const {
    return std::max(m_max - m_step, kLowestBound);
}

TGraphGeometry::TGraphGeometry(int width, int height)
    : client{0, 0, width, height}, plot{kLeftMargin, kTopMargin, width - kRightMargin, height - kBottomMargin} {}

int TGraphGeometry::ThumbCentre(CValueAxis& axis) const {
    const int usable = UsableHeight();
    if (usable <= 0)
        return Baseline();
    if (axis.Threshold() > 0 && axis.Max() > 0)
        return Baseline() - static_cast<int>(usable * std::min(axis.Threshold(), axis.Max()) / axis.Max());
    axis.SetThreshold(axis.Max() * (usable / 2) / usable);
    return Baseline() - usable / 2;
}

int TGraphGeometry::ClampThumb(int y) const {
    return std::clamp(y, plot.top + kThumbHalf, std::max(plot.top + kThumbHalf, plot.bottom - kThumbHalf - 1));
}

int64_t TGraphGeometry::ThresholdAt(int y, const CValueAxis& axis) const {
    const int usable = UsableHeight();
    return usable > 0 ? (Baseline() - y) * axis.Max() / usable : 0;
}

TValueGrid ValueGrid(const CValueAxis& axis, int usable) {
    double lines = static_cast<double>(axis.StepCount());
    double pixels = usable / lines;
    int64_t step = axis.Step();
    // Lines too close are thinned, and lines far apart split, as long as a split step stays a whole number: an
    // odd step is not halved, since its labels would then fall short of their lines.
    struct TRule {
        bool applies;
        int64_t times;
        int64_t parts;
    };
    const TRule rules[] = {
        {pixels < 2, 10, 1}, {pixels < 6, 5, 1}, {pixels < 12, 2, 1}, {pixels > 100, 1, 5}, {pixels > 50, 1, 2}};
    for (const auto& [applies, times, parts] : rules) {
        if (!applies)
            continue;
        if (step * times % parts == 0 && step * times / parts >= 1) {
            lines = std::trunc(lines * static_cast<double>(parts) / static_cast<double>(times));
            pixels = pixels * static_cast<double>(times) / static_cast<double>(parts);
            step = step * times / parts;
        }
        break;
    }
    if (lines <= 1)
        return {1, static_cast<double>(usable), axis.Max()};
    return {static_cast<int>(lines), pixels, step};
}

QString DateBandText(QDate day) {
    return QLocale().toString(day, QLocale::ShortFormat) + QLocale().toString(day, " (ddd)");
}
