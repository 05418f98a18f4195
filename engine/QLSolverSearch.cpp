#include "engine/QLSolverSearch.h"

#include <algorithm>
#include <unordered_set>

namespace QLSolve
{
TGrid::TGrid(int rows, int columns) : Rows(rows), Columns(columns), Places(rows * columns)
{
    for (const TLineKind kind : {TLineKind::Row, TLineKind::Column}) {
        const bool row = kind == TLineKind::Row;
        const int lines = row ? rows : columns, length = row ? columns : rows;
        for (int index = 1; index <= lines; ++index)
            for (int cells = 1; cells < length; ++cells) {
                const auto place = [&](int i) {
                    return row ? (index - 1) * columns + i - 1 : (i - 1) * columns + index - 1;
                };
                TCells &to = To[size_t(Moves)];
                for (int i = 0; i < MaxPlaces; ++i)
                    to[size_t(i)] = std::uint8_t(i);
                for (int i = 1; i <= length; ++i)
                    to[size_t(place(i))] = std::uint8_t(place(WrapPlace(i, cells, length)));
                Line[size_t(Moves)] = std::uint8_t(row ? index - 1 : rows + index - 1);
                By[size_t(Moves)] = std::uint8_t(cells);
                FShifts[size_t(Moves)] = TLineShift{kind, index, cells}.Shorter(length);
                ++Moves;
            }
    }
    for (int m = 0; m < Moves; ++m)
        Inverse[size_t(m)] = std::uint8_t(MoveOf(Line[size_t(m)], Length(m) - By[size_t(m)]));
}

int TGrid::Joined(int first, int second) const
{
    const int by = WrapPlace(1, By[size_t(first)] + By[size_t(second)], Length(first)) - 1;
    return by == 0 ? -1 : MoveOf(Line[size_t(first)], by);
}

int TGrid::MoveOf(int line, int by) const
{
    return line < Rows ? line * (Columns - 1) + by - 1 : Rows * (Columns - 1) + (line - Rows) * (Rows - 1) + by - 1;
}

void TGrid::Apply(const TCells &from, TCells &to, int move) const
{
    const TCells &target = To[size_t(move)];
    for (int i = 0; i < Places; ++i)
        to[target[size_t(i)]] = from[size_t(i)];
}

bool TGrid::Uniform(const TCells &cells, int line) const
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

bool TGrid::Same(const TCells &a, const TCells &b) const
{
    return std::equal(a.begin(), a.begin() + Places, b.begin());
}

bool TGrid::Follows(int previous, int move) const
{
    if (previous < 0)
        return true;
    const int line = Line[size_t(move)], previousLine = Line[size_t(previous)];
    return line != previousLine && (IsRow(move) != IsRow(previous) || line > previousLine);
}

// ---- Pattern tables -----------------------------------------------------------

namespace
{
constexpr std::uint8_t Unreached = 0xFF;

std::uint32_t Power(int base, int exponent)
{
    std::uint32_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= std::uint32_t(base);
    return result;
}
} // namespace

TPatternTable::TPatternTable(const TGrid &grid, std::vector<int> shape) : FShape(std::move(shape))
{
    const int count = int(FShape.size()), n = grid.Places;
    FDistance.assign(Power(n, count), Unreached);
    std::uint32_t home = 0;
    for (int j = count; j-- > 0;)
        home = home * std::uint32_t(n) + std::uint32_t(FShape[size_t(j)]);
    // Breadth first, one depth at a time over the whole table: no queue, so
    // the memory is the table's own.
    FDistance[home] = 0;
    std::vector<std::uint32_t> frontier{home}, next;
    for (std::uint8_t depth = 0; !frontier.empty(); ++depth) {
        next.clear();
        for (const std::uint32_t index : frontier) {
            std::array<int, 8> place{};
            std::uint32_t rest = index;
            for (int j = 0; j < count; ++j) {
                place[size_t(j)] = int(rest % std::uint32_t(n));
                rest /= std::uint32_t(n);
            }
            for (int m = 0; m < grid.Moves; ++m) {
                const TCells &to = grid.To[size_t(m)];
                std::uint32_t moved = 0;
                for (int j = count; j-- > 0;)
                    moved = moved * std::uint32_t(n) + to[size_t(place[size_t(j)])];
                if (FDistance[moved] == Unreached) {
                    FDistance[moved] = std::uint8_t(depth + 1);
                    next.push_back(moved);
                }
            }
        }
        std::swap(frontier, next);
    }
}

namespace
{
// The largest table of a board size, in entries: a few megabytes, built in
// well under a second.
constexpr std::uint64_t TableEntries = 4'000'000;

// Compact shapes of `count` places as (row, column) offsets.
std::vector<std::vector<std::pair<int, int>>> ShapesOf(int count)
{
    switch (count) {
    case 6:
        return {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}};
    case 5:
        return {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}};
    case 4:
        // Blocks, and stretches of a row and of a column.
        return {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}};
    case 3:
        return {{{0, 0}, {0, 1}, {0, 2}}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {0, 1}, {1, 0}}};
    default:
        return {{{0, 0}, {0, 1}}, {{0, 0}, {1, 0}}};
    }
}

