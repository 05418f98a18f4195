/*
 * Applies the picture effects to small generated bitmaps and compares the results with values
 * worked out in the tests, exactly where a formula decides and by size, ink or mean colour where
 * fonts or texture do. The random effects depend on one shared generator, so the fixture fixes its
 * seed before a test and releases it afterwards. Their expected pictures come from restarting that
 * generator and replaying the pixel draws in the same order. Further tests cover effect names, the
 * tile behind hidden cells, disguising part of a larger picture, and drawing by whole lines.
 */
#include "ImagingTestSupport.h"

#include "common/QLRandom.h"
#include "imaging/QLEffect.h"
#include "imaging/QLPixelDraws.h"
#include "imaging/QLStamp.h"

#include <gtest/gtest.h>

#include <QThread>

#include <functional>
#include <set>

namespace
{
// Fixes the generator's seed for one test, so random effects repeat.
class EffectTest : public testing::Test
{
protected:
    static constexpr std::uint32_t Seed = 20260;
    void SetUp() override { QLRandom::FixSeed(Seed); }
    // Without this the fixed seed would stay in force for later tests that do not use the fixture.
    void TearDown() override { QLRandom::FixSeed(std::nullopt); }
};

TBitmap Flat(int width, int height, TPixel colour)
{
    return MakeBitmap(width, height, [=](int, int) { return colour; });
}

// What a random effect must give: the generator restarted from the fixed seed,
// one draw per pixel, rows from the top, pixels from the left.
TBitmap ExpectedRandomEffect(const TBitmap &before, const std::function<TPixel(TPixel)> &hit)
{
    // Starting from a copy keeps the missed pixels as they were; only hits are written below.
    TBitmap expected = before;
    // The restart must come before the draws are constructed, because they take their seeds from
    // the generator at that point.
    QLRandom::Reseed();
    TPixelDraws draws;
    // A pixel uses up one draw whether it is hit or not, so pixel (x, y) depends on draw y * width
    // + x. The factor 2^-32 maps a draw to 0..1, which makes draws below 0x80000000 hits.
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            if (draws.Next() * 0x1.0p-32 < 0.5)
                SetPixel(expected, x, y, hit(PixelAt(before, x, y)));
    return expected;
}
} // namespace

TEST_F(EffectTest, PerPixelFormulasOnKnownPixels)
{
    struct TCase {
        TEffectKind Kind;
        TPixel In, Out;
    };
    // The Obscure results fit 96 + v / 4 rounded down: 200 gives 146, 51 gives 108, and 3 and 4
    // lie on either side of a step with 96 and 97. Negative is 255 - v, so 128 gives 127.
    const TCase cases[] = {
        {ekObscure, {0, 0, 0}, {96, 96, 96}},         {ekObscure, {255, 255, 255}, {159, 159, 159}},
        {ekObscure, {200, 100, 51}, {146, 121, 108}}, {ekObscure, {3, 4, 7}, {96, 97, 97}},
        {ekNegative, {200, 100, 51}, {55, 155, 204}}, {ekNegative, {0, 255, 128}, {255, 0, 127}},
    };
    for (const TCase &c : cases) {
        TBitmap bitmap = Flat(5, 3, c.In);
        ApplyEffect(bitmap, c.Kind, 1);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                ASSERT_EQ(PixelAt(bitmap, x, y), c.Out) << int(c.Kind);
    }
}

