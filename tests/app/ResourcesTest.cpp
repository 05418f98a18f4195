/*
 * Checks the pictures and sounds of the game against what the window needs of them: size, density,
 * transparency, colour, length and loudness. Cursors, icons and tiles are fetched through the
 * game's own loading functions and then examined pixel by pixel, while the sounds are read from
 * the source folder and taken apart chunk by chunk. Limits on colour and loudness are kept loose,
 * so a redrawn picture or a new recording passes as long as it stays usable.
 */
#include "app/QLResources.h"
#include "common/ByteStream.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cmath>
#include <cstdlib>

namespace
{

QString SourceFolder(const QString &relative)
{
    // The folder is a string literal set by the build and joined to the slash at compile time, so
    // the relative path must not begin with one.
    return QStringLiteral(QUILORA_SOURCE_DIR "/") + relative;
}

struct TCursorCase : CaseName::TCase {
    // In logical pixels of the 32 x 32 cursor, whatever the density.
    QPoint HotSpot;
};

class GameCursorTest : public testing::TestWithParam<std::tuple<TCursorCase, qreal>>
{
};

// The hot spot must sit where the player aims: the arrow's tip, the fist's
// middle, the middle of the double arrows; and on a drawn pixel, not beside it.
TEST_P(GameCursorTest, LoadsWithItsSizeAndHotSpot)
{
    const auto [expected, ratio] = GetParam();
    const QCursor cursor = LoadGameCursor(QString::fromLatin1(expected.Name), ratio);
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    const QPixmap pixmap = cursor.pixmap();
    ASSERT_FALSE(pixmap.isNull());
    // A ratio above 1 must bring the 64-pixel picture, which still measures 32 x 32 logical
    // pixels.
    const int device = ratio > 1 ? 64 : 32;
    EXPECT_EQ(pixmap.size(), QSize(device, device));
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(32, 32));
    EXPECT_EQ(cursor.hotSpot(), expected.HotSpot);
    const QImage image = pixmap.toImage();
    // From logical to device pixels: at ratio 2 the hot spot (16, 17) is looked up at (32, 34).
    const QPoint hot = expected.HotSpot * (device / 32);
    EXPECT_GT(qAlpha(image.pixel(hot)), 128) << "hot spot off the shape";
    // Black outline and white body, so the shape shows on any picture.
    bool black = false, white = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Fully opaque pixels alone count, since the soft edge blends outline and body. The
            // margins of 20 allow for slightly impure black and white.
            black |= qAlpha(c) == 255 && qRed(c) < 20 && qGreen(c) < 20 && qBlue(c) < 20;
            white |= qAlpha(c) == 255 && qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235;
        }
    EXPECT_TRUE(black && white);
}

// Four shapes at two ratios make eight cases. The ratio goes into the case name because the shape
// alone would occur twice.
INSTANTIATE_TEST_SUITE_P(
    AllShapes, GameCursorTest,
    testing::Combine(testing::Values(TCursorCase{"READYCURSOR", {1, 1}}, TCursorCase{"CATCHCURSOR", {16, 17}},
                                     TCursorCase{"HORIZONTALCURSOR", {16, 16}},
                                     TCursorCase{"VERTICALCURSOR", {16, 16}}),
                     testing::Values(1.0, 2.0)),
    CaseName::By([](const auto &c) {
        return QStringLiteral("%1 at %2x").arg(QLatin1String(std::get<0>(c).Name)).arg(std::get<1>(c));
    }));

TEST(GameCursors, UnknownNameGivesTheArrow)
{
    // Names are matched with their case, so the lower-case spelling is unknown, and so is an empty
    // name.
    EXPECT_EQ(LoadGameCursor(QStringLiteral("readycursor")).shape(), Qt::ArrowCursor);
    EXPECT_EQ(LoadGameCursor(QString()).shape(), Qt::ArrowCursor);
    EXPECT_EQ(GameCursorNames().size(), 4);
}

