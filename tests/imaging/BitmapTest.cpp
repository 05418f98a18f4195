/*
 * Checks the drawing operations of TBitmap, and TileGraphic and InvertFrame, by comparing pixels.
 * A typical test fills a source with position-coded colours or noise, runs one operation, and
 * works out from the coordinates which source or old pixel must now stand at each place. Coded
 * colours reveal a wrong offset or scale; noise serves where old pixels must be inverted, combined
 * or left alone. The operations paint in place, so tests that need the old pixels keep a copy made
 * beforehand.
 */
#include "ImagingTestSupport.h"

#include "imaging/QLEffect.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
TPixel Inverted(TPixel p)
{
    // For channels of 0 to 255 this equals flipping all eight bits, so a second inversion gives
    // the old value back: 200 becomes 55, then 200.
    return {255 - p[0], 255 - p[1], 255 - p[2]};
}

TPixel Xored(TPixel a, TPixel b)
{
    return {a[0] ^ b[0], a[1] ^ b[1], a[2] ^ b[2]};
}

// Distinct colour per position, so a pixel tells where it came from.
TPixel Coded(int x, int y)
{
    // The third channel holds the bits above 255 of both coordinates, so colours stay distinct
    // while x and y are below 4096. For example (300, 5) gives 44, 5, 16.
    return {x & 255, y & 255, (x >> 8) * 16 + (y >> 8)};
}
} // namespace

TEST(Bitmap, NewBitmapIsEmptyAndSetSizeKeepsTheSharedPixels)
{
    const auto bitmap = NewBitmap24();
    EXPECT_TRUE(bitmap->Empty());
    *bitmap = MakeBitmap(4, 3, Coded);
    EXPECT_EQ(bitmap->Image().format(), QImage::Format_BGR888);
    bitmap->SetSize(6, 2);
    ASSERT_EQ(bitmap->Width(), 6);
    ASSERT_EQ(bitmap->Height(), 2);
    // Column 3, row 1 is the last pixel inside both the old 4 by 3 and the new 6 by 2 size.
    EXPECT_EQ(PixelAt(*bitmap, 3, 1), Coded(3, 1));
    // Column 5 lay beyond the old width, so it must come up black and not hold leftover memory.
    EXPECT_EQ(PixelAt(*bitmap, 5, 1), (TPixel{0, 0, 0}));
}

TEST(Bitmap, FillRectPaintsOnlyTheClippedRectangleWithTheBrush)
{
    TBitmap bitmap = MakeBitmap(10, 8, Coded);
    bitmap.Brush = QColor(10, 20, 30);
    // The rectangle spans columns -3 to 2 and rows 5 to 14; clipping to 10 by 8 leaves columns 0
    // to 2 and rows 5 to 7.
    bitmap.FillRect(QRect(-3, 5, 6, 10));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(PixelAt(bitmap, x, y), x < 3 && y >= 5 ? (TPixel{10, 20, 30}) : Coded(x, y)) << x << "," << y;
}

TEST(Bitmap, CopyRectAppliesTheCopyModeInsideTheDestinationOnly)
{
    const TBitmap source = NoisePicture(8, 8, 1);
    const TBitmap before = NoisePicture(12, 10, 2);
    // Both rectangles are 5 by 4 and lie inside their bitmaps, so neither stretching nor clipping
    // plays a part here.
    const QRect dest(3, 2, 5, 4);
    const QRect from(1, 3, 5, 4);
    for (const TCopyMode mode : {TCopyMode::Copy, TCopyMode::DstInvert, TCopyMode::SrcXor}) {
        TBitmap bitmap = before;
        bitmap.CopyMode = mode;
        bitmap.CopyRect(dest, source, from);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) {
                const TPixel old = PixelAt(before, x, y);
                TPixel expected = old;
                if (dest.contains(x, y)) {
                    // Offsets within the two rectangles match: target pixel (3, 2) comes from
                    // source pixel (1, 3).
                    const TPixel in = PixelAt(source, x - dest.left() + from.left(), y - dest.top() + from.top());
                    // DstInvert ignores the source and flips what was there; SrcXor mixes both.
                    expected = mode == TCopyMode::Copy        ? in
                               : mode == TCopyMode::DstInvert ? Inverted(old)
                                                              : Xored(old, in);
                }
                ASSERT_EQ(PixelAt(bitmap, x, y), expected) << int(mode) << " at " << x << "," << y;
            }
    }
}