TEST_F(EffectTest, DarkAndTransparentChangeAboutHalfThePixelsWithOneDrawEach)
{
    const TBitmap before = Flat(200, 150, {200, 100, 51});
    struct TCase {
        TEffectKind Kind;
        TPixel Changed;
    };
    // Dark halves with integer division, so 51 becomes 25.
    const TCase cases[] = {{ekDark, {100, 50, 25}}, {ekTransparent, {12, 34, 56}}};
    for (const TCase &c : cases) {
        TBitmap bitmap = before;
        // Transparent paints its hits in the bitmap's brush colour, hence the same {12, 34, 56} as
        // in its case above. For Dark the brush must make no difference.
        bitmap.Brush = QColor(12, 34, 56);
        // In the second round the generator has already moved on from the first, so the match
        // below also shows that the effect restarts the generator itself.
        ApplyEffect(bitmap, c.Kind, 1);
        // The game's generator gave the seeds of the pixel draws and nothing else.
        const double next = QLRandom::Uniform();

        const TBitmap expected = ExpectedRandomEffect(before, [&](TPixel) { return c.Changed; });
        // One value is read from the generator after the effect and one after the replay. They
        // agree only if both took the same number of values from it since the restart.
        EXPECT_EQ(next, QLRandom::Uniform());
        EXPECT_TRUE(SamePixels(bitmap, expected)) << int(c.Kind);

        // Both changed colours differ from {200, 100, 51}, so the differing pixels are exactly the
        // hits: of 30000, between 13500 and 16500.
        const int changed = CountDifferentPixels(bitmap, before);
        EXPECT_GT(changed, 200 * 150 * 45 / 100);
        EXPECT_LT(changed, 200 * 150 * 55 / 100);
        for (int y = 0; y < 150; ++y)
            for (int x = 0; x < 200; ++x) {
                const TPixel p = PixelAt(bitmap, x, y);
                ASSERT_TRUE(p == c.Changed || p == PixelAt(before, x, y));
            }
    }
}

TEST_F(EffectTest, DarkHalvesEveryChannelOfAChangedPixelOnABusyPicture)
{
    const TBitmap before = NoisePicture(64, 48);
    TBitmap bitmap = before;
    ApplyEffect(bitmap, ekDark, 1);
    // The noise has odd values too, which must round down, as 255 to 127. The flat picture above
    // could not show a pixel halved from the wrong neighbour.
    const TBitmap expected = ExpectedRandomEffect(before, [](TPixel p) {
        return TPixel{p[0] / 2, p[1] / 2, p[2] / 2};
    });
    EXPECT_TRUE(SamePixels(bitmap, expected));
}

TEST_F(EffectTest, RandomEffectsDifferFromCallToCallWithTheClock)
{
    // Undoes the seed from SetUp; with it both calls would start from the same draws and give
    // equal pictures.
    QLRandom::FixSeed(std::nullopt);
    const TBitmap before = Flat(300, 200, {200, 100, 51});
    TBitmap first = before, second = before;
    ApplyEffect(first, ekDark, 1);
    // The clock has millisecond steps; wait for the next one.
    QThread::msleep(3);
    ApplyEffect(second, ekDark, 1);
    EXPECT_FALSE(SamePixels(first, second));
}

TEST_F(EffectTest, NegativeTwiceGivesTheCellBack)
{
    const TBitmap before = NoisePicture(37, 23);
    TBitmap bitmap = before;
    ApplyEffect(bitmap, ekNegative, 1);
    // No whole number equals 255 minus itself, as that would need 127.5, so every one of the 851
    // pixels must change.
    EXPECT_EQ(CountDifferentPixels(bitmap, before), 37 * 23);
    ApplyEffect(bitmap, ekNegative, 1);
    EXPECT_TRUE(SamePixels(bitmap, before));
}

TEST_F(EffectTest, UnknownKindsLeaveTheCellAlone)
{
    const TBitmap before = NoisePicture(20, 10);
    // The kind is passed as one byte, so 255 is the largest that arrives unchanged.
    for (const int kind : {7, 8, 100, 255}) {
        TBitmap bitmap = before;
        ApplyEffect(bitmap, std::uint8_t(kind), 3);
        EXPECT_TRUE(SamePixels(bitmap, before)) << kind;
    }
}

