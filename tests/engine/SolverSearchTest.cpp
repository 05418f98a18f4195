#include "support/CaseName.h"

#include "engine/QLSolverSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

// The search's estimates and tables against a breadth-first search of every
// position of small boards: an estimate above the true distance would let
// the solver call a longer solution the shortest.

namespace
{
using namespace QLSolve;

struct TBoard : CaseName::TCase {
    int Rows, Columns; // with the empty lines
    bool EmptyRow, EmptyColumn;
};

// The picture in the search's labels: empty cells share the first empty place's.
TCells GoalOf(const TBoard &board)
{
    TCells goal{};
    int firstEmpty = -1;
    for (int i = 0; i < board.Rows * board.Columns; ++i) {
        const bool empty = (board.EmptyRow && i / board.Columns == board.Rows - 1) ||
                           (board.EmptyColumn && i % board.Columns == board.Columns - 1);
        if (empty && firstEmpty < 0)
            firstEmpty = i;
        goal[size_t(i)] = std::uint8_t(empty ? firstEmpty : i);
    }
    return goal;
}

std::string KeyOf(const TGrid &grid, const TCells &cells)
{
    return std::string(cells.begin(), cells.begin() + grid.Places);
}

// Every position the moves reach, with its distance from the picture.
struct TEveryPosition {
    std::vector<TCells> Positions;
    std::vector<int> Distances;
};

TEveryPosition BreadthFirst(const TGrid &grid, const TCells &goal)
{
    TEveryPosition all{{goal}, {0}};
    std::unordered_map<std::string, int> seen{{KeyOf(grid, goal), 0}};
    for (size_t head = 0; head < all.Positions.size(); ++head) {
        const TCells from = all.Positions[head];
        for (int m = 0; m < grid.Moves; ++m) {
            TCells to{};
            grid.Apply(from, to, m);
            if (seen.emplace(KeyOf(grid, to), all.Distances[head] + 1).second) {
                all.Positions.push_back(to);
                all.Distances.push_back(all.Distances[head] + 1);
            }
        }
    }
    return all;
}

class SearchTables : public testing::TestWithParam<TBoard>
{
};

TEST_P(SearchTables, TheBoundNeverExceedsTheDistanceAndReachesIt)
{
    const TBoard &board = GetParam();
    const TGrid grid(board.Rows, board.Columns);
    const TCells goal = GoalOf(board);
    const TTables tables(grid, goal);
    const THeuristic heuristic(grid, tables, goal);
    const TEveryPosition all = BreadthFirst(grid, goal);
    int exact = 0;
    for (size_t i = 0; i < all.Positions.size(); ++i) {
        const int bound = heuristic.Bound(all.Positions[i]);
        ASSERT_LE(bound, all.Distances[i]) << "position " << i << " of " << all.Positions.size();
        exact += bound == all.Distances[i];
        // Stopping early still gives at least what was asked for, or the whole.
        const int early = heuristic.Bound(all.Positions[i], 2);
        ASSERT_TRUE(early == bound || (early >= 2 && early <= bound)) << "position " << i;
    }
    // A bound of no use would be exact only next to the picture.
    EXPECT_GT(exact, int(all.Positions.size()) / 10);
}

TEST_P(SearchTables, TheNearTableListsEveryPositionWithinItsDepthAndNoneBeyond)
{
    const TBoard &board = GetParam();
    const TGrid grid(board.Rows, board.Columns);
    const TCells goal = GoalOf(board);
    // Small enough that it stops short of the whole board.
    const TNearTable near(grid, goal, 2'000);
    ASSERT_GT(near.Depth(), 0);
    const TEveryPosition all = BreadthFirst(grid, goal);
    ASSERT_GT(all.Distances.back(), near.Depth());
    for (size_t i = 0; i < all.Positions.size(); ++i) {
        const std::optional<int> distance = near.Distance(all.Positions[i]);
        if (all.Distances[i] > near.Depth()) {
            ASSERT_FALSE(distance.has_value()) << "position " << i;
            continue;
        }
        ASSERT_EQ(distance, all.Distances[i]) << "position " << i;
        const std::optional<TMoves> finish = near.Finish(all.Positions[i]);
        ASSERT_TRUE(finish.has_value());
        ASSERT_EQ(int(finish->size()), all.Distances[i]);
        TCells cells = all.Positions[i];
        for (const std::uint8_t m : *finish) {
            TCells next{};
            grid.Apply(cells, next, m);
            cells = next;
        }
        ASSERT_TRUE(grid.Same(cells, goal)) << "position " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(SmallBoards, SearchTables,
                         testing::Values(TBoard{{"ThreeByThree"}, 3, 3, false, false},
                                         TBoard{{"TwoByThreeEmptyColumn"}, 2, 4, false, true},
                                         TBoard{{"ThreeByTwoEmptyRow"}, 4, 2, true, false},
                                         TBoard{{"TwoByTwoBothEmpty"}, 3, 3, true, true}),
                         CaseName::ByName());

// The content of the lines alone: every row shifted by one leaves each
// column holding the whole of its neighbour's cells, and each row move can
// carry only one cell out of every column.
TEST(ContentTable, EveryRowShiftedOnceNeedsAMoveForEveryRow)
{
    const TGrid grid(4, 4);
    const TCells goal = GoalOf({{"FourByFour"}, 4, 4, false, false});
    const TTables tables(grid, goal);
    ASSERT_FALSE(tables.Contents(0).empty());
    ASSERT_FALSE(tables.Contents(1).empty());
    const THeuristic heuristic(grid, tables, goal);
    TCells cells = goal;
    for (int row = 0; row < grid.Rows; ++row) {
        TCells next{};
        grid.Apply(cells, next, grid.MoveOf(row, 1));
        cells = next;
        EXPECT_EQ(heuristic.Bound(cells), row + 1);
    }
    // A column move on top adds one: row moves and column moves add up.
    TCells next{};
    grid.Apply(cells, next, grid.MoveOf(grid.Rows, 2));
    EXPECT_EQ(heuristic.Bound(next), grid.Rows + 1);
}

TEST(ContentTable, RefusesWhatWouldNotFit)
{
    EXPECT_EQ(TContentTable::Build(6, 6, {0, 1, 2, 3, 4}, 5, 1'000'000), nullptr); // more than a key holds
    EXPECT_EQ(TContentTable::Build(5, 5, {0, 1, 2, 3}, 4, 1'000), nullptr);        // more states than allowed
    EXPECT_EQ(TContentTable::Build(4, 4, {}, 4, 1'000), nullptr);
    EXPECT_NE(TContentTable::Build(4, 4, {0, 1, 2, 3}, 4, 20'000), nullptr);
}
} // namespace
