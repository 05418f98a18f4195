/*
 * Tests the board model: its three layers of cells, the rotation of a line, the solved test and
 * the binary block a board is stored in. Build fills Home, Initial and Current alike, Shift moves
 * cells in Current, and SaveInitial copies a position into Initial. Places count from 1 and are
 * given column first, while Build takes the rows first. The stream tests write a block, read it
 * back or spoil it, and expect a refused block to leave the target's counts as they were.
 */
#include "common/ByteStream.h"
#include "common/QLError.h"
#include "engine/QLBody.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace {
// Reads the Current layer from top to bottom. RowCount includes the extra empty row, whose cells
// appear as 0.
std::vector<int> ColumnIds(const TBody &body, int column)
{
    std::vector<int> ids;
    for (int r = 1; r <= body.RowCount(); ++r)
        ids.push_back(TBody::At(body.Current, column, r).Id);
    return ids;
}

std::vector<int> RowIds(const TBody &body, int row)
{
    std::vector<int> ids;
    for (int c = 1; c <= body.ColumnCount(); ++c)
        ids.push_back(TBody::At(body.Current, c, row).Id);
    return ids;
}

// Compares whole cells, with their home place, flag and reserved bytes, so it is stricter than
// comparing ids.
bool SameBytes(const TLayer &a, const TLayer &b) { return std::memcmp(a.data(), b.data(), sizeof(TLayer)) == 0; }
} // namespace

