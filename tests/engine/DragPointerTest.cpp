#include "engine/QLDragPointer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

// A held cell as the board takes the pointer: the catch offset comes off
// every position, then the confinement holds it.

namespace
{
::testing::AssertionResult Same(TBoardPoint actual, TBoardPoint expected)
{
    if (SamePoint(actual, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.X << ", " << actual.Y << ") instead of (" << expected.X
                                         << ", " << expected.Y << ")";
}

TBoardPoint Plus(TBoardPoint a, TBoardPoint b)
{
    return BoardPoint(a.X + b.X, a.Y + b.Y);
}

// The place (2, 2) of a board of cells 150 x 133: its centre, and the spots
// a tenth of a cell in from each corner.
constexpr TBoardPoint Centre{225, 199};
constexpr TBoardPoint CatchSpots[] = {{225, 199}, {165, 146}, {285, 146}, {165, 252}, {285, 252}};
} // namespace

TEST(DragPointer, IdleItHandsOnThePointerAsItIs)
{
    const TDragPointer pointer;
    EXPECT_TRUE(Same(pointer.Offset(), BoardPoint(0, 0)));
    EXPECT_FALSE(pointer.Confined());
    for (const TBoardPoint p : {BoardPoint(0, 0), BoardPoint(-40, 7), BoardPoint(5000, 3000)}) {
        EXPECT_TRUE(Same(pointer.BoardPosition(p), p));
        EXPECT_TRUE(Same(pointer.PointerPosition(p), p));
    }
}

TEST(DragPointer, ACellCaughtAnywhereIsHeldByItsCentreAndFollowsThePointerOneToOne)
{
    const TBoardPoint moves[] = {{0, 0}, {19, 5}, {20, 5}, {-31, 140}, {150, 0}, {-300, -2}};
    for (const TBoardPoint spot : CatchSpots) {
        SCOPED_TRACE(testing::Message() << "caught at " << spot.X << "," << spot.Y);
        TDragPointer pointer;
        pointer.Catch(spot, Centre);
        EXPECT_TRUE(Same(pointer.Offset(), BoardPoint(spot.X - Centre.X, spot.Y - Centre.Y)));
        for (const TBoardPoint move : moves) {
            EXPECT_TRUE(Same(pointer.BoardPosition(Plus(spot, move)), Plus(Centre, move)));
            EXPECT_TRUE(Same(pointer.PointerPosition(Plus(Centre, move)), Plus(spot, move)));
        }
    }
}

TEST(DragPointer, TheConfinementHoldsTheCorrectedPosition)
{
    struct {
        const char *Name;
        int Left, Top, Width, Height;
        TBoardPoint Pointer, Expected;
    } const cases[] = {
        // Caught 60 left of and 53 above the centre, on a 600 x 400 board.
        {"inside", 0, 0, 600, 400, {100, 80}, {160, 133}},
        {"beyond the right edge", 0, 0, 600, 400, {560, 80}, {599, 133}},
        {"above and left", 0, 0, 600, 400, {-80, -70}, {0, 0}},
        {"below", 0, 0, 600, 400, {300, 360}, {360, 399}},
        // Dragging row 2: the position stays on the line through its centres.
        {"row line", 0, 199, 600, 0, {400, 20}, {460, 199}},
        {"row line past its end", 0, 199, 600, 0, {900, 900}, {599, 199}},
        // Dragging column 3.
        {"column line", 375, 0, 0, 400, {0, 250}, {375, 303}},
        {"column line above the board", 375, 0, 0, 400, {700, -500}, {375, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TDragPointer pointer;
        pointer.Catch(BoardPoint(165, 146), Centre);
        pointer.Confine(c.Left, c.Top, c.Width, c.Height);
        EXPECT_TRUE(pointer.Confined());
        EXPECT_EQ(pointer.Confinement(), QRect(c.Left, c.Top, c.Width, c.Height));
        EXPECT_TRUE(Same(pointer.BoardPosition(c.Pointer), c.Expected));
        // Where a system pointer would be held for that position.
        EXPECT_TRUE(Same(pointer.PointerPosition(c.Expected), BoardPoint(c.Expected.X - 60, c.Expected.Y - 53)));
    }
}

TEST(DragPointer, ACatchAfterAStepStartsAfreshFromWhereThePointerIs)
{
    TDragPointer pointer;
    pointer.Catch(BoardPoint(165, 146), Centre);
    pointer.Confine(0, 199, 600, 0);
    // The row settled on the next centre (375, 199) with the pointer 9 short
    // of it and 40 below the line.
    const TBoardPoint there = BoardPoint(306, 186);
    ASSERT_TRUE(Same(pointer.BoardPosition(there), BoardPoint(366, 199)));
    pointer.Catch(there, BoardPoint(375, 199));
    pointer.Confine(0, 0, 600, 400);
    EXPECT_TRUE(Same(pointer.Offset(), BoardPoint(-69, -13)));
    EXPECT_TRUE(Same(pointer.BoardPosition(there), BoardPoint(375, 199)));
    // The next drag measures from there, in either direction.
    EXPECT_TRUE(Same(pointer.BoardPosition(BoardPoint(306, 206)), BoardPoint(375, 219)));
    EXPECT_TRUE(Same(pointer.BoardPosition(BoardPoint(326, 186)), BoardPoint(395, 199)));
}

TEST(DragPointer, LettingGoForgetsTheOffsetAndTheConfinementWhileEndingTheConfinementKeepsTheOffset)
{
    TDragPointer pointer;
    pointer.Catch(BoardPoint(285, 252), Centre);
    pointer.Confine(0, 0, 600, 400);
    pointer.EndConfinement();
    EXPECT_FALSE(pointer.Confined());
    EXPECT_TRUE(Same(pointer.BoardPosition(BoardPoint(1000, 700)), BoardPoint(940, 647)));
    pointer.Confine(0, 0, 600, 400);
    pointer.Release();
    EXPECT_FALSE(pointer.Confined());
    EXPECT_TRUE(Same(pointer.Offset(), BoardPoint(0, 0)));
    EXPECT_TRUE(Same(pointer.BoardPosition(BoardPoint(1000, 700)), BoardPoint(1000, 700)));
}

TEST(DragPointer, PositionsAtTheEndsOfTheRangeSaturateInsteadOfWrapping)
{
    constexpr std::int32_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t high = std::numeric_limits<std::int32_t>::max();
    TDragPointer pointer;
    pointer.Catch(BoardPoint(low, high), BoardPoint(high, low));
    EXPECT_TRUE(Same(pointer.Offset(), BoardPoint(low, high)));
    EXPECT_TRUE(Same(pointer.BoardPosition(BoardPoint(high, low)), BoardPoint(high, low)));
    EXPECT_TRUE(Same(pointer.PointerPosition(BoardPoint(low, high)), BoardPoint(low, high)));
    pointer.Confine(0, 0, 600, 400);
    EXPECT_TRUE(Same(pointer.BoardPosition(BoardPoint(high, low)), BoardPoint(599, 0)));
    EXPECT_TRUE(Same(pointer.BoardPosition(BoardPoint(low, high)), BoardPoint(0, 0)));
}
