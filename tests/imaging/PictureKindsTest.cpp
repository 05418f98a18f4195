/*
 * Tests picture loading end to end: a 48 x 32 pattern of coloured blocks is saved as PNG in the
 * test's own folder, an external program turns it into the wanted format, and LoadPicture reads
 * the result, which is compared with the formula that made the pattern. The refusal tests take
 * such a good file, alter its bytes in memory and check three things: the error names the file,
 * the target bitmap keeps its pixels, and peak memory stays low. A tool has to run through
 * RUN_OR_SKIP before its output is touched, since that macro ends the test when the tool is absent
 * or has failed. The tests at the end compare the error text, the dialog filter and the help page
 * with the list that PictureKinds() returns.
 */
#include "ImagingTestSupport.h"

#include "common/QLError.h"
#include "imaging/QLPicture.h"
#include "imaging/QLPictureKinds.h"
#include "support/CaseName.h"
#include "support/HostileImages.h"
#include "support/PeakMemory.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Every picture kind, made by the tools people make pictures with
// (ImageMagick, libheif's encoder, exiftool), must load by its content, come
// out upright, and be refused cleanly when cut short, damaged or too large.

namespace
{
// Both sides are multiples of Block, so the pattern is 6 x 4 = 24 whole blocks. Width and height
// differ on purpose: a picture left lying on its side is then caught by its size alone, before a
// colour is looked at.
constexpr int Width = 48, Height = 32, Block = 8;

// Blocks of flat colour, each one different, so a turned, mirrored or
// channel-swapped picture shows at every block centre, and lossy coders keep
// the centres close.
TPixel BlockColour(int column, int row)
{
    // Blocks are numbered row by row from 0 to 23. Each multiplier shares no factor with its
    // modulus, so within 24 blocks no channel value repeats, and one channel is enough to tell two
    // blocks apart. Block (1, 0) has i = 1 and gives {77, 101, 133}; block (0, 1) has i = 6 and
    // gives {82, 56, 68}.
    const int i = row * (Width / Block) + column;
    return {40 + (i * 37) % 180, 30 + (i * 71) % 200, 20 + (i * 113) % 210};
}

TBitmap Upright()
{
    return MakeBitmap(Width, Height, [](int x, int y) { return BlockColour(x / Block, y / Block); });
}

// Gives the colour expected when a picture with this alpha is laid on a white ground. With alpha
// 255 the white term is zero and the colour comes back unchanged, so opaque cases can use the same
// call.
TPixel OverWhite(TPixel colour, int alpha)
{
    // Adding 127 before the division rounds to the nearest whole value. Channel 40 at alpha 128:
    // 40 * 128 + 255 * 127 + 127 = 37632, and 37632 / 255 gives 147.
    for (int &c : colour)
        c = (c * alpha + 255 * (255 - alpha) + 127) / 255;
    return colour;
}

// Runs "convert", "heif-enc" or "exiftool" in the folder. False when the tool
// is missing (setup.sh installs them all); a failing tool fails the test.
bool RunTool(const QStringList &command, const TTestFolder &folder)
{
    // The program is looked up first so that an absent tool (empty path) can be told from one that
    // ran and failed: the first skips the test, the second fails it.
    const QString program = QStandardPaths::findExecutable(command.first());
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setWorkingDirectory(folder.Path());
    // Merged channels put the tool's error output into the one stream that readAll() returns, so
    // the failure message below shows what the tool complained about.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, command.mid(1));
    // Waits at most two minutes. A timeout, and a program that could not be started, both give
    // false here and are reported by the check below.
    const bool finished = process.waitForFinished(120'000);
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << command.join(QLatin1Char(' ')).toStdString() << ": " << process.readAll().toStdString();
    // True means that the tool was found, not that it succeeded. A failure has only been recorded
    // by the EXPECT above, which does not stop the caller; RUN_OR_SKIP looks at HasFailure() for
    // that.
    return true;
}

// This has to be a macro: GTEST_SKIP and the plain return must leave the test body itself, which a
// function could not do. It takes variable arguments because a braced command list contains
// commas, and it uses the fixture's Folder by name. HasFailure() also sees checks that failed
// earlier in the same test, such as a source picture that could not be saved.
#define RUN_OR_SKIP(...)                                                                                               \
    do {                                                                                                               \
        const QStringList command_ = __VA_ARGS__;                                                                      \
        if (!RunTool(command_, Folder))                                                                                \
            GTEST_SKIP() << command_.first().toStdString() << " is not installed";                                     \
        if (HasFailure())                                                                                              \
            return;                                                                                                    \
    } while (false)

// Returns the path even when saving failed. The failure is recorded, and the RUN_OR_SKIP that
// follows in the tests calling this ends them before the result is used.
QString SaveSource(const TTestFolder &folder, const TBitmap &bitmap, const QString &name)
{
    const QString path = folder.Path(name);
    EXPECT_TRUE(bitmap.Image().save(path, "PNG"));
    return path;
}

// The largest difference of one channel at the centre of any block, and the
// mean over every pixel: lossy coders blur the edges, never the centres.
struct TDifference {
    // CentreMax catches a wrong block or swapped channels, which an average could hide; Mean
    // catches damage spread over the picture that happens to miss the centres.
    int CentreMax = 0;
    double Mean = 0;
};
// Walks the size of the loaded picture and asks `expected` for each pixel, so callers assert the
// size first. An empty picture would divide by zero in the mean.
TDifference Compare(const TBitmap &loaded, const std::function<TPixel(int, int)> &expected)
{
    TDifference d;
    double sum = 0;
    for (int y = 0; y < loaded.Height(); ++y)
        for (int x = 0; x < loaded.Width(); ++x) {
            const TPixel got = PixelAt(loaded, x, y), want = expected(x, y);
            // With blocks of 8 the centres are at x = 4, 12, ... 44 and y = 4, 12, 20, 28: one
            // sample for each of the 24 blocks, four pixels from the nearest left or top edge.
            const bool centre = x % Block == Block / 2 && y % Block == Block / 2;
            for (size_t c = 0; c < 3; ++c) {
                const int diff = std::abs(got[c] - want[c]);
                sum += diff;
                if (centre)
                    d.CentreMax = std::max(d.CentreMax, diff);
            }
        }
    // The mean is per channel value, not per pixel: a full 48 x 32 picture has 4608 of them. The
    // 3.0 keeps the division in floating point.
    d.Mean = sum / (3.0 * loaded.Width() * loaded.Height());
    return d;
}

// ---- Each kind loads with its size and its pixels ----

struct TKindCase : CaseName::TCase {
    const char *File;               // the fixture's name; its ending tells the tool what to write
    std::vector<const char *> Tool; // "%in" and "%out" stand for the paths
    int Alpha;                      // the alpha the source is given (255: opaque)
    int CentreTolerance;
    double MeanTolerance;
};

class PictureKindLoads : public testing::TestWithParam<TKindCase>
{
protected:
    TTestFolder Folder;
};

// Turns a tool template from a case table into real arguments. A marker may sit inside a longer
// part: "PNG24:%out" keeps its format prefix in front of the path. Parts without a marker pass
// through unchanged, so "second.png" stays a relative name and is found because RunTool starts the
// program inside the test folder.
QStringList Command(const std::vector<const char *> &tool, const QString &in, const QString &out)
{
    QStringList command;
    for (const char *part : tool) {
        QString arg = QString::fromLatin1(part);
        arg.replace(QStringLiteral("%in"), in).replace(QStringLiteral("%out"), out);
        command << arg;
    }
    return command;
}

TEST_P(PictureKindLoads, WithItsSizeAndPixels)
{
    const TKindCase &c = GetParam();
    // This format stores colour and alpha independently. A premultiplied one would scale the
    // colours by the alpha and lose precision before the tool saw them.
    QImage source = Upright().Image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            source.setPixel(
                x, y, qRgba(qRed(source.pixel(x, y)), qGreen(source.pixel(x, y)), qBlue(source.pixel(x, y)), c.Alpha));
    // A second frame or page that differs everywhere: only the first may show.
    QImage second = Upright().Image().convertToFormat(QImage::Format_RGB32);
    // Inverting turns each channel v into 255 - v, so the first block {40, 30, 20} becomes {215,
    // 225, 235}. A loader that took the later frame would fail by far more than the tolerances
    // allow.
    second.invertPixels();
    const QString in = Folder.Path(QStringLiteral("source.png"));
    ASSERT_TRUE(source.save(in, "PNG"));
    ASSERT_TRUE(second.save(Folder.Path(QStringLiteral("second.png")), "PNG"));
    // A source with 16 bits a channel, so that the ten-bit encoder gets deeper input than 8 bits.
    // It is written for each case, though only the AvifTenBit command reads it.
    ASSERT_TRUE(source.convertToFormat(QImage::Format_RGBX64).save(Folder.Path(QStringLiteral("deep.png")), "PNG"));
    const QString out = Folder.Path(QString::fromLatin1(c.File));
    RUN_OR_SKIP(Command(c.Tool, in, out));

    TBitmap loaded;
    try {
        LoadPicture(loaded, out);
    } catch (const TQuiloraError &error) {
        FAIL() << error.what();
    }
    // The sizes are asserted before the comparison because Compare follows the loaded size and
    // would otherwise measure a picture of the wrong shape.
    ASSERT_EQ(loaded.Width(), Width);
    ASSERT_EQ(loaded.Height(), Height);
    // This format has three bytes a pixel and no alpha, so transparency must already have been
    // blended away when the loader returns. That is why the expected colours below go through
    // OverWhite.
    EXPECT_EQ(loaded.Image().format(), QImage::Format_BGR888);
    const TDifference d =
        Compare(loaded, [&c](int x, int y) { return OverWhite(BlockColour(x / Block, y / Block), c.Alpha); });
    EXPECT_LE(d.CentreMax, c.CentreTolerance);
    EXPECT_LE(d.Mean, c.MeanTolerance);
}

// The tolerances follow from the coding. Lossless 8-bit files must match exactly, the palette PNG
// too, as 24 colours fit easily in 256 entries. Sixteen-bit and half-transparent lossless files
// may be one step off from rounding. Lossy WebP, HEIC and AVIF get 12 or 16 at the centres and a
// mean of 8. Opaque ImageMagick cases pass "-alpha off", so the file carries no alpha channel,
// while the transparent ones leave the source's alpha of 128 in place.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PictureKindLoads,
    testing::Values(
        TKindCase{{"Png"}, "p.png", {"convert", "%in", "-alpha", "off", "PNG24:%out"}, 255, 0, 0},
        TKindCase{
            {"PngSixteenBit"}, "p.png", {"convert", "%in", "-alpha", "off", "-depth", "16", "PNG48:%out"}, 255, 1, 0.5},
        TKindCase{{"PngPalette"}, "p.png", {"convert", "%in", "-alpha", "off", "PNG8:%out"}, 255, 0, 0},
        TKindCase{{"PngInterlaced"},
                  "p.png",
                  {"convert", "%in", "-alpha", "off", "-interlace", "PNG", "PNG24:%out"},
                  255,
                  0,
                  0},
        TKindCase{{"PngHalfTransparent"}, "p.png", {"convert", "%in", "PNG32:%out"}, 128, 1, 0.5},
        TKindCase{{"WebPLossless"},
                  "p.webp",
                  {"convert", "%in", "-alpha", "off", "-define", "webp:lossless=true", "%out"},
                  255,
                  0,
                  0},
        TKindCase{{"WebPLossy"}, "p.webp", {"convert", "%in", "-alpha", "off", "-quality", "92", "%out"}, 255, 12, 8},
        TKindCase{{"WebPHalfTransparent"},
                  "p.webp",
                  {"convert", "%in", "-define", "webp:lossless=true", "%out"},
                  128,
                  1,
                  0.5},
        TKindCase{{"WebPAnimatedFirstFrame"},
                  "p.webp",
                  {"convert", "-delay", "10", "%in", "second.png", "-alpha", "off", "-define", "webp:lossless=true",
                   "-loop", "0", "%out"},
                  255,
                  0,
                  0},
        TKindCase{{"TiffLzw"}, "p.tiff", {"convert", "%in", "-alpha", "off", "-compress", "lzw", "%out"}, 255, 0, 0},
        TKindCase{
            {"TiffSixteenBit"}, "p.tiff", {"convert", "%in", "-alpha", "off", "-depth", "16", "%out"}, 255, 1, 0.5},
        TKindCase{{"TiffHalfTransparent"}, "p.tiff", {"convert", "%in", "%out"}, 128, 1, 0.5},
        TKindCase{{"TiffFirstPage"}, "p.tiff", {"convert", "%in", "second.png", "-alpha", "off", "%out"}, 255, 0, 0},
        TKindCase{{"Heic"}, "p.heic", {"heif-enc", "-q", "95", "-o", "%out", "%in"}, 255, 16, 8},
        TKindCase{{"HeicHalfTransparent"}, "p.heic", {"heif-enc", "-q", "95", "-o", "%out", "%in"}, 128, 16, 8},
        TKindCase{{"Avif"}, "p.avif", {"heif-enc", "-A", "-q", "95", "-o", "%out", "%in"}, 255, 16, 8},
        // Ten bits a channel from a 16-bit source; the encoder needs 4:2:2 for it.
        TKindCase{{"AvifTenBit"},
                  "p.avif",
                  {"heif-enc", "-A", "-b", "10", "-p", "chroma=422", "-q", "95", "-o", "%out", "deep.png"},
                  255,
                  16,
                  8}),
    CaseName::ByName());

// ---- The content, never the name, picks the decoder ----

struct TNameCase : CaseName::TCase {
    const char *Made;  // what the tool writes
    const char *Named; // the name the player's file has
};

class PictureByContent : public testing::TestWithParam<TNameCase>
{
protected:
    TTestFolder Folder;
};

TEST_P(PictureByContent, LoadsWhateverTheName)
{
    const TNameCase &c = GetParam();
    const QString in = SaveSource(Folder, Upright(), QStringLiteral("source.png"));
    const QString made = Folder.Path(QString::fromLatin1(c.Made));
    // ImageMagick picks the format to write from the ending of the output name, so the file is
    // first made under its true ending and only then renamed. Converting straight to the
    // misleading name would produce a file that matches it.
    RUN_OR_SKIP({QStringLiteral("convert"), in, made});
    const QString named = Folder.Path(QString::fromLatin1(c.Named));
    ASSERT_TRUE(QFile::rename(made, named));
    TBitmap loaded;
    try {
        LoadPicture(loaded, named);
    } catch (const TQuiloraError &error) {
        FAIL() << error.what();
    }
    ASSERT_EQ(loaded.Rect().size(), QSize(Width, Height));
    // One limit serves the whole table and is set by the JPEG cases, which lose some colour. Only
    // the centres are judged here; this test is about which decoder was picked, and a wrong
    // orientation or picture would still show.
    EXPECT_LE(Compare(loaded, [](int x, int y) { return BlockColour(x / Block, y / Block); }).CentreMax, 12);
}

INSTANTIATE_TEST_SUITE_P(Names, PictureByContent,
                         testing::Values(TNameCase{{"JpegNamedJpeg"}, "p.jpg", "photo.jpeg"},
                                         TNameCase{{"JpegNamedBmp"}, "p.jpg", "photo.bmp"},
                                         TNameCase{{"JpegWithoutExtension"}, "p.jpg", "photo"},
                                         TNameCase{{"PngNamedJpg"}, "p.png", "screenshot.jpg"},
                                         TNameCase{{"GifNamedPng"}, "p.gif", "picture.png"},
                                         TNameCase{{"BmpNamedGif"}, "p.bmp", "picture.gif"},
                                         TNameCase{{"WebPNamedTxt"}, "p.webp", "picture.txt"},
                                         TNameCase{{"TiffUpperCase"}, "p.tiff", "SCAN.TIF"}),
                         CaseName::ByName());

// ---- Photos come out upright ----

// What ImageMagick does to an upright picture to store it as a camera with
// this EXIF orientation would; the loader must undo it.
struct TOrientationCase {
    // Runs from 1 to 8 and doubles as the index into Stored.
    int Orientation;
    const char *Kind; // "jpg", "tiff", "webp"
    // Lets a failing test print its parameter as, say, "jpg 6" instead of as raw bytes.
    friend std::ostream &operator<<(std::ostream &os, const TOrientationCase &c)
    {
        return os << c.Kind << " " << c.Orientation;
    }
};

// Indexed directly by the EXIF value, hence the filler at 0; value 1 means already upright and
// needs no change. For 6 the viewer must turn the picture 90 degrees clockwise, so it is stored
// turned 90 degrees the other way: the 48 x 32 picture becomes 32 x 48 and its top left block
// lands at the bottom left.
const std::array<QStringList, 9> Stored = {
    QStringList{}, // unused
    QStringList{},
    QStringList{QStringLiteral("-flop")},
    QStringList{QStringLiteral("-rotate"), QStringLiteral("180")},
    QStringList{QStringLiteral("-flip")},
    QStringList{QStringLiteral("-transpose")},
    QStringList{QStringLiteral("-rotate"), QStringLiteral("-90")},
    QStringList{QStringLiteral("-transverse")},
    QStringList{QStringLiteral("-rotate"), QStringLiteral("90")},
};

class PhotoOrientation : public testing::TestWithParam<TOrientationCase>
{
protected:
    TTestFolder Folder;
};

TEST_P(PhotoOrientation, ComesOutUpright)
{
    const TOrientationCase &c = GetParam();
    const QString in = SaveSource(Folder, Upright(), QStringLiteral("source.png"));
    const QString out = Folder.Path(QStringLiteral("photo.") + QString::fromLatin1(c.Kind));
    QStringList convert{QStringLiteral("convert"), in};
    // +repage: a turned picture keeps no offset, which TIFF cannot store.
    convert << Stored[size_t(c.Orientation)] << QStringLiteral("+repage");
    // JPEG is written at high quality and WebP without loss, so that the colour differences
    // measured later stay well under the limits and a failure points at the orientation.
    if (QString::fromLatin1(c.Kind) == QLatin1String("jpg"))
        convert << QStringLiteral("-quality") << QStringLiteral("95");
    if (QString::fromLatin1(c.Kind) == QLatin1String("webp"))
        convert << QStringLiteral("-define") << QStringLiteral("webp:lossless=true");
    convert << out;
    RUN_OR_SKIP(convert);
    // The tag is written after the pixels have been turned, into the finished file. "-n" makes
    // exiftool take the number as it is instead of a description in words, and
    // "-overwrite_original" stops it from leaving a backup copy.
    RUN_OR_SKIP({QStringLiteral("exiftool"), QStringLiteral("-q"), QStringLiteral("-overwrite_original"),
                 QStringLiteral("-n"), QStringLiteral("-Orientation=%1").arg(c.Orientation), out});

    TBitmap loaded;
    try {
        LoadPicture(loaded, out);
    } catch (const TQuiloraError &error) {
        FAIL() << error.what();
    }
    // For orientations 5 to 8 the stored picture is 32 x 48, so a loader that ignored the tag
    // fails here. For 2, 3 and 4 the size is the same either way and only the block colours below
    // tell.
    ASSERT_EQ(loaded.Rect().size(), QSize(Width, Height));
    const TDifference d = Compare(loaded, [](int x, int y) { return BlockColour(x / Block, y / Block); });
    EXPECT_LE(d.CentreMax, 12);
    EXPECT_LE(d.Mean, 6.0);
}

// Crosses the three formats with the eight orientations, 24 cases, because each format stores the
// tag in its own way.
std::vector<TOrientationCase> OrientationCases()
{
    std::vector<TOrientationCase> cases;
    for (const char *kind : {"jpg", "tiff", "webp"})
        for (int orientation = 1; orientation <= 8; ++orientation)
            cases.push_back({orientation, kind});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Orientations, PhotoOrientation, testing::ValuesIn(OrientationCases()),
                         CaseName::By([](const TOrientationCase &c) {
                             return QStringLiteral("%1 %2").arg(QString::fromLatin1(c.Kind)).arg(c.Orientation);
                         }));

// ---- Bad files are refused, naming the file ----

quint32 Crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // The cast matters where char is signed: a byte of 0x80 or more would otherwise be widened
        // with ones and flip the upper 24 bits of the register.
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

// Overwrites four bytes in place, highest first, and never grows the array, so at + 3 must lie
// inside it. 20000 is 0x4E20 and is stored as 00 00 4E 20.
void PutBigEndian(QByteArray &bytes, qsizetype at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (24 - 8 * i));
}

