#pragma once

#include "engine/QLLineShift.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// The search behind the solver, on a board reduced to labels: place = row *
// columns + column from 0, and a cell's label is the first home place of its
// kind, so picture cells carry their home place and empty cells share one.
namespace QLSolve
{
constexpr int MaxSide = 6;
constexpr int MaxPlaces = MaxSide * MaxSide;
constexpr int MaxMoves = 2 * MaxSide * (MaxSide - 1);
using TCells = std::array<std::uint8_t, MaxPlaces>;
using TMoves = std::vector<std::uint8_t>;

// Every line shift of one board size as a permutation of places. Moves are
// numbered row by row and then column by column, each line by distance 1..n-1
// to the right or down; lines are numbered rows first, then columns.
class TGrid
{
public:
    TGrid(int rows, int columns);

    const int Rows, Columns, Places;
    int Moves = 0;
    std::array<TCells, MaxMoves> To{}; // where the cell at a place goes
    std::array<std::uint8_t, MaxMoves> Inverse{}, Line{}, By{};

    bool IsRow(int move) const { return Line[size_t(move)] < Rows; }
    int Length(int move) const { return IsRow(move) ? Columns : Rows; }
    int MoveOf(int line, int by) const;
    // The game's move for a move number, the shorter way round.
    const TLineShift &Shift(int move) const { return FShifts[size_t(move)]; }
    // The one move of a line that does what two of it in a row do; a line
    // back where it was gives -1.
    int Joined(int first, int second) const;
    void Apply(const TCells &from, TCells &to, int move) const;
    // A line whose cells all carry one label: shifting it changes nothing.
    bool Uniform(const TCells &cells, int line) const;
    bool Same(const TCells &a, const TCells &b) const;
    // Moves allowed after `previous` (-1: none): another line, and parallel
    // lines, which commute, only in increasing order.
    bool Follows(int previous, int move) const;

private:
    std::array<TLineShift, MaxMoves> FShifts{};
};

// The exact number of moves that bring a few picture cells home, whatever the
// others do, for every placement of them. The board is a torus, so one table
// serves every translate of its shape.
class TPatternTable
{
public:
    TPatternTable(const TGrid &grid, std::vector<int> shape);
    const std::vector<int> &Shape() const { return FShape; } // home places at the first translate
    int Distance(std::uint32_t index) const { return FDistance[index]; }
    std::size_t Bytes() const { return FDistance.size(); }

private:
    std::vector<int> FShape;
    std::vector<std::uint8_t> FDistance;
};

// With every column move free, the cells of a column can be turned into any
// row before each row move, so the row moves a position still needs depend
// only on how many cells of each home column every column holds: a row move
// takes one cell out of every column and puts it the same distance on. The
// table holds that exact count of moves for every such content, tracking a
// few groups of cells (all of them where the table stays small) and taking
// the others as filler. Read across rows instead, it counts column moves;
// no move counts in both, so the two add up to a bound on the whole.
class TContentTable
{
public:
    // `bins` lines of `capacity` places; group t of `size` cells belongs in
    // bin homes[t]. Null when the table would hold more than `maxStates`.
    static std::unique_ptr<const TContentTable> Build(int bins, int capacity, std::vector<int> homes, int size,
                                                      std::uint64_t maxStates);
    // counts[bin][group]: cells of each home line in each line; the table's
    // bins and groups lie `translate` lines on.
    int Distance(const std::array<std::array<std::uint8_t, MaxSide>, MaxSide> &counts, int translate) const;
    const std::vector<int> &Homes() const { return FHomes; }

private:
    TContentTable(int bins, int capacity, std::vector<int> homes);
    std::uint64_t Unit(int bin, int group) const { return std::uint64_t(1) << (FBits * (bin * FGroups + group)); }
    void Insert(std::uint64_t key, int distance);
    int Find(std::uint64_t key) const;