TEST(Bitmap, CopyRectClipsAtBothBitmapsAndKeepsPixelsAligned)
{
    struct TCase {
        QRect Dest, From;
    };
    const TCase cases[] = {
        {QRect(-2, -1, 5, 4), QRect(0, 0, 5, 4)}, // sticks out left and top of the target
        {QRect(7, 6, 5, 4), QRect(2, 2, 5, 4)},   // sticks out right and bottom of the target
        {QRect(1, 1, 5, 4), QRect(-2, 5, 5, 4)},  // source partly outside its bitmap
    };
    const TBitmap source = MakeBitmap(8, 8, Coded);
    // Coded colours of an 8 by 8 source have 0 in the third channel, so this background with 3
    // there can't be mistaken for a copied pixel.
    const TBitmap before = MakeBitmap(10, 8, [](int, int) { return TPixel{1, 2, 3}; });
    for (const TCase &c : cases) {
        TBitmap bitmap = before;
        bitmap.CopyRect(c.Dest, source, c.From);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                const int sx = x - c.Dest.left() + c.From.left(), sy = y - c.Dest.top() + c.From.top();
                // A pixel is copied where the target rectangle and the source bitmap both have it.
                // In the third case target column 1 maps to source column -2 and row 4 to source
                // row 8, so only columns 3 to 5 and rows 1 to 3 change.
                const bool copied = c.Dest.contains(x, y) && source.Rect().contains(sx, sy);
                ASSERT_EQ(PixelAt(bitmap, x, y), copied ? Coded(sx, sy) : (TPixel{1, 2, 3}))
                    << c.Dest.x() << "," << c.Dest.y() << " at " << x << "," << y;
            }
    }
}

TEST(Bitmap, CopyRectWithinOneBitmapCopiesFromTheOldPixels)
{
    TBitmap bitmap = MakeBitmap(6, 10, Coded);
    // Source and target overlap by six rows. Copying downwards in place would overwrite row 2 with
    // row 0 before row 2 is read for row 4, and the top two rows would repeat.
    bitmap.CopyRect(QRect(0, 2, 6, 8), bitmap, QRect(0, 0, 6, 8));
    for (int y = 2; y < 10; ++y)
        EXPECT_EQ(PixelAt(bitmap, 3, y), Coded(3, y - 2)) << y;
}

TEST(Bitmap, StretchDrawTakesTheSourcePixelUnderEachTargetCentre)
{
    const TBitmap source = MakeBitmap(4, 2, Coded);
    // Enlarging: every source pixel becomes a block.
    TBitmap large;
    large.SetSize(8, 6);
    large.StretchDraw(large.Rect(), source);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(PixelAt(large, x, y), Coded(x / 2, y / 3));
    // Shrinking 4 -> 2 picks columns 1 and 3, the pixels under the centres; nothing is averaged.
    TBitmap small;
    small.SetSize(2, 1);
    small.StretchDraw(small.Rect(), source);
    // The single target row has its centre on the border between the two source rows, and the
    // lower one, row 1, is taken.
    EXPECT_EQ(PixelAt(small, 0, 0), Coded(1, 1));
    EXPECT_EQ(PixelAt(small, 1, 0), Coded(3, 1));
    // Odd ratio 3 -> 7.
    const TBitmap three = MakeBitmap(3, 1, Coded);
    TBitmap seven;
    seven.SetSize(7, 1);
    seven.StretchDraw(seven.Rect(), three);
    // Target column x takes source column (2x + 1) * 3 / 14, rounded down: column 1 gives 9 / 14 =
    // 0, column 2 gives 15 / 14 = 1, column 5 gives 33 / 14 = 2.
    const int expected[7] = {0, 0, 1, 1, 1, 2, 2};
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(PixelAt(seven, x, 0), Coded(expected[x], 0)) << x;
}

