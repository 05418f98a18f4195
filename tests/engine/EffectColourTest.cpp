#include "BoardTestHost.h"
#include "support/PixelCount.h"

#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The colours the effects take from the window: the Hidden numbers its text
// colour, the Transparent paint its background as the last rescale found it.

namespace
{
class EffectColour : public testing::Test
{
protected:
    void SetUp() override
    {
        QLRandom::FixSeed(7u);
        Host.Rows = 2;
        Host.Columns = 2;
        Puzzle.SourcePicture->Assign(TestPicture(200, 160));
    }
    void TearDown() override { QLRandom::FixSeed(std::nullopt); }

    TBoardTestHost Host;
    TPuzzle Puzzle{Host};
};

struct TInkCase {
    const char *Name;
    QColor Ink;
};

void PrintTo(const TInkCase &c, std::ostream *os)
{
    *os << c.Name;
}

class HiddenInk : public EffectColour, public testing::WithParamInterface<TInkCase>
{
};
} // namespace

TEST_P(HiddenInk, NumbersAreWrittenInTheWindowTextColour)
{
    const QColor ink = GetParam().Ink;
    Host.Text = ink;
    Host.Effect = ekHidden;
    Puzzle.NewBoard();
    Puzzle.SetEffect(ekHidden);
    // Every cell carries its number in the ink.
    const QSize cell(Puzzle.CellWidth, Puzzle.CellHeight);
    for (int c = 1; c <= 2; ++c) {
        for (int r = 1; r <= 2; ++r) {
            TBitmap one;
            const QRect place(QPoint((c - 1) * cell.width(), (r - 1) * cell.height()), cell);
            one.Assign(Puzzle.EffectPicture->Image().copy(place));
            EXPECT_GT(PixelsOf(one, ink), 20) << c << "," << r;
        }
    }
    // Light ink on the light paper is set off by a black outline; black ink needs none.
    if (ink != QColor(0, 0, 0)) {
        EXPECT_GT(PixelsOf(*Puzzle.EffectPicture, QColor(0, 0, 0)), 0);
        EXPECT_EQ(PixelsOf(*Puzzle.EffectPicture, QColor(255, 255, 255)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, HiddenInk,
                         testing::Values(TInkCase{"LightPaletteBlack", QColor(0, 0, 0)},
                                         TInkCase{"DarkPaletteNearWhite", QColor(238, 236, 230)},
                                         TInkCase{"DarkPaletteAmber", QColor(250, 200, 20)}),
                         [](const testing::TestParamInfo<TInkCase> &info) { return std::string(info.param.Name); });

TEST_F(EffectColour, TransparentKeepsThePaintTakenAtTheLastRescale)
{
    const QColor atRescale(10, 200, 30), later(200, 20, 180);
    Host.Background = atRescale;
    Puzzle.NewBoard();
    Host.Background = later; // the palette changed, the board was not rescaled
    Puzzle.SetEffect(ekTransparent);
    EXPECT_GT(PixelsOf(*Puzzle.EffectPicture, atRescale), 200 * 160 / 4);
    EXPECT_EQ(PixelsOf(*Puzzle.EffectPicture, later), 0);
    Puzzle.Rescale();
    EXPECT_GT(PixelsOf(*Puzzle.EffectPicture, later), 200 * 160 / 4);
    EXPECT_EQ(PixelsOf(*Puzzle.EffectPicture, atRescale), 0);
}
