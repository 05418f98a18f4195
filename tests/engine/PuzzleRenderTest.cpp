/*
 * Compares what a puzzle draws into its host's picture, pixel by pixel, with cells put together
 * independently from the plain or the disguised picture. Build sets up the board in edit mode and
 * Play switches the flags to a tangled puzzle in play; neither Play nor a direct change to flags
 * or body draws anything, so a test calls Redraw or a drawing method before it looks. The later
 * tests start a drag and check the strip, which is captured from the shown picture and wraps
 * around the board. The seed is fixed because some effects draw random numbers.
 */
#include "BoardTestHost.h"

#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"
#include "imaging/QLEffect.h"
#include "imaging/QLStamp.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{
// A 240 x 160 picture in 2 rows by 3 columns: cells of 80 x 80.
class Render : public testing::Test
{
protected:
    void SetUp() override { QLRandom::FixSeed(99u); }
    void TearDown() override { QLRandom::FixSeed(std::nullopt); }

    // The host's settings and the source picture must be in place before NewBoard, which lays out
    // and draws the board from them. It can be called repeatedly on the same puzzle.
    void Build(bool emptyRow = false, bool emptyColumn = false, TEffectKind effect = ekNegative,
               QSize picture = QSize(240, 160))
    {
        Host.Rows = 2;
        Host.Columns = 3;
        Host.WithEmptyRow = emptyRow;
        Host.WithEmptyColumn = emptyColumn;
        Host.Effect = effect;
        Puzzle.SourcePicture->Assign(TestPicture(picture.width(), picture.height()));
        Puzzle.NewBoard();
    }
    // A tangled puzzle being played, as loaded from its file.
    void Play()
    {
        Puzzle.EditMode = false;
        Puzzle.Tangled = true;
    }
    // Holds for cells of 80 x 80, so a test with a larger picture has to take the sizes from the
    // puzzle.
    QRect PlaceRect(TBoardPoint p) const { return QRect((p.X - 1) * 80, (p.Y - 1) * 80, 80, 80); }
    QImage Shown(TBoardPoint p) const { return Region(Host.Picture, PlaceRect(p)); }
    QImage Expected(TBoardPoint p, const TBitmap &source, int frame) const
    {
        // SourceRect tells which part of the picture the cell now on p shows, so the result is
        // right after shifts too; the source decides between plain and disguised.
        return FramedCell(source, Puzzle.Body.SourceRect(p.X, p.Y, 80, 80), frame);
    }
    // The expected look of an empty place: the host's tile, with a frame when its width is above
    // 0.
    QImage Tiled(int frame) const
    {
        TBitmap cell;
        cell.SetSize(80, 80);
        TileGraphic(cell, Host.Tile);
        if (frame > 0)
            InvertFrame(cell, frame);
        return cell.Image();
    }

    TBoardTestHost Host;
    TPuzzle Puzzle{Host};
};

// Walks over the size of the first image, so both must be equally large.
int DifferingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}
} // namespace

TEST_F(Render, NewPuzzleShowsThePlainPictureUnderTheEditStamp)
{
    Build();
    const QImage plain = Puzzle.ScaledPicture->Image();
    const int stamped = DifferingPixels(Host.Picture.Image(), plain);
    // The bounds require a stamp that can be seen but covers less than half of the 38400 pixels.
    EXPECT_GT(stamped, 100);
    EXPECT_LT(stamped, 240 * 160 / 2);
    // Stamping the same text twice restores the picture, so a difference of 0 proves that the
    // stamp was the sole change.
    StampText(Host.Picture, QStringLiteral("Edit"), QStringLiteral("Mode"));
    EXPECT_EQ(DifferingPixels(Host.Picture.Image(), plain), 0);
}

TEST_F(Render, TangledInEditModeIsDisguisedAndStillStamped)
{
    Build();
    Puzzle.Tangle();
    // A solved result would make the test pointless, as it is about a board that is out of order.
    ASSERT_FALSE(Puzzle.Body.IsSolved());
    StampText(Host.Picture, QStringLiteral("Edit"), QStringLiteral("Mode"));
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 2; ++r)
            EXPECT_EQ(Shown(BoardPoint(c, r)), Expected(BoardPoint(c, r), *Puzzle.EffectPicture, 0)) << c << r;
}