// A PNG with the size in its header changed, the header's check sum made good.
QByteArray PngWithSize(QByteArray png, quint32 width, quint32 height)
{
    // The chunk's type begins at byte 12. Its data follows at 16 with the width, then the height
    // at 20; the 13 data bytes end at 28 and the check sum takes 29 to 32.
    constexpr qsizetype Ihdr = 8 + 4; // after the signature and the chunk length
    PutBigEndian(png, Ihdr + 4, width);
    PutBigEndian(png, Ihdr + 8, height);
    // The sum covers the type and the data, 17 bytes, so it is computed after both sizes are in
    // place. With a stale sum a decoder could refuse the file as corrupt, and the size limit would
    // never be tested.
    PutBigEndian(png, Ihdr + 4 + 13, Crc32(QByteArrayView(png).sliced(Ihdr, 4 + 13)));
    return png;
}

// A lossless WebP with the size in its header changed (14 bits a side).
QByteArray WebPWithSize(QByteArray webp, int width, int height)
{
    // Skips the four letters of the chunk's name and its four-byte length, which leads to the
    // signature byte 0x2F that opens a lossless stream.
    const qsizetype at = webp.indexOf("VP8L") + 8;
    EXPECT_EQ(uchar(webp[at]), 0x2F);
    // The four bytes after the signature hold width - 1 in 14 bits, height - 1 in the next 14, and
    // four flag bits on top, which are kept from the original. For 12000 x 9000 these are 11999
    // (0x2EDF) and 8999 (0x2327), which pack to 0x8C9EEDF and are written as DF EE C9 08, with the
    // old flags in the upper half of the last byte. A width over 16384 would run into the height.
    const quint32 bits = quint32(width - 1) | quint32(height - 1) << 14 | (uchar(webp[at + 4]) & 0xF0u) << 24;
    for (int i = 0; i < 4; ++i)
        webp[at + 1 + i] = char(bits >> (8 * i));
    return webp;
}

