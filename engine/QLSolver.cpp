#include "engine/QLSolver.h"
#include "engine/QLSolverSearch.h"

#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLParallel.h"

#include <algorithm>
#include <cstdint>

using namespace QLSolve;

namespace
{
constexpr std::uint8_t Unreached = 0xFF;

// Odd when the permutation (place -> place) is.
bool OddPermutation(const TCells &to, int places)
{
    std::array<bool, MaxPlaces> seen{};
    int cycles = 0;
    for (int i = 0; i < places; ++i) {
        if (seen[size_t(i)])
            continue;
        ++cycles;
        for (int j = i; !seen[size_t(j)]; j = to[size_t(j)])
            seen[size_t(j)] = true;
    }
    return (places - cycles) % 2 != 0;
}

// ---- Solutions that always finish: 3-cycles -----------------------------------

// The commutator of a row shift and a column shift that cross in one place
// moves exactly three cells around. For every ordered triple of places the
// table holds the fewest setup moves that carry it onto one of those
// 3-cycles; setup, commutator and setup undone then cycle any three cells and
// leave every other cell where it was.
class TCycleTable
{
public:
    explicit TCycleTable(const TGrid &grid) : FGrid(grid), FN(grid.Places)
    {
        FDistance.assign(size_t(FN * FN * FN), Unreached);
        FVia.assign(FDistance.size(), 0);
        std::vector<std::uint32_t> queue;
        for (int row = 0; row < grid.Rows; ++row)
            for (int column = 0; column < grid.Columns; ++column)
                for (int across = 1; across < grid.Columns; ++across)
                    for (int down = 1; down < grid.Rows; ++down)
                        for (const bool rowFirst : {true, false})
                            AddBase(row, column, across, down, rowFirst, queue);
        for (size_t head = 0; head < queue.size(); ++head) {
            const std::uint32_t index = queue[head];
            const int a = int(index) / (FN * FN), b = int(index) / FN % FN, c = int(index) % FN;
            for (int m = 0; m < grid.Moves; ++m) {
                const TCells &to = grid.To[size_t(m)];
                const std::uint32_t moved = Index(to[size_t(a)], to[size_t(b)], to[size_t(c)]);
                if (FDistance[moved] == Unreached) {
                    FDistance[moved] = std::uint8_t(FDistance[index] + 1);
                    FVia[moved] = m;
                    queue.push_back(moved);
                }
            }
        }
    }

    // Setup moves needed to cycle the cells at a -> b -> c -> a.
    int Cost(int a, int b, int c) const { return FDistance[Index(a, b, c)]; }

    // The moves that carry the cell at a to b, at b to c and at c to a.
    void Append(int a, int b, int c, TMoves &moves) const
    {
        std::uint32_t index = Index(a, b, c);
        if (FDistance[index] == Unreached)
            throw TQuiloraError(TMessages::Translate("the board's cells cannot be cycled"));
        TMoves setup;
        while (FDistance[index] != 0) {
            const int back = FGrid.Inverse[size_t(FVia[index])];
            setup.push_back(std::uint8_t(back));
            const TCells &to = FGrid.To[size_t(back)];
            index = Index(to[index / size_t(FN * FN)], to[index / size_t(FN) % size_t(FN)], to[index % size_t(FN)]);
        }
        moves.insert(moves.end(), setup.begin(), setup.end());
        const auto &base = FBases[size_t(FVia[index])];
        moves.insert(moves.end(), base.begin(), base.end());
        for (auto m = setup.rbegin(); m != setup.rend(); ++m)
            moves.push_back(FGrid.Inverse[*m]);
    }

private:
    std::uint32_t Index(int a, int b, int c) const { return std::uint32_t((a * FN + b) * FN + c); }

