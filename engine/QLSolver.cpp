#include "engine/QLSolver.h"

#include "common/LangChanger.h"
#include "common/QLError.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace
{
// Inside the solver a board is a flat array of labels, place = row * columns +
// column from 0. A cell's label is the first place of the picture holding its
// Id, so a picture cell's label is its home place and equal Ids share one.
constexpr int MaxPlaces = LayerSide * LayerSide;
constexpr int MaxMoves = 2 * LayerSide * (LayerSide - 1);
constexpr int MaxDepth = 40;
using TCells = std::array<std::uint8_t, MaxPlaces>;
using TMoves = std::vector<std::uint8_t>;

// Every shift of one board size as a permutation of places. Moves are
// numbered row by row and then column by column, each line by distance 1..n-1
// to the right or down; lines are numbered rows first, then columns.
class TShape
{
public:
    TShape(int rows, int columns) : Rows(rows), Columns(columns), Places(rows * columns)
    {
        for (int r = 0; r < rows; ++r)
            for (int by = 1; by < columns; ++by)
                Add(r, by, columns, [&](int c) { return r * columns + c; });
        for (int c = 0; c < columns; ++c)
            for (int by = 1; by < rows; ++by)
                Add(rows + c, by, rows, [&](int r) { return r * columns + c; });
        for (int m = 0; m < Moves; ++m)
            Inverse[m] = std::uint8_t(MoveOf(Line[m], Length(m) - By[m]));
    }

    const int Rows, Columns, Places;
    int Moves = 0;
    std::array<TCells, MaxMoves> To{}; // where the cell at a place goes
    std::array<std::uint8_t, MaxMoves> Inverse{}, Line{}, By{};

    bool IsRow(int move) const { return Line[move] < Rows; }
    int Length(int move) const { return IsRow(move) ? Columns : Rows; }
    int MoveOf(int line, int by) const
    {
        return line < Rows ? line * (Columns - 1) + by - 1 : Rows * (Columns - 1) + (line - Rows) * (Rows - 1) + by - 1;
    }

    void Apply(const TCells &from, TCells &to, int move) const
    {
        const TCells &target = To[size_t(move)];
        for (int i = 0; i < Places; ++i)
            to[target[size_t(i)]] = from[size_t(i)];
    }

    // A line whose cells all carry one label: shifting it changes nothing.
    bool Uniform(const TCells &cells, int line) const
    {
        if (line < Rows) {
            const int first = line * Columns;
            for (int c = 1; c < Columns; ++c)
                if (cells[size_t(first + c)] != cells[size_t(first)])
                    return false;
            return true;
        }
        const int column = line - Rows;
        for (int r = 1; r < Rows; ++r)
            if (cells[size_t(r * Columns + column)] != cells[size_t(column)])
                return false;
        return true;
    }

private:
    template <class Place> void Add(int line, int by, int length, Place place)
    {
        TCells &to = To[size_t(Moves)];
        for (int i = 0; i < MaxPlaces; ++i)
            to[size_t(i)] = std::uint8_t(i);
        for (int k = 0; k < length; ++k)
            to[size_t(place(k))] = std::uint8_t(place((k + by) % length));
        Line[size_t(Moves)] = std::uint8_t(line);
        By[size_t(Moves)] = std::uint8_t(by);
        ++Moves;
    }
};

bool SamePlaces(const TShape &shape, const TCells &a, const TCells &b)
{
    return std::equal(a.begin(), a.begin() + shape.Places, b.begin());
}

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

// Built once per key and kept: the tables depend only on the board size.
template <class Key, class Table, class Make> std::shared_ptr<const Table> Cached(const Key &key, Make make)
{
    static std::mutex lock;
    static std::map<Key, std::shared_ptr<const Table>> tables;
    const std::lock_guard<std::mutex> guard(lock);
    auto &slot = tables[key];
    if (!slot)
        slot = make();
    return slot;
}

std::shared_ptr<const TShape> ShapeOf(int rows, int columns)
{
    return Cached<std::pair<int, int>, TShape>(std::pair(rows, columns),
                                               [&] { return std::make_shared<const TShape>(rows, columns); });
}

// ---- Lower bound on the moves left ------------------------------------------

// The exact number of moves that bring a few picture cells home, whatever
// the others do, for every placement of those cells (places 4 bits each).
struct TPatternTable {
    std::vector<std::uint8_t> Labels;
    std::vector<std::uint8_t> Distance;
};

constexpr int PatternBits = 4;
constexpr std::uint8_t Unreached = 0xFF;

std::shared_ptr<const TPatternTable> MakePatternTable(const TShape &shape, const std::vector<std::uint8_t> &labels)
{
    auto table = std::make_shared<TPatternTable>();
    table->Labels = labels;
    const int count = int(labels.size());
    table->Distance.assign(size_t(1) << (PatternBits * count), Unreached);
    std::uint32_t home = 0;
    for (int j = 0; j < count; ++j)
        home |= std::uint32_t(labels[size_t(j)]) << (PatternBits * j);
    std::vector<std::uint32_t> queue{home};
    table->Distance[home] = 0;
    for (size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t index = queue[head];
        const std::uint8_t next = std::uint8_t(table->Distance[index] + 1);
        for (int m = 0; m < shape.Moves; ++m) {
            std::uint32_t moved = 0;
            for (int j = 0; j < count; ++j) {
                const std::uint32_t place = (index >> (PatternBits * j)) & 0xF;
                moved |= std::uint32_t(shape.To[size_t(m)][place]) << (PatternBits * j);
            }
            if (table->Distance[moved] == Unreached) {
                table->Distance[moved] = next;
                queue.push_back(moved);
            }
        }
    }
    return table;
}

// Admissible: never more than the moves still needed. A cell outside every
// home column of its label needs a row move, each row move carries a row's
// worth of cells, and likewise for columns. Small boards add the exact
// distances of groups of picture cells.
class THeuristic
{
public:
    // Groups of up to `groupSize` cells (a table of 16^groupSize bytes).
    THeuristic(const TShape &shape, const TCells &goal, int groupSize) : FShape(shape)
    {
        for (int i = 0; i < shape.Places; ++i) {
            FColumnMask[goal[size_t(i)]] |= std::uint8_t(1u << (i % shape.Columns));
            FRowMask[goal[size_t(i)]] |= std::uint8_t(1u << (i / shape.Columns));
        }
        if (shape.Places > (1 << PatternBits))
            return;
        std::vector<std::uint8_t> single;
        for (int i = 0; i < shape.Places; ++i)
            if (std::count(goal.begin(), goal.begin() + shape.Places, goal[size_t(i)]) == 1)
                single.push_back(goal[size_t(i)]);
        const int groups = (int(single.size()) + groupSize - 1) / groupSize;
        for (int g = 0, first = 0; g < groups; ++g) {
            const int size = (int(single.size()) - first + (groups - g) - 1) / (groups - g);
            std::vector<std::uint8_t> labels(single.begin() + first, single.begin() + first + size);
            first += size;
            const auto key = std::tuple(shape.Rows, shape.Columns, labels);
            FPatterns.push_back(
                Cached<decltype(key), TPatternTable>(key, [&] { return MakePatternTable(shape, labels); }));
        }
    }

    int operator()(const TCells &cells) const
    {
        int wrongColumn = 0, wrongRow = 0;
        Misfits(cells, wrongColumn, wrongRow);
        std::array<std::uint8_t, MaxPlaces> where{};
        for (int i = 0; i < FShape.Places; ++i)
            where[cells[size_t(i)]] = std::uint8_t(i);
        int best = (wrongColumn + FShape.Columns - 1) / FShape.Columns + (wrongRow + FShape.Rows - 1) / FShape.Rows;
        for (const auto &pattern : FPatterns) {
            std::uint32_t index = 0;
            for (size_t j = 0; j < pattern->Labels.size(); ++j)
                index |= std::uint32_t(where[pattern->Labels[j]]) << (PatternBits * j);
            best = std::max(best, int(pattern->Distance[index]));
        }
        return best;
    }

    // Cells outside every home column of their label, and outside every home row.
    void Misfits(const TCells &cells, int &wrongColumn, int &wrongRow) const
    {
        for (int i = 0; i < FShape.Places; ++i) {
            const std::uint8_t label = cells[size_t(i)];
            wrongColumn += (FColumnMask[label] >> (i % FShape.Columns) & 1u) == 0;
            wrongRow += (FRowMask[label] >> (i / FShape.Columns) & 1u) == 0;
        }
    }

    int Misfits(const TCells &cells) const
    {
        int wrongColumn = 0, wrongRow = 0;
        Misfits(cells, wrongColumn, wrongRow);
        return wrongColumn + wrongRow;
    }

private:
    const TShape &FShape;
    std::array<std::uint8_t, MaxPlaces> FColumnMask{}, FRowMask{};
    std::vector<std::shared_ptr<const TPatternTable>> FPatterns;
};

// ---- Shortest solutions: iterative deepening A* -----------------------------

class TSearch
{
public:
    TSearch(const TShape &shape, const TCells &goal, const THeuristic &heuristic, long budget, int maxDepth)
        : FShape(shape), FGoal(goal), FHeuristic(heuristic), FBudget(budget), FMaxDepth(std::min(maxDepth, MaxDepth))
    {
    }

    // A shortest solution, or nullopt when none is within the depth or the
    // node budget ran out first.
    std::optional<TMoves> Run(const TCells &start)
    {
        FStack[0] = start;
        for (int bound = FHeuristic(start); bound <= FMaxDepth;) {
            const int result = Dfs(0, bound);
            if (result == Found)
                return TMoves(FPath.begin(), FPath.begin() + FFoundDepth);
            if (result == Exhausted)
                return std::nullopt;
            bound = result;
        }
        return std::nullopt;
    }

private:
    static constexpr int Found = -1, Exhausted = -2, Beyond = 1 << 20;

    int Dfs(int depth, int bound)
    {
        if (++FNodes > FBudget)
            return Exhausted;
        const TCells &cells = FStack[size_t(depth)];
        const int estimate = depth + FHeuristic(cells);
        if (estimate > bound)
            return estimate;
        if (SamePlaces(FShape, cells, FGoal)) {
            FFoundDepth = depth;
            return Found;
        }
        const int lines = FShape.Rows + FShape.Columns;
        std::array<bool, 2 * LayerSide> still{};
        for (int line = 0; line < lines; ++line)
            still[size_t(line)] = FShape.Uniform(cells, line);
        int next = Beyond;
        for (int m = 0; m < FShape.Moves; ++m) {
            const int line = FShape.Line[size_t(m)];
            if (still[size_t(line)])
                continue;
            if (depth > 0) {
                // A line moves once in a row, and shifts of parallel lines,
                // which commute, only in increasing order.
                const int previous = FPath[size_t(depth - 1)];
                const int previousLine = FShape.Line[size_t(previous)];
                if (line == previousLine || (FShape.IsRow(m) == FShape.IsRow(previous) && line < previousLine))
                    continue;
            }
            FShape.Apply(cells, FStack[size_t(depth + 1)], m);
            FPath[size_t(depth)] = std::uint8_t(m);
            const int result = Dfs(depth + 1, bound);
            if (result == Found || result == Exhausted)
                return result;
            next = std::min(next, result);
        }
        return next;
    }

    const TShape &FShape;
    const TCells &FGoal;
    const THeuristic &FHeuristic;
    const long FBudget;
    const int FMaxDepth;
    long FNodes = 0;
    int FFoundDepth = 0;
    std::array<TCells, MaxDepth + 1> FStack{};
    std::array<std::uint8_t, MaxDepth> FPath{};
};

// ---- Solutions that always finish: 3-cycles -----------------------------------

// The commutator of a row shift and a column shift that cross in one place
// moves exactly three cells around. For every ordered triple of places the
// table holds the fewest setup moves that carry it onto one of those
// 3-cycles; setup, commutator and setup undone then cycle any three cells and
// leave every other cell where it was.
class TCycleTable
{
public:
    explicit TCycleTable(const TShape &shape) : FShape(shape), FN(shape.Places)
    {
        FDistance.assign(size_t(FN * FN * FN), Unreached);
        FVia.assign(FDistance.size(), 0);
        std::vector<std::uint32_t> queue;
        for (int row = 0; row < shape.Rows; ++row)
            for (int column = 0; column < shape.Columns; ++column)
                for (int across = 1; across < shape.Columns; ++across)
                    for (int down = 1; down < shape.Rows; ++down)
                        for (const bool rowFirst : {true, false})
                            AddBase(row, column, across, down, rowFirst, queue);
        for (size_t head = 0; head < queue.size(); ++head) {
            const std::uint32_t index = queue[head];
            const int a = int(index) / (FN * FN), b = int(index) / FN % FN, c = int(index) % FN;
            for (int m = 0; m < shape.Moves; ++m) {
                const TCells &to = shape.To[size_t(m)];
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
            const int back = FShape.Inverse[size_t(FVia[index])];
            setup.push_back(std::uint8_t(back));
            const TCells &to = FShape.To[size_t(back)];
            index = Index(to[index / size_t(FN * FN)], to[index / size_t(FN) % size_t(FN)], to[index % size_t(FN)]);
        }
        moves.insert(moves.end(), setup.begin(), setup.end());
        const auto &base = FBases[size_t(FVia[index])];
        moves.insert(moves.end(), base.begin(), base.end());
        for (auto m = setup.rbegin(); m != setup.rend(); ++m)
            moves.push_back(FShape.Inverse[*m]);
    }

private:
    std::uint32_t Index(int a, int b, int c) const { return std::uint32_t((a * FN + b) * FN + c); }

    void AddBase(int row, int column, int across, int down, bool rowFirst, std::vector<std::uint32_t> &queue)
    {
        const int shiftRow = FShape.MoveOf(row, across), shiftColumn = FShape.MoveOf(FShape.Rows + column, down);
        std::array<std::uint8_t, 4> base{std::uint8_t(shiftRow), std::uint8_t(shiftColumn),
                                         FShape.Inverse[size_t(shiftRow)], FShape.Inverse[size_t(shiftColumn)]};
        if (!rowFirst)
            base = {base[1], base[0], base[3], base[2]};
        // Follow three places through the commutator.
        std::array<int, MaxPlaces> to{};
        for (int i = 0; i < FN; ++i) {
            int place = i;
            for (const std::uint8_t m : base)
                place = FShape.To[m][size_t(place)];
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

    const TShape &FShape;
    const int FN;
    std::vector<std::uint8_t> FDistance;
    std::vector<int> FVia; // the move that reached a triple, or a base's number
    std::vector<std::array<std::uint8_t, 4>> FBases;
};

struct TCycleTables {
    std::shared_ptr<const TShape> Shape; // keeps the table's shape alive
    TCycleTable Table;
    explicit TCycleTables(std::shared_ptr<const TShape> shape) : Shape(std::move(shape)), Table(*Shape) {}
};

// Where each cell goes: its own place when it is home, otherwise the first
// free home place of its label.
TCells Assign(const TShape &shape, const TCells &cells, const TCells &goal)
{
    TCells to{};
    std::array<bool, MaxPlaces> taken{}, done{};
    for (int i = 0; i < shape.Places; ++i)
        if (cells[size_t(i)] == goal[size_t(i)]) {
            to[size_t(i)] = std::uint8_t(i);
            taken[size_t(i)] = done[size_t(i)] = true;
        }
    for (int i = 0; i < shape.Places; ++i) {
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

int HomeCount(const TShape &shape, const TCells &cells, const TCells &goal)
{
    int home = 0;
    for (int i = 0; i < shape.Places; ++i)
        home += cells[size_t(i)] == goal[size_t(i)];
    return home;
}

TQuiloraError Unreachable()
{
    return TQuiloraError(TMessages::Translate("no sequence of shifts reaches the picture from this board"));
}

// Every shift of a line of odd length is an even permutation; when all lines
// are odd and no two cells are alike, an odd arrangement is out of reach.
bool Reachable(const TShape &shape, const TCells &cells, const TCells &goal)
{
    if (shape.Rows % 2 == 0 || shape.Columns % 2 == 0 || !OddPermutation(Assign(shape, cells, goal), shape.Places))
        return true;
    for (int i = 0; i < shape.Places; ++i)
        if (goal[size_t(i)] != i)
            return true; // two cells alike
    return false;
}

TMoves SolveByCycles(const TShape &shape, TCells cells, const TCells &goal)
{
    const int n = shape.Places;
    TMoves moves;
    TCells to = Assign(shape, cells, goal);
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
            for (int m = 0; m < shape.Moves; ++m) {
                if (!OddPermutation(shape.To[size_t(m)], n))
                    continue;
                TCells moved{};
                shape.Apply(cells, moved, m);
                const int home = HomeCount(shape, moved, goal);
                if (home > bestHome)
                    best = m, bestHome = home;
            }
            if (best < 0)
                throw Unreachable();
            TCells moved{};
            shape.Apply(cells, moved, best);
            cells = moved;
            moves.push_back(std::uint8_t(best));
            to = Assign(shape, cells, goal);
        }
    }
    const auto tables = Cached<std::pair<int, int>, TCycleTables>(std::pair(shape.Rows, shape.Columns), [&] {
        return std::make_shared<const TCycleTables>(ShapeOf(shape.Rows, shape.Columns));
    });
    const TCycleTable &table = tables->Table;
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

// Takes the shift that puts the most cells back in their rows and columns,
// while one does: that undoes much of a tangle for one move a line, where
// 3-cycles spend four or more moves on two or three cells. Every step lowers
// the count, so it ends.
TMoves Descend(const TShape &shape, const THeuristic &heuristic, TCells &cells)
{
    TMoves moves;
    int misfits = heuristic.Misfits(cells);
    while (misfits > 0) {
        int chosen = -1, best = misfits;
        TCells next{};
        for (int m = 0; m < shape.Moves; ++m) {
            shape.Apply(cells, next, m);
            const int value = heuristic.Misfits(next);
            if (value < best)
                chosen = m, best = value;
        }
        if (chosen < 0)
            break;
        shape.Apply(cells, next, chosen);
        cells = next;
        moves.push_back(std::uint8_t(chosen));
        misfits = best;
    }
    return moves;
}

// ---- Output -----------------------------------------------------------------

// Joins moves of one line that follow each other and cuts out every stretch
// that comes back to a position already passed (a full turn of a line, a
// shift of a line of equal cells, 3-cycles of empty cells), until there is
// none left: a solution never shows the player the same position twice.
TMoves Tidy(const TShape &shape, const TCells &start, TMoves moves)
{
    for (bool changed = true; changed;) {
        changed = false;
        TMoves kept;
        std::vector<TCells> passed{start}; // passed[i]: the position before kept[i]
        for (const std::uint8_t m : moves) {
            TCells next{};
            shape.Apply(passed.back(), next, m);
            const auto again = std::find_if(passed.begin(), passed.end(),
                                            [&](const TCells &cells) { return SamePlaces(shape, cells, next); });
            if (again != passed.end()) {
                const auto back = size_t(again - passed.begin());
                kept.resize(back);
                passed.resize(back + 1);
                changed = true;
            } else if (!kept.empty() && shape.Line[kept.back()] == shape.Line[m]) {
                // Not a full turn: that would have come back to a passed position.
                kept.back() =
                    std::uint8_t(shape.MoveOf(shape.Line[m], (shape.By[kept.back()] + shape.By[m]) % shape.Length(m)));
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

TLineShift ToLineShift(const TShape &shape, int move)
{
    const int length = shape.Length(move), by = shape.By[size_t(move)];
    const int line = shape.Line[size_t(move)];
    const int cells = by > length / 2 ? by - length : by; // the shorter way round
    return shape.IsRow(move) ? TLineShift{TLineKind::Row, line + 1, cells}
                             : TLineShift{TLineKind::Column, line - shape.Rows + 1, cells};
}

// The board in the solver's labels; refuses cells that are not the picture's.
void ReadBoard(const TBody &body, const TShape &shape, TCells &cells, TCells &goal)
{
    std::array<std::int32_t, MaxPlaces> homeIds{};
    std::array<int, MaxPlaces> count{};
    for (int i = 0; i < shape.Places; ++i) {
        const int column = i % shape.Columns + 1, row = i / shape.Columns + 1;
        homeIds[size_t(i)] = TBody::At(body.Home, column, row).Id;
        goal[size_t(i)] =
            std::uint8_t(std::find(homeIds.begin(), homeIds.begin() + i, homeIds[size_t(i)]) - homeIds.begin());
        ++count[goal[size_t(i)]];
    }
    for (int i = 0; i < shape.Places; ++i) {
        const int column = i % shape.Columns + 1, row = i / shape.Columns + 1;
        const std::int32_t id = TBody::At(body.Current, column, row).Id;
        const auto label = std::find(homeIds.begin(), homeIds.begin() + shape.Places, id) - homeIds.begin();
        if (label == shape.Places || --count[size_t(label)] < 0)
            throw TQuiloraError(
                TMessages::Translate("the board's cells are not the picture's (cell %1 at column %2, row %3)")
                    .arg(id)
                    .arg(column)
                    .arg(row));
        cells[size_t(i)] = std::uint8_t(label);
    }
}

// Budgets of the shortest search: small boards are searched to the end; on
// larger ones only positions a few moves from solved are, since a full search
// there costs far more than a player would wait.
constexpr int SmallPictureCells = 9;
constexpr long SmallBudget = 20'000'000;
constexpr long LargeBudget = 5'000;
constexpr int LargeDepth = 6;
} // namespace

TSolution FindSolution(const TBody &body)
{
    if (!TBody::ValidCounts(body.Rows, body.Columns, body.EmptyRow, body.EmptyColumn))
        throw TQuiloraError(TMessages::Translate("the board's size is damaged"));
    const auto shape = ShapeOf(body.RowCount(), body.ColumnCount());
    TCells cells{}, goal{};
    ReadBoard(body, *shape, cells, goal);
    if (!Reachable(*shape, cells, goal))
        throw Unreachable();

    const bool small = body.Rows * body.Columns <= SmallPictureCells;
    // Larger boards search little, so their tables stay small and quick to build.
    const THeuristic heuristic(*shape, goal, small ? 5 : 4);
    TSearch search(*shape, goal, heuristic, small ? SmallBudget : LargeBudget, small ? MaxDepth : LargeDepth);
    TSolution solution;
    TMoves moves;
    if (auto shortest = search.Run(cells)) {
        moves = std::move(*shortest);
        solution.Shortest = true;
    } else {
        moves = Tidy(*shape, cells, SolveByCycles(*shape, cells, goal));
        TCells descended = cells;
        TMoves shorter = Descend(*shape, heuristic, descended);
        const TMoves rest = SolveByCycles(*shape, descended, goal);
        shorter.insert(shorter.end(), rest.begin(), rest.end());
        shorter = Tidy(*shape, cells, std::move(shorter));
        if (shorter.size() < moves.size())
            moves = std::move(shorter);
    }
    for (const std::uint8_t m : moves)
        solution.Moves.push_back(ToLineShift(*shape, m));

    TBody check = body;
    for (const TLineShift &move : solution.Moves)
        TMoveStep::Shift(move.Line, move.Index, move.Cells).Apply(check);
    if (!check.IsSolved())
        throw TQuiloraError(TMessages::Translate("the solver found no solution for this board"));
    return solution;
}

std::vector<TLineShift> SolveBoard(const TBody &body)
{
    return FindSolution(body).Moves;
}

namespace
{
// The solution a hint came from, and the positions along it.
struct THintPlan {
    TLayer Home{};
    std::int32_t Rows = 0, Columns = 0, EmptyRow = 0, EmptyColumn = 0;
    std::vector<TLayer> Positions; // before each move
    std::vector<TLineShift> Moves;
};

bool SameIds(const TBody &body, const TLayer &a, const TLayer &b)
{
    for (int c = 1; c <= body.ColumnCount(); ++c)
        for (int r = 1; r <= body.RowCount(); ++r)
            if (TBody::At(a, c, r).Id != TBody::At(b, c, r).Id)
                return false;
    return true;
}
} // namespace

std::optional<TLineShift> NextHint(const TBody &body)
{
    if (body.IsSolved())
        return std::nullopt;
    thread_local THintPlan plan;
    const bool sameBoard = plan.Rows == body.Rows && plan.Columns == body.Columns && plan.EmptyRow == body.EmptyRow &&
                           plan.EmptyColumn == body.EmptyColumn && SameIds(body, plan.Home, body.Home);
    // The last time the plan passes the position, so a hint always moves on.
    if (sameBoard)
        for (size_t i = plan.Positions.size(); i-- > 0;)
            if (SameIds(body, plan.Positions[i], body.Current))
                return plan.Moves[i];

    THintPlan fresh;
    fresh.Home = body.Home;
    fresh.Rows = body.Rows;
    fresh.Columns = body.Columns;
    fresh.EmptyRow = body.EmptyRow;
    fresh.EmptyColumn = body.EmptyColumn;
    fresh.Moves = SolveBoard(body);
    TBody walk = body;
    for (const TLineShift &move : fresh.Moves) {
        fresh.Positions.push_back(walk.Current);
        TMoveStep::Shift(move.Line, move.Index, move.Cells).Apply(walk);
    }
    plan = std::move(fresh);
    return plan.Moves.front();
}
