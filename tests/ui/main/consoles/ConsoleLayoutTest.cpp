#include "ui/main/consoles/GraphCellLayout.h"
#include "ui/main/consoles/NavHistory.h"

#include <gmock/gmock.h>

namespace {

constexpr QSize kCell(150, 120);

TEST(GraphCellLayout, FillsRowsToTheWidthAndWrapsTheRest) {
    CGraphCellLayout layout;
    layout.Arrange(kCell, 640, 5);
    std::vector<int> lefts;
    for (size_t index = 0; index < 4; ++index)
        lefts.push_back(layout.CellRect(index).left());
    EXPECT_THAT(lefts, testing::ElementsAre(10, 164, 318, 472));
    EXPECT_EQ(layout.CellRect(4).topLeft(), QPoint(10, 10 + 120 + 6));
    layout.Arrange(kCell, 600, 5);
    EXPECT_EQ(layout.Columns(), 3);
    layout.Arrange(kCell, 90, 5);
    EXPECT_EQ(layout.Columns(), 1) << "a narrow window still shows one cell in each row";
    EXPECT_EQ(layout.HitTest({12, 10 + 2 * 126 + 5}), 2);
    EXPECT_FALSE(layout.HitTest({12, 10 + 120 + 2})) << "between the rows";
}

TEST(GraphCellLayout, KnowsTheCellsOfABand) {
    CGraphCellLayout layout;
    layout.Arrange(kCell, 640, 10'000);
    const auto [first, end] = layout.CellsBetween(126 * 100, 126 * 100 + 400);
    EXPECT_LE(first, 400);
    EXPECT_GE(end, 400 + 4 * 4);
    EXPECT_LE(end - first, 6 * 4);
}

TEST(GraphCellLayout, KeysMoveWithinTheCells) {
    struct TCase {
        size_t from;
        CellMove move;
        size_t to;
    };
    const TCase cases[] = {
        {4, CellMove::Left, 3}, // to the end of the row above
        {0, CellMove::Left, 0},
        {1, CellMove::Up, 1},
        {5, CellMove::Down, 9}, // the last cell, below which nothing is
        {9, CellMove::Next, 9},
        {6, CellMove::RowStart, 4},
        {5, CellMove::RowEnd, 7},
        {1, CellMove::LastRowSameColumn, 9},
        {9, CellMove::PageDown, 9}, // stays in the last row
        {9, CellMove::FirstRowSameColumn, 1},
    };
    CGraphCellLayout layout;
    layout.Arrange(kCell, 640, 10);
    for (const auto& [from, move, to] : cases)
        EXPECT_EQ(MoveSelection(layout, from, move, {0, 300}), to) << from << " " << static_cast<int>(move);
    layout.Arrange(kCell, 640, 0);
    EXPECT_EQ(MoveSelection(layout, 3, CellMove::Down, {0, 300}), 0) << "an empty view";
}

TEST(NavHistory, KeepsTheNewestStepsAndDropsTheForwardOnes) {
    CNavHistory history(20);
    EXPECT_FALSE(history.Back() || history.Forward() || history.CanBack() || history.CanForward());
    for (int step = 0; step < 21; ++step)
        history.Add(nullptr, "", step, 0, 0);
    EXPECT_EQ(history.Count(), 20);
    history.Add(nullptr, std::nullopt, 20, 0, 0);
    EXPECT_EQ(history.Count(), 20) << "the current step again changes nothing";
    history.Back();
    history.Back();
    history.Add(nullptr, "", 99, 0, 0);
    EXPECT_FALSE(history.CanForward());
    EXPECT_EQ(history.Count(), 19);
}

TEST(NavHistory, AStepWhoseNodeIsGoneIsDead) {
    CNavHistory history(5);
    auto node = std::make_shared<CTreeNode>(NodeType::ServerGroup, "A");
    history.Add(node.get(), "", 0, 0, 0);
    history.Add(nullptr, "", 0, 0, 0);
    node.reset();
    const TNavEntry* entry = history.Back();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->IsDead());
    EXPECT_FALSE(entry->Node());
    history.RemoveCurrent();
    EXPECT_FALSE(history.CanBack());
}

} // namespace