TEST(LowResolution, IntermediateSizeIsAnEighthRoundedHalfToEven)
{
    struct TCase {
        int Width, Height;
        QSize Expected;
    };
    const TCase cases[] = {
        {100, 60, QSize(12, 8)},                          // 12.5 -> 12, 7.5 -> 8
        {384, 216, QSize(48, 27)}, {12, 20, QSize(2, 2)}, // 1.5 -> 2, 2.5 -> 2
        {36, 28, QSize(4, 4)},                            // 4.5 -> 4, 3.5 -> 4
        {13, 11, QSize(2, 1)},                            // 1.625 -> 2, 1.375 -> 1
        {4, 3, QSize(1, 1)},                              // 0.5 and 0.375 round to 0: one pixel instead
        {1, 1, QSize(1, 1)},
    };
    // Each side is rounded on its own, and a side that would come out as 0 is raised to 1 so that
    // there is a pixel to stretch back.
    for (const TCase &c : cases)
        EXPECT_EQ(LowResolutionSize(c.Width, c.Height), c.Expected) << c.Width << "x" << c.Height;
}

TEST_F(EffectTest, LowResolutionMakesBlocksOfOriginalPixels)
{
    const TBitmap before = NoisePicture(100, 60);
    TBitmap bitmap = before;
    ApplyEffect(bitmap, ekLowResolution, 1);
    // The same as going through the 12 x 8 bitmap by hand.
    TBitmap small;
    small.SetSize(12, 8);
    small.StretchDraw(small.Rect(), before);
    TBitmap expected;
    expected.SetSize(100, 60);
    expected.StretchDraw(expected.Rect(), small);
    EXPECT_TRUE(SamePixels(bitmap, expected));
    std::set<TPixel> colours;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            colours.insert(PixelAt(bitmap, x, y));
    // 12 x 8 small pixels become 96 blocks of one colour each. Blending between blocks on the way
    // up would add further colours, and the noise gives no two blocks the same one.
    EXPECT_EQ(colours.size(), 96u);
}

TEST_F(EffectTest, LowResolutionOnATinyCellGivesOneColour)
{
    const TBitmap before = NoisePicture(4, 3);
    TBitmap bitmap = before;
    ApplyEffect(bitmap, ekLowResolution, 1);
    // A 4 x 3 cell shrinks to a single pixel. It is taken from (4 / 2, 3 / 2) = (2, 1) and is not
    // an average of the cell.
    const TPixel centre = PixelAt(before, 2, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelAt(bitmap, x, y), centre);
}

TEST_F(EffectTest, TopSecretCellsAllLookLikeThePattern)
{
    const TBitmap &pattern = HiddenPattern();
    ASSERT_EQ(pattern.Width(), 150);
    ASSERT_EQ(pattern.Height(), 150);
    // The two cells differ in picture and in number, so equal results show that neither has any
    // influence. At 180 x 90 the 150 pixel pattern has to repeat across the width and is cut off
    // in height.
    TBitmap first = NoisePicture(180, 90, 1), second = PhotoPicture(180, 90);
    ApplyEffect(first, ekTopSecret, 1);
    ApplyEffect(second, ekTopSecret, 2);
    EXPECT_TRUE(SamePixels(first, second));
    TBitmap tiled;
    tiled.SetSize(180, 90);
    TileGraphic(tiled, pattern);
    EXPECT_TRUE(SamePixels(first, tiled));
}