TEST(Bitmap, StretchDrawKeepsEveryPixelUpToTheLastOfEachLine)
{
    // Widths whose lines end without padding, so the last source pixel is the buffer's last bytes.
    struct TCase {
        QSize Source, Target;
    };
    const TCase cases[] = {{{4, 3}, {3, 2}}, {{8, 2}, {12, 4}}, {{16, 5}, {16, 5}}, {{5, 1}, {1, 1}}};
    for (const TCase &c : cases) {
        const QSize sizes[2] = {c.Source, c.Target};
        const TBitmap source = MakeBitmap(sizes[0].width(), sizes[0].height(), Coded);
        TBitmap target = MakeBitmap(sizes[1].width(), sizes[1].height(), [](int, int) { return TPixel{9, 9, 9}; });
        target.StretchDraw(target.Rect(), source);
        for (int y = 0; y < target.Height(); ++y)
            for (int x = 0; x < target.Width(); ++x) {
                // The centre of target column x is x + 0.5; doubling both sides keeps the sum in
                // integers. From 4 columns to 3 this picks 0, 2 and 3.
                const int sx = (2 * x + 1) * source.Width() / (2 * target.Width());
                const int sy = (2 * y + 1) * source.Height() / (2 * target.Height());
                ASSERT_EQ(PixelAt(target, x, y), Coded(sx, sy)) << x << "," << y;
            }
    }
}

TEST(Bitmap, StretchDrawIntoAPartlyVisibleRectangleKeepsTheMapping)
{
    const TBitmap source = MakeBitmap(4, 4, Coded);
    TBitmap target = MakeBitmap(4, 4, [](int, int) { return TPixel{9, 9, 9}; });
    // The scale comes from the full 8 by 8 rectangle, of which the lower right quarter is visible.
    // Target (0, 0) must show source (2, 2); scaling to the visible part would show (0, 0).
    target.StretchDraw(QRect(-4, -4, 8, 8), source);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelAt(target, x, y), Coded((x + 4) / 2, (y + 4) / 2));
}

TEST(Bitmap, CopyRectOfDifferentSizesStretchesThroughTheCopyMode)
{
    const TBitmap source = MakeBitmap(2, 2, Coded);
    const TBitmap before = NoisePicture(4, 4);
    TBitmap bitmap = before;
    // Stretching must happen before the mode is applied: each source pixel is xored into a 2 by 2
    // block of old pixels.
    bitmap.CopyMode = TCopyMode::SrcXor;
    bitmap.CopyRect(bitmap.Rect(), source, source.Rect());
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelAt(bitmap, x, y), Xored(PixelAt(before, x, y), Coded(x / 2, y / 2)));
}

TEST(Bitmap, DrawIsAPlainClippedCopyWhateverTheCopyMode)
{
    const TBitmap picture = MakeBitmap(3, 3, Coded);
    TBitmap bitmap = MakeBitmap(4, 4, [](int, int) { return TPixel{5, 5, 5}; });
    bitmap.CopyMode = TCopyMode::SrcXor;
    // The picture covers columns 2 to 4 and rows -1 to 1, so its top row and right column are cut
    // off and target (2, 0) shows source (0, 1).
    bitmap.Draw(2, -1, picture);
    // Draw must ignore the mode without resetting it for later CopyRect calls.
    EXPECT_EQ(bitmap.CopyMode, TCopyMode::SrcXor);
    EXPECT_EQ(PixelAt(bitmap, 2, 0), Coded(0, 1));
    EXPECT_EQ(PixelAt(bitmap, 3, 1), Coded(1, 2));
    EXPECT_EQ(PixelAt(bitmap, 1, 0), (TPixel{5, 5, 5}));
    EXPECT_EQ(PixelAt(bitmap, 2, 2), (TPixel{5, 5, 5}));
}