    void AddBase(int row, int column, int across, int down, bool rowFirst, std::vector<std::uint32_t> &queue)
    {
        const int shiftRow = FGrid.MoveOf(row, across), shiftColumn = FGrid.MoveOf(FGrid.Rows + column, down);
        std::array<std::uint8_t, 4> base{std::uint8_t(shiftRow), std::uint8_t(shiftColumn),
                                         FGrid.Inverse[size_t(shiftRow)], FGrid.Inverse[size_t(shiftColumn)]};
        if (!rowFirst)
            base = {base[1], base[0], base[3], base[2]};
        // Follow three places through the commutator.
        std::array<int, MaxPlaces> to{};
        for (int i = 0; i < FN; ++i) {
            int place = i;
            for (const std::uint8_t m : base)
                place = FGrid.To[m][size_t(place)];
            to[size_t(i)] = place;
        }
        int a = 0;
        while (a < FN && to[size_t(a)] == a)
            ++a;
        const int b = to[size_t(a)], c = to[size_t(b)];
        FBases.push_back(base);
        const int id = int(FBases.size()) - 1;
        for (const std::uint32_t index : {Index(a, b, c), Index(b, c, a), Index(c, a, b)})
            if (FDistance[index] == Unreached) {
                FDistance[index] = 0;
                FVia[index] = id;
                queue.push_back(index);
            }
    }