// The shape's places at its first translate; empty when it does not fit the grid.
std::vector<int> Placed(const TGrid &grid, const std::vector<std::pair<int, int>> &offsets)
{
    std::vector<int> shape;
    for (const auto &[row, column] : offsets)
        if (row < grid.Rows && column < grid.Columns)
            shape.push_back(row * grid.Columns + column);
    return shape.size() == offsets.size() ? shape : std::vector<int>{};
}

// Some translate of the shape covers picture cells only.
bool Covers(const TGrid &grid, const std::vector<int> &shape, const TCells &goal)
{
    std::array<int, MaxPlaces> kinds{};
    for (int i = 0; i < grid.Places; ++i)
        ++kinds[goal[size_t(i)]];
    for (int t = 0; t < grid.Places; ++t) {
        bool pictured = true;
        for (const int home : shape) {
            const int r = (home / grid.Columns + t / grid.Columns) % grid.Rows;
            const int c = (home % grid.Columns + t % grid.Columns) % grid.Columns;
            pictured = pictured && kinds[goal[size_t(r * grid.Columns + c)]] == 1;
        }
        if (pictured)
            return true;
    }
    return false;
}
} // namespace

TTables::TTables(const TGrid &grid, const TCells &goal)
{
    // The largest shapes whose table stays small and that fit the picture.
    for (int count = 6; count >= 2 && FPatterns.empty(); --count) {
        if (std::uint64_t(Power(grid.Places, count)) > TableEntries)
            continue;
        for (const auto &offsets : ShapesOf(count)) {
            std::vector<int> shape = Placed(grid, offsets);
            if (!shape.empty() && Covers(grid, shape, goal))
                FPatterns.push_back(std::make_shared<const TPatternTable>(grid, std::move(shape)));
        }
    }
}

// ---- Estimates ------------------------------------------------------------------

THeuristic::THeuristic(const TGrid &grid, const TTables &tables, const TCells &goal) : FGrid(grid)
{
    const int n = grid.Places;
    std::array<std::uint64_t, MaxPlaces> columns{}, rows{}; // the home columns and rows of each label
    for (int i = 0; i < n; ++i) {
        columns[goal[size_t(i)]] |= std::uint64_t(1) << (i % grid.Columns);
        rows[goal[size_t(i)]] |= std::uint64_t(1) << (i / grid.Columns);
    }
    for (int label = 0; label < n; ++label)
        for (int i = 0; i < n; ++i)
            FMisfit[size_t(label)][size_t(i)] =
                std::uint8_t((columns[size_t(label)] >> (i % grid.Columns) & 1u) == 0 ? 1 : 0) |
                std::uint8_t((rows[size_t(label)] >> (i / grid.Columns) & 1u) == 0 ? 2 : 0);
    std::array<int, MaxPlaces> kinds{};
    for (int i = 0; i < n; ++i)
        ++kinds[goal[size_t(i)]];
    FBack.resize(size_t(n));
    for (int t = 0; t < n; ++t) {
        const int dr = t / grid.Columns, dc = t % grid.Columns;
        for (int p = 0; p < n; ++p) {
            const int r = (p / grid.Columns - dr + grid.Rows) % grid.Rows;
            const int c = (p % grid.Columns - dc + grid.Columns) % grid.Columns;
            FBack[size_t(t)][size_t(p)] = std::uint8_t(r * grid.Columns + c);
        }
    }
    for (const auto &table : tables.Patterns())
        for (int t = 0; t < n; ++t) {
            TLookup lookup{table.get(), {}, t};
            bool pictured = true;
            for (size_t j = 0; j < table->Shape().size(); ++j) {
                const int home = table->Shape()[j];
                const int r = (home / grid.Columns + t / grid.Columns) % grid.Rows;
                const int c = (home % grid.Columns + t % grid.Columns) % grid.Columns;
                const int place = r * grid.Columns + c;
                pictured = pictured && kinds[goal[size_t(place)]] == 1;
                lookup.Labels[j] = goal[size_t(place)];
            }
            if (pictured)
                FLookups.push_back(lookup);
        }
}

