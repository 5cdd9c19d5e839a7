#pragma once

#include <QRect>

#include <optional>

/// Where the graph console puts its cells: left to right in rows that wrap at the width of the window, with
/// a margin of 10 pixels, 4 between cells and 6 between rows. All cells have one size, so a place is computed,
/// never stored. Coordinates are those of the whole view, before scrolling.
class CGraphCellLayout {
public:
    static constexpr int kMargin = 10;
    static constexpr int kCellGap = 4;
    static constexpr int kRowGap = 6;

    /// A window narrower than one cell still shows one in each row.
    void Arrange(QSize cell, int clientWidth, size_t count);

    size_t Count() const { return m_count; }
    int Columns() const { return m_columns; }
    int Rows() const;
    QSize Cell() const { return m_cell; }

    QRect CellRect(size_t index) const;
    size_t RowOf(size_t index) const { return index / static_cast<size_t>(m_columns); }
    int RowTop(size_t row) const;

    /// The height that the view scrolls through.
    int Height() const;

    std::optional<size_t> HitTest(QPoint point) const;

    /// The cells that a band of the view touches: first and one past the last.
    std::pair<size_t, size_t> CellsBetween(int top, int bottom) const;

private:
    QSize m_cell{1, 1};
    size_t m_count = 0;
    int m_columns = 1;
};

/// How a key moves the selection of the graph console. All moves stay on the cells; with none nothing moves.
enum class CellMove {
    Next,
    Previous,
    Left,
    Right,
    Up,
    Down,
    RowStart,
    RowEnd,
    First,
    FirstRowSameColumn,
    LastRowSameColumn,
    PageUp,
    PageDown,
};

/// The cell that a move leads to from `index`. `visible` is the band of the view on show, for the page moves.
size_t MoveSelection(const CGraphCellLayout& layout, size_t index, CellMove move, std::pair<int, int> visible);