TEST_F(Render, PlayDisguisesEveryCellAndTheSolvedPuzzleIsPlainWithoutStamp)
{
    Build();
    Play(); // every cell at home, still disguised
    // Play just sets flags; without this the edit-mode picture would still be showing.
    Puzzle.Redraw();
    EXPECT_EQ(Host.Picture.Image(), Puzzle.EffectPicture->Image());
    EXPECT_NE(Host.Picture.Image(), Puzzle.ScaledPicture->Image());
    Puzzle.Solved = true;
    Puzzle.Redraw();
    EXPECT_EQ(Host.Picture.Image(), Puzzle.ScaledPicture->Image());
}

TEST_F(Render, SemiEffectShowsOnlyTheSelectedPlacePlain)
{
    Build();
    Play();
    Puzzle.SemiEffect = true;
    Puzzle.Body.Shift(BoardPoint(1, 1), BoardPoint(3, 1));
    Puzzle.Redraw();
    const TBoardPoint first = BoardPoint(2, 1), second = BoardPoint(1, 2);
    // x 100 lies in the second column of 80 and y 10 in the first row, which is place (2, 1).
    Puzzle.SelectAt(100, 10);
    EXPECT_EQ(Shown(first), Expected(first, *Puzzle.ScaledPicture, 2));
    EXPECT_EQ(Shown(second), Expected(second, *Puzzle.EffectPicture, 0));
    Puzzle.SelectAt(10, 100);
    // Moving the selection has to redraw the place left behind as well, or it would stay plain.
    EXPECT_EQ(Shown(first), Expected(first, *Puzzle.EffectPicture, 0));
    EXPECT_EQ(Shown(second), Expected(second, *Puzzle.ScaledPicture, 2));
    Puzzle.Deselect();
    EXPECT_EQ(Shown(second), Expected(second, *Puzzle.EffectPicture, 0));
}

TEST_F(Render, EmptyPlacesShowTheHiddenPatternWhateverTheEffect)
{
    for (int kind = 0; kind < EffectKindCount; ++kind) {
        SCOPED_TRACE(kind);
        Build(true, true, TEffectKind(kind));
        Play();
        // Alternating the grid with the kind covers empty places with and without a frame in one
        // loop.
        Host.Grid = kind % 2 == 1;
        Puzzle.Body.Shift(BoardPoint(4, 1), BoardPoint(4, 2)); // the empty column moves with its cells
        Puzzle.Redraw();
        int empty = 0;
        for (int c = 1; c <= 4; ++c) {
            for (int r = 1; r <= 3; ++r) {
                if (!Puzzle.Body.IsEmptyPlace(c, r))
                    continue;
                ++empty;
                EXPECT_EQ(Shown(BoardPoint(c, r)), Tiled(Host.Grid ? 1 : 0)) << c << r;
            }
        }
        // 4 x 3 places less the 2 x 3 picture cells leaves 6.
        EXPECT_EQ(empty, 6);
        Host.Grid = false;
    }
}

TEST_F(Render, FramesMarkHintCaughtSelectedAndGrid)
{
    // Where several marks meet, the widest wins: hint 8, then caught 4, selected 2, grid 1 and
    // none 0. The third last case has (2, 1) selected and caught, the next one adds the hint there
    // and the frame goes from 4 to 8.
    struct {
        bool grid;
        TBoardPoint selected, hint;
        std::uint8_t dragState;
        // The frame width expected on place (2, 1), and the one on (3, 2), which is not marked in
        // any case.
        int frame, others;
    } const cases[] = {
        {false, NoPlace, NoPlace, 0, 0, 0}, {true, NoPlace, NoPlace, 0, 1, 1}, {false, {2, 1}, NoPlace, 0, 2, 0},
        {true, {2, 1}, NoPlace, 0, 2, 1},   {false, {2, 1}, NoPlace, 1, 4, 0}, {false, {2, 1}, {2, 1}, 1, 8, 0},
        {true, {1, 2}, {2, 1}, 0, 8, 1},
    };
    Build();
    Play();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "grid " << c.grid << " drag " << int(c.dragState) << " frame " << c.frame);
        Host.Grid = c.grid;
        Puzzle.Selected = c.selected;
        Puzzle.Hint = c.hint;
        Puzzle.DragState = c.dragState;
        Puzzle.Redraw();
        EXPECT_EQ(Shown(BoardPoint(2, 1)), Expected(BoardPoint(2, 1), *Puzzle.EffectPicture, c.frame));
        EXPECT_EQ(Shown(BoardPoint(3, 2)), Expected(BoardPoint(3, 2), *Puzzle.EffectPicture, c.others));
    }
}