    const TGrid &FGrid;
    const int FN;
    std::vector<std::uint8_t> FDistance;
    std::vector<int> FVia; // the move that reached a triple, or a base's number
    std::vector<std::array<std::uint8_t, 4>> FBases;
};

// Where each cell goes: its own place when it is home, otherwise the first
// free home place of its label.
TCells Assign(const TGrid &grid, const TCells &cells, const TCells &goal)
{
    TCells to{};
    std::array<bool, MaxPlaces> taken{}, done{};
    for (int i = 0; i < grid.Places; ++i)
        if (cells[size_t(i)] == goal[size_t(i)]) {
            to[size_t(i)] = std::uint8_t(i);
            taken[size_t(i)] = done[size_t(i)] = true;
        }
    for (int i = 0; i < grid.Places; ++i) {
        if (done[size_t(i)])
            continue;
        int home = 0;
        while (taken[size_t(home)] || goal[size_t(home)] != cells[size_t(i)])
            ++home;
        to[size_t(i)] = std::uint8_t(home);
        taken[size_t(home)] = true;
    }
    return to;
}

int HomeCount(const TGrid &grid, const TCells &cells, const TCells &goal)
{
    int home = 0;
    for (int i = 0; i < grid.Places; ++i)
        home += cells[size_t(i)] == goal[size_t(i)];
    return home;
}

TQuiloraError Unreachable()
{
    return TQuiloraError(TMessages::Translate("no sequence of shifts reaches the picture from this board"));
}

// Every shift of a line of odd length is an even permutation; when all lines
// are odd and no two cells are alike, an odd arrangement is out of reach.
bool Reachable(const TGrid &grid, const TCells &cells, const TCells &goal)
{
    if (grid.Rows % 2 == 0 || grid.Columns % 2 == 0 || !OddPermutation(Assign(grid, cells, goal), grid.Places))
        return true;
    for (int i = 0; i < grid.Places; ++i)
        if (goal[size_t(i)] != i)
            return true; // two cells alike
    return false;
}

TMoves SolveByCycles(const TGrid &grid, const TCycleTable &table, TCells cells, const TCells &goal)
{
    const int n = grid.Places;
    TMoves moves;
    TCells to = Assign(grid, cells, goal);
    if (OddPermutation(to, n)) {
        // 3-cycles are even. Two equal cells can trade places for free;
        // otherwise one odd shift (a line of even length) fixes the parity.
        int first = -1, second = -1;
        for (int i = 0; i < n && second < 0; ++i)
            for (int j = i + 1; j < n && second < 0; ++j)
                if (cells[size_t(i)] == cells[size_t(j)])
                    first = i, second = j;
        if (second >= 0) {
            std::swap(to[size_t(first)], to[size_t(second)]);
        } else {
            int best = -1, bestHome = -1;
            for (int m = 0; m < grid.Moves; ++m) {
                if (!OddPermutation(grid.To[size_t(m)], n))
                    continue;
                TCells moved{};
                grid.Apply(cells, moved, m);
                const int home = HomeCount(grid, moved, goal);
                if (home > bestHome)
                    best = m, bestHome = home;
            }
            if (best < 0)
                throw Unreachable();
            TCells moved{};
            grid.Apply(cells, moved, best);
            cells = moved;
            moves.push_back(std::uint8_t(best));
            to = Assign(grid, cells, goal);
        }
    }
    // Each round places at least one cell and never moves a placed one, so
    // there are at most as many rounds as places.
    for (int round = 0; round < n; ++round) {
        // The cheapest 3-cycle per cell it places: one along a cycle of the
        // assignment places two cells (three when it closes the cycle).
        int bestA = -1, bestB = -1, bestC = -1, bestCost = 0, bestPlaced = 1;
        const auto consider = [&](int a, int b, int c, int placed) {
            const int cost = 4 + 2 * table.Cost(a, b, c);
            if (bestA < 0 || cost * bestPlaced < bestCost * placed)
                bestA = a, bestB = b, bestC = c, bestCost = cost, bestPlaced = placed;
        };
        for (int a = 0; a < n; ++a) {
            const int b = to[size_t(a)], c = to[size_t(b)];
            if (b != a && c != a)
                consider(a, b, c, to[size_t(c)] == a ? 3 : 2);
        }
        if (bestA < 0) {
            // Only swaps are left, and an even number of them: one 3-cycle
            // places one cell and joins two swaps into a 3-cycle.
            for (int a = 0; a < n; ++a) {
                const int b = to[size_t(a)];
                if (b == a)
                    continue;
                for (int c = 0; c < n; ++c)
                    if (c != a && c != b && to[size_t(c)] != c)
                        consider(a, b, c, 1);
            }
        }
        if (bestA < 0)
            break; // every cell is home
        table.Append(bestA, bestB, bestC, moves);
        const std::uint8_t fromA = to[size_t(bestA)], fromB = to[size_t(bestB)], fromC = to[size_t(bestC)];
        to[size_t(bestB)] = fromA;
        to[size_t(bestC)] = fromB;
        to[size_t(bestA)] = fromC;
    }
    return moves;
}

// Takes the shift that lowers the estimate most, while one does: that undoes
// much of a tangle for one move a line, where 3-cycles spend four or more
// moves on two or three cells. Every step lowers the estimate, so it ends.
TMoves Descend(const TGrid &grid, const THeuristic &heuristic, TCells &cells)
{
    TMoves moves;
    for (int score = heuristic.Score(cells); score > 0;) {
        int chosen = -1, best = score;
        TCells next{};
        for (int m = 0; m < grid.Moves; ++m) {
            grid.Apply(cells, next, m);
            const int value = heuristic.Score(next);
            if (value < best)
                chosen = m, best = value;
        }
        if (chosen < 0)
            break;
        grid.Apply(cells, next, chosen);
        cells = next;
        moves.push_back(std::uint8_t(chosen));
        score = best;
    }
    return moves;
}

// ---- Output -----------------------------------------------------------------

// Joins moves of one line that follow each other and cuts out every stretch
// that comes back to a position already passed (a full turn of a line, a
// shift of a line of equal cells, 3-cycles of empty cells), until there is
// none left: a solution never shows the player the same position twice.
TMoves Tidy(const TGrid &grid, const TCells &start, TMoves moves)
{
    for (bool changed = true; changed;) {
        changed = false;
        TMoves kept;
        std::vector<TCells> passed{start}; // passed[i]: the position before kept[i]
        for (const std::uint8_t m : moves) {
            TCells next{};
            grid.Apply(passed.back(), next, m);
            const auto again =
                std::find_if(passed.begin(), passed.end(), [&](const TCells &cells) { return grid.Same(cells, next); });
            if (again != passed.end()) {
                const auto back = size_t(again - passed.begin());
                kept.resize(back);
                passed.resize(back + 1);
                changed = true;
            } else if (!kept.empty() && grid.Line[kept.back()] == grid.Line[m]) {
                // Not a full turn: that would have come back to a passed position.
                kept.back() = std::uint8_t(grid.Joined(kept.back(), m));
                passed.back() = next;
                changed = true;
            } else {
                kept.push_back(m);
                passed.push_back(next);
            }
        }
        moves = std::move(kept);
    }
    return moves;
}

// The board in the solver's labels; refuses cells that are not the picture's.
void ReadBoard(const TBody &body, const TGrid &grid, TCells &cells, TCells &goal)
{
    std::array<std::int32_t, MaxPlaces> homeIds{};
    std::array<int, MaxPlaces> count{};
    for (int i = 0; i < grid.Places; ++i) {
        const int column = i % grid.Columns + 1, row = i / grid.Columns + 1;
        homeIds[size_t(i)] = TBody::At(body.Home, column, row).Id;
        goal[size_t(i)] =
            std::uint8_t(std::find(homeIds.begin(), homeIds.begin() + i, homeIds[size_t(i)]) - homeIds.begin());
        ++count[goal[size_t(i)]];
    }
    for (int i = 0; i < grid.Places; ++i) {
        const int column = i % grid.Columns + 1, row = i / grid.Columns + 1;
        const std::int32_t id = TBody::At(body.Current, column, row).Id;
        const auto label = std::find(homeIds.begin(), homeIds.begin() + grid.Places, id) - homeIds.begin();
        if (label == grid.Places || --count[size_t(label)] < 0)
            throw TQuiloraError(
                TMessages::Translate("the board's cells are not the picture's (cell %1 at column %2, row %3)")
                    .arg(id)
                    .arg(column)
                    .arg(row));
        cells[size_t(i)] = std::uint8_t(label);
    }
}

// Positions the shortest search may visit on each of two cores: about six
// tenths of a second on every size, after the beams; a position costs more
// the larger the board and its tables. Boards of up to a dozen picture cells
// get more, as their searches mostly end in a proof.
long ShortestBudget(int places, int pictureCells)
{
    if (places <= 16)
        return 5'000'000;
    if (places <= 20)
        return pictureCells <= 12 ? 2'200'000 : 1'300'000;
    if (places <= 25)
        return 800'000;
    return places <= 30 ? 650'000 : 500'000;
}
constexpr int BeamWidth = 1000;
constexpr std::size_t NearEntries = 2'000'000;
constexpr int MaxLength = 36;

// Joins the moves of a solution found backwards: from the picture to the
// board, played in reverse and each one undone.
TMoves Reversed(const TGrid &grid, const TMoves &moves)
{
    TMoves back;
    for (auto m = moves.rbegin(); m != moves.rend(); ++m)
        back.push_back(grid.Inverse[*m]);
    return back;
}
} // namespace

