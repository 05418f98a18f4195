#pragma once

#include "engine/QLBody.h"
#include "engine/QLMoveHistory.h"

#include <memory>
#include <optional>
#include <vector>

// Solutions for the board: the line shifts that take its Current cells to
// Home. Cells with the same Id (the empty cells) are interchangeable, as
// IsSolved treats them.
//
// Each shift names a row or column from 1 and a distance, positive to the
// right (a row) or down (a column), at most half the line either way. No shift
// is zero, none leaves the board unchanged, and a line never moves twice in a
// row, so the length of a solution is the number of moves a player makes.
//
// Several searches run within a fixed budget of positions and the shortest
// answer is kept: a search by iterative deepening that ends in a table of
// every position a few moves from the picture (it proves the shortest on the
// small boards), beams of the most promising positions from the board and
// from the picture, and 3-cycles, which always finish. The same board always
// gives the same solution, and every solution is replayed on a copy of the
// board before it is returned.
//
// Throws TQuiloraError when the board cannot be solved: cells that are not a
// rearrangement of the picture's, or an arrangement no sequence of shifts
// reaches (possible only in a damaged file).

struct TSolution {
    std::vector<TLineShift> Moves;
    bool Shortest = false; // proved to have the fewest moves possible
};

// Keeps the tables of the last board size it solved (a few dozen megabytes at
// most), built the first time they are needed. One thread at a time.
class TSolver
{
public:
    TSolver();
    ~TSolver();
    TSolver(const TSolver &) = delete;
    TSolver &operator=(const TSolver &) = delete;

    TSolution Solve(const TBody &body);

private:
    struct TBoardTables;
    std::unique_ptr<const TBoardTables> FTables;
};

// A solution by a solver of its own, whose tables go with it.
TSolution FindSolution(const TBody &body);
std::vector<TLineShift> SolveBoard(const TBody &body);

// The solution hints come from. The next move towards the solved board;
// nullopt when it is solved. Asked again after that move was played, it
// continues the same solution, so following hints alone always ends in the
// solved board. From any other position it starts afresh.
class THintPlan
{
public:
    std::optional<TLineShift> Next(const TBody &body, TSolver &solver);
    // The next move when the position lies on the plan.
    std::optional<TLineShift> OnPlan(const TBody &body) const;
    // Hints from here on follow these moves from the board's position.
    void Follow(const TBody &body, std::vector<TLineShift> moves);
    void Clear();

private:
    TLayer FHome{};
    std::int32_t FRows = 0, FColumns = 0, FEmptyRow = 0, FEmptyColumn = 0;
    std::vector<TLayer> FPositions; // before each move
    std::vector<TLineShift> FMoves;
};