TEST(Bitmap, TileGraphicRepeatsThePictureFromTheTopLeftCorner)
{
    const TBitmap tile = MakeBitmap(150, 150, Coded);
    struct TCase {
        int Width, Height;
        std::set<std::pair<int, int>> Origins;
    };
    const TCase cases[] = {
        {320, 200, {{0, 0}, {150, 0}, {300, 0}, {0, 150}, {150, 150}, {300, 150}}},
        {100, 60, {{0, 0}}},
    };
    for (const TCase &c : cases) {
        TBitmap bitmap;
        bitmap.SetSize(c.Width, c.Height);
        TileGraphic(bitmap, tile);
        std::set<std::pair<int, int>> origins;
        for (int y = 0; y < c.Height; ++y)
            for (int x = 0; x < c.Width; ++x) {
                ASSERT_EQ(PixelAt(bitmap, x, y), Coded(x % 150, y % 150)) << x << "," << y;
                // Coded(0, 0) occurs once in the tile, so each match marks the corner of one
                // repetition. At 320 by 200 they fall at columns 0, 150, 300 and rows 0, 150.
                if (PixelAt(bitmap, x, y) == Coded(0, 0))
                    origins.insert({x, y});
            }
        EXPECT_EQ(origins, c.Origins) << c.Width << "x" << c.Height;
    }
}

TEST(Bitmap, TileGraphicOnAnAreaStartsAtItsCornerAndStaysInside)
{
    const TBitmap tile = MakeBitmap(7, 5, Coded);
    struct TCase {
        QRect Area;
        QPoint Corner; // where tiles start, also when the area is clipped
    };
    const TCase cases[] = {
        {QRect(3, 2, 20, 11), QPoint(3, 2)},
        {QRect(-4, -3, 15, 12), QPoint(-4, -3)}, // clipped at the top-left
        {QRect(25, 14, 10, 10), QPoint(25, 14)}, // clipped at the bottom-right
    };
    for (const TCase &c : cases) {
        const TBitmap before = NoisePicture(30, 20);
        TBitmap bitmap = before;
        TileGraphic(bitmap, tile, c.Area);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) {
                // The remainder counts from the area's own corner even when that lies off the
                // bitmap: in the second case target (0, 0) shows tile pixel (4, 3). Inside the
                // area the differences are never negative.
                const TPixel expected = c.Area.contains(x, y) ? Coded((x - c.Corner.x()) % 7, (y - c.Corner.y()) % 5)
                                                              : PixelAt(before, x, y);
                ASSERT_EQ(PixelAt(bitmap, x, y), expected) << x << "," << y;
            }
    }
}

TEST(Bitmap, InvertFrameOnAnAreaInvertsOnlyItsBand)
{
    const QRect area(5, 4, 12, 9);
    const TBitmap before = NoisePicture(30, 20);
    TBitmap bitmap = before;
    InvertFrame(bitmap, 2, area);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            // The band is the area minus its inside shrunk by two on each side: 12 * 9 - 8 * 5 =
            // 68 pixels.
            const bool inBand = area.contains(x, y) && !area.adjusted(2, 2, -2, -2).contains(x, y);
            const TPixel old = PixelAt(before, x, y);
            ASSERT_EQ(PixelAt(bitmap, x, y), inBand ? Inverted(old) : old) << x << "," << y;
        }
    // This area runs to column 34 of a 30 wide bitmap. It must be skipped whole, not clipped, so
    // the expected picture below holds just the first frame.
    InvertFrame(bitmap, 2, QRect(25, 15, 10, 10));
    EXPECT_TRUE(SamePixels(bitmap,
                           [&] {
                               TBitmap again = before;
                               InvertFrame(again, 2, area);
                               return again;
                           }()))
        << "an area reaching outside the bitmap is left alone";
}

TEST(Bitmap, InvertFrameInvertsExactlyTheBandOnceAndASecondCallRestores)
{
    struct TCase {
        int Width, Height, Band, Inverted;
    };
    // The last number is the whole bitmap minus the untouched inside, as in 10 * 10 - 8 * 8 = 36
    // for a band of 1.
    const TCase cases[] = {
        {10, 10, 1, 36},  {20, 12, 2, 20 * 12 - 16 * 8}, {40, 30, 8, 40 * 30 - 24 * 14}, {40, 30, 4, 40 * 30 - 32 * 22},
        {10, 10, 6, 100}, // wider than half the bitmap: every pixel once
        {10, 10, 0, 0},
    };
    for (const TCase &c : cases) {
        const TBitmap before = NoisePicture(c.Width, c.Height);
        TBitmap bitmap = before;
        InvertFrame(bitmap, c.Band);
        int inverted = 0;
        for (int y = 0; y < c.Height; ++y)
            for (int x = 0; x < c.Width; ++x) {
                // Corner pixels meet two of these conditions but must flip once; inverting four
                // overlapping strips would restore them. With a band of 6 on 10 pixels, every
                // column meets at least one.
                const bool inBand = x < c.Band || y < c.Band || x >= c.Width - c.Band || y >= c.Height - c.Band;
                const TPixel old = PixelAt(before, x, y);
                ASSERT_EQ(PixelAt(bitmap, x, y), inBand ? Inverted(old) : old) << x << "," << y;
                inverted += inBand;
            }
        EXPECT_EQ(inverted, c.Inverted);
        EXPECT_EQ(bitmap.CopyMode, TCopyMode::Copy);
        // Inverting twice is the identity, which lets a second call with the same band erase the
        // frame.
        InvertFrame(bitmap, c.Band);
        EXPECT_TRUE(SamePixels(bitmap, before)) << c.Width << "x" << c.Height << " band " << c.Band;
    }
}