std::uint32_t THeuristic::Index(const TLookup &lookup, const std::array<std::uint8_t, MaxPlaces> &where) const
{
    const auto &back = FBack[size_t(lookup.Translate)];
    std::uint32_t index = 0;
    for (size_t j = lookup.Table->Shape().size(); j-- > 0;)
        index = index * std::uint32_t(FGrid.Places) + back[where[lookup.Labels[j]]];
    return index;
}

void THeuristic::Misfits(const TCells &cells, int &wrongColumn, int &wrongRow) const
{
    for (int i = 0; i < FGrid.Places; ++i) {
        const std::uint8_t misfit = FMisfit[cells[size_t(i)]][size_t(i)];
        wrongColumn += misfit & 1;
        wrongRow += misfit >> 1;
    }
}

int THeuristic::Bound(const TCells &cells) const
{
    // A cell outside every home column of its label needs a row move, and
    // each row move carries one row's worth of cells; likewise for columns.
    int wrongColumn = 0, wrongRow = 0;
    Misfits(cells, wrongColumn, wrongRow);
    int best = (wrongColumn + FGrid.Columns - 1) / FGrid.Columns + (wrongRow + FGrid.Rows - 1) / FGrid.Rows;
    std::array<std::uint8_t, MaxPlaces> where{};
    for (int i = 0; i < FGrid.Places; ++i)
        where[cells[size_t(i)]] = std::uint8_t(i);
    for (const TLookup &lookup : FLookups)
        best = std::max(best, lookup.Table->Distance(Index(lookup, where)));
    return best;
}

int THeuristic::Score(const TCells &cells) const
{
    // The patterns alone: the counts of misfits only blur them.
    std::array<std::uint8_t, MaxPlaces> where{};
    for (int i = 0; i < FGrid.Places; ++i)
        where[cells[size_t(i)]] = std::uint8_t(i);
    int sum = 0;
    for (const TLookup &lookup : FLookups)
        sum += lookup.Table->Distance(Index(lookup, where));
    return sum;
}

// ---- Iterative deepening ----------------------------------------------------------

namespace
{
constexpr int MaxDepth = 40;

class TDeepening
{
public:
    TDeepening(const TGrid &grid, const THeuristic &heuristic, const TNearTable &near, long budget)
        : FGrid(grid), FHeuristic(heuristic), FNear(near), FBudget(budget)
    {
    }

    TSearchResult Run(const TCells &start, int below)
    {
        FStack[0] = start;
        const int limit = std::min(below - 1, MaxDepth);
        for (int bound = FHeuristic.Bound(start); bound <= limit;) {
            const int result = Dfs(0, bound);
            if (result == Found)
                return {std::move(FFound), true};
            if (result == Exhausted)
                return {};
            bound = result;
        }
        return {std::nullopt, true};
    }

private:
    static constexpr int Found = -1, Exhausted = -2, Beyond = 1 << 20;