// The tables of one board size and picture: all of them depend on nothing else.
// The two largest are built at once, one on each core.
struct TSolver::TBoardTables {
    TBoardTables(int rows, int columns, const TCells &picture) : Goal(picture), Grid(rows, columns), Cycles(Grid)
    {
        QLParallel::Both([&] { Patterns = std::make_unique<const TTables>(Grid, Goal); },
                         [&] { Near = std::make_unique<const TNearTable>(Grid, Goal, NearEntries); });
        Estimate = std::make_unique<const THeuristic>(Grid, *Patterns, Goal);
    }
    const TCells Goal;
    const TGrid Grid;
    const TCycleTable Cycles;
    std::unique_ptr<const TTables> Patterns;
    std::unique_ptr<const TNearTable> Near;
    std::unique_ptr<const THeuristic> Estimate;
};

TSolver::TSolver() = default;
TSolver::~TSolver() = default;

TSolution TSolver::Solve(const TBody &body)
{
    if (!TBody::ValidCounts(body.Rows, body.Columns, body.EmptyRow, body.EmptyColumn))
        throw TQuiloraError(TMessages::Translate("the board's size is damaged"));
    const TGrid size(body.RowCount(), body.ColumnCount());
    TCells cells{}, goal{};
    ReadBoard(body, size, cells, goal);
    if (!Reachable(size, cells, goal))
        throw Unreachable();
    if (!FTables || FTables->Grid.Rows != size.Rows || FTables->Grid.Columns != size.Columns ||
        !FTables->Grid.Same(FTables->Goal, goal)) {
        FTables.reset(); // one size at a time keeps the memory bounded
        FTables = std::make_unique<const TBoardTables>(size.Rows, size.Columns, goal);
    }
    const TBoardTables &tables = *FTables;
    const TGrid &grid = tables.Grid;
    if (grid.Same(cells, goal))
        return TSolution{{}, true};

    // Every strategy's answer; the shortest is kept.
    TMoves moves = Tidy(grid, cells, SolveByCycles(grid, tables.Cycles, cells, goal));
    const auto keep = [&](std::optional<TMoves> found) {
        if (found && found->size() < moves.size())
            moves = std::move(*found);
    };
    {
        TCells descended = cells;
        TMoves shorter = Descend(grid, *tables.Estimate, descended);
        const TMoves rest = SolveByCycles(grid, tables.Cycles, descended, goal);
        shorter.insert(shorter.end(), rest.begin(), rest.end());
        keep(Tidy(grid, cells, std::move(shorter)));
    }
    // Forwards from the board, and backwards from the picture to the board:
    // the two go wrong on different positions.
    std::optional<TMoves> forwards, backwards;
    const int longest = std::min(int(moves.size()) - 1, MaxLength);
    QLParallel::Both([&] { forwards = SearchBeam(grid, *tables.Estimate, *tables.Near, cells, BeamWidth, longest); },
                     [&] {
                         const TTables &patterns = *tables.Patterns;
                         const THeuristic toBoard(grid, patterns, cells);
                         const TNearTable nearBoard(grid, cells, 4'000);
                         if (auto found = SearchBeam(grid, toBoard, nearBoard, goal, BeamWidth, longest))
                             backwards = Reversed(grid, *found);
                     });
    keep(std::move(forwards));
    keep(std::move(backwards));

    TSolution solution;
    const TSearchResult shortest =
        SearchShortest(grid, *tables.Estimate, *tables.Near, cells,
                       ShortestBudget(grid.Places, body.Rows * body.Columns), int(moves.size()));
    if (shortest.Moves)
        moves = *shortest.Moves;
    solution.Shortest = shortest.Complete;
    moves = Tidy(grid, cells, std::move(moves));
    for (const std::uint8_t m : moves)
        solution.Moves.push_back(grid.Shift(m));

    TBody check = body;
    for (const TLineShift &move : solution.Moves)
        check.Apply(move);
    if (!check.IsSolved())
        throw TQuiloraError(TMessages::Translate("the solver found no solution for this board"));
    return solution;
}

TSolution FindSolution(const TBody &body)
{
    TSolver solver;
    return solver.Solve(body);
}

std::vector<TLineShift> SolveBoard(const TBody &body)
{
    return FindSolution(body).Moves;
}

namespace
{
bool SameIds(const TBody &body, const TLayer &a, const TLayer &b)
{
    for (int c = 1; c <= body.ColumnCount(); ++c)
        for (int r = 1; r <= body.RowCount(); ++r)
            if (TBody::At(a, c, r).Id != TBody::At(b, c, r).Id)
                return false;
    return true;
}
} // namespace

std::optional<TLineShift> THintPlan::Next(const TBody &body, TSolver &solver)
{
    if (body.IsSolved())
        return std::nullopt;
    if (const std::optional<TLineShift> move = OnPlan(body))
        return move;
    Follow(body, solver.Solve(body).Moves);
    return FMoves.front();
}

std::optional<TLineShift> THintPlan::OnPlan(const TBody &body) const
{
    const bool sameBoard = FRows == body.Rows && FColumns == body.Columns && FEmptyRow == body.EmptyRow &&
                           FEmptyColumn == body.EmptyColumn && SameIds(body, FHome, body.Home);
    // The last time the plan passes the position, so a hint always moves on.
    if (sameBoard)
        for (size_t i = FPositions.size(); i-- > 0;)
            if (SameIds(body, FPositions[i], body.Current))
                return FMoves[i];
    return std::nullopt;
}

void THintPlan::Follow(const TBody &body, std::vector<TLineShift> moves)
{
    FHome = body.Home;
    FRows = body.Rows;
    FColumns = body.Columns;
    FEmptyRow = body.EmptyRow;
    FEmptyColumn = body.EmptyColumn;
    FMoves = std::move(moves);
    FPositions.clear();
    TBody walk = body;
    for (const TLineShift &move : FMoves) {
        FPositions.push_back(walk.Current);
        walk.Apply(move);
    }
}

void THintPlan::Clear()
{
    FMoves.clear();
    FPositions.clear();
}