TEST_F(EffectTest, HiddenFitsTheFontToTwoDigitsSoAllNumbersShareOneSize)
{
    // 60 x 40: "00" grows until it is 30 pixels wide or 20 high.
    TBitmap tiled;
    tiled.SetSize(60, 40);
    TileGraphic(tiled, HiddenPattern());
    std::vector<int> sizes;
    std::vector<QRect> inks;
    for (const int number : {7, 25}) {
        TBitmap cell = NoisePicture(60, 40);
        ApplyEffect(cell, ekHidden, number);
        sizes.push_back(cell.Font.Size);
        EXPECT_TRUE(cell.Font.Bold);
        EXPECT_EQ(cell.Font.Name, QStringLiteral("Times New Roman"));

        // The effect leaves the font it chose in the cell, so a separate bitmap can measure "00"
        // with it.
        TBitmap probe;
        probe.Font = cell.Font;
        const QString sample = QStringLiteral("00");
        // The limits are half the cell, 30 wide or 20 high; size 255 ends the growth if neither is
        // reached.
        EXPECT_TRUE(probe.TextWidth(sample) >= 30 || probe.TextHeight(sample) >= 20 || probe.Font.Size == 255);
        // One size smaller must miss both limits, which proves that growth stopped at the first
        // size to reach one.
        --probe.Font.Size;
        EXPECT_TRUE(probe.TextWidth(sample) < 30 && probe.TextHeight(sample) < 20);

        // The number is black ink on the pattern, centred; nothing else changed.
        QRect ink;
        // Uniting the changed pixels one by one leaves the smallest rectangle that holds all the
        // ink.
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                if (PixelAt(cell, x, y) != PixelAt(tiled, x, y))
                    ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << number;
        const QString text = QString::number(number);
        // Centring splits the free space evenly: a text 20 pixels wide would start at (60 - 20) /
        // 2 = 20.
        const QRect box((60 - cell.TextWidth(text)) / 2, (40 - cell.TextHeight(text)) / 2, cell.TextWidth(text),
                        cell.TextHeight(text));
        // Glyphs can reach slightly past their measured box, so two pixels of slack are allowed on
        // each side.
        EXPECT_TRUE(box.adjusted(-2, -2, 2, 2).contains(ink)) << number;
        inks.push_back(ink);
    }
    EXPECT_EQ(sizes[0], sizes[1]);
    // Same size: the digits stand equally high, the two-digit number is wider.
    EXPECT_NEAR(inks[0].height(), inks[1].height(), 1);
    EXPECT_GT(inks[1].width(), inks[0].width() * 3 / 2);
}

// Light ink (a dark theme's text colour) on the light paper gets a black
// outline; dark ink is written as it is.
TEST_F(EffectTest, HiddenOutlinesOnlyInkThatFadesIntoThePaper)
{
    const auto count = [](const TBitmap &bitmap, TPixel colour) {
        int n = 0;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                n += PixelAt(bitmap, x, y) == colour;
        return n;
    };
    // Neither ink below is pure black, so pure black pixels can be counted as outline.
    const TPixel black{0, 0, 0};
    for (const QColor &ink : {QColor(20, 30, 40), QColor(236, 232, 224)}) {
        TBitmap cell = NoisePicture(90, 60);
        // ApplyEffect takes no ink colour, so the area function is called directly, with the cell
        // as both source and target.
        ASSERT_TRUE(DisguiseArea(cell, cell, cell.Rect(), ekHidden, 8, Qt::white, ink));
        // Lightness is the mean of the largest and smallest channel: 30 for the first ink, 230 for
        // the second.
        const bool light = ink.lightness() > 128;
        EXPECT_GT(count(cell, {ink.red(), ink.green(), ink.blue()}), 20) << light;
        if (light)
            EXPECT_GT(count(cell, black), 5) << "no outline";
        else
            EXPECT_EQ(count(cell, black), 0) << "an outline round dark ink";
    }
}

TEST_F(EffectTest, HiddenCellsDifferOnlyByTheirNumber)
{
    // The first two share a number but not a picture, so their equality rules the picture out. The
    // third can then differ only through its number.
    TBitmap first = NoisePicture(90, 70, 1), second = NoisePicture(90, 70, 2), third = PhotoPicture(90, 70);
    ApplyEffect(first, ekHidden, 3);
    ApplyEffect(second, ekHidden, 3);
    ApplyEffect(third, ekHidden, 8);
    EXPECT_TRUE(SamePixels(first, second));
    EXPECT_FALSE(SamePixels(first, third));
}