    int Dfs(int depth, int bound)
    {
        if (++FNodes > FBudget)
            return Exhausted;
        const TCells &cells = FStack[size_t(depth)];
        int estimate = depth + FHeuristic.Bound(cells);
        if (estimate > bound)
            return estimate;
        // The last stretch is looked up: every position that close is listed.
        if (bound - depth <= FNear.Depth()) {
            const std::optional<int> distance = FNear.Distance(cells);
            if (!distance)
                return std::max(estimate, depth + FNear.Depth() + 1);
            if (depth + *distance > bound)
                return depth + *distance;
            if (std::optional<TMoves> finish = FNear.Finish(cells)) {
                FFound.emplace(FPath.begin(), FPath.begin() + depth);
                FFound->insert(FFound->end(), finish->begin(), finish->end());
                return Found;
            }
        }
        std::array<bool, 2 * MaxSide> still{};
        for (int line = 0; line < FGrid.Rows + FGrid.Columns; ++line)
            still[size_t(line)] = FGrid.Uniform(cells, line);
        const int previous = depth > 0 ? FPath[size_t(depth - 1)] : -1;
        int next = Beyond;
        for (int m = 0; m < FGrid.Moves; ++m) {
            if (still[FGrid.Line[size_t(m)]] || !FGrid.Follows(previous, m))
                continue;
            FGrid.Apply(cells, FStack[size_t(depth + 1)], m);
            FPath[size_t(depth)] = std::uint8_t(m);
            const int result = Dfs(depth + 1, bound);
            if (result == Found || result == Exhausted)
                return result;
            next = std::min(next, result);
        }
        return next;
    }

    const TGrid &FGrid;
    const THeuristic &FHeuristic;
    const TNearTable &FNear;
    const long FBudget;
    long FNodes = 0;
    std::optional<TMoves> FFound;
    std::array<TCells, MaxDepth + 1> FStack{};
    std::array<std::uint8_t, MaxDepth> FPath{};
};
} // namespace

std::uint64_t HashOf(const TGrid &grid, const TCells &cells)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (int i = 0; i < grid.Places; ++i)
        hash = (hash ^ cells[size_t(i)]) * 1099511628211ull;
    return hash ^ (hash >> 29);
}

namespace
{
constexpr int EntryBits = 12; // 6 bits of distance, 6 of the move back
std::uint64_t Entry(std::uint64_t hash, int distance, int move)
{
    return hash << EntryBits | std::uint64_t(distance) << 6 | std::uint64_t(move);
}
} // namespace

TNearTable::TNearTable(const TGrid &grid, const TCells &goal, std::size_t maxEntries) : FGrid(grid), FGoal(goal)
{
    const size_t places = size_t(grid.Places);
    // Positions of the last depth, Places bytes each.
    std::vector<std::uint8_t> frontier(goal.begin(), goal.begin() + grid.Places), next;
    std::vector<std::uint64_t> known{HashOf(grid, goal)}; // sorted
    FEntries.push_back(Entry(known.front(), 0, 0));
    size_t previousCount = 1, lastCount = 1;
    for (int depth = 1; lastCount > 0; ++depth) {
        // Each depth grows by about the factor the last one did; one that
        // would not fit is not built at all.
        const double growth = depth == 1 ? double(grid.Moves) : double(lastCount) / double(previousCount);
        if (double(FEntries.size()) + double(lastCount) * growth > double(maxEntries))
            break;
        std::vector<std::pair<std::uint64_t, std::uint32_t>> added; // hash, move back * 2^24 + source
        for (size_t i = 0; i < lastCount; ++i) {
            TCells cells{}, moved{};
            std::copy_n(frontier.begin() + std::ptrdiff_t(i * places), places, cells.begin());
            for (int m = 0; m < grid.Moves; ++m) {
                grid.Apply(cells, moved, m);
                const std::uint64_t hash = HashOf(grid, moved);
                if (!std::binary_search(known.begin(), known.end(), hash))
                    added.push_back({hash, std::uint32_t(grid.Inverse[size_t(m)]) << 24 | std::uint32_t(i)});
            }
        }
        std::sort(added.begin(), added.end());
        added.erase(
            std::unique(added.begin(), added.end(), [](const auto &a, const auto &b) { return a.first == b.first; }),
            added.end());
        if (FEntries.size() + added.size() > maxEntries)
            break;
        next.clear();
        for (const auto &[hash, from] : added) {
            const int back = int(from >> 24);
            FEntries.push_back(Entry(hash, depth, back));
            TCells cells{}, moved{};
            std::copy_n(frontier.begin() + std::ptrdiff_t((from & 0xFFFFFF) * places), places, cells.begin());
            grid.Apply(cells, moved, grid.Inverse[size_t(back)]);
            next.insert(next.end(), moved.begin(), moved.begin() + grid.Places);
            known.push_back(hash);
        }
        std::inplace_merge(known.begin(), known.end() - std::ptrdiff_t(added.size()), known.end());
        std::swap(frontier, next);
        previousCount = lastCount;
        lastCount = added.size();
        FDepth = depth;
    }
    std::sort(FEntries.begin(), FEntries.end());
}

