#pragma once

#include <QFont>
#include <QRect>

/// The size, layout and fonts that all mini graphs share. Rectangles are relative to the cell's corner.
class CRttGraphStyle {
public:
    CRttGraphStyle();

    /// A cell too small for its texts is enlarged.
    void SetLayout(QSize cell);

    QSize CellSize() const { return m_cell; }
    QRect TopRow() const { return Row(3); }
    QRect PlotArea() const;
    QRect ValueRow() const { return Row(m_cell.height() - 45); }
    QRect AverageRow() const { return Row(m_cell.height() - 31); }
    QRect TitleRow() const { return Row(m_cell.height() - 16); }

    /// One sample for each pixel column of the plot area.
    size_t SampleCapacity() const { return static_cast<size_t>(PlotArea().width()); }

    const QFont& TitleFont() const { return m_titleFont; }
    const QFont& ValueFont() const { return m_valueFont; }

private:
    QRect Row(int top) const;

    QSize m_cell;
    QFont m_titleFont;
    QFont m_valueFont;
};