    int FBins, FGroups, FBits;
    std::vector<int> FHomes;
    std::vector<std::uint64_t> FSlots; // key << 4 | distance; all ones when free
};

// Tables for one board size and picture, a few megabytes at most.
class TTables
{
public:
    TTables(const TGrid &grid, const TCells &goal);
    const std::vector<std::shared_ptr<const TPatternTable>> &Patterns() const { return FPatterns; }
    // [0]: across columns (row moves), [1]: across rows (column moves).
    const std::vector<std::shared_ptr<const TContentTable>> &Contents(int across) const
    {
        return FContents[size_t(across)];
    }
    const TCells &Goal() const { return FGoal; }

private:
    TCells FGoal;
    std::vector<std::shared_ptr<const TPatternTable>> FPatterns;
    std::array<std::vector<std::shared_ptr<const TContentTable>>, 2> FContents;
};

// Estimates of the moves left for one picture: Bound never overestimates;
// Score weighs the estimate of every pattern, a finer guide for a search
// that need not prove the shortest.
class THeuristic
{
public:
    THeuristic(const TGrid &grid, const TTables &tables, const TCells &goal);
    // Stops early once the estimate reaches `enough`.
    int Bound(const TCells &cells, int enough = MaxPlaces) const;
    int Score(const TCells &cells) const;

private:
    struct TLookup {
        const TPatternTable *Table;
        std::array<std::uint8_t, 8> Labels;
        int Translate; // row * columns + column of the shift from the shape
    };
    struct TContentLookup {
        const TContentTable *Table;
        int Translate; // bins the tracked groups lie on from the table's
    };
    std::uint32_t Index(const TLookup &lookup, const std::array<std::uint8_t, MaxPlaces> &where) const;
    void Misfits(const TCells &cells, int &wrongColumn, int &wrongRow) const;
    int ContentBound(const TCells &cells) const;

    const TGrid &FGrid;
    std::vector<TLookup> FLookups;
    std::array<std::vector<TContentLookup>, 2> FContentLookups;
    // Per label: its group across columns and across rows, -1 for filler.
    std::array<std::array<std::int8_t, MaxPlaces>, 2> FGroupOf{};
    std::vector<std::array<std::uint8_t, MaxPlaces>> FBack; // per translate: the place shifted back
    // Per label and place: 1 outside every home column of the label, 2 outside every home row.
    std::array<std::array<std::uint8_t, MaxPlaces>, MaxPlaces> FMisfit{};
};

// Every position within a few moves of the picture, with a move towards it:
// the last stretch of any search, looked up instead of searched.
class TNearTable
{
public:
    TNearTable(const TGrid &grid, const TCells &goal, std::size_t maxEntries);
    int Depth() const { return FDepth; } // every position this close is in the table
    // The moves from cells to the picture; nullopt when it is farther than Depth.
    std::optional<TMoves> Finish(const TCells &cells) const;
    std::optional<int> Distance(const TCells &cells) const;

private:
    const TGrid &FGrid;
    TCells FGoal;
    int FDepth = 0;
    // Sorted: the position's hash above, its distance and the move back below.
    std::vector<std::uint64_t> FEntries;
    const std::uint64_t *Find(const TCells &cells) const;
};

std::uint64_t HashOf(const TGrid &grid, const TCells &cells);

// A shortest solution by iterative deepening, its first moves shared out
// over two cores with `budget` positions each; nullopt when a budget runs out
// first, or none is shorter than `below`.
struct TSearchResult {
    std::optional<TMoves> Moves;
    bool Complete = false; // every shorter solution was ruled out
};
TSearchResult SearchShortest(const TGrid &grid, const THeuristic &heuristic, const TNearTable &near,
                             const TCells &start, long budget, int below);

// A short solution by a beam of the `width` best positions at each depth;
// nullopt when none was found within `maxDepth`.
std::optional<TMoves> SearchBeam(const TGrid &grid, const THeuristic &heuristic, const TNearTable &near,
                                 const TCells &start, int width, int maxDepth);
} // namespace QLSolve
