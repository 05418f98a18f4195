/*
 * Checks that stamping two lines of text onto a bitmap is an XOR that undoes itself, and that the
 * font fitting behind it picks the smallest size reaching half the bitmap's width or height,
 * within 8 to 255 points. The pixel test measures the text again with separately fitted fonts, so
 * its expected boxes depend on FitFontSize, which the first test checks by itself.
 */
#include "ImagingTestSupport.h"

#include "imaging/QLStamp.h"

#include <gtest/gtest.h>

namespace
{
const QString Edit = QStringLiteral("Edit"), Mode = QStringLiteral("Mode");

// The size FitFontSize must reach for a text on a bitmap of this size.
int FittedSize(int width, int height, const QString &text)
{
    TBitmap mask;
    mask.SetSize(width, height);
    mask.Font = ProgramNameFont();
    FitFontSize(mask, text);
    return mask.Font.Size;
}
} // namespace

TEST(Stamp, FitFontSizeStopsAtHalfTheWidthOrHeightOrAt255Points)
{
    struct TCase {
        int Width, Height;
        QString Text;
    };
    const TCase cases[] = {
        {400, 300, Edit}, {400, 300, Mode}, {60, 40, QStringLiteral("00")}, {3000, 3000, Edit}, {10, 10, Edit}};
    for (const TCase &c : cases) {
        TBitmap mask;
        mask.SetSize(c.Width, c.Height);
        mask.Font = ProgramNameFont();
        // Starting at 40 shows that the result does not depend on the incoming size: the 10x10
        // case must still come down to 8.
        mask.Font.Size = 40;
        FitFontSize(mask, c.Text);
        const int size = mask.Font.Size;
        const bool reached = mask.TextWidth(c.Text) >= c.Width / 2 || mask.TextHeight(c.Text) >= c.Height / 2;
        EXPECT_TRUE(reached || size == 255) << c.Width << " " << c.Text.toStdString();
        // One point less must miss both limits, which proves the size is the smallest that fits.
        // At 8 there is no smaller size to try.
        if (size > 8) {
            --mask.Font.Size;
            EXPECT_TRUE(mask.TextWidth(c.Text) < c.Width / 2 && mask.TextHeight(c.Text) < c.Height / 2);
        }
        if (c.Width == 10) {
            EXPECT_EQ(size, 8); // too small to grow at all
        }
        if (c.Width == 3000) {
            EXPECT_EQ(size, 255);
        }
    }
}

TEST(Stamp, StampingTwiceRestoresEveryPixelOfARealPicture)
{
    for (const TBitmap &before : {NoisePicture(400, 300), PhotoPicture(640, 480), NoisePicture(33, 17)}) {
        TBitmap bitmap = before;
        StampText(bitmap, Edit, Mode);
        EXPECT_EQ(bitmap.CopyMode, TCopyMode::Copy);
        // Without this, a StampText that draws nothing would pass the restore check below.
        EXPECT_GT(CountDifferentPixels(bitmap, before), 0);
        // XOR with the same mask cancels out: (p ^ m) ^ m = p. This needs both calls to fit and
        // place the text identically, whatever the picture holds.
        StampText(bitmap, Edit, Mode);
        EXPECT_TRUE(SamePixels(bitmap, before)) << before.Width() << "x" << before.Height();
    }
}

TEST(Stamp, LinesMeetAtTheCentreLineAndOnlyGlyphPixelsChange)
{
    const TBitmap before = PhotoPicture(400, 300);
    TBitmap bitmap = before;
    StampText(bitmap, Edit, Mode);

    TBitmap probe;
    probe.Font = ProgramNameFont();
    probe.Font.Size = FittedSize(400, 300, Edit);
    const int editHeight = probe.TextHeight(Edit), editWidth = probe.TextWidth(Edit);
    EXPECT_TRUE(editWidth >= 200 || editHeight >= 150);
    probe.Font.Size = FittedSize(400, 300, Mode);
    const int modeHeight = probe.TextHeight(Mode);

    const QRect editBox((400 - editWidth) / 2, 150 - editHeight, editWidth, editHeight);
    // Both start empty, and uniting an empty QRect with a pixel gives just that pixel, so each
    // grows into the bounding box of its half's changes.
    QRect above, below;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            if (PixelAt(bitmap, x, y) == PixelAt(before, x, y))
                continue;
            // A changed pixel is the old one XOR a grey mask value: all three
            // channels flipped by the same amount.
            const TPixel o = PixelAt(before, x, y), n = PixelAt(bitmap, x, y);
            ASSERT_EQ(o[0] ^ n[0], o[1] ^ n[1]);
            ASSERT_EQ(o[1] ^ n[1], o[2] ^ n[2]);
            (y < 150 ? above : below) |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(above.isEmpty());
    ASSERT_FALSE(below.isEmpty());
    // The box ends at row 149, just above the centre line. Two columns of slack on each side allow
    // for glyphs that overhang their measured width.
    EXPECT_TRUE(editBox.adjusted(-2, 0, 2, 0).contains(above));
    EXPECT_GE(below.top(), 150);
    EXPECT_LT(below.bottom(), 150 + modeHeight);
    // The lines are centred horizontally.
    EXPECT_NEAR(above.center().x(), 200, 8);
    EXPECT_NEAR(below.center().x(), 200, 8);
}

TEST(Stamp, AnEmptyBitmapIsLeftAlone)
{
    TBitmap bitmap;
    StampText(bitmap, Edit, Mode);
    EXPECT_TRUE(bitmap.Empty());
}
