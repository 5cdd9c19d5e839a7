#include "ui/main/status/RttGraphSeries.h"

#include <QPainter>

#include <algorithm>
#include <numeric>

namespace {

constexpr int64_t kFirstTop = 100;
constexpr int64_t kSmallestSpan = 20;
constexpr int kGridBands = 4;
constexpr QColor kBorderColor(0xe0, 0xe0, 0xe0);

/// Stands out on any background.
QColor GridColor(const QColor& background) {
    return QColor::fromRgb(background.rgb() ^ qRgba(0x80, 0x80, 0x80, 0));
}

void Outline(QPainter& painter, const QRect& area, const QColor& color) {
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace

CRttGraphSeries::CRttGraphSeries(const CRttGraphStyle& style, int fixedTop) : m_style(style), m_fixedTop(fixedTop) {
    Reset();
}

void CRttGraphSeries::AddSample(int value) {
    m_samples.push_back(value);
    Resize();
    if (m_fixedTop > 0)
        return;

    const auto [least, greatest] = std::ranges::minmax(m_samples);
    m_bottom = std::min<int64_t>(m_bottom, least);
    m_top = std::max(int64_t{greatest} * 11 / 10, m_bottom + kSmallestSpan);
}

void CRttGraphSeries::Reset() {
    m_samples.clear();
    m_top = m_fixedTop > 0 ? m_fixedTop : kFirstTop;
    m_bottom = 0;
}

void CRttGraphSeries::Resize() {
    if (const size_t capacity = m_style.SampleCapacity(); m_samples.size() > capacity)
        m_samples.erase(m_samples.begin(), m_samples.end() - static_cast<ptrdiff_t>(capacity));
}

QString CRttGraphSeries::ValueText() const {
    return QString::asprintf("Val:%d", m_samples.empty() ? 0 : m_samples.back());
}

QString CRttGraphSeries::AverageText() const {
    const auto sum = static_cast<double>(std::accumulate(m_samples.begin(), m_samples.end(), int64_t{0}));
    return QString::asprintf("Ave:%5.2f", m_samples.empty() ? 0 : sum / static_cast<double>(m_samples.size()));
}

void CRttGraphSeries::Draw(QPainter& painter, QPoint origin, const TGraphLook& look, const QColor& background) const {
    painter.save();
    painter.translate(origin);
    const QRect cell({0, 0}, m_style.CellSize());
    painter.fillRect(cell, background);
    DrawTexts(painter, look);
    DrawGrid(painter, look);
    DrawSamples(painter, look);
    Outline(painter, m_style.PlotArea().adjusted(-1, -1, 1, 1), look.frame);
    Outline(painter, cell, kBorderColor);
    painter.restore();
}

void CRttGraphSeries::DrawTexts(QPainter& painter, const TGraphLook& look) const {
    constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter | int{Qt::TextSingleLine};
    constexpr int kRight = Qt::AlignRight | Qt::AlignVCenter;
    painter.setFont(m_style.ValueFont());
    painter.setPen(look.valueText);
    painter.drawText(m_style.TopRow(), kLeft, look.unit);
    painter.drawText(m_style.TopRow(), kRight, QString::number(m_top));
    painter.drawText(m_style.ValueRow(), kLeft, ValueText());
    painter.drawText(m_style.ValueRow(), kRight, QString::number(m_bottom));
    painter.drawText(m_style.AverageRow(), kLeft, AverageText());

    painter.setFont(m_style.TitleFont());
    painter.setPen(look.titleText);
    const QRect row = m_style.TitleRow();
    painter.drawText(row, kLeft, painter.fontMetrics().elidedText(look.title, Qt::ElideMiddle, row.width()));
}

void CRttGraphSeries::DrawGrid(QPainter& painter, const TGraphLook& look) const {
    const QRect plot = m_style.PlotArea();
    painter.fillRect(plot, look.plot);
    for (int band = 1; band < kGridBands; ++band)
        painter.fillRect(plot.left(), plot.top() + band * (plot.height() / kGridBands), plot.width(), 1,
                         GridColor(look.plot));
}

void CRttGraphSeries::DrawSamples(QPainter& painter, const TGraphLook& look) const {
    if (m_samples.empty())
        return;

    const QRect plot = m_style.PlotArea();
    int x = plot.right() + 1 - static_cast<int>(m_samples.size());
    QPolygon line;
    if (x > plot.left())
        line << QPoint(x, plot.bottom());
    for (const int sample : m_samples) {
        const int64_t value = std::clamp<int64_t>(sample, m_bottom, m_top) - m_bottom;
        const int y =
            std::max(plot.bottom() - static_cast<int>(value * plot.height() / (m_top - m_bottom)), plot.top());
        painter.fillRect(x, y, 1, plot.bottom() + 1 - y, look.fill);
        line << QPoint(x++, y);
    }
    painter.setPen(look.line);
    painter.drawPolyline(QPolygonF(line).translated(0.5, 0.5));
}
