#include "ui/main/consoles/GraphCellLayout.h"

#include <algorithm>

void CGraphCellLayout::Arrange(QSize cell, int clientWidth, size_t count) {
    m_cell = cell.expandedTo({1, 1});
    m_count = count;
    // The first cell of a row is placed whatever the width; each further one while it ends inside the window.
    const int room = clientWidth - 1 - kMargin - m_cell.width();
    m_columns = room < 0 ? 1 : 1 + room / (m_cell.width() + kCellGap);
}

int CGraphCellLayout::Rows() const {
    return static_cast<int>((m_count + static_cast<size_t>(m_columns) - 1) / static_cast<size_t>(m_columns));
}

int CGraphCellLayout::RowTop(size_t row) const {
    return kMargin + static_cast<int>(row) * (m_cell.height() + kRowGap);
}

QRect CGraphCellLayout::CellRect(size_t index) const {
    const int column = static_cast<int>(index % static_cast<size_t>(m_columns));
    return {QPoint(kMargin + column * (m_cell.width() + kCellGap), RowTop(RowOf(index))), m_cell};
}

int CGraphCellLayout::Height() const {
    if (m_count == 0)
        return 3;
    return RowTop(static_cast<size_t>(Rows() - 1)) + m_cell.height() + kMargin;
}

std::optional<size_t> CGraphCellLayout::HitTest(QPoint point) const {
    if (point.x() < kMargin || point.y() < kMargin)
        return std::nullopt;
    const size_t column = static_cast<size_t>((point.x() - kMargin) / (m_cell.width() + kCellGap));
    const size_t row = static_cast<size_t>((point.y() - kMargin) / (m_cell.height() + kRowGap));
    const size_t index = row * static_cast<size_t>(m_columns) + column;
    if (column >= static_cast<size_t>(m_columns) || index >= m_count || !CellRect(index).contains(point))
        return std::nullopt;
    return index;
}

std::pair<size_t, size_t> CGraphCellLayout::CellsBetween(int top, int bottom) const {
    const int pitch = m_cell.height() + kRowGap;
    const auto columns = static_cast<size_t>(m_columns);
    const size_t firstRow = static_cast<size_t>(std::max(0, (top - kMargin - m_cell.height()) / pitch));
    const size_t endRow = static_cast<size_t>(std::max(0, (bottom - kMargin) / pitch + 1));
    return {std::min(firstRow * columns, m_count), std::min(endRow * columns, m_count)};
}

size_t MoveSelection(const CGraphCellLayout& layout, size_t index, CellMove move, std::pair<int, int> visible) {
    const size_t count = layout.Count();
    if (count == 0)
        return 0;
    index = std::min(index, count - 1);
    const auto columns = static_cast<size_t>(layout.Columns());
    const size_t row = index / columns;
    const size_t column = index % columns;
    const size_t lastRow = (count - 1) / columns;
    const auto inRow = [&](size_t target) { return std::min(target * columns + column, count - 1); };

    switch (move) {
    case CellMove::Next:
    case CellMove::Right:
        return std::min(index + 1, count - 1);
    case CellMove::Previous:
    case CellMove::Left:
        return index == 0 ? 0 : index - 1;
    case CellMove::Up:
        return row == 0 ? index : index - columns;
    case CellMove::Down:
        return std::min(index + columns, count - 1);
    case CellMove::RowStart:
        return row * columns;
    case CellMove::RowEnd:
        return std::min(row * columns + columns - 1, count - 1);
    case CellMove::First:
        return 0;
    case CellMove::FirstRowSameColumn:
        return column;
    case CellMove::LastRowSameColumn:
        return inRow(lastRow);
    case CellMove::PageUp: {
        size_t target = row;
        while (target > 0 && layout.RowTop(target) >= visible.first)
            --target;
        return inRow(target);
    }
    case CellMove::PageDown: {
        size_t target = row;
        while (target < lastRow && layout.RowTop(target) < visible.second)
            ++target;
        return inRow(target);
    }
    }
    return index;
}