// A little-endian TIFF with the width in its first directory changed.
QByteArray TiffWithWidth(QByteArray tiff, quint16 width)
{
    const auto word = [&tiff](qsizetype at) { return int(uchar(tiff[at])) | int(uchar(tiff[at + 1])) << 8; };
    EXPECT_TRUE(tiff.startsWith("II*"));
    // The directory's offset is a 32-bit number at byte 4, put together from two 16-bit words, low
    // word first.
    const qsizetype ifd = word(4) | qsizetype(word(6)) << 16;
    for (int i = 0, count = word(ifd); i < count; ++i) {
        // The directory starts with a two-byte count, followed by entries of 12 bytes: tag, type,
        // number of values, and the value itself at byte 8.
        const qsizetype entry = ifd + 2 + 12 * i;
        if (word(entry) != 256) // ImageWidth
            continue;
        // Low byte first: 60000 is 0xEA60 and is stored as 60 EA. A 16-bit value fills only these
        // two bytes.
        tiff[entry + 8] = char(width & 0xFF);
        tiff[entry + 9] = char(width >> 8);
        if (word(entry + 2) == 4) // a LONG: clear its high half
            tiff[entry + 10] = tiff[entry + 11] = 0;
        return tiff;
    }
    ADD_FAILURE() << "no ImageWidth in the TIFF";
    return tiff;
}