TEST(Body, BuildLaysOutASolvedBoardInAllThreeLayers)
{
    TBody body;
    // Two rows plus the empty one make RowCount 3, while Rows itself stays 2. Ids run along the
    // rows: the cell in column c of row r gets (r - 1) * 3 + c, so row 2 holds 4, 5 and 6.
    body.Build(2, 3, true, false);
    EXPECT_EQ(body.RowCount(), 3);
    EXPECT_EQ(body.ColumnCount(), 3);
    EXPECT_EQ(RowIds(body, 1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(RowIds(body, 2), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(RowIds(body, 3), (std::vector<int>{0, 0, 0}));
    const TCell &cell = TBody::At(body.Home, 3, 2);
    EXPECT_EQ(cell.HomeCol, 3);
    EXPECT_EQ(cell.HomeRow, 2);
    EXPECT_TRUE(body.IsSolved());
    EXPECT_TRUE(SameBytes(body.Home, body.Current));
    EXPECT_TRUE(SameBytes(body.Home, body.Initial));
}

TEST(Body, RebuildingSmallerKeepsCellsOutsideTheNewBoardInEveryLayer)
{
    TBody body;
    body.Build(5, 5, false, false);
    // Makes the layers differ at (5, 5). Column 5 held 5, 10, 15, 20, 25; moved down by two, its
    // last place holds 15 in Current while Home still has 25. After the smaller Build, 15 is
    // expected in all three layers, so the outside cells are taken from Current.
    body.Shift(BoardPoint(5, 1), BoardPoint(5, 3));
    const TCell outside = TBody::At(body.Current, 5, 5);
    body.Build(2, 2, false, false);
    for (const TLayer *layer : {&body.Home, &body.Initial, &body.Current}) {
        EXPECT_EQ(TBody::At(*layer, 5, 5).Id, outside.Id);
        EXPECT_EQ(TBody::At(*layer, 5, 5).HomeRow, outside.HomeRow);
    }
    // The displaced cell at (5, 5) lies outside the 2 x 2 board and must not count against it.
    EXPECT_TRUE(body.IsSolved());
}

TEST(Body, ShiftRotatesAColumnSoTheCellAtFromStandsAtTo)
{
    TBody body;
    body.Build(3, 2, true, false); // RowCount 4, column 2 holds 2, 4, 6, 0
    // The distance is 3 - 1 = 2 places down, and cells pushed past the end come in at the top: 2
    // and 4 land in rows 3 and 4, 6 and 0 in rows 1 and 2.
    body.Shift(BoardPoint(2, 1), BoardPoint(2, 3));
    EXPECT_EQ(ColumnIds(body, 2), (std::vector<int>{6, 0, 2, 4}));
    EXPECT_EQ(ColumnIds(body, 1), (std::vector<int>{1, 3, 5, 0}));
    EXPECT_FALSE(body.IsSolved());
}

TEST(Body, ShiftRotatesARowBothWays)
{
    TBody body;
    body.Build(2, 4, false, true); // row 1 holds 1 2 3 4 0
    // The empty cell is part of the line, so the row turns as five places: 1 goes to place 3, 3 to
    // place 5, and 4 wraps round to place 1.
    body.Shift(BoardPoint(1, 1), BoardPoint(3, 1));
    EXPECT_EQ(RowIds(body, 1), (std::vector<int>{4, 0, 1, 2, 3}));
    body.Shift(BoardPoint(3, 1), BoardPoint(1, 1));
    EXPECT_EQ(RowIds(body, 1), (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_TRUE(body.IsSolved());
}

TEST(Body, ShiftThatIsNoLineChangesNothing)
{
    struct Case {
        TBoardPoint from, to;
    };
    // The first case has no distance; the other two change column and row at once, so no single
    // line joins their places.
    for (const Case &c : {Case{{2, 2}, {2, 2}}, Case{{1, 1}, {2, 2}}, Case{{3, 1}, {1, 2}}}) {
        TBody body;
        body.Build(3, 3, false, false);
        body.Shift(c.from, c.to);
        EXPECT_TRUE(SameBytes(body.Current, body.Home)) << c.from.X << "," << c.from.Y;
    }
}

TEST(Body, ShiftToAPlaceOffTheLineEndsInsteadOfLooping)
{
    TBody body;
    body.Build(3, 3, false, false);
    // The line has three places, so none of them is place 9. The call has to return, and the
    // column must still have its length.
    body.Shift(BoardPoint(1, 1), BoardPoint(1, 9));
    EXPECT_EQ(ColumnIds(body, 1).size(), 3u);
    // Here the line itself is off the board. Column 9 does not exist in a layer, so reaching for
    // its cells throws.
    EXPECT_THROW(body.Shift(BoardPoint(9, 1), BoardPoint(9, 2)), std::out_of_range);
}

TEST(Body, EmptyCellsMoveWithTheirLineAndCountAsHomeInAnyEmptyPlace)
{
    TBody body;
    body.Build(2, 2, true, true); // empty places: column 3 and row 3
    // Column 1 holds 1, 3, 0 and becomes 0, 1, 3, so the empty cell now stands at the top. The
    // second shift below undoes this before the solved test.
    body.Shift(BoardPoint(1, 1), BoardPoint(1, 2));
    EXPECT_TRUE(body.IsEmptyPlace(1, 1));
    EXPECT_FALSE(body.IsEmptyPlace(1, 2));
    body.Shift(BoardPoint(1, 2), BoardPoint(1, 1));
    // Exchange two empty cells: still solved.
    std::swap(TBody::At(body.Current, 3, 1).HomeCol, TBody::At(body.Current, 3, 3).HomeCol);
    // One of these cells belongs to the empty column, the other to the empty row. After the
    // exchange neither stands in its recorded home, yet the board must count as solved.
    std::swap(TBody::At(body.Current, 3, 1), TBody::At(body.Current, 1, 3));
    EXPECT_TRUE(body.IsSolved());
    EXPECT_TRUE(body.IsHomeOf(3, 3, BoardPoint(1, 3)));
}

TEST(Body, RectanglesFollowTheCellThatStandsInAPlace)
{
    TBody body;
    body.Build(3, 4, false, false);
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(body.HomeRect(c, r, 50, 40), body.SourceRect(c, r, 50, 40));
    // Pixels count from 0 while places count from 1: x is (2 - 1) * 50 = 50 and y is (3 - 1) * 40
    // = 80.
    EXPECT_EQ(body.HomeRect(2, 3, 50, 40), QRect(50, 80, 50, 40));
    body.Shift(BoardPoint(1, 2), BoardPoint(3, 2));
    // The cell from (1, 2) now stands at (3, 2), so the picture part drawn there is still the one
    // from its home.
    EXPECT_EQ(body.SourceRect(3, 2, 50, 40), body.HomeRect(1, 2, 50, 40));
    EXPECT_TRUE(body.IsHomePlace(1, 1));
    EXPECT_FALSE(body.IsHomePlace(3, 2));
}

TEST(Body, BoardBlockRoundTripsByteForByteWithFlagAndReservedBytes)
{
    TBody body;
    body.Build(4, 5, true, true);
    body.Shift(BoardPoint(2, 1), BoardPoint(2, 4));
    // Saving between the two shifts leaves Home, Initial and Current all different, so layers
    // stored in the wrong order would be noticed.
    body.SaveInitial();
    body.Shift(BoardPoint(1, 3), BoardPoint(4, 3));
    // The board has 5 rows with the empty one, so (6, 6) lies outside it; cells beyond the board
    // must survive storage as well.
    TBody::At(body.Home, 6, 6).Flag = 1;
    TBody::At(body.Current, 6, 6).Reserved[2] = 0xAB;
    QByteArray block;
    body.WriteToStream(block);
    ASSERT_EQ(block.size(), BoardBlockBytes);
    EXPECT_EQ(GetInt32(block.constData()), 4);
    // Four 32-bit numbers lead the block: rows at 0, columns at 4, and the marks for the empty row
    // and column at 8 and 12. The layers start at 16.
    EXPECT_EQ(GetInt32(block.constData() + 12), 1);
    // Current layer starts after the counts and Home; cell (6, 6) is the last one.
    EXPECT_EQ(static_cast<unsigned char>(block[16 + LayerBytes + LayerBytes - 1]), 0xAB);

    TBody read;
    TByteReader reader(block);
    read.ReadFromStream(reader);
    QByteArray again;
    read.WriteToStream(again);
    // Comparing a second block with the first covers every stored byte, including those without a
    // meaning on this board.
    EXPECT_EQ(again, block);
    EXPECT_EQ(reader.Pos(), BoardBlockBytes);
}

TEST(Body, BoardBlockWithCountsOutOfRangeIsRefusedAndLeavesTheBoard)
{
    struct Case {
        int rows, columns, emptyRow, emptyColumn;
    };
    // Each case spoils exactly one of the four numbers, so no refusal can be owed to another. The
    // last two numbers are flags, and only 0 and 1 are valid.
    for (const Case &c : {Case{1, 3, 0, 0}, Case{6, 3, 0, 0}, Case{3, 0, 0, 0}, Case{3, 9, 0, 0}, Case{3, 3, 2, 0},
                          Case{3, 3, 0, -1}, Case{-5, 3, 0, 0}}) {
        TBody good;
        good.Build(3, 3, false, false);
        QByteArray block;
        good.WriteToStream(block);
        // The numbers are patched into a valid block of full length, which leaves the counts as
        // the only ground for refusing it.
        PutInt32(block.data(), c.rows);
        PutInt32(block.data() + 4, c.columns);
        PutInt32(block.data() + 8, c.emptyRow);
        PutInt32(block.data() + 12, c.emptyColumn);
        TBody target;
        // The target's size differs from the block's, so a reader that stored numbers before
        // checking them all would be caught: with 3 rows and 9 columns, Rows would already have
        // become 3.
        target.Build(2, 2, false, false);
        TByteReader reader(block);
        EXPECT_THROW(target.ReadFromStream(reader), TQuiloraError) << c.rows << " " << c.columns;
        EXPECT_EQ(target.Rows, 2);
        EXPECT_EQ(target.Columns, 2);
    }
}

TEST(Body, TruncatedBoardBlockIsRefused)
{
    TBody body;
    body.Build(3, 3, false, false);
    QByteArray block;
    body.WriteToStream(block);
    // The counts at the front stay valid; only the last byte of the last layer is gone.
    block.chop(1);
    TByteReader reader(block);
    TBody target;
    EXPECT_THROW(target.ReadFromStream(reader), TQuiloraError);
}