TEST(CommandIcons, EveryToolBarCommandHasBothSizesAndADisabledLook)
{
    const QStringList toolBar = {QStringLiteral("NewAction"),         QStringLiteral("OpenAction"),
                                 QStringLiteral("SaveAction"),        QStringLiteral("CreateGiftAction"),
                                 QStringLiteral("GridAction"),        QStringLiteral("TangleAction"),
                                 QStringLiteral("HintAction"),        QStringLiteral("PauseAction"),
                                 QStringLiteral("DescriptionAction"), QStringLiteral("PreviousPuzzleAction"),
                                 QStringLiteral("NextPuzzleAction")};
    // Compares the order too: moving a command in either list fails here.
    EXPECT_EQ(CommandIconNames(), toolBar);
    for (const QString &name : toolBar) {
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = CommandIcon(name);
        ASSERT_FALSE(icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32)));
        EXPECT_TRUE(sizes.contains(QSize(64, 64)));
        // Asked for at ratio 1, so that 32 logical pixels are 32 real ones on a dense screen as
        // well, and both looks can be compared pixel by pixel.
        const QImage normal = icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage disabled =
            icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(normal.size(), QSize(32, 32));
        ASSERT_EQ(disabled.size(), QSize(32, 32));
        int coloured = 0, opaque = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb n = normal.pixel(x, y), d = disabled.pixel(x, y);
                if (qAlpha(n) > 200) {
                    ++opaque;
                    // A pixel is coloured when red or green lies more than 40 from blue: (200,
                    // 120, 60) counts, (120, 125, 130) does not.
                    coloured += std::abs(qRed(n) - qBlue(n)) > 40 || std::abs(qGreen(n) - qBlue(n)) > 40;
                }
                // The colour of a fully transparent pixel is not seen, so it need not be grey.
                if (qAlpha(d) > 0) {
                    EXPECT_TRUE(qRed(d) == qGreen(d) && qGreen(d) == qBlue(d)) << "disabled pixel not grey";
                }
                // The disabled look may fade the picture but must not add to its shape.
                EXPECT_LE(qAlpha(d), qAlpha(n));
            }
        EXPECT_GT(opaque, 200) << "picture nearly empty";
        EXPECT_GT(coloured, 20) << "picture without colour";
        EXPECT_EQ(icon.pixmap(QSize(64, 64), 1.0).size(), QSize(64, 64));
    }
}

TEST(CommandIcons, CommandsWithoutAPictureGiveANullIcon)
{
    // The list holds commands without a picture, a real name in the wrong case and an empty name.
    for (const char *name : {"ExitAction", "Action2x2", "mSound", "newaction", ""})
        EXPECT_TRUE(CommandIcon(QString::fromLatin1(name)).isNull()) << name;
}

TEST(ProgramPictures, IconCoversTheDesktopSizes)
{
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    for (int pixels : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(pixels, pixels))) << pixels;
}

TEST(ProgramPictures, AboutPictureIs48LogicalPixelsAtEitherDensity)
{
    for (qreal ratio : {1.0, 2.0}) {
        // At ratio 2 the picture has 96 real pixels a side and must carry its ratio, or it would
        // be drawn at twice the size.
        const QPixmap picture = ProgramPicture(ratio);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(48, 48));
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        const QImage image = picture.toImage();
        EXPECT_GT(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 200);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner should be transparent";
    }
}

// Mean difference between neighbouring columns, and across the tile's wrap-around edge.
double ColumnStep(const QImage &image, int left, int right)
{
    // Adds the differences of the three channels over the column and divides by the height. Two
    // columns that differ by 2 in each channel give 6.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb a = image.pixel(left, y), b = image.pixel(right, y);
        sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    }
    return sum / image.height();
}

TEST(ProgramPictures, BoardTileIsOpaqueSubtleAndSeamless)
{
    for (qreal ratio : {1.0, 2.0}) {
        const QPixmap tile = BoardBackgroundTile(ratio);
        ASSERT_FALSE(tile.isNull());
        EXPECT_EQ(tile.deviceIndependentSize().toSize(), QSize(128, 128));
        EXPECT_FALSE(tile.hasAlphaChannel());
        const QImage image = tile.toImage();
        // Averaged over blocks the weave disappears and only the broad tone remains; its step from
        // the last block to the first must be no larger than the steps inside the tile.
        const QImage blocks = image.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The quarter turn makes rows into columns, so the same loop checks the top and bottom
        // edges as well.
        for (const QImage &side : {blocks, blocks.transformed(QTransform().rotate(90))}) {
            double inside = 0;
            for (int x = 0; x < 15; ++x)
                inside = std::max(inside, ColumnStep(side, x, x + 1));
            // The allowance keeps a nearly flat tile from failing on rounding: with a largest
            // inner step of 5, the step over the edge may be 5 * 1.2 + 1 = 7.
            EXPECT_LE(ColumnStep(side, 15, 0), inside * 1.2 + 1) << "visible seam";
        }
        // Subtle: no pixel far from the average tone.
        int low = 255, high = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                low = std::min(low, qGray(image.pixel(x, y)));
                high = std::max(high, qGray(image.pixel(x, y)));
            }
        EXPECT_LT(high - low, 60);
        EXPECT_GT(high - low, 4) << "plain colour, not a texture";
    }
}