// TooWide breaks the limit on one side while the picture stays small in area (20000 x 2 is 40000
// pixels). TooManyPixels keeps both sides under 16384 but declares 12000 x 9000, 108 million
// pixels. Together they test the two limits separately.
enum class THarm { CutInHalf, CutAtTheEnd, Damaged, TooWide, TooManyPixels, ChunkLongerThanTheFile };

// Declared ahead because the stream operator inside TBadCase calls it.
QString HarmName(THarm harm);

struct TBadCase {
    const char *Kind;
    std::vector<const char *> Tool;
    THarm Harm;
    friend std::ostream &operator<<(std::ostream &os, const TBadCase &c)
    {
        return os << c.Kind << " " << HarmName(c.Harm).toStdString();
    }
};

// These words go into the test names as well as the failure output, so they must stay distinct:
// two harms with the same text would give one picture kind two tests of the same name.
QString HarmName(THarm harm)
{
    switch (harm) {
    case THarm::CutInHalf:
        return QStringLiteral("cut in half");
    case THarm::CutAtTheEnd:
        return QStringLiteral("cut at the end");
    case THarm::Damaged:
        return QStringLiteral("damaged");
    case THarm::TooWide:
        return QStringLiteral("too wide");
    case THarm::TooManyPixels:
        return QStringLiteral("too many pixels");
    case THarm::ChunkLongerThanTheFile:
        return QStringLiteral("chunk longer than the file");
    }
    return {};
}