const std::uint64_t *TNearTable::Find(const TCells &cells) const
{
    const std::uint64_t key = HashOf(FGrid, cells) << EntryBits;
    const auto found = std::lower_bound(FEntries.begin(), FEntries.end(), key);
    if (found == FEntries.end() || (*found >> EntryBits) != (key >> EntryBits))
        return nullptr;
    return &*found;
}

std::optional<int> TNearTable::Distance(const TCells &cells) const
{
    const std::uint64_t *entry = Find(cells);
    return entry ? std::optional<int>(int(*entry >> 6 & 63)) : std::nullopt;
}

std::optional<TMoves> TNearTable::Finish(const TCells &start) const
{
    TMoves moves;
    TCells cells = start;
    while (!FGrid.Same(cells, FGoal)) {
        const std::uint64_t *entry = Find(cells);
        if (!entry || int(moves.size()) >= FDepth)
            return std::nullopt; // not near, or a hash shared by two positions
        const int move = int(*entry & 63);
        TCells moved{};
        FGrid.Apply(cells, moved, move);
        cells = moved;
        moves.push_back(std::uint8_t(move));
    }
    return moves;
}

TSearchResult SearchShortest(const TGrid &grid, const THeuristic &heuristic, const TNearTable &near,
                             const TCells &start, long budget, int below)
{
    return TDeepening(grid, heuristic, near, budget).Run(start, below);
}

std::optional<TMoves> SearchBeam(const TGrid &grid, const THeuristic &heuristic, const TNearTable &near,
                                 const TCells &start, int width, int maxDepth)
{
    struct TNode {
        TCells Cells;
        int Parent;
        std::uint8_t Move;
        int Score;
    };
    std::vector<std::vector<TNode>> layers{{TNode{start, -1, 0, 0}}};
    std::unordered_set<std::uint64_t> seen{HashOf(grid, start)};
    seen.reserve(size_t(width) * size_t(grid.Moves) * size_t(std::clamp(maxDepth, 0, 24)));
    const auto path = [&](size_t depth, int index) {
        TMoves moves(depth);
        for (size_t d = depth; d > 0; --d) {
            moves[d - 1] = layers[d][size_t(index)].Move;
            index = layers[d][size_t(index)].Parent;
        }
        return moves;
    };
    if (auto finish = near.Finish(start))
        return finish;
    for (int depth = 1; depth <= maxDepth; ++depth) {
        const std::vector<TNode> &layer = layers.back();
        std::vector<TNode> next;
        std::optional<TMoves> best;
        for (size_t i = 0; i < layer.size(); ++i) {
            const TNode &node = layer[i];
            const int previous = node.Parent < 0 ? -1 : node.Move;
            std::array<bool, 2 * MaxSide> still{};
            for (int line = 0; line < grid.Rows + grid.Columns; ++line)
                still[size_t(line)] = grid.Uniform(node.Cells, line);
            for (int m = 0; m < grid.Moves; ++m) {
                if (still[grid.Line[size_t(m)]] || !grid.Follows(previous, m))
                    continue;
                TNode child{{}, int(i), std::uint8_t(m), 0};
                grid.Apply(node.Cells, child.Cells, m);
                if (!seen.insert(HashOf(grid, child.Cells)).second)
                    continue;
                if (const auto distance = near.Distance(child.Cells)) {
                    if (!best || depth + *distance < int(best->size()))
                        if (auto finish = near.Finish(child.Cells)) {
                            TMoves moves = path(size_t(depth - 1), int(i));
                            moves.push_back(std::uint8_t(m));
                            moves.insert(moves.end(), finish->begin(), finish->end());
                            best = std::move(moves);
                        }
                    continue;
                }
                child.Score = heuristic.Score(child.Cells);
                next.push_back(child);
            }
        }
        if (best)
            return best;
        if (next.empty())
            return std::nullopt;
        if (int(next.size()) > width) {
            std::nth_element(next.begin(), next.begin() + width, next.end(),
                             [](const TNode &a, const TNode &b) { return a.Score < b.Score; });
            next.resize(size_t(width));
        }
        layers.push_back(std::move(next));
    }
    return std::nullopt;
}
} // namespace QLSolve