struct TSoundCase : CaseName::TCase {
    const char *File;
    // Both limits are allowed values, in seconds.
    double MinSeconds, MaxSeconds;
};

class SoundFileTest : public testing::TestWithParam<TSoundCase>
{
};

std::uint16_t Read16(TByteReader &reader)
{
    // The low byte comes first. It is read in a statement of its own because C++ does not fix
    // which operand of | is evaluated first.
    const std::uint8_t low = reader.ReadByte();
    return std::uint16_t(low | reader.ReadByte() << 8);
}

// Valid 16-bit PCM mono WAV at 44.1 kHz, the length the game expects, loud
// enough to hear, never clipped, and starting and ending at silence (no click).
TEST_P(SoundFileTest, IsAShortCleanPcmWave)
{
    const TSoundCase sound = GetParam();
    QFile file(SourceFolder(QStringLiteral("resources/sounds/")) + QLatin1String(sound.File));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << sound.File;
    const QByteArray bytes = file.readAll();
    TByteReader reader(bytes);
    ASSERT_EQ(reader.ReadBytes(4), QByteArrayView("RIFF"));
    // The size in a RIFF header leaves out the first eight bytes, the tag and the size itself.
    EXPECT_EQ(reader.ReadInt32(), bytes.size() - 8);
    ASSERT_EQ(reader.ReadBytes(4), QByteArrayView("WAVE"));
    QByteArrayView samples;
    bool format = false;
    // Walks the chunks in whatever order they come and steps over unknown ones; the two needed are
    // checked for after the loop.
    while (!reader.AtEnd()) {
        const QByteArrayView id = reader.ReadBytes(4);
        const std::int32_t size = reader.ReadInt32();
        ASSERT_GE(size, 0);
        // The size comes from the file, so it is held against the bytes left before it is used to
        // read or seek.
        ASSERT_LE(size, reader.Remaining());
        if (id == QByteArrayView("fmt ")) {
            // A format chunk may be longer than the fields read here. Seeking to its end puts the
            // reader at the next chunk.
            const qsizetype end = reader.Pos() + size;
            EXPECT_EQ(Read16(reader), 1) << "PCM";
            EXPECT_EQ(Read16(reader), 1) << "mono";
            EXPECT_EQ(reader.ReadInt32(), 44100);
            // Bytes per second: 44100 samples of two bytes in one channel. The next two fields are
            // the bytes per sample frame and the bits per sample.
            EXPECT_EQ(reader.ReadInt32(), 44100 * 2);
            EXPECT_EQ(Read16(reader), 2);
            EXPECT_EQ(Read16(reader), 16);
            reader.Seek(end);
            format = true;
        } else if (id == QByteArrayView("data")) {
            samples = reader.ReadBytes(size);
        } else {
            reader.ReadBytes(size);
        }
    }
    ASSERT_TRUE(format);
    ASSERT_FALSE(samples.isEmpty());
    ASSERT_EQ(samples.size() % 2, 0);
    // Two bytes make one sample, so 8820 bytes are 4410 samples, or 0.1 s.
    const double seconds = samples.size() / 2 / 44100.0;
    EXPECT_GE(seconds, sound.MinSeconds);
    EXPECT_LE(seconds, sound.MaxSeconds);
    TByteReader data(samples);
    int peak = 0, first = 0, last = 0;
    for (qsizetype i = 0; i < samples.size() / 2; ++i) {
        // The conversion restores the sign: 65535 becomes -1. As an int, even -32768 has an
        // absolute value that fits.
        const int value = std::int16_t(Read16(data));
        peak = std::max(peak, std::abs(value));
        if (i == 0)
            first = value;
        last = value;
    }
    // The peak must lie between these limits, out of a possible 32768.
    EXPECT_LT(peak, 32000) << "clipped";
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_LT(std::abs(first), 200);
    EXPECT_LT(std::abs(last), 200);
}

// The move sound is kept shortest, at most 0.12 s, and the victory may last up to 1.6 s.
INSTANTIATE_TEST_SUITE_P(GameSounds, SoundFileTest,
                         testing::Values(TSoundCase{{"Move"}, "Move.wav", 0.05, 0.12},
                                         TSoundCase{{"Advice"}, "Advice.wav", 0.2, 0.45},
                                         TSoundCase{{"Victory"}, "Victory.wav", 0.9, 1.6}),
                         CaseName::ByName());

} // namespace