// Returns a harmed copy of the good file. An empty result means that the harm cannot be expressed
// for that kind; BadCases leaves those pairs out, and the test asserts that it was given some
// bytes.
QByteArray Harmed(const QByteArray &good, const QString &kind, THarm harm)
{
    switch (harm) {
    case THarm::CutInHalf:
        return good.left(good.size() / 2);
    case THarm::CutAtTheEnd:
        // For a PNG this takes the 12-byte end chunk and the last 12 bytes of the chunk before it.
        // The loader has to notice even though nearly the whole file is there.
        return good.left(good.size() - 24);
    case THarm::Damaged: {
        // The kind's first bytes kept, so the right decoder meets the damage.
        QByteArray bytes = good.left(16);
        // The filler depends only on the position, so each run meets the same damage. Byte 16
        // becomes (16 * 131 + 7) & 0xFF = 55.
        for (qsizetype i = 16; i < good.size(); ++i)
            bytes += char((i * 131 + 7) & 0xFF);
        return bytes;
    }
    case THarm::ChunkLongerThanTheFile: {
        // A text chunk after the pixels that says it holds a gigabyte.
        QByteArray bytes = good.left(good.size() - 12);
        // The length field 40 00 00 00 declares 1,073,741,824 bytes, but only a short keyword and
        // 19 bytes of text follow. The explicit count of 19 is needed because the literal contains
        // zero bytes, at which a plain conversion would stop.
        bytes += QByteArray("\x40\0\0\0tEXtdate:modify", 19) + QByteArray(1, '\0') + "2026-01-01T00:00:00";
        return bytes;
    }
    case THarm::TooWide:
    case THarm::TooManyPixels: {
        const bool wide = harm == THarm::TooWide;
        if (kind == QLatin1String("png"))
            return wide ? PngWithSize(good, 20000, 2) : PngWithSize(good, 12000, 9000);
        if (kind == QLatin1String("webp"))
            return wide ? QByteArray() : WebPWithSize(good, 12000, 9000); // 14 bits a side cannot exceed 16384
        if (kind == QLatin1String("tiff"))
            return wide ? TiffWithWidth(good, 60000) : QByteArray();
        // Both heic and avif arrive here; they share the same container, so one helper can change
        // the size declared in either.
        return wide ? HeifWithDeclaredSize(good, 20000, 2) : HeifWithDeclaredSize(good, 12000, 9000);
    }
    }
    return {};
}