TEST(Bitmap, TextOutPaintsGlyphsInTheFontColourAndTheBoxOnlyWhenOpaque)
{
    TBitmap bitmap = MakeBitmap(120, 60, [](int, int) { return TPixel{200, 200, 200}; });
    bitmap.Font = ProgramNameFont();
    bitmap.Font.Size = 24;
    bitmap.Font.Color = QColor(0, 0, 0);
    const QString text = QStringLiteral("42");
    const int w = bitmap.TextWidth(text), h = bitmap.TextHeight(text);
    // Guards the checks below: with a nearly empty text box they would say little about the
    // glyphs.
    ASSERT_GT(w, 10);
    ASSERT_GT(h, 10);
    bitmap.TextOut(10, 5, text);
    int dark = 0, outside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool changed = PixelAt(bitmap, x, y) != TPixel{200, 200, 200};
            dark += changed;
            // Two pixels of tolerance leave room for glyph edges that reach slightly past the
            // measured box.
            outside += changed && !QRect(10, 5, w, h).adjusted(-2, -2, 2, 2).contains(x, y);
        }
    EXPECT_GT(dark, 50);
    EXPECT_EQ(outside, 0);

    TBitmap boxed = MakeBitmap(120, 60, [](int, int) { return TPixel{200, 200, 200}; });
    boxed.Font = bitmap.Font;
    boxed.Brush = QColor(0, 0, 255);
    // The false argument asks for the box behind the text to be filled with the brush; the call
    // above left it out and kept the background.
    boxed.TextOut(10, 5, text, false);
    // The bottom left pixel of the box must have the brush colour, and the first column to its
    // right the old background, which pins the box to the measured width.
    EXPECT_EQ(PixelAt(boxed, 10, 5 + h - 1), (TPixel{0, 0, 255}));
    EXPECT_EQ(PixelAt(boxed, 10 + w, 5), (TPixel{200, 200, 200}));
}

TEST(Bitmap, TextOutChangesNothingOutsideItsClip)
{
    const TBitmap before = MakeBitmap(120, 60, [](int, int) { return TPixel{200, 200, 200}; });
    TBitmap whole = before, clipped = before;
    for (TBitmap *bitmap : {&whole, &clipped}) {
        bitmap->Font = ProgramNameFont();
        bitmap->Font.Size = 24;
        bitmap->Brush = QColor(0, 0, 255);
    }
    // The clip cuts through the text box on the left and the top. The unclipped drawing is the
    // reference: inside the clip both must agree, so clipping may not move or rescale the text.
    const QRect clip(20, 10, 15, 30);
    whole.TextOut(10, 5, QStringLiteral("42"), false);
    clipped.TextOut(10, 5, QStringLiteral("42"), false, clip);
    int inside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            if (clip.contains(x, y)) {
                ASSERT_EQ(PixelAt(clipped, x, y), PixelAt(whole, x, y)) << x << "," << y;
                inside += PixelAt(clipped, x, y) != PixelAt(before, x, y);
            } else {
                ASSERT_EQ(PixelAt(clipped, x, y), PixelAt(before, x, y)) << x << "," << y;
            }
        }
    // Without this, a TextOut that drew nothing at all would pass the comparisons above.
    EXPECT_GT(inside, 0);
}