TEST(EffectName, PrefixAndNameOrUnknown)
{
    struct TCase {
        std::uint32_t Kind;
        bool Semi;
        const char *Expected;
    };
    // A full effect has a space in place of "Semi-", while an unknown kind has no prefix at all.
    // Kinds are 32 bits wide here, so the largest value must be handled as well.
    const TCase cases[] = {
        {0, false, " Obscure"},        {1, true, "Semi-Dark"},       {2, false, " Transparent"},
        {2, true, "Semi-Transparent"}, {3, false, " Negative"},      {4, true, "Semi-Hidden"},
        {5, false, " Top Secret"},     {5, true, "Semi-Top Secret"}, {6, false, " Low Resolution"},
        {7, false, "Unknown"},         {9, true, "Unknown"},         {0xFFFFFFFFu, false, "Unknown"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(EffectName(c.Kind, c.Semi), QString::fromLatin1(c.Expected)) << c.Kind;
}

TEST(HiddenPattern, IsASeamlessMutedLilacGreyTile)
{
    const TBitmap &tile = HiddenPattern();
    ASSERT_EQ(tile.Width(), 150);
    ASSERT_EQ(tile.Height(), 150);
    // Across the wrap-around edges the texture changes no more than between
    // any two neighbouring columns or rows inside it.
    const auto columnStep = [&](int a, int b) {
        double sum = 0;
        for (int y = 0; y < 150; ++y)
            for (int c = 0; c < 3; ++c)
                sum += std::abs(PixelAt(tile, a, y)[size_t(c)] - PixelAt(tile, b, y)[size_t(c)]);
        return sum / 450;
    };
    const auto rowStep = [&](int a, int b) {
        double sum = 0;
        for (int x = 0; x < 150; ++x)
            for (int c = 0; c < 3; ++c)
                sum += std::abs(PixelAt(tile, x, a)[size_t(c)] - PixelAt(tile, x, b)[size_t(c)]);
        return sum / 450;
    };
    // The average step over 149 neighbouring pairs in each direction is the yardstick for the
    // seam, where column or row 149 meets 0 in a tiled area.
    double inside = 0;
    for (int i = 0; i < 149; ++i)
        inside += columnStep(i, i + 1) + rowStep(i, i + 1);
    inside /= 2 * 149;
    EXPECT_LT(columnStep(149, 0), inside * 1.5);
    EXPECT_LT(rowStep(149, 0), inside * 1.5);

    // Light, greyish, with a violet cast: blue and red above green, all close.
    double mean[3] = {0, 0, 0};
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 150; ++x)
            for (int c = 0; c < 3; ++c)
                mean[c] += PixelAt(tile, x, y)[size_t(c)] / (150.0 * 150.0);
    EXPECT_GT(mean[2], mean[1]);
    EXPECT_GT(mean[0], mean[1]);
    EXPECT_LT(mean[2] - mean[1], 30);
    // Green has the lowest mean of the three, so this lower bound holds for red and blue too.
    EXPECT_GT(mean[1], 150);
    EXPECT_LT(mean[2], 230);
}

TEST_F(EffectTest, AnAreaDisguisedInAPictureMatchesTheSameCellDisguisedOnItsOwn)
{
    const QRect area(7, 5, 30, 20);
    const QColor brush(10, 200, 30);
    // The bound is inclusive, so EffectKindCount itself is also tried as a kind.
    for (int kind = 0; kind <= EffectKindCount; ++kind) {
        const TBitmap picture = NoisePicture(50, 40);
        TBitmap cell;
        cell.Assign(picture.Image().copy(area));
        // ApplyEffect reads the brush from the bitmap, DisguiseArea gets it as an argument; both
        // must be the same for Transparent to match.
        cell.Brush = brush;
        // The seed is fixed anew before each of the three runs, so the random effects hit the same
        // pixels in all of them.
        QLRandom::FixSeed(99u);
        ApplyEffect(cell, std::uint8_t(kind), 17);

        // In place, and from a separate source into a target that held something else.
        TBitmap inPlace = picture;
        QLRandom::FixSeed(99u);
        ASSERT_TRUE(DisguiseArea(inPlace, inPlace, area, std::uint8_t(kind), 17, brush)) << kind;
        // Noise from another seed differs from the source picture, so source pixels copied outside
        // the area would show.
        TBitmap target = NoisePicture(50, 40, 3);
        const TBitmap targetBefore = target;
        QLRandom::FixSeed(99u);
        ASSERT_TRUE(DisguiseArea(target, picture, area, std::uint8_t(kind), 17, brush)) << kind;

        for (const auto &[result, outsideBefore] : {std::pair{&inPlace, &picture}, std::pair{&target, &targetBefore}}) {
            // Putting the old pixels back inside the area leaves only changes around it for the
            // comparison below.
            TBitmap outside = *result;
            for (int y = 0; y < area.height(); ++y)
                for (int x = 0; x < area.width(); ++x) {
                    ASSERT_EQ(PixelAt(*result, area.left() + x, area.top() + y), PixelAt(cell, x, y)) << kind;
                    SetPixel(outside, area.left() + x, area.top() + y,
                             PixelAt(*outsideBefore, area.left() + x, area.top() + y));
                }
            EXPECT_TRUE(SamePixels(outside, *outsideBefore)) << "pixels outside the area changed, kind " << kind;
        }
    }
    TBitmap small = NoisePicture(10, 10);
    const TBitmap smallBefore = small;
    // The area would reach column and row 14 of a bitmap that ends at 9.
    EXPECT_FALSE(DisguiseArea(small, small, QRect(5, 5, 10, 10), ekNegative, 1, Qt::white)) << "area beyond the bitmap";
    TBitmap large = NoisePicture(40, 40);
    // The source holds the whole area here but the 10 x 10 target does not, so both bitmaps must
    // be checked.
    EXPECT_FALSE(DisguiseArea(small, large, QRect(0, 0, 20, 20), ekNegative, 1, Qt::white)) << "area beyond the target";
    // A refused call must return before it writes anything.
    EXPECT_TRUE(SamePixels(small, smallBefore));
}

TEST(PixelDraws, LinesFollowTheSameDrawsAsOneByOne)
{
    // Lines that start and end inside a block of draws, and runs of whole blocks.
    const size_t lengths[] = {0, 1, 7, 8, 9, 3, 1920, 13, 64, 5, 33};
    const uchar paint[3] = {12, 34, 56};
    for (const THalfChange change : {THalfChange::Halve, THalfChange::Paint}) {
        QLRandom::FixSeed(4242u);
        // Restarting before each construction gives both streams the same seeds and so the same
        // draws.
        QLRandom::Reseed();
        TPixelDraws lines;
        QLRandom::Reseed();
        TPixelDraws single;
        size_t changed = 0, total = 0;
        for (const size_t length : lengths) {
            // The extra byte behind the line is a guard that must keep its value. For length 0 it
            // is the only byte.
            std::vector<uchar> in(3 * length), out(3 * length + 1, 0xA5);
            for (size_t i = 0; i < in.size(); ++i)
                in[i] = uchar(i * 37 + length);
            // The stream runs on from line to line: after lengths 0, 1, 7, 8 and 9 the line of 3
            // starts at draw 25. An empty line must use no draw.
            lines.ChangeLine(in.data(), out.data(), length, change, paint);
            ASSERT_EQ(out.back(), 0xA5) << "written past the line";
            for (size_t p = 0; p < length; ++p) {
                const bool hit = single.Next() < 0x80000000u;
                changed += hit;
                for (size_t ch = 0; ch < 3; ++ch) {
                    const uchar before = in[3 * p + ch];
                    const uchar expected = !hit ? before : change == THalfChange::Halve ? uchar(before / 2) : paint[ch];
                    ASSERT_EQ(out[3 * p + ch], expected) << "length " << length << ", pixel " << p;
                }
            }
            total += length;
        }
        // After 2063 pixels the next draw must still agree, which fails if the unused rest of a
        // block is dropped at the end of a line.
        EXPECT_EQ(lines.Next(), single.Next()) << "both streams end at the same draw";
        EXPECT_NEAR(double(changed) / double(total), 0.5, 0.05);
    }
    // There is no fixture here to release the seed, so the test does it itself.
    QLRandom::FixSeed(std::nullopt);
}