class BadPicture : public testing::TestWithParam<TBadCase>
{
protected:
    TTestFolder Folder;
};

TEST_P(BadPicture, IsRefusedWithItsNameAndTheBitmapKept)
{
    const TBadCase &c = GetParam();
    const QString kind = QString::fromLatin1(c.Kind);
    const QString in = SaveSource(Folder, Upright(), QStringLiteral("source.png"));
    const QString good = Folder.Path(QStringLiteral("good.") + kind);
    RUN_OR_SKIP(Command(c.Tool, in, good));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bad = Harmed(file.readAll(), kind, c.Harm);
    ASSERT_FALSE(bad.isEmpty());
    const QString path = Folder.Write(QStringLiteral("bad picture.") + kind, bad);

    // The bitmap starts with pixels of its own, so the comparison at the end can tell a refused
    // load that left it alone from one that cleared or half filled it.
    const TBitmap before = NoisePicture(3, 2);
    TBitmap bitmap = before;
    // Taken right before the load, so the memory used to make and harm the fixture is not counted
    // against the loader.
    const long peakBefore = ResetPeakKilobytes();
    const bool tooLarge = c.Harm == THarm::TooWide || c.Harm == THarm::TooManyPixels;
    try {
        LoadPicture(bitmap, path);
        ADD_FAILURE() << "loaded as " << bitmap.Width() << "x" << bitmap.Height();
    } catch (const TPictureTooLarge &error) {
        EXPECT_TRUE(tooLarge) << error.what();
        EXPECT_TRUE(error.Message().contains(QStringLiteral("\"%1\"").arg(path))) << error.what();
    } catch (const TQuiloraError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("\"%1\"").arg(path))) << error.what();
        // libheif refuses a side over the limit itself, before we see the size.
        if (tooLarge)
            EXPECT_TRUE(error.Message().contains(QStringLiteral("16384"))) << error.what();
        else
            EXPECT_FALSE(error.Message().contains(QStringLiteral("larger than"))) << error.what();
    }
    EXPECT_TRUE(SamePixels(bitmap, before));
    // Refused before anything large was allocated.
    EXPECT_LT(PeakKilobytes() - peakBefore, 64 * 1024);
}