// Small pictures are disguised cell after cell; large ones on two cores, with
// each cell's draws made in turn first. Both must give what each cell gives alone.
TEST_F(Render, TheEffectIsAppliedToEachCellOnItsOwn)
{
    for (const QSize picture : {QSize(240, 160), QSize(720, 480)}) {
        Build(false, false, ekNegative, picture);
        // Read after Build, since they follow the picture: 80 x 80 for the first size and 240 x
        // 240 for the second.
        const int w = Puzzle.CellWidth, h = Puzzle.CellHeight;
        for (int kind = 0; kind < EffectKindCount; ++kind) {
            SCOPED_TRACE(testing::Message() << picture.width() << " wide, kind " << kind);
            Puzzle.SetEffect(TEffectKind(kind));
            for (int c = 1; c <= 3; ++c) {
                for (int r = 1; r <= 2; ++r) {
                    const QRect home = Puzzle.Body.HomeRect(c, r, w, h);
                    TBitmap cell;
                    // Starts from the plain picture, so the effects of earlier rounds do not add
                    // up.
                    cell.Assign(Puzzle.ScaledPicture->Image().copy(home));
                    cell.Brush = Host.Background;
                    // The call is given one cell's pixels, the brush, the kind and the home id. A
                    // match therefore shows that the result does not depend on neighbouring cells.
                    ApplyEffect(cell, std::uint8_t(kind), Puzzle.Body.HomeId(c, r));
                    EXPECT_EQ(Region(*Puzzle.EffectPicture, home), cell.Image()) << c << r;
                }
            }
        }
    }
}

TEST_F(Render, TransparentPaintsAboutHalfThePixelsInTheBackgroundColour)
{
    // Must be set before Build, which applies the effect. Picture pixels that already had this
    // colour would be counted as painted.
    Host.Background = QColor(1, 254, 3);
    Build(false, false, ekTransparent);
    const QImage effect = Puzzle.EffectPicture->Image();
    int painted = 0;
    for (int y = 0; y < effect.height(); ++y)
        for (int x = 0; x < effect.width(); ++x)
            painted += effect.pixel(x, y) == Host.Background.rgb();
    // Of 38400 pixels, between 15360 and 23040 may be painted, which leaves room for chance.
    EXPECT_GT(painted, effect.width() * effect.height() * 4 / 10);
    EXPECT_LT(painted, effect.width() * effect.height() * 6 / 10);
}

TEST_F(Render, TheHostHearsWhichPartOfTheBoardChanged)
{
    Build(true, false);
    Play();
    Host.Changes.clear();
    Puzzle.DrawCell(BoardPoint(3, 2));
    ASSERT_EQ(Host.Changes.size(), 1u);
    EXPECT_EQ(Host.Changes[0], QRect(160, 80, 80, 80));
    // Drawing no place is allowed and reports nothing, so the count stays at 1.
    Puzzle.DrawCell(NoPlace);
    EXPECT_EQ(Host.Changes.size(), 1u);

    Host.Changes.clear();
    const int pumps = Host.Pumps;
    Puzzle.Redraw();
    ASSERT_EQ(Host.Changes.size(), 1u);
    // A redraw is reported once for the whole board, and 240 high is two picture rows plus the
    // empty one.
    EXPECT_EQ(Host.Changes[0], QRect(0, 0, 240, 240));
    EXPECT_EQ(Host.Pumps, pumps + 1);
}

namespace
{
struct TStripCase : CaseName::TCase {
    bool row;
    int move; // pointer pixels from the anchor along the line
};

// Render is a plain fixture, so the parameter interface is added beside it.
class Strip : public Render, public testing::WithParamInterface<TStripCase>
{
};
} // namespace

