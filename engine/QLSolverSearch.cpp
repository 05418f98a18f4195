/*
 * Finds short sequences of line shifts from one arrangement of cells to another, and builds the
 * tables that make this quick. TGrid numbers the shifts and precomputes where each sends a cell,
 * and the rest works on those numbers. TTables holds distances for small groups of cells and for
 * the contents of lines, which THeuristic turns into a lower bound and a beam score. TNearTable
 * lists the positions close to the goal. SearchShortest deepens under the bound, SearchBeam keeps
 * the best scores of each depth, and both finish by a walk through the near table.
 */
#include "engine/QLSolverSearch.h"

#include "common/QLParallel.h"

#include <algorithm>
#include <bit>
#include <unordered_set>

namespace QLSolve
{
// Moves are numbered rows first, then columns, and within a line by distance from 1 to length - 1.
// A board of 3 rows and 4 columns gets 3 * 3 + 4 * 2 = 17 moves. MoveOf computes the same
// numbering in closed form, so the two must change together.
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
                // Starts as the identity, so cells off the shifted line and entries past the
                // board's own places map to themselves; the next loop overwrites the one line.
                for (int i = 0; i < MaxPlaces; ++i)
                    to[size_t(i)] = std::uint8_t(i);
                // An entry says where the cell at that place goes, not where its new content comes
                // from. In the top row of a 4-column board a shift by 1 sends 0 to 1 and 3 round
                // to 0.
                for (int i = 1; i <= length; ++i)
                    to[size_t(place(i))] = std::uint8_t(place(WrapPlace(i, cells, length)));
                Line[size_t(Moves)] = std::uint8_t(row ? index - 1 : rows + index - 1);
                // Kept as 1 to length - 1 in a single direction, so that Joined and Inverse are
                // plain arithmetic; FShifts holds the same move in the form Shorter gives.
                By[size_t(Moves)] = std::uint8_t(cells);
                FShifts[size_t(Moves)] = TLineShift{kind, index, cells}.Shorter(length);
                ++Moves;
            }
    }
    // The rest of the way round undoes a shift: on a line of 5, a shift by 2 is undone by one of
    // 3. The result is again between 1 and length - 1, so it has a move number.
    for (int m = 0; m < Moves; ++m)
        Inverse[size_t(m)] = std::uint8_t(MoveOf(Line[size_t(m)], Length(m) - By[size_t(m)]));
}

// One move that does the work of two on the same line, or -1 when they cancel. The line is taken
// from the first move alone, so the caller must pass two moves of one line. On a line of 5, shifts
// by 3 and 4 give 2, and shifts by 2 and 3 give -1.
int TGrid::Joined(int first, int second) const
{
    const int by = WrapPlace(1, By[size_t(first)] + By[size_t(second)], Length(first)) - 1;
    return by == 0 ? -1 : MoveOf(Line[size_t(first)], by);
}

int TGrid::MoveOf(int line, int by) const
{
    return line < Rows ? line * (Columns - 1) + by - 1 : Rows * (Columns - 1) + (line - Rows) * (Rows - 1) + by - 1;
}

// The two boards must be different objects, since a cell written early would be read again later.
// Entries of the target past the board's places are left as they were.
void TGrid::Apply(const TCells &from, TCells &to, int move) const
{
    const TCells &target = To[size_t(move)];
    for (int i = 0; i < Places; ++i)
        to[target[size_t(i)]] = from[size_t(i)];
}

// Lines are numbered as in Line: rows from 0, then columns from Rows. Shifting a line of equal
// labels changes nothing, so the searches skip its moves.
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

// Compares the board's own places and ignores what lies past them, which Apply does not write.
bool TGrid::Same(const TCells &a, const TCells &b) const
{
    return std::equal(a.begin(), a.begin() + Places, b.begin());
}

// Cuts sequences that differ only in form. Two shifts of one line merge into one, and shifts of
// parallel lines give the same result in either order, so only the rising order is let through:
// row 0 then row 2, but not row 2 then row 0. A negative previous move means there is none, and
// anything may follow.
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
// How many places of the picture carry each label: 1 for a picture cell.
std::array<int, MaxPlaces> LabelCounts(const TGrid &grid, const TCells &goal)
{
    std::array<int, MaxPlaces> kinds{};
    // A picture labelled 0 1 2 3 3 3 gives 1, 1, 1, 3 and zeros after that. The tables track
    // labels counted once, because a shared label does not tell which of its cells belongs where.
    for (int i = 0; i < grid.Places; ++i)
        ++kinds[goal[size_t(i)]];
    return kinds;
}

// Distances are single bytes, so a real one has to stay below this mark.
constexpr std::uint8_t Unreached = 0xFF;

// Exact only while the result stays below 2^32: 36 to the 6th, 2,176,782,336, still fits.
std::uint32_t Power(int base, int exponent)
{
    std::uint32_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= std::uint32_t(base);
    return result;
}
} // namespace

