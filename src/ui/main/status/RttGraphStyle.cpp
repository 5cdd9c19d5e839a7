#include "ui/main/status/RttGraphStyle.h"

namespace {

constexpr int kLeftMargin = 5;
constexpr int kSideMargins = 11;
constexpr int kRowHeight = 14;
constexpr int kPlotTop = 18;
constexpr int kHeightOfTexts = 64;
constexpr QSize kSmallestCell(kSideMargins + 1, kHeightOfTexts + 1);

// In pixels, as the rows are: a size in points would outgrow them on some screens.
constexpr int kFontHeight = 11;

} // namespace

CRttGraphStyle::CRttGraphStyle() : m_cell(kSmallestCell) {
    m_valueFont.setPixelSize(kFontHeight);
    m_titleFont = m_valueFont;
    m_titleFont.setWeight(QFont::DemiBold);
}

void CRttGraphStyle::SetLayout(QSize cell) {
    m_cell = cell.expandedTo(kSmallestCell);
}

QRect CRttGraphStyle::PlotArea() const {
    return {kLeftMargin, kPlotTop, m_cell.width() - kSideMargins, m_cell.height() - kHeightOfTexts};
}

QRect CRttGraphStyle::Row(int top) const {
    return {kLeftMargin, top, m_cell.width() - kSideMargins, kRowHeight};
}