// Crosses the five kinds with five harms, leaves out three pairs and adds the long chunk for PNG:
// 23 cases.
std::vector<TBadCase> BadCases()
{
    const std::vector<std::pair<const char *, std::vector<const char *>>> kinds = {
        {"png", {"convert", "%in", "PNG24:%out"}},
        {"webp", {"convert", "%in", "-define", "webp:lossless=true", "%out"}},
        {"tiff", {"convert", "%in", "-compress", "lzw", "%out"}},
        {"heic", {"heif-enc", "-q", "90", "-o", "%out", "%in"}},
        {"avif", {"heif-enc", "-A", "-q", "90", "-o", "%out", "%in"}},
    };
    std::vector<TBadCase> cases;
    // Takes the tool from the front of the list, so PNG has to stay the first entry; the long
    // chunk is built for PNG's layout alone.
    cases.push_back({"png", kinds.front().second, THarm::ChunkLongerThanTheFile});
    for (const auto &[kind, tool] : kinds)
        for (const THarm harm :
             {THarm::CutInHalf, THarm::CutAtTheEnd, THarm::Damaged, THarm::TooWide, THarm::TooManyPixels}) {
            const QString k = QString::fromLatin1(kind);
            // A lossless WebP cannot say more than 16384 a side; ImageMagick
            // writes a TIFF's directory after its pixels, so a cut end loses
            // only tags the picture does not need.
            if ((k == QLatin1String("webp") && harm == THarm::TooWide) ||
                (k == QLatin1String("tiff") && (harm == THarm::TooManyPixels || harm == THarm::CutAtTheEnd)))
                continue;
            cases.push_back({kind, tool, harm});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadPicture, testing::ValuesIn(BadCases()), CaseName::By([](const TBadCase &c) {
                             return QString::fromLatin1(c.Kind) + QLatin1Char(' ') + HarmName(c.Harm);
                         }));

// ---- A file that is no picture at all ----

TEST(PictureNotAPicture, IsRefusedNamingTheFileAndTheKindsThatOpen)
{
    // The byte strings below are given with their lengths because they contain zeros. The last one
    // is split after \x18 since the "f" that follows is a hexadecimal digit and would be read as
    // part of the escape; 0x18 is 24, the length of the whole box.
    TTestFolder folder;
    // Text, a sound file, a video file: the last two open as a WebP and a HEIF would.
    for (const QByteArray &bytes : {QByteArray("hello, world"), QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16),
                                    QByteArray("\0\0\0\x18"
                                               "ftypmp42\0\0\0\0mp42isom",
                                               24)}) {
        const QString path = folder.Write(QStringLiteral("notes.jpg"), bytes);
        TBitmap bitmap;
        try {
            LoadPicture(bitmap, path);
            ADD_FAILURE() << "loaded " << bytes.toHex().toStdString();
        } catch (const TQuiloraError &error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("\"%1\"").arg(path))) << error.what();
            // The message must also carry the list of kinds that can be opened, taken from the
            // same function the program offers, so a new kind does not need a change here.
            EXPECT_TRUE(error.Message().contains(PictureKindNames())) << error.what();
        }
        EXPECT_TRUE(bitmap.Empty());
    }
}