// Distances from home for a few cells, with the rest of the board ignored. Since other cells can
// only add moves, an entry never exceeds what a full solution needs. Moves can be undone, so the
// search outward from home also gives the distance back to it.
TPatternTable::TPatternTable(const TGrid &grid, std::vector<int> shape) : FShape(std::move(shape))
{
    const int count = int(FShape.size()), n = grid.Places;
    FDistance.assign(Power(n, count), Unreached);
    // A state is a number in base n with one digit per tracked cell, the first cell lowest. On 16
    // places the shape 0, 1, 4 has its home at 0 + 1 * 16 + 4 * 256 = 1040. THeuristic::Index must
    // build the same number.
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
            // Takes the digits off from the lowest, which restores the place of each tracked cell.
            for (int j = 0; j < count; ++j) {
                place[size_t(j)] = int(rest % std::uint32_t(n));
                rest /= std::uint32_t(n);
            }
            for (int m = 0; m < grid.Moves; ++m) {
                const TCells &to = grid.To[size_t(m)];
                std::uint32_t moved = 0;
                for (int j = count; j-- > 0;)
                    moved = moved * std::uint32_t(n) + to[size_t(place[size_t(j)])];
                // The first depth to reach a state is its shortest distance, so an entry once set
                // is never lowered. Numbers that put two cells on one place are not reached and
                // keep the mark.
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
    // Wide and tall forms come together, so that a narrow board can still take one of them. The
    // default serves a count of 2, the smallest that TTables asks for.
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
    // Offsets outside the grid are dropped, and the shorter list then gives the misfit away. A row
    // stretch of 4 on a board with 3 columns keeps 3 places and so comes back empty.
    std::vector<int> shape;
    for (const auto &[row, column] : offsets)
        if (row < grid.Rows && column < grid.Columns)
            shape.push_back(row * grid.Columns + column);
    return shape.size() == offsets.size() ? shape : std::vector<int>{};
}

// Some translate of the shape covers picture cells only.
bool Covers(const TGrid &grid, const std::vector<int> &shape, const TCells &goal)
{
    const std::array<int, MaxPlaces> kinds = LabelCounts(grid, goal);
    // One number holds both parts of a translate, t / Columns rows down and t % Columns to the
    // right, and the shape wraps round the edges as shifted lines do.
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

// ---- Line contents ------------------------------------------------------------

namespace
{
// The contents of `bins` lines of `capacity` places with `groups` groups of
// `size` cells and filler, counted without listing them; `cap` and more are
// all told as `cap`.
std::uint64_t ContentStates(int bins, int capacity, int groups, int size, std::uint64_t cap)
{
    // ways[cells left of each group, in base size + 1]
    const int base = size + 1;
    // One entry for each way the groups can have cells left. The digits of an index are those
    // counts, so 0 means everything is placed and the last index means nothing is.
    int combinations = 1;
    for (int g = 0; g < groups; ++g)
        combinations *= base;
    // What one line can take, by group, as digits in the same base.
    std::vector<std::vector<int>> fillings;
    // Lists what one line may hold: any mix of groups whose sum is within the capacity, with
    // filler for the remainder. The mix of no group cells is among them.
    for (int taken = 0; taken < combinations; ++taken) {
        std::vector<int> digits;
        int sum = 0;
        for (int rest = taken, g = 0; g < groups; ++g, rest /= base) {
            digits.push_back(rest % base);
            sum += rest % base;
        }
        if (sum <= capacity)
            fillings.push_back(std::move(digits));
    }
    std::vector<std::uint64_t> ways(size_t(combinations), 0), next;
    ways.back() = 1; // every group still to place
    // Deals out the cells line by line. With 2 lines of capacity 1 and 2 groups of 1 cell, the
    // first line takes nothing, one group or the other, and the second can finish only the last
    // two cases, which makes 2 contents.
    for (int bin = 0; bin < bins; ++bin) {
        next.assign(ways.size(), 0);
        for (int left = 0; left < combinations; ++left) {
            if (ways[size_t(left)] == 0)
                continue;
            for (const std::vector<int> &take : fillings) {
                int rest = 0, scale = 1;
                bool fits = true;
                for (int g = 0, have = left; g < groups && fits; ++g, have /= base, scale *= base) {
                    fits = take[size_t(g)] <= have % base;
                    rest += (have % base - take[size_t(g)]) * scale;
                }
                // Held at the cap in each addition, so the sums cannot grow past 64 bits however
                // many contents there are.
                if (fits)
                    next[size_t(rest)] = std::min(cap, next[size_t(rest)] + ways[size_t(left)]);
            }
        }
        std::swap(ways, next);
    }
    return ways.front();
}

// The fewest bits that can hold the value, and at least 1: 3 takes 2 bits, 4 takes 3.
int BitsFor(int value)
{
    int bits = 1;
    while ((1 << bits) <= value)
        ++bits;
    return bits;
}

// An entry has the content in its upper 60 bits and the distance in the lower 4, so one 64-bit
// word does for both and distances stop at 15.
constexpr std::uint64_t FreeSlot = ~std::uint64_t(0);
constexpr int DistanceBits = 4;
constexpr int KeyBits = 64 - DistanceBits;

// A content of that many lines and groups packs into one key.
bool Fits(int bins, int capacity, int groups)
{
    // With 5 lines of capacity 5 a count takes 3 bits, so 4 groups need 3 * 5 * 4 = 60 bits and
    // just fit, while 5 groups need 75 and do not.
    return groups > 0 && bins <= MaxSide && BitsFor(capacity) * bins * groups <= KeyBits;
}
} // namespace

// The number of groups has to be read before the list is moved away. Members are initialised in
// the order of their declaration, not of this list, so FHomes must stay declared after FGroups.
TContentTable::TContentTable(int bins, int capacity, std::vector<int> homes)
    : FBins(bins), FGroups(int(homes.size())), FBits(BitsFor(capacity)), FHomes(std::move(homes))
{
}

// Searches breadth first over the contents of lines: how many cells of each group every line
// holds, not where in the line they lie. Returns null when the key would not fit, when there is
// nothing to place or when there are too many states, and the caller then goes without the table.
std::unique_ptr<const TContentTable> TContentTable::Build(int bins, int capacity, std::vector<int> homes, int size,
                                                          std::uint64_t maxStates)
{
    const int groups = int(homes.size());
    if (!Fits(bins, capacity, groups))
        return nullptr;
    // Counting up to one more than the limit is what tells a full table from one that is too
    // large.
    const std::uint64_t states = ContentStates(bins, capacity, groups, size, maxStates + 1);
    if (states == 0 || states > maxStates)
        return nullptr;
    std::unique_ptr<TContentTable> table(new TContentTable(bins, capacity, std::move(homes)));
    // A power of two lets a mask replace the remainder, and at least half the slots stay free, so
    // probing ends. 150,000 states would get 524,288 slots. Each line gives one cell and receives
    // one, so no line goes over its capacity and the count above bounds the keys.
    size_t slots = 1;
    while (slots < 2 * states)
        slots *= 2;
    table->FSlots.assign(slots, FreeSlot);

    // In the solved content each group has its cells together in its own home line.
    std::uint64_t home = 0;
    for (int t = 0; t < groups; ++t)
        home += std::uint64_t(size) * table->Unit(table->FHomes[size_t(t)], t);
    table->Insert(home, 0);
    std::vector<std::uint64_t> frontier{home}, next;
    const std::uint64_t mask = (std::uint64_t(1) << table->FBits) - 1;
    // One step stands for one shift across these lines: each line hands one cell to the line that
    // many places further on. Which cell it hands over is left free, although on a real board the
    // crossing line fixes it, so the distances are lower bounds.
    for (int depth = 1; !frontier.empty(); ++depth) {
        next.clear();
        for (const std::uint64_t key : frontier)
            for (int by = 1; by < bins; ++by) {
                // What each line can give: one cell of a group it holds, or
                // filler, which changes no count.
                std::array<std::array<std::uint64_t, MaxSide + 1>, MaxSide> gives{};
                std::array<int, MaxSide> options{};
                for (int bin = 0; bin < bins; ++bin) {
                    int held = 0;
                    for (int t = 0; t < groups; ++t) {
                        const int count = int(key >> (table->FBits * (bin * groups + t)) & mask);
                        held += count;
                        // The difference may be negative and wrap round, which is harmless in
                        // unsigned arithmetic: once the gifts of all lines are added, every count
                        // is back within its own bits.
                        if (count > 0)
                            gives[size_t(bin)][size_t(options[size_t(bin)]++)] =
                                table->Unit((bin + by) % bins, t) - table->Unit(bin, t);
                    }
                    if (held < capacity)
                        gives[size_t(bin)][size_t(options[size_t(bin)]++)] = 0;
                }
                // Every combination of one gift per line, as an odometer.
                std::array<int, MaxSide> pick{};
                // Starts with the first gift of each line. With 2 and 3 options it runs through
                // 00, 10, 01, 11, 02 and 12, then carries out of the last line and stops.
                for (;;) {
                    std::uint64_t moved = key;
                    for (int bin = 0; bin < bins; ++bin)
                        moved += gives[size_t(bin)][size_t(pick[size_t(bin)])];
                    if (table->Find(moved) < 0) {
                        table->Insert(moved, depth);
                        next.push_back(moved);
                    }
                    int bin = 0;
                    while (bin < bins && ++pick[size_t(bin)] == options[size_t(bin)])
                        pick[size_t(bin++)] = 0;
                    if (bin == bins)
                        break;
                }
            }
        std::swap(frontier, next);
    }
    return table;
}

// Does not look for the key first, so the caller must know that it is absent, and it relies on a
// free slot to end the loop.
void TContentTable::Insert(std::uint64_t key, int distance)
{
    const size_t mask = FSlots.size() - 1;
    for (size_t slot = size_t(key * 0x9E3779B97F4A7C15ull >> 20) & mask;; slot = (slot + 1) & mask)
        if (FSlots[slot] == FreeSlot) {
            // Distances above 15 are stored as 15, which is still a lower bound.
            FSlots[slot] = key << DistanceBits | std::uint64_t(std::min(distance, 15));
            return;
        }
}

// Probes from the same slot as Insert. Nothing is ever removed, so a free slot proves that the key
// is absent.
int TContentTable::Find(std::uint64_t key) const
{
    const size_t mask = FSlots.size() - 1;
    for (size_t slot = size_t(key * 0x9E3779B97F4A7C15ull >> 20) & mask;; slot = (slot + 1) & mask) {
        const std::uint64_t entry = FSlots[slot];
        if (entry == FreeSlot)
            return -1;
        if (entry >> DistanceBits == key)
            return int(entry & 15);
    }
}

int TContentTable::Distance(const std::array<std::array<std::uint8_t, MaxSide>, MaxSide> &counts, int translate) const
{
    std::uint64_t key = 0;
    for (int bin = 0; bin < FBins; ++bin) {
        const auto &line = counts[size_t((bin + translate) % FBins)];
        for (int t = 0; t < FGroups; ++t)
            key |= std::uint64_t(line[size_t((FHomes[size_t(t)] + translate) % FBins)])
                   << (FBits * (bin * FGroups + t));
    }
    // A content that is not in the table counts as 0, which claims nothing and so keeps the bound
    // valid.
    return std::max(Find(key), 0);
}

namespace
{
// The lines, across columns (0) or rows (1), that are home to picture cells,
// as a mask of line numbers, with the number of picture cells each: the same
// for all, or the mask is empty.
struct TGroups {
    unsigned Homes = 0;
    int Size = 0;
    int Bins = 0, Capacity = 0;
};

TGroups GroupsOf(const TGrid &grid, const TCells &goal, int across)
{
    const std::array<int, MaxPlaces> kinds = LabelCounts(grid, goal);
    TGroups groups;
    groups.Bins = across == 0 ? grid.Columns : grid.Rows;
    groups.Capacity = across == 0 ? grid.Rows : grid.Columns;
    std::array<int, MaxSide> sizes{};
    for (int i = 0; i < grid.Places; ++i)
        if (kinds[goal[size_t(i)]] == 1)
            ++sizes[size_t(across == 0 ? i % grid.Columns : i / grid.Columns)];
    // Build takes a single size for its groups, so unequal lines give up this direction, while
    // lines with no picture cell are passed over. On a 4 by 4 board with an empty bottom row, the
    // rows count 4, 4, 4, 0 and give three groups of 4, and the columns give four groups of 3.
    for (int line = 0; line < groups.Bins; ++line) {
        if (sizes[size_t(line)] == 0)
            continue;
        if (groups.Size != 0 && sizes[size_t(line)] != groups.Size)
            return {};
        groups.Size = sizes[size_t(line)];
        groups.Homes |= 1u << line;
    }
    return groups;
}

// Turns the lines round the board: 0011 by 3 of 4 lines gives 1001.
unsigned Rotated(unsigned mask, int by, int bins)
{
    return ((mask << by) | (mask >> (bins - by))) & ((1u << bins) - 1);
}

// Content tables of a board size, all directions together, in states.
constexpr std::uint64_t ContentStatesMax = 150'000;
} // namespace

TTables::TTables(const TGrid &grid, const TCells &goal) : FGoal(goal)
{
    // Every group where that stays small, else as many groups at a time as
    // fit, each choice of them up to a turn of the board.
    for (int across = 0; across < 2; ++across) {
        const TGroups groups = GroupsOf(grid, goal, across);
        const int count = std::popcount(groups.Homes);
        // Goes down from tracking all groups and stops at the first number that yields tables,
        // since more groups together give a stronger bound.
        for (int tracked = count; tracked > 0 && FContents[size_t(across)].empty(); --tracked) {
            std::vector<unsigned> shapes;
            for (unsigned mask = 1; mask < 1u << groups.Bins; ++mask) {
                if (std::popcount(mask) != tracked || (mask & groups.Homes) != mask)
                    continue;
                // The smallest of its rotations stands for a choice of lines. It may name lines
                // that are home to nothing, as only the spacing matters here and THeuristic turns
                // it back onto the real homes.
                unsigned first = mask;
                for (int by = 1; by < groups.Bins; ++by)
                    first = std::min(first, Rotated(mask, by, groups.Bins));
                if (std::find(shapes.begin(), shapes.end(), first) == shapes.end())
                    shapes.push_back(first);
            }
            // Fits is asked first, so no count is made for a key that could not be packed. Each
            // direction may take half of the limit, shared among its shapes, so both together stay
            // within it.
            if (!Fits(groups.Bins, groups.Capacity, tracked) ||
                ContentStates(groups.Bins, groups.Capacity, tracked, groups.Size, ContentStatesMax) * shapes.size() >
                    ContentStatesMax / 2)
                continue;
            for (const unsigned shape : shapes) {
                std::vector<int> homes;
                for (int line = 0; line < groups.Bins; ++line)
                    if (shape >> line & 1u)
                        homes.push_back(line);
                if (auto table = TContentTable::Build(groups.Bins, groups.Capacity, std::move(homes), groups.Size,
                                                      ContentStatesMax))
                    FContents[size_t(across)].push_back(std::move(table));
            }
        }
    }
    // The largest shapes whose table stays small and that fit the picture.
    for (int count = 6; count >= 2 && FPatterns.empty(); --count) {
        // 16 places allow 5 cells, 16^5 = 1,048,576 entries, while 36 places allow 4, 36^4 =
        // 1,679,616.
        if (std::uint64_t(Power(grid.Places, count)) > TableEntries)
            continue;
        for (const auto &offsets : ShapesOf(count)) {
            std::vector<int> shape = Placed(grid, offsets);
            // Without a translate over cells of unique labels, THeuristic would find no use for
            // the table.
            if (!shape.empty() && Covers(grid, shape, goal))
                FPatterns.push_back(std::make_shared<const TPatternTable>(grid, std::move(shape)));
        }
    }
}

// ---- Estimates ------------------------------------------------------------------

THeuristic::THeuristic(const TGrid &grid, const TTables &tables, const TCells &goal) : FGrid(grid)
{
    // Prepares the lookups for one goal. They keep plain pointers into the tables, so the tables
    // must outlive this object.
    const int n = grid.Places;
    std::array<std::uint64_t, MaxPlaces> columns{}, rows{}; // the home columns and rows of each label
    for (int i = 0; i < n; ++i) {
        columns[goal[size_t(i)]] |= std::uint64_t(1) << (i % grid.Columns);
        rows[goal[size_t(i)]] |= std::uint64_t(1) << (i / grid.Columns);
    }
    // Bit 1 marks a place in none of the label's home columns, bit 2 one in none of its home rows.
    // With 4 columns and a label at home on place 5, place 7 gives 1 and place 9 gives 2.
    for (int label = 0; label < n; ++label)
        for (int i = 0; i < n; ++i)
            FMisfit[size_t(label)][size_t(i)] =
                std::uint8_t((columns[size_t(label)] >> (i % grid.Columns) & 1u) == 0 ? 1 : 0) |
                std::uint8_t((rows[size_t(label)] >> (i / grid.Columns) & 1u) == 0 ? 2 : 0);
    const std::array<int, MaxPlaces> kinds = LabelCounts(grid, goal);
    // Takes a translate back off a place, so that a table built at one spot can be read for the
    // shape anywhere. On a 4 by 4 board with translate 5, place 0 goes one up and one left, round
    // both edges, to place 15.
    FBack.resize(size_t(n));
    for (int t = 0; t < n; ++t) {
        const int dr = t / grid.Columns, dc = t % grid.Columns;
        for (int p = 0; p < n; ++p) {
            const int r = (p / grid.Columns - dr + grid.Rows) % grid.Rows;
            const int c = (p % grid.Columns - dc + grid.Columns) % grid.Columns;
            FBack[size_t(t)][size_t(p)] = std::uint8_t(r * grid.Columns + c);
        }
    }
    // A table depends on the grid alone, and the labels come in here from the goal. Translates
    // that touch a shared label are dropped, because it has no single place to look up.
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
    // The content tables count for the picture they were made for.
    if (!grid.Same(tables.Goal(), goal))
        return;
    // Home lines and group sizes are taken from the goal, unlike the shapes above, so another goal
    // gets no content lookups and its content bound is 0.
    for (int across = 0; across < 2; ++across) {
        const TGroups groups = GroupsOf(grid, goal, across);
        FGroupOf[size_t(across)].fill(-1);
        for (int i = 0; i < n; ++i)
            if (kinds[goal[size_t(i)]] == 1)
                FGroupOf[size_t(across)][goal[size_t(i)]] =
                    std::int8_t(across == 0 ? i % grid.Columns : i / grid.Columns);
        std::vector<unsigned> seen;
        for (const auto &table : tables.Contents(across)) {
            unsigned shape = 0;
            for (const int home : table->Homes())
                shape |= 1u << home;
            for (int by = 0; by < groups.Bins; ++by) {
                const unsigned placed = by == 0 ? shape : Rotated(shape, by, groups.Bins);
                if ((placed & groups.Homes) != placed || std::find(seen.begin(), seen.end(), placed) != seen.end())
                    continue;
                seen.push_back(placed);
                FContentLookups[size_t(across)].push_back({table.get(), by});
            }
        }
    }
}

// A row shift changes the contents of columns but not of rows, and a column shift the reverse. The
// bounds of the two directions therefore count different moves and may be added, while tables of
// one direction may count the same move, so only the largest is taken there.
int THeuristic::ContentBound(const TCells &cells) const
{
    int total = 0;
    for (int across = 0; across < 2; ++across) {
        std::array<std::array<std::uint8_t, MaxSide>, MaxSide> counts{};
        for (int i = 0; i < FGrid.Places; ++i) {
            const int group = FGroupOf[size_t(across)][cells[size_t(i)]];
            if (group >= 0)
                ++counts[size_t(across == 0 ? i % FGrid.Columns : i / FGrid.Columns)][size_t(group)];
        }
        int most = 0;
        for (const TContentLookup &lookup : FContentLookups[size_t(across)])
            most = std::max(most, lookup.Table->Distance(counts, lookup.Translate));
        total += most;
    }
    return total;
}

// Builds the number in the digit order of TPatternTable, after moving each cell's place back by
// the translate.
std::uint32_t THeuristic::Index(const TLookup &lookup, const std::array<std::uint8_t, MaxPlaces> &where) const
{
    const auto &back = FBack[size_t(lookup.Translate)];
    std::uint32_t index = 0;
    for (size_t j = lookup.Table->Shape().size(); j-- > 0;)
        index = index * std::uint32_t(FGrid.Places) + back[where[lookup.Labels[j]]];
    return index;
}

// Adds to the counts it is given, so the caller has to start them at zero.
void THeuristic::Misfits(const TCells &cells, int &wrongColumn, int &wrongRow) const
{
    for (int i = 0; i < FGrid.Places; ++i) {
        const std::uint8_t misfit = FMisfit[cells[size_t(i)]][size_t(i)];
        wrongColumn += misfit & 1;
        wrongRow += misfit >> 1;
    }
}

// Never more than the moves really needed, which the proof of a shortest solution rests on. It may
// stop as soon as it reaches the given limit, so a result that high need not be the best bound
// available.
int THeuristic::Bound(const TCells &cells, int enough) const
{
    // A cell outside every home column of its label needs a row move, and
    // each row move carries one row's worth of cells; likewise for columns.
    int wrongColumn = 0, wrongRow = 0;
    Misfits(cells, wrongColumn, wrongRow);
    // Both divisions round up: with 4 columns, 5 cells in wrong columns need (5 + 3) / 4 = 2 row
    // moves.
    int best = (wrongColumn + FGrid.Columns - 1) / FGrid.Columns + (wrongRow + FGrid.Rows - 1) / FGrid.Rows;
    // The cheaper estimates first: most positions a search meets are cut off
    // before the patterns are read.
    best = std::max(best, ContentBound(cells));
    if (best >= enough)
        return best;
    // A shared label keeps the last place it is seen at, which does not matter because the lookups
    // use unique labels.
    std::array<std::uint8_t, MaxPlaces> where{};
    for (int i = 0; i < FGrid.Places; ++i)
        where[cells[size_t(i)]] = std::uint8_t(i);
    for (const TLookup &lookup : FLookups) {
        // The largest and not the sum, since one shift can bring several patterns closer at once.
        best = std::max(best, lookup.Table->Distance(Index(lookup, where)));
        if (best >= enough)
            break;
    }
    return best;
}

// Ranks positions for the beam and is no bound on the moves, so it must not be used to cut off the
// deepening search.
int THeuristic::Score(const TCells &cells) const
{
    // The patterns alone: the counts of misfits only blur them.
    std::array<std::uint8_t, MaxPlaces> where{};
    for (int i = 0; i < FGrid.Places; ++i)
        where[cells[size_t(i)]] = std::uint8_t(i);
    // Fourth powers: one block far from home weighs more than several a move
    // away, which keeps a beam on the way a tangle came far more often.
    int sum = 0;
    // One pattern at distance 3 adds 81, more than five at distance 2, which add 80.
    for (const TLookup &lookup : FLookups) {
        const int distance = lookup.Table->Distance(Index(lookup, where));
        sum += distance * distance * distance * distance;
    }
    return sum;
}

// ---- Iterative deepening ----------------------------------------------------------

namespace
{
// Sizes the stack and path of TDeepening and caps the bound in Run.
constexpr int MaxDepth = 40;

// A depth-first search repeated under a growing bound on the length. An object is meant for one
// Run, since the count of positions is not reset, and it holds references to the grid, heuristic
// and near table.
class TDeepening
{
public:
    // Searches the first moves numbered share, share + shares, ... of those
    // allowed from the start.
    TDeepening(const TGrid &grid, const THeuristic &heuristic, const TNearTable &near, long budget, int share,
               int shares)
        : FGrid(grid), FHeuristic(heuristic), FNear(near), FBudget(budget), FShare(share), FShares(shares)
    {
    }

    // The moves, and the length below which this share holds no solution.
    std::pair<std::optional<TMoves>, int> Run(const TCells &start, int below)
    {
        FStack[0] = start;
        // Only a solution shorter than the one already known is of use.
        const int limit = std::min(below - 1, MaxDepth);
        // Starting from a lower bound skips lengths that cannot work.
        int bound = FHeuristic.Bound(start);
        while (bound <= limit) {
            const int result = Dfs(0, bound);
            if (result == Found)
                return {std::move(FFound), bound};
            // The bound under way is not finished, but the shorter lengths are, so it is still a
            // valid limit to report.
            if (result == Exhausted)
                return {std::nullopt, bound};
            // The smallest estimate that went over becomes the next bound. It is larger than the
            // present one, so the loop advances, and lengths in between are skipped because
            // nothing could end there.
            bound = result;
        }
        return {std::nullopt, bound};
    }

private:
    // The negative codes cannot be confused with lengths. Beyond is larger than any limit, so a
    // share with no moves left to try ends the loop in Run.
    static constexpr int Found = -1, Exhausted = -2, Beyond = 1 << 20;

    // Returns Found, Exhausted or the smallest length over the bound that a solution through this
    // position could have.
    int Dfs(int depth, int bound)
    {
        // Counts over all bounds together, so the repeated shallow rounds use up the budget too.
        if (++FNodes > FBudget)
            return Exhausted;
        const TCells &cells = FStack[size_t(depth)];
        // One more than the moves left is enough to reject the position, so the heuristic need not
        // look further.
        int estimate = depth + FHeuristic.Bound(cells, bound - depth + 1);
        if (estimate > bound)
            return estimate;
        // The last stretch is looked up: every position that close is listed.
        if (bound - depth <= FNear.Depth()) {
            const std::optional<int> distance = FNear.Distance(cells);
            // Not listed means further away than the table's depth, so at least one move more.
            if (!distance)
                return std::max(estimate, depth + FNear.Depth() + 1);
            if (depth + *distance > bound)
                return depth + *distance;
            // If the walk fails because two positions share a hash, the position is searched like
            // any other below.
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
        int next = Beyond, first = 0;
        for (int m = 0; m < FGrid.Moves; ++m) {
            // Skipping these loses nothing: the shift either changes nothing or repeats a sequence
            // that is tried in another form.
            if (still[FGrid.Line[size_t(m)]] || !FGrid.Follows(previous, m))
                continue;
            // Counts the allowed first moves and not the move numbers, so the shares stay even
            // when some lines are uniform. With two shares, one takes the 1st, 3rd and 5th and the
            // other the 2nd and 4th.
            if (depth == 0 && first++ % FShares != FShare)
                continue;
            // The child goes to the next level of the stack, so this position stays intact and no
            // move has to be undone.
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
    const int FShare, FShares;
    long FNodes = 0;
    std::optional<TMoves> FFound;
    std::array<TCells, MaxDepth + 1> FStack{};
    std::array<std::uint8_t, MaxDepth> FPath{};
};
} // namespace

// FNV-1a over the labels of the board's places. The final fold carries high bits down, where
// THashSet picks its slot; Entry drops the top 12 bits.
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
// Keeps the lower 52 bits of the hash on top, so sorting entries sorts by hash. Distance 3 and
// move 17 make the low bits 3 * 64 + 17 = 209. Both values must stay below 64.
std::uint64_t Entry(std::uint64_t hash, int distance, int move)
{
    return hash << EntryBits | std::uint64_t(distance) << 6 | std::uint64_t(move);
}
} // namespace

namespace
{
// Hashes of positions, by open addressing; it grows as it fills.
class THashSet
{
public:
    // False when the hash was in already.
    bool Insert(std::uint64_t hash)
    {
        hash = hash == 0 ? 1 : hash; // 0 marks a free slot
        // Filled up to four fifths: a few more probes, half the memory.
        if (5 * (FCount + 1) > 4 * FSlots.size())
            Grow();
        // Read after any growth, which changes the size. The sizes are powers of two, from 1024,
        // so the mask works, and the free fifth ends the probing.
        const size_t mask = FSlots.size() - 1;
        for (size_t slot = size_t(hash) & mask;; slot = (slot + 1) & mask) {
            if (FSlots[slot] == hash)
                return false;
            if (FSlots[slot] == 0) {
                FSlots[slot] = hash;
                ++FCount;
                return true;
            }
        }
    }

private:
    void Grow()
    {
        // With 1024 slots, 819 hashes fit and the next one doubles the set. The slot of a hash
        // depends on the size, so the old ones are inserted anew, which cannot trigger another
        // growth.
        std::vector<std::uint64_t> old(std::max<size_t>(1024, 2 * FSlots.size()), 0);
        std::swap(old, FSlots);
        FCount = 0;
        for (const std::uint64_t hash : old)
            if (hash != 0)
                Insert(hash);
    }

    std::vector<std::uint64_t> FSlots;
    size_t FCount = 0;
};
} // namespace

// Goes outward from the goal one depth at a time. An entry holds a hash, a distance and the move
// that leads one step back, not the position itself, which keeps a large table small.
TNearTable::TNearTable(const TGrid &grid, const TCells &goal, std::size_t maxEntries) : FGrid(grid), FGoal(goal)
{
    const size_t places = size_t(grid.Places);
    // Positions of the last depth, Places bytes each.
    std::vector<std::uint8_t> frontier(goal.begin(), goal.begin() + grid.Places), next;
    THashSet known;
    known.Insert(HashOf(grid, goal));
    FEntries.push_back(Entry(HashOf(grid, goal), 0, 0));
    size_t previousCount = 1, lastCount = 1;
    // An empty depth ends the loop as well: the positions that can be reached are then all listed.
    for (int depth = 1; lastCount > 0; ++depth) {
        // Each depth grows by about the factor the last one did; one that
        // would not fit is not built at all, and the positions of the last
        // one built are not kept for a depth that will not come.
        const double growth = depth == 1 ? double(grid.Moves) : double(lastCount) / double(previousCount);
        const double expected = double(lastCount) * growth;
        if (double(FEntries.size()) + expected > double(maxEntries))
            break;
        // Looks one depth further: if the one after this would not fit, this is the last, and its
        // positions need not be stored.
        const bool last = double(FEntries.size()) + expected * (1 + growth) > double(maxEntries);
        FEntries.reserve(std::min(maxEntries, FEntries.size() + size_t(expected * 1.25) + 1));
        const size_t before = FEntries.size();
        bool full = false;
        next.clear();
        for (size_t i = 0; i < lastCount && !full; ++i) {
            TCells cells{}, moved{};
            std::copy_n(frontier.begin() + std::ptrdiff_t(i * places), places, cells.begin());
            for (int m = 0; m < grid.Moves && !full; ++m) {
                grid.Apply(cells, moved, m);
                const std::uint64_t hash = HashOf(grid, moved);
                if (!known.Insert(hash))
                    continue;
                // The entry that goes over the limit is still added, then removed with the rest of
                // its depth below.
                full = FEntries.size() >= maxEntries;
                // The inverse leads from the new position back to the one it came from, which is
                // one move closer to the goal.
                FEntries.push_back(Entry(hash, depth, grid.Inverse[size_t(m)]));
                if (!last)
                    next.insert(next.end(), moved.begin(), moved.begin() + grid.Places);
            }
        }
        if (full) {
            // FDepth keeps its old value. The search takes a position missing from the table as
            // proof of distance, and a partly listed depth would make that false.
            FEntries.resize(before); // a depth is listed whole or not at all
            break;
        }
        std::swap(frontier, next);
        previousCount = lastCount;
        lastCount = FEntries.size() - before;
        FDepth = depth;
        if (last)
            break;
    }
    // Gives the set's memory back before the entries are shrunk, which may need a second copy of
    // them for a moment.
    known = THashSet();
    FEntries.shrink_to_fit();
    std::sort(FEntries.begin(), FEntries.end());
}

// The lower 12 bits of the sought value are zero, so the first entry not below it is the one with
// this hash, if there is one. Null when there is none; the pointer is into FEntries.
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

// Plays the stored moves and looks each new position up again. It ends only on the goal itself, so
// a shared hash can make it fail but not return wrong moves. The goal gives an empty list.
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

// Looks for a solution shorter than the given length. The first moves are split by parity of their
// order, and neither half stops early when the other succeeds.
TSearchResult SearchShortest(const TGrid &grid, const THeuristic &heuristic, const TNearTable &near,
                             const TCells &start, long budget, int below)
{
    // Two halves of the first moves, one per core, each within the budget:
    // the answer depends on neither's timing, so it is always the same.
    std::array<std::pair<std::optional<TMoves>, int>, 2> halves;
    QLParallel::Both([&] { halves[0] = TDeepening(grid, heuristic, near, budget, 0, 2).Run(start, below); },
                     [&] { halves[1] = TDeepening(grid, heuristic, near, budget, 1, 2).Run(start, below); });
    TSearchResult result;
    for (auto &[moves, proved] : halves)
        if (moves && (!result.Moves || moves->size() < result.Moves->size()))
            result.Moves = std::move(moves);
    const int length = result.Moves ? int(result.Moves->size()) : below;
    // Each half reports the length below which it has ruled everything out. If one finds 9 moves
    // and the other ran out of budget at bound 9, 9 is proved; had it run out at 8, it would not
    // be. With nothing found, complete means there is no solution below the given length.
    result.Complete = halves[0].second >= length && halves[1].second >= length;
    return result;
}

// Goes forward depth by depth with a limited number of positions and stops at the first depth that
// touches the near table. It is not exhaustive: finding nothing does not mean there is no
// solution, and a result is not proved shortest.
std::optional<TMoves> SearchBeam(const TGrid &grid, const THeuristic &heuristic, const TNearTable &near,
                                 const TCells &start, int width, int maxDepth)
{
    // Parent is an index into the layer before, which stays valid because finished layers are not
    // changed; -1 marks the start.
    struct TNode {
        TCells Cells;
        std::uint64_t Hash;
        int Parent;
        std::uint8_t Move;
        int Score;
    };
    std::vector<std::vector<TNode>> layers{{TNode{start, HashOf(grid, start), -1, 0, 0}}};
    // Only the positions the beam kept are remembered, a few thousand; every
    // position it ever met would take tens of megabytes.
    std::unordered_set<std::uint64_t> kept{layers[0][0].Hash};
    // Walks the parents back to the start and fills the moves from the end. The index belongs to
    // the layer of that depth.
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
        // Refers into layers, so it may be used only until the next layer is pushed at the end of
        // the round.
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
                TNode child{{}, 0, int(i), std::uint8_t(m), 0};
                grid.Apply(node.Cells, child.Cells, m);
                child.Hash = HashOf(grid, child.Cells);
                // Prevents going back to a position the beam has already spread from.
                if (kept.count(child.Hash) != 0)
                    continue;
                if (const auto distance = near.Distance(child.Cells)) {
                    // The stored distance is compared first, so the walk is made only for a
                    // shorter answer.
                    if (!best || depth + *distance < int(best->size()))
                        if (auto finish = near.Finish(child.Cells)) {
                            TMoves moves = path(size_t(depth - 1), int(i));
                            moves.push_back(std::uint8_t(m));
                            moves.insert(moves.end(), finish->begin(), finish->end());
                            best = std::move(moves);
                        }
                    // A position in the table is not spread further, whether or not its walk
                    // succeeded.
                    continue;
                }
                next.push_back(child);
            }
        }
        // The whole depth is looked through first, so the shortest of its finishes is returned and
        // not the first one met.
        if (best)
            return best;
        // Each position once, as first reached.
        std::stable_sort(next.begin(), next.end(), [](const TNode &a, const TNode &b) { return a.Hash < b.Hash; });
        next.erase(
            std::unique(next.begin(), next.end(), [](const TNode &a, const TNode &b) { return a.Hash == b.Hash; }),
            next.end());
        if (next.empty())
            return std::nullopt;
        // Scored after the duplicates are gone, as the score reads every pattern and is the costly
        // part.
        for (TNode &child : next)
            child.Score = heuristic.Score(child.Cells);
        if (int(next.size()) > width) {
            // Only splits off the best ones, without sorting them, which is enough because their
            // order within a layer carries no meaning.
            std::nth_element(next.begin(), next.begin() + width, next.end(),
                             [](const TNode &a, const TNode &b) { return a.Score < b.Score; });
            next.resize(size_t(width));
        }
        // Positions cut from the beam are not remembered, so they may come back at a later depth.
        for (const TNode &child : next)
            kept.insert(child.Hash);
        next.shrink_to_fit(); // a layer keeps its width, not the children it came from
        layers.push_back(std::move(next));
    }
    return std::nullopt;
}
} // namespace QLSolve