TEST_P(Strip, FollowsThePointerAndWrapsAround)
{
    const TStripCase c = GetParam();
    Host.Grid = true;
    Build(true, true);
    Play();
    // Mixes picture cells and an empty one within column 2, so a wrong offset shows up in the
    // pixels.
    Puzzle.Body.Shift(BoardPoint(2, 1), BoardPoint(2, 3));
    Puzzle.Redraw();
    Puzzle.SelectAt(90, 90); // place (2, 2)
    Puzzle.DragState = 1;
    // The caught frame has to be on screen before the drag starts, because the strip is captured
    // from there.
    Puzzle.DrawSelected();
    const QImage before = Host.Picture.Image();
    const TBoardPoint anchor = Puzzle.Anchor;
    // Moves by exactly the grip, the shortest distance that starts a drag.
    ASSERT_TRUE(c.row ? Puzzle.TryStartDrag(anchor.X + Puzzle.Grip, anchor.Y)
                      : Puzzle.TryStartDrag(anchor.X, anchor.Y + Puzzle.Grip));
    ASSERT_EQ(Puzzle.DragState, c.row ? 2 : 3);
    const TBitmap &strip = c.row ? *Puzzle.RowStrip : *Puzzle.ColumnStrip;
    // The full row 2 or the full column 2 of a board of 320 x 240.
    const QRect band = c.row ? QRect(0, 80, 320, 80) : QRect(80, 0, 80, 240);
    EXPECT_EQ(strip.Image(), before.copy(band)); // as shown, frames included

    Host.Changes.clear();
    if (c.row)
        Puzzle.DrawStripAt(anchor.X + c.move, anchor.Y + 7); // across the line does not matter
    else
        Puzzle.DrawStripAt(anchor.X - 7, anchor.Y + c.move);
    ASSERT_EQ(Host.Changes.size(), 1u);
    EXPECT_EQ(Host.Changes[0], band);

    const QImage after = Host.Picture.Image();
    const int length = c.row ? 320 : 240;
    int wrong = 0;
    for (int i = 0; i < length; ++i) {
        // The remainder of a negative number is negative in C++, so the length is added and the
        // remainder taken again. With a move of 1 in a row of 320, pixel 0 gives -1, then 319: the
        // right end wraps to the left.
        const int from = ((i - c.move) % length + length) % length;
        for (int j = 0; j < 80; ++j) {
            // Shown is a point on the board, while captured counts from the strip's own corner.
            const QPoint shown = c.row ? QPoint(i, 80 + j) : QPoint(80 + j, i);
            const QPoint captured = c.row ? QPoint(from, j) : QPoint(j, from);
            wrong += after.pixel(shown) != strip.Image().pixel(captured);
        }
    }
    EXPECT_EQ(wrong, 0);
    // Nothing outside the strip was touched.
    QImage outside = after;
    // The strip's band is blacked out in both copies, so the comparison covers the rest of the
    // board.
    QImage expected = before;
    for (QImage *image : {&outside, &expected})
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                image->setPixel(x, y, 0);
    EXPECT_EQ(outside, expected);
}

// Row moves of -321 and column moves of 241 are one pixel more than a full turn and must look like
// -1 and 1. The 173 and -85 pixel moves stop between cells.
INSTANTIATE_TEST_SUITE_P(Moves, Strip,
                         testing::Values(TStripCase{{"RowStill"}, true, 0}, TStripCase{{"RowLeft1px"}, true, -1},
                                         TStripCase{{"RowRight1px"}, true, 1}, TStripCase{{"RowLeft321px"}, true, -321},
                                         TStripCase{{"RowRight173px"}, true, 80 * 2 + 13},
                                         TStripCase{{"ColumnStill"}, false, 0}, TStripCase{{"ColumnUp1px"}, false, -1},
                                         TStripCase{{"ColumnDown1px"}, false, 1},
                                         TStripCase{{"ColumnDown241px"}, false, 241},
                                         TStripCase{{"ColumnUp85px"}, false, -80 - 5}),
                         CaseName::ByName());

TEST_F(Render, StripAtTheAnchorAndOnePixelLeftShowsTheFirstColumnAtTheRightEnd)
{
    Build();
    Play();
    Puzzle.SelectAt(90, 10);
    Puzzle.DragState = 1;
    ASSERT_TRUE(Puzzle.TryStartDrag(Puzzle.Anchor.X - Puzzle.Grip, Puzzle.Anchor.Y));
    // Copied before any strip is drawn, to serve as the reference for both positions.
    const QImage strip = Puzzle.RowStrip->Image();
    Puzzle.DrawStripAt(Puzzle.Anchor.X, Puzzle.Anchor.Y);
    EXPECT_EQ(Region(Host.Picture, QRect(0, 0, 240, 80)), strip);
    Puzzle.DrawStripAt(Puzzle.Anchor.X - 1, Puzzle.Anchor.Y);
    // One pixel to the left pushes the first pixel column out, and it comes back at x 239; the
    // other 239 columns move over by one.
    EXPECT_EQ(Region(Host.Picture, QRect(239, 0, 1, 80)), strip.copy(0, 0, 1, 80));
    EXPECT_EQ(Region(Host.Picture, QRect(0, 0, 239, 80)), strip.copy(1, 0, 239, 80));
}