// ---- The one list of kinds feeds the open dialog ----

TEST(PictureKindList, TheDialogFilterOffersAllPicturesThenEachKind)
{
    // Qt's file dialogs separate the entries of a filter with two semicolons. The first entry
    // covers all kinds together, hence one more entry than there are kinds and the i + 1 further
    // down.
    const QStringList entries = PictureFileFilter().split(QStringLiteral(";;"));
    ASSERT_EQ(entries.size(), qsizetype(PictureKinds().size() + 1));
    EXPECT_TRUE(entries.first().startsWith(QStringLiteral("All pictures (")));
    for (size_t i = 0; i < PictureKinds().size(); ++i) {
        const TPictureKind &kind = PictureKinds()[i];
        const QString &entry = entries[qsizetype(i + 1)];
        EXPECT_TRUE(entry.startsWith(kind.Name + QLatin1Char(' '))) << entry.toStdString();
        for (const QString &ext : kind.Extensions) {
            EXPECT_TRUE(entry.contains(QStringLiteral("*.") + ext)) << entry.toStdString();
            // In the combined entry an extension must be followed by a space or the closing
            // bracket. Without that, "*.tif" would be found inside "*.tiff" and its absence would
            // go unnoticed.
            EXPECT_TRUE(entries.first().contains(QStringLiteral("*.") + ext + QLatin1Char(' ')) ||
                        entries.first().contains(QStringLiteral("*.") + ext + QLatin1Char(')')))
                << ext.toStdString();
        }
    }
    // A fixed list, independent of PictureKinds(). The loop above only compares the filter with
    // the table, so it would still pass if a kind were dropped from both.
    for (const char *ext : {"jpg", "jpeg", "png", "gif", "bmp", "webp", "tif", "tiff", "heic", "heif", "avif"})
        EXPECT_TRUE(entries.first().contains(QStringLiteral("*.%1").arg(QLatin1String(ext)))) << ext;
}
} // namespace

namespace
{
TEST(PictureKindList, TheHelpPageNamesEveryKind)
{
    // The source directory is a string literal supplied by the build and is joined to the path by
    // the compiler, so the test reads the page in the source tree.
    QFile help(QStringLiteral(QUILORA_SOURCE_DIR "/help/index.html"));
    ASSERT_TRUE(help.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(help.readAll());
    const QString start = QStringLiteral("<span id=\"picture-kinds\">");
    const qsizetype at = page.indexOf(start);
    ASSERT_GE(at, 0);
    // The length is the distance from the end of the opening tag to the closing one: its position
    // minus `at` minus the length of the opening tag.
    const QString listed = page.mid(at + start.size(), page.indexOf(QStringLiteral("</span>"), at) - at - start.size());
    QStringList names;
    for (const TPictureKind &kind : PictureKinds())
        names << kind.Name;
    // Joins all names but the last with commas and puts "and" before the last, so A, B, C becomes
    // "A, B and C". The page must match exactly, in wording and in order, which means that a
    // change to the table needs the same change in the help text.
    const QString expected =
        names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + names.last();
    EXPECT_EQ(listed, expected);
}
} // namespace
