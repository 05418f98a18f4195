#pragma once

#include "engine/QLBody.h"
#include "engine/QLMoveHistory.h"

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
// Boards of up to nine picture cells (plus the empty row and column) get a
// shortest solution. Larger boards get a shortest one when they are within a
// few moves of solved; otherwise shifts that bring cells back to their rows
// and columns come first and 3-cycles place the rest, which always finishes
// in bounded time (well under a millisecond for 5 x 5 with both empty lines).
// Everything is deterministic: the same board gives the same solution. Every
// solution is replayed on a copy of the board before it is returned.
//
// Throws TQuiloraError when the board cannot be solved: cells that are not a
// rearrangement of the picture's, or an arrangement no sequence of shifts
// reaches (possible only in a damaged file).

struct TSolution {
    std::vector<TLineShift> Moves;
    bool Shortest = false; // proved to have the fewest moves possible
};

TSolution FindSolution(const TBody &body);

// FindSolution's moves; empty when the board is solved.
std::vector<TLineShift> SolveBoard(const TBody &body);

// The first move towards the solved board; nullopt when it is solved. Asked
// again after that move was played, it continues the same solution (the last
// one is kept per thread), so following hints alone always ends in the solved
// board. From any other position it starts afresh.
std::optional<TLineShift> NextHint(const TBody &body);
