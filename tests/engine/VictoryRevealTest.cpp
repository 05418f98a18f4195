#include "engine/QLVictoryReveal.h"

#include <QColor>
#include <gtest/gtest.h>

namespace
{

// Regions cover the same pixels, however they are cut into rectangles.
bool SameArea(const QRegion &a, const QRegion &b)
{
    return (a ^ b).isEmpty();
}

// A 128 x 64 board of two 64 x 64 cells: only the left cell differs between
// the disguised and the plain picture.
class VictoryRevealTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Disguised = QImage(128, 64, QImage::Format_BGR888);
        Disguised.fill(QColor(200, 100, 0));
        for (int x = 0; x < 128; ++x) // a marked column of pixels shows where the row went
            Disguised.setPixelColor(x, 10, QColor(x * 2, 0, 0));
        Plain = Disguised.copy();
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                Plain.setPixelColor(x, y, QColor(0, 100, 200));
        Board.Assign(Disguised);
    }
    QColor At(int x, int y) const { return Board.Image().pixelColor(x, y); }

    QImage Disguised, Plain;
    TBitmap Board;
};

TEST_F(VictoryRevealTest, OnlyTheCellsThatDifferFadeAndTheLastFrameIsThePlainPicture)
{
    TVictoryReveal reveal(Disguised, Plain, std::nullopt);
    EXPECT_TRUE(SameArea(reveal.Differing(), QRegion(0, 0, 64, 64)));
    // Without a line to settle the first part changes nothing.
    EXPECT_TRUE(reveal.DrawFrame(TVictoryReveal::SettleMilliseconds / 2, Board).isEmpty());

    const QRegion middle =
        reveal.DrawFrame(TVictoryReveal::SettleMilliseconds + TVictoryReveal::FadeMilliseconds / 2, Board);
    EXPECT_TRUE(SameArea(middle, QRegion(0, 0, 64, 64)));
    const QColor blend = At(5, 40);
    EXPECT_NEAR(blend.red(), 100, 2);
    EXPECT_NEAR(blend.blue(), 100, 2);
    EXPECT_EQ(At(100, 40), QColor(200, 100, 0)); // the same in both: untouched

    EXPECT_FALSE(reveal.DrawFrame(TVictoryReveal::TotalMilliseconds, Board).isEmpty());
    EXPECT_TRUE(reveal.Finished(TVictoryReveal::TotalMilliseconds));
    EXPECT_EQ(Board.Image().convertToFormat(QImage::Format_BGR888), Plain);
    // The same frame again needs no repaint.
    EXPECT_TRUE(reveal.DrawFrame(TVictoryReveal::TotalMilliseconds + 20, Board).isEmpty());
}

TEST_F(VictoryRevealTest, TheLastRowSwingsRoundWithinItsOwnRectangleAndStandsAtHomeBeforeTheFade)
{
    const QRect row(0, 0, 128, 32);
    TVictoryReveal reveal(Disguised, Plain, TSettlingLine{TLineKind::Row, row, 8});
    const int quarter = TVictoryReveal::SettleMilliseconds / 4;
    const int offset = reveal.SettleOffset(quarter);
    ASSERT_GT(offset, 0);
    EXPECT_TRUE(SameArea(reveal.DrawFrame(quarter, Board), QRegion(row)));
    // The pixel of column 0 is now offset places right, and the right end came round to the left.
    EXPECT_EQ(At(offset, 10), Disguised.pixelColor(0, 10));
    EXPECT_EQ(At(0, 10), Disguised.pixelColor(128 - offset, 10));
    EXPECT_EQ(At(5, 40), Disguised.pixelColor(5, 40)); // below the row nothing moved

    // The first frame of the fade puts the row home and fades the left cell.
    const QRegion fade = reveal.DrawFrame(TVictoryReveal::SettleMilliseconds + 30, Board);
    EXPECT_TRUE(SameArea(fade, QRegion(row) + QRegion(0, 0, 64, 64)));
    EXPECT_EQ(At(100, 10), Disguised.pixelColor(100, 10));
}

TEST_F(VictoryRevealTest, AColumnTurnsDownAndAnyOtherSizeOfBoardIsLeftAlone)
{
    const QRect column(64, 0, 64, 64);
    TVictoryReveal reveal(Disguised, Plain, TSettlingLine{TLineKind::Column, column, 6});
    const int quarter = TVictoryReveal::SettleMilliseconds / 4;
    const int offset = reveal.SettleOffset(quarter);
    ASSERT_GT(offset, 0);
    reveal.DrawFrame(quarter, Board);
    EXPECT_EQ(At(70, 10 + offset), Disguised.pixelColor(70, 10));

    TBitmap other;
    other.SetSize(10, 10);
    EXPECT_TRUE(reveal.DrawFrame(TVictoryReveal::TotalMilliseconds, other).isEmpty());
    TVictoryReveal mismatched(Disguised, Plain.copy(0, 0, 64, 64), std::nullopt);
    EXPECT_TRUE(mismatched.Differing().isEmpty());
    EXPECT_TRUE(mismatched.DrawFrame(TVictoryReveal::TotalMilliseconds, Board).isEmpty());
}

} // namespace
