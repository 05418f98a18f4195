/*
 * Builds JPEG, BMP and GIF files in memory, mostly byte by byte or through the format libraries,
 * and checks what LoadPicture and the JPEG functions make of them. Expected pixels come from the
 * formula that filled a BMP or GIF fixture, or from a plain TurboJPEG decode for JPEG, and are in
 * most places compared exactly. Other tests change single header fields to declare impossible
 * sizes, cut streams short or demand excessive work, then check the error text and often that the
 * target bitmap is unchanged. The fixture's ExpectLoads joins these steps for good files: write,
 * load, compare size, format and each pixel.
 */
#include "ImagingTestSupport.h"

#include "common/QLError.h"
#include "imaging/QLJpeg.h"
#include "imaging/QLPicture.h"
#include "support/CaseName.h"
#include "support/HostileFiles.h"
#include "support/HostileJpeg.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <gif_lib.h>
#include <turbojpeg.h>

#include <array>
#include <functional>
#include <vector>

namespace
{
// ---- JPEG fixtures, made and decoded with the TurboJPEG API as a reference ----

QByteArray CompressJpeg(const std::vector<uchar> &pixels, int width, int height, int format, int subsamp, int flags)
{
    tjhandle handle = tjInitCompress();
    // Starting from a null buffer lets TurboJPEG allocate the output itself. The bytes are
    // therefore copied into the QByteArray first and the buffer is given back with tjFree, not
    // with free or delete.
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    const int pitch = width * tjPixelSize[format];
    const int result =
        tjCompress2(handle, pixels.data(), width, pitch, height, format, &buffer, &size, subsamp, 90, flags);
    EXPECT_EQ(result, 0) << tjGetErrorStr2(handle);
    QByteArray bytes(reinterpret_cast<const char *>(buffer), qsizetype(size));
    tjFree(buffer);
    tjDestroy(handle);
    return bytes;
}

// Copies only the 3 * width bytes of pixels in each row, leaving out padding at the end of a scan
// line, because CompressJpeg passes a pitch with no gaps. A row 67 pixels wide is 201 bytes, which
// is no multiple of four.
std::vector<uchar> BgrBytes(const TBitmap &bitmap)
{
    std::vector<uchar> bytes;
    for (int y = 0; y < bitmap.Height(); ++y)
        bytes.insert(bytes.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + 3 * bitmap.Width());
    return bytes;
}

QByteArray JpegOf(const TBitmap &bitmap, int subsamp = TJSAMP_420, int flags = 0)
{
    return CompressJpeg(BgrBytes(bitmap), bitmap.Width(), bitmap.Height(), TJPF_BGR, subsamp, flags);
}

// Decodes with TurboJPEG's default settings in a single piece. Tests compare the program's decoder
// with this pixel by pixel, so the flags given here are part of what they demand.
TBitmap ReferenceDecode(const QByteArray &jpeg)
{
    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    const auto *data = reinterpret_cast<const unsigned char *>(jpeg.constData());
    EXPECT_EQ(tjDecompressHeader3(handle, data, (unsigned long)jpeg.size(), &width, &height, &subsamp, &colorspace), 0);
    // The width is widened first so that the whole product is computed in size_t and not in int.
    std::vector<uchar> pixels(size_t(width) * height * 3);
    EXPECT_EQ(
        tjDecompress2(handle, data, (unsigned long)jpeg.size(), pixels.data(), width, width * 3, height, TJPF_BGR, 0),
        0);
    tjDestroy(handle);
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y)
        std::memcpy(bitmap.ScanLine(y), pixels.data() + size_t(y) * width * 3, size_t(width) * 3);
    return bitmap;
}

// Mean difference per channel value. It follows the size of `a`, so `b` must be at least as large,
// and `a` must not be empty.
double MeanError(const TBitmap &a, const TBitmap &b)
{
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            for (int c = 0; c < 3; ++c)
                sum += std::abs(PixelAt(a, x, y)[size_t(c)] - PixelAt(b, x, y)[size_t(c)]);
    return sum / (3.0 * a.Width() * a.Height());
}

// Sets the size in the frame header (SOF0 or SOF2) of a JPEG stream.
QByteArray WithJpegSize(QByteArray jpeg, int width, int height)
{
    // Starts after the two-byte start marker and takes the first FF C0 or FF C2 it meets. From
    // there come two marker bytes, two of length and one of precision, so the height is at i + 5
    // and the width at i + 7, both high byte first. The rest of the stream is left as it was, so
    // the declared size no longer fits the data.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i)
        if (uchar(jpeg[i]) == 0xFF && (uchar(jpeg[i + 1]) == 0xC0 || uchar(jpeg[i + 1]) == 0xC2)) {
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height & 255);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width & 255);
            return jpeg;
        }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// ---- BMP fixtures, written byte by byte ----

void Put16(QByteArray &out, int v)
{
    out.append(char(v & 255));
    out.append(char((v >> 8) & 255));
}

// Written as two 16-bit halves, low half first. Masking also gives negative numbers their two's
// complement form: -3 becomes FD FF FF FF, which is how a top-down BMP states its height.
void Put32(QByteArray &out, qint64 v)
{
    Put16(out, int(v & 0xFFFF));
    Put16(out, int((v >> 16) & 0xFFFF));
}

// For indexes 0 to 15 each channel stays within a byte, and the red value alone tells the entries
// apart. Index 3 gives {55, 207, 159}.
TPixel PaletteColour(int i)
{
    return {i * 16 + 7, 255 - i * 16, (i * 53) & 255};
}

// An 8-bit picture gets only 16 entries as well. The header states that number, so a reader has to
// use it to find where the pixels begin instead of assuming 256.
int PaletteSize(int bits)
{
    return bits == 1 ? 2 : 16;
}

// The colour the fixture puts at (x, y) for each bit depth.
TPixel BmpColour(int bits, int x, int y)
{
    if (bits <= 8)
        return PaletteColour((x + 2 * y) % PaletteSize(bits));
    if (bits == 16) // 5-5-5 with full or empty channels; Qt's reader scales 31 to 248
        return {x % 2 ? 248 : 0, y % 2 ? 248 : 0, (x + y) % 3 == 0 ? 248 : 0};
    // Stays within a byte for the default 5 x 3 picture, where red reaches 163 and green 125. The
    // larger BMP fixtures serve only the refusal tests, where the colours do not matter.
    return {x * 40 + 3, y * 60 + 5, (x * y * 17 + 11) & 255};
}

// Writes a complete uncompressed BMP: file header, info header, palette, rows. Without pixels it
// stops after the palette, so a test can declare 20000 x 20000 without building the 1.2 billion
// bytes such a picture would hold.
QByteArray MakeBmp(int bits, bool topDown, int width = 5, int height = 3, bool withPixels = true)
{
    // Rows are padded to a multiple of four bytes. Five pixels at 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 words, so 16 bytes of which 15 are used; at 1 bit the same row takes 4 bytes.
    const int stride = ((width * bits + 31) / 32) * 4;
    const int colours = bits <= 8 ? PaletteSize(bits) : 0;
    // The pixels follow the 14-byte file header, the 40-byte info header and the palette at four
    // bytes an entry: 54 for the deep formats, 118 with 16 colours.
    const int offset = 14 + 40 + 4 * colours;
    QByteArray out("BM");
    Put32(out, offset + qint64(stride) * height);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, width);
    // A negative height marks rows stored from the top down.
    Put32(out, topDown ? -height : height);
    Put16(out, 1);
    Put16(out, bits);
    Put32(out, 0); // uncompressed
    Put32(out, qint64(stride) * height);
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, colours);
    Put32(out, 0);
    for (int i = 0; i < colours; ++i) {
        const TPixel c = PaletteColour(i);
        // Palette entries, like the pixels further down, are stored blue first, then green and
        // red, with a fourth byte that stays zero.
        out.append(char(c[2])).append(char(c[1])).append(char(c[0])).append(char(0));
    }
    if (!withPixels)
        return out;
    for (int row = 0; row < height; ++row) {
        // y is the row as seen in the picture. In the usual bottom-up order the first stored row
        // is the last one seen, so both layouts must load as the same picture.
        const int y = topDown ? row : height - 1 - row;
        QByteArray line(stride, '\0');
        for (int x = 0; x < width; ++x) {
            const TPixel c = BmpColour(bits, x, y);
            if (bits <= 8) {
                const int index = (x + 2 * y) % PaletteSize(bits);
                const int bit = x * bits;
                // The leftmost pixel takes the highest bits of a byte. At 4 bits, x = 1 starts at
                // bit 4 and is shifted by 8 - 4 - 4 = 0 into the lower half. The OR keeps the
                // neighbours already put into the same byte.
                line[bit / 8] = char(uchar(line[bit / 8]) | (index << (8 - bits - bit % 8)));
            } else if (bits == 16) {
                // Five bits a channel with red on top and the highest bit unused. The colour {248,
                // 0, 248} becomes 0x7C1F and is stored as 1F 7C.
                const int v = ((c[0] ? 31 : 0) << 10) | ((c[1] ? 31 : 0) << 5) | (c[2] ? 31 : 0);
                line[2 * x] = char(v & 255);
                line[2 * x + 1] = char(v >> 8);
            } else {
                // At 32 bits the step is four bytes and the fourth keeps the zero the line was
                // filled with.
                const int at = x * (bits / 8);
                line[at] = char(c[2]);
                line[at + 1] = char(c[1]);
                line[at + 2] = char(c[0]);
            }
        }
        out.append(line);
    }
    return out;
}

// ---- GIF fixtures, written with giflib's encoder ----

struct TGifFrame {
    // Describes one frame for MakeGif. Left and Top place it on the screen, while Index is asked
    // with coordinates inside the frame, so a frame at (3, 2) still starts at Index(0, 0). An
    // empty LocalMap means that the frame uses the screen's colours.
    int Left, Top, Width, Height;
    bool Interlace = false;
    std::vector<GifColorType> LocalMap;
    int Transparent = NO_TRANSPARENT_COLOR;
    std::function<int(int, int)> Index;
};

// Output callback for giflib. UserData is the pointer passed to EGifOpen, here the growing byte
// array. Returning the full count reports success; giflib takes a smaller number as a write error.
int WriteGifBytes(GifFileType *gif, const GifByteType *data, int count)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), count);
    return count;
}

// Interlaced rows are written in pass order: 0, 8, 16 ...; 4, 12 ...; 2, 6 ...; 1, 3 ...
std::vector<int> InterlacedRows(int height)
{
    std::vector<int> rows;
    for (int y = 0; y < height; y += 8)
        rows.push_back(y);
    for (int y = 4; y < height; y += 8)
        rows.push_back(y);
    for (int y = 2; y < height; y += 4)
        rows.push_back(y);
    for (int y = 1; y < height; y += 2)
        rows.push_back(y);
    return rows;
}

// Encodes the frames in order and returns the file's bytes. The sizes of the colour tables must be
// powers of two, as GifMakeMapObject refuses others; the tables used here have four and two
// entries.
QByteArray MakeGif(int width, int height, const std::vector<GifColorType> &globalMap, int background,
                   const std::vector<TGifFrame> &frames)
{
    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, WriteGifBytes, &error);
    // Selects the 89a version, the one that has the graphics control extension needed for a
    // transparent colour.
    EGifSetGifVersion(gif, true);
    ColorMapObject *global = GifMakeMapObject(int(globalMap.size()), globalMap.data());
    EXPECT_EQ(EGifPutScreenDesc(gif, width, height, 8, background, global), GIF_OK);
    for (const TGifFrame &frame : frames) {
        // The extension applies to the image that follows it, so it has to be written before that
        // frame's descriptor. Frames without a transparent colour get none, which keeps the
        // descriptor directly behind the screen's colour table, where WithFrameHeight expects it.
        if (frame.Transparent != NO_TRANSPARENT_COLOR) {
            GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 10, frame.Transparent};
            GifByteType extension[4];
            EGifGCBToExtension(&control, extension);
            EXPECT_EQ(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension), GIF_OK);
        }
        ColorMapObject *local =
            frame.LocalMap.empty() ? nullptr : GifMakeMapObject(int(frame.LocalMap.size()), frame.LocalMap.data());
        EXPECT_EQ(EGifPutImageDesc(gif, frame.Left, frame.Top, frame.Width, frame.Height, frame.Interlace, local),
                  GIF_OK);
        // Holds, for each line written, the picture row it carries. giflib only sets the interlace
        // flag and writes lines as they come, so the pass order has to be produced here.
        std::vector<int> rows(size_t(frame.Height));
        for (int y = 0; y < frame.Height; ++y)
            rows[size_t(y)] = y;
        if (frame.Interlace)
            rows = InterlacedRows(frame.Height);
        std::vector<GifPixelType> line(size_t(frame.Width));
        for (const int y : rows) {
            for (int x = 0; x < frame.Width; ++x)
                line[size_t(x)] = GifPixelType(frame.Index(x, y));
            EXPECT_EQ(EGifPutLine(gif, line.data(), frame.Width), GIF_OK);
        }
        // giflib keeps its own copy of a colour table, so the one made for this frame can be
        // released at once.
        GifFreeMapObject(local);
    }
    // Closing writes the end mark and releases the encoder, so `bytes` is a complete file only
    // after this call.
    EXPECT_EQ(EGifCloseFile(gif, &error), GIF_OK);
    GifFreeMapObject(global);
    return bytes;
}

TPixel Rgb(const GifColorType &c)
{
    return {c.Red, c.Green, c.Blue};
}

const std::vector<GifColorType> GlobalMap = {{10, 20, 30}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
const std::vector<GifColorType> LocalMap = {{200, 200, 0}, {0, 200, 200}};

QByteArray StillGif()
{
    return MakeGif(6, 4, GlobalMap, 0,
                   {{0, 0, 6, 4, false, {}, NO_TRANSPARENT_COLOR, [](int x, int y) { return (x + y) % 4; }}});
}

class PictureTest : public testing::Test
{
protected:
    TTestFolder Folder;

    // Loads and checks every pixel against `expected`.
    void ExpectLoads(const QString &name, const QByteArray &bytes, int width, int height,
                     const std::function<TPixel(int, int)> &expected)
    {
        TBitmap bitmap;
        try {
            LoadPicture(bitmap, Folder.Write(name, bytes));
        } catch (const TQuiloraError &error) {
            // FAIL leaves only this helper, so a test that checks several pictures carries on with
            // the next one.
            FAIL() << name.toStdString() << ": " << error.what();
        }
        ASSERT_EQ(bitmap.Width(), width) << name.toStdString();
        ASSERT_EQ(bitmap.Height(), height) << name.toStdString();
        EXPECT_EQ(bitmap.Image().format(), QImage::Format_BGR888);
        // The first wrong pixel ends the comparison. One message with its coordinates is enough,
        // where a shifted picture would otherwise report thousands.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(PixelAt(bitmap, x, y), expected(x, y)) << name.toStdString() << " at " << x << "," << y;
    }
};
} // namespace

TEST_F(PictureTest, BmpOfEveryDepthBottomUpAndTopDown)
{
    // Six depths in two row orders make 12 files. BmpColour counts y from the top in both, so a
    // reader that ignored the sign of the height shows the picture upside down and fails.
    for (const int bits : {1, 4, 8, 16, 24, 32})
        for (const bool topDown : {false, true})
            ExpectLoads(QStringLiteral("b%1%2.bmp").arg(bits).arg(topDown ? "t" : "b"), MakeBmp(bits, topDown), 5, 3,
                        [bits](int x, int y) { return BmpColour(bits, x, y); });
}

TEST_F(PictureTest, GifTakesTheFirstFrameOnItsScreen)
{
    // Still picture.
    ExpectLoads(QStringLiteral("still.gif"), StillGif(), 6, 4,
                [](int x, int y) { return Rgb(GlobalMap[size_t((x + y) % 4)]); });

    // Animated: a small first frame with its own colours and a transparent
    // colour; the screen's background shows around and through it; the
    // second frame is not shown.
    const QByteArray animated = MakeGif(6, 5, GlobalMap, 0,
                                        {{1, 1, 3, 2, false, LocalMap, 1, [](int x, int) { return x % 2; }},
                                         {0, 0, 6, 5, false, {}, NO_TRANSPARENT_COLOR, [](int, int) { return 2; }}});
    ExpectLoads(QStringLiteral("animated.gif"), animated, 6, 5, [](int x, int y) {
        // The first frame covers x from 1 to 3 and y from 1 to 2. Its index 1 is transparent:
        // screen pixel (1, 1) has frame x 0 and shows {200, 200, 0}, while (2, 1) has frame x 1
        // and shows the background {10, 20, 30}, as does the area outside the frame.
        const bool inFrame = x >= 1 && x < 4 && y >= 1 && y < 3;
        return inFrame && (x - 1) % 2 == 0 ? Rgb(LocalMap[0]) : Rgb(GlobalMap[0]);
    });

    // Interlaced rows land where they belong.
    const QByteArray interlaced =
        MakeGif(3, 11, GlobalMap, 0, {{0, 0, 3, 11, true, {}, NO_TRANSPARENT_COLOR, [](int, int y) { return y % 4; }}});
    // Eleven rows touch all four passes and are no multiple of eight, so a mistake in a pass's
    // start or step puts rows in the wrong place.
    ExpectLoads(QStringLiteral("interlaced.gif"), interlaced, 3, 11,
                [](int, int y) { return Rgb(GlobalMap[size_t(y % 4)]); });

    // A frame reaching past the screen is clipped to it.
    const QByteArray outside =
        MakeGif(5, 4, GlobalMap, 2,
                {{3, 2, 4, 3, false, {}, NO_TRANSPARENT_COLOR, [](int x, int y) { return (x + y) % 3 + 1; }}});
    // The frame is 4 x 3 at (3, 2) on a 5 x 4 screen, so only its first two columns and rows are
    // seen. Pixel (4, 3) is (1, 1) inside the frame and has index (1 + 1) % 3 + 1 = 3, blue.
    // Around the frame the background is entry 2, which shows that the declared index is used and
    // not entry 0.
    ExpectLoads(QStringLiteral("outside.gif"), outside, 5, 4, [](int x, int y) {
        return x >= 3 && y >= 2 ? Rgb(GlobalMap[size_t((x - 3 + y - 2) % 3 + 1)]) : Rgb(GlobalMap[2]);
    });

    // A screen of size 0 takes the frame's size.
    const QByteArray noScreen =
        MakeGif(0, 0, GlobalMap, 0, {{0, 0, 4, 3, false, {}, NO_TRANSPARENT_COLOR, [](int x, int) { return x % 4; }}});
    ExpectLoads(QStringLiteral("noscreen.gif"), noScreen, 4, 3, [](int x, int) { return Rgb(GlobalMap[size_t(x)]); });
}

TEST_F(PictureTest, JpegDecodesLikeTheReferenceDecoder)
{
    // Neither side is a multiple of 8 or 16, so the right and bottom edges end inside a block and
    // the decoder has to crop there.
    const TBitmap photo = PhotoPicture(67, 45);
    struct TCase {
        const char *Name;
        QByteArray Bytes;
    };
    std::vector<uchar> grey(67 * 45);
    for (size_t i = 0; i < grey.size(); ++i)
        grey[i] = uchar(i * 7);
    const TCase cases[] = {
        {"baseline.jpg", JpegOf(photo)},
        {"full-chroma.jpg", JpegOf(photo, TJSAMP_444)},
        {"progressive.jpg", JpegOf(photo, TJSAMP_420, TJFLAG_PROGRESSIVE)},
        {"grey.jpg", CompressJpeg(grey, 67, 45, TJPF_GRAY, TJSAMP_GRAY, 0)},
        {"UPPER.JPG", JpegOf(photo)},
    };
    // The reference is decoded from the same bytes, so the loss of compression cancels out and the
    // match can be exact. The grey file is also decoded to three channels by the reference, which
    // is the form the loader must deliver.
    for (const TCase &c : cases) {
        const TBitmap reference = ReferenceDecode(c.Bytes);
        ExpectLoads(QString::fromLatin1(c.Name), c.Bytes, 67, 45,
                    [&](int x, int y) { return PixelAt(reference, x, y); });
    }
}

TEST_F(PictureTest, CmykJpegComesOutInItsColours)
{
    // Adobe-style inverted CMYK with no black: the channels are the colours.
    const TBitmap photo = PhotoPicture(48, 32);
    std::vector<uchar> cmyk;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            const TPixel p = PixelAt(photo, x, y);
            // In this inverted form 255 means no ink. With black at 255 a channel is shown as
            // value * 255 / 255, so a red of 200 stored as cyan 200 comes back as about 200.
            // Treating the values as plain ink amounts would give a negative.
            cmyk.insert(cmyk.end(), {uchar(p[0]), uchar(p[1]), uchar(p[2]), uchar(255)});
        }
    const QByteArray jpeg = CompressJpeg(cmyk, 48, 32, TJPF_CMYK, TJSAMP_444, 0);
    TBitmap bitmap;
    LoadPicture(bitmap, Folder.Write(QStringLiteral("cmyk.jpg"), jpeg));
    ASSERT_EQ(bitmap.Width(), 48);
    // The compression is lossy and no exact reference is used here, so a small mean error is
    // allowed; full colour resolution in the file keeps it low.
    EXPECT_LT(MeanError(bitmap, photo), 4.0);
}

TEST_F(PictureTest, TheContentNotTheNameChoosesTheDecoder)
{
    const TBitmap photo = PhotoPicture(8, 8);
    const QByteArray jpeg = JpegOf(photo);
    const TBitmap reference = ReferenceDecode(jpeg);
    for (const char *name : {"photo.jpeg", "photo.png", "photo", "photo.jpg.txt", "jpg", "photo.bmp", "photo.gif"}) {
        // Starts with other pixels and another size, so the load has to replace both.
        TBitmap bitmap = NoisePicture(3, 2);
        LoadPicture(bitmap, Folder.Write(QString::fromLatin1(name), jpeg));
        EXPECT_TRUE(SamePixels(bitmap, reference)) << name;
    }
    ExpectLoads(QStringLiteral("still.bmp"), StillGif(), 6, 4,
                [](int x, int y) { return Rgb(GlobalMap[size_t((x + y) % 4)]); });
    ExpectLoads(QStringLiteral("b24.gif"), MakeBmp(24, false), 5, 3, [](int x, int y) { return BmpColour(24, x, y); });
    // A missing file is refused whatever its name.
    TBitmap bitmap;
    EXPECT_THROW(LoadPicture(bitmap, Folder.Path(QStringLiteral("missing.png"))), TQuiloraError);
}

TEST_F(PictureTest, BadFilesAreRefusedWithTheirNameAndTheBitmapKept)
{
    const QByteArray jpeg = JpegOf(NoisePicture(64, 48));
    const QByteArray gif =
        MakeGif(64, 48, GlobalMap, 0,
                {{0, 0, 64, 48, false, {}, NO_TRANSPARENT_COLOR, [](int x, int y) { return (x * 7 + y * 3) % 4; }}});
    const QByteArray bmp = MakeBmp(24, false, 64, 48);
    QByteArray hugeGif = StillGif();
    // The screen size is at bytes 6 to 9 of a GIF, low byte first: 20 4E is 0x4E20, 20000, for
    // both sides. Only the header lies; the frame inside stays 6 x 4.
    hugeGif[6] = char(0x20), hugeGif[7] = char(0x4E), hugeGif[8] = char(0x20), hugeGif[9] = char(0x4E);
    QByteArray enormousBmp = MakeBmp(24, false, 20000, 20000, false);
    // Width and height are the two 32-bit fields from byte 18. A height of -2^31 has no positive
    // counterpart in 32 bits, so the loader needs wider arithmetic to state the 2147483648 that
    // the message must show.
    enormousBmp.replace(18, 8, QByteArray("\xFF\xFF\xFF\x7F\x00\x00\x00\x80", 8)); // 2^31 - 1 by -2^31
    QByteArray wideGif = StillGif();                                               // 60000 pixels wide
    // 60 EA is 0xEA60, 60000. The height remains 4, so the area is small and only the limit on a
    // side can refuse it.
    wideGif[6] = char(0x60), wideGif[7] = char(0xEA);

    struct TCase {
        const char *Name;
        QByteArray Bytes;
        const char *Reason;
    };
    // Reason is text that the error must contain, so a size case shows that the declared size was
    // noticed and not that decoding happened to fail. In no-frame.gif the first 13 + 12 bytes are
    // the header and the four-colour table, and the semicolon ends the file right there.
    const TCase cases[] = {
        {"cut.jpg", jpeg.left(jpeg.size() / 2), "Premature end"},
        {"header-only.jpg", jpeg.left(200), ""},
        {"empty.jpg", QByteArray(), "empty"},
        {"huge.jpg", WithJpegSize(jpeg, 20000, 20000), "20000 x 20000"},
        {"megapixels.jpg", WithJpegSize(jpeg, 12000, 9000), "12000 x 9000"},
        {"not-a-picture.jpg", QByteArray("hello, world"), ""},
        {"cut.gif", gif.left(gif.size() - 20), ""},
        {"huge.gif", hugeGif, "20000 x 20000"},
        {"wide.gif", wideGif, "60000 x 4"},
        {"garbage.gif", QByteArray(300, 'x'), ""},
        {"no-frame.gif", gif.left(13 + 12) + ";", "no picture"},
        {"cut.bmp", bmp.left(bmp.size() - 100), ""},
        {"huge.bmp", MakeBmp(24, false, 20000, 20000, false), "20000 x 20000"},
        {"enormous.bmp", enormousBmp, "2147483647 x 2147483648"},
        {"header-only.bmp", bmp.left(20), "incomplete"},
        {"not-a-picture.bmp", QByteArray("just some text"), "not a picture"},
    };
    // Each case begins from the same small picture and must still hold it after the refusal.
    const TBitmap before = NoisePicture(3, 2);
    for (const TCase &c : cases) {
        TBitmap bitmap = before;
        const QString path = Folder.Write(QString::fromLatin1(c.Name), c.Bytes);
        try {
            LoadPicture(bitmap, path);
            ADD_FAILURE() << c.Name << " loaded as " << bitmap.Width() << "x" << bitmap.Height();
        } catch (const TQuiloraError &error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("\"%1\"").arg(path))) << error.what();
            EXPECT_TRUE(error.Message().contains(QString::fromLatin1(c.Reason))) << error.what();
        }
        EXPECT_TRUE(SamePixels(bitmap, before)) << c.Name;
    }
    TBitmap bitmap;
    EXPECT_THROW(LoadPicture(bitmap, Folder.Path(QStringLiteral("missing.jpg"))), TQuiloraError);
    EXPECT_THROW(LoadPicture(bitmap, Folder.Path(QStringLiteral("missing.bmp"))), TQuiloraError);
    EXPECT_THROW(LoadPicture(bitmap, Folder.Path(QStringLiteral("missing.gif"))), TQuiloraError);
}

// A GIF frame with its height in the image descriptor changed; the frame's
// data stays as written (the descriptor follows the 4-colour screen table).
QByteArray WithFrameHeight(QByteArray gif, int height)
{
    // The GIF starts with 13 bytes of header and 12 of colour table (4 x 3). The image descriptor
    // then has its comma, left, top and width at two bytes each, which puts the height at byte 7
    // of it, low byte first.
    constexpr int HeightAt = 13 + 12 + 7;
    // Guards the fixed offsets: with another table size or an extension before the frame, the
    // comma would not be here and the wrong bytes would be changed.
    EXPECT_EQ(gif[13 + 12], ',');
    gif[HeightAt] = char(height & 0xFF);
    gif[HeightAt + 1] = char(height >> 8);
    return gif;
}

TEST_F(PictureTest, APictureThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    // Opening a FIFO for reading can wait until somebody writes to it, so the loader has to look
    // at the kind of file and not simply open it. One name for each of the three formats shows
    // that the ending makes no difference.
    for (const char *name : {"fifo.jpg", "fifo.gif", "fifo.bmp"}) {
        TFifo fifo(Folder.Path(QString::fromLatin1(name)));
        RunGuarded(
            [&] {
                TBitmap bitmap;
                try {
                    LoadPicture(bitmap, fifo.Path());
                    ADD_FAILURE() << name << " was read";
                } catch (const TQuiloraError &error) {
                    EXPECT_TRUE(error.Message().contains(QStringLiteral("not a regular file")))
                        << error.Message().toStdString();
                }
            },
            fifo);
    }
}

TEST_F(PictureTest, GifFrameOverTheLimitsIsRefusedWhateverItsScreen)
{
    const auto index = [](int x, int y) { return (x + y) % 4; };
    struct TCase {
        const char *Name;
        QByteArray Bytes;
        const char *Reason;
    };
    // The screens are 1 x 1, so a check of the screen size alone would let these through. The
    // first frame breaks the limit on a side; the second stays within it at 12000 x 9000 and is
    // refused for its 108 million pixels.
    const TCase cases[] = {
        {"wide-frame.gif", MakeGif(1, 1, GlobalMap, 0, {{0, 0, 20000, 1, false, {}, NO_TRANSPARENT_COLOR, index}}),
         "20000 x 1"},
        // Only the descriptor is needed to refuse it: the data is that of a few rows.
        {"megapixel-frame.gif",
         WithFrameHeight(MakeGif(1, 1, GlobalMap, 0, {{0, 0, 12000, 2, false, {}, NO_TRANSPARENT_COLOR, index}}), 9000),
         "12000 x 9000"},
    };
    for (const TCase &c : cases) {
        TBitmap bitmap;
        try {
            LoadPicture(bitmap, Folder.Write(QString::fromLatin1(c.Name), c.Bytes));
            ADD_FAILURE() << c.Name << " loaded as " << bitmap.Width() << "x" << bitmap.Height();
        } catch (const TQuiloraError &error) {
            EXPECT_TRUE(error.Message().contains(QString::fromLatin1(c.Reason))) << error.what();
            EXPECT_TRUE(error.Message().contains(QStringLiteral("16384"))) << error.what();
        }
    }
}

TEST_F(PictureTest, GifFrameIsDecodedOnlyAsFarAsTheScreenReaches)
{
    // The frames declare 30 rows of 40 pixels but hold only the lines the
    // 4 x 3 screen needs: the rest is never decoded. Interlaced, screen row 1
    // is the 16th line (the first of the last pass) and row 2 the 9th.
    const auto index = [](int x, int line) { return (x * 3 + line) % 4; };
    struct TCase {
        bool Interlaced;
        int Lines;
        // For each of the three screen rows, the position in the file of the line that carries it.
        std::array<int, 3> LineOfRow;
    };
    for (const TCase &c : {TCase{false, 3, {0, 1, 2}}, TCase{true, 16, {0, 15, 8}}}) {
        // The lines are encoded as an ordinary frame of c.Lines rows and the height is raised to
        // 30 afterwards. A decoder that tried to read the whole frame would run out of data and
        // fail.
        QByteArray gif = WithFrameHeight(
            MakeGif(4, 3, GlobalMap, 0, {{0, 0, 40, c.Lines, false, {}, NO_TRANSPARENT_COLOR, index}}), 30);
        if (c.Interlaced)
            gif[13 + 12 + 9] = char(gif[13 + 12 + 9] | 0x40);
        ExpectLoads(QStringLiteral("tall-frame.gif"), gif, 4, 3,
                    [&](int x, int y) { return Rgb(GlobalMap[size_t(index(x, c.LineOfRow[size_t(y)]))]); });
    }
}

// ---- The JPEG decoder's work, bounded by the pixels it may produce ----

struct TWorkCase : CaseName::TCase {
    int Width, Height, Components, Scans;
    const char *Reason;
};

class JpegWork : public testing::TestWithParam<TWorkCase>
{
};

// Calls the decoder directly with a label instead of a path, and the label has to appear in the
// message. The declared sizes are ordinary, so it is the amount of work that must lead to the
// refusal.
TEST_P(JpegWork, StreamsThatCostMoreThanTheirSizeAreRefused)
{
    const TWorkCase &c = GetParam();
    const QByteArray jpeg = ProgressiveJpeg(c.Width, c.Height, c.Components, c.Scans);
    TBitmap bitmap = NoisePicture(3, 2);
    const TBitmap before = bitmap;
    try {
        DecodeJpeg(jpeg, bitmap, QStringLiteral("crafted"));
        ADD_FAILURE() << "decoded as " << bitmap.Width() << "x" << bitmap.Height();
    } catch (const TQuiloraError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("\"crafted\""))) << error.what();
        EXPECT_TRUE(error.Message().contains(QString::fromLatin1(c.Reason))) << error.what();
    }
    EXPECT_TRUE(SamePixels(bitmap, before));
}

// The two limits are kept apart. In the first case 101 scans over a quarter of the blocks come to
// about 25 full passes, below the 40 allowed, so only the scan count can stop it. In the second,
// 60 scans are under the cap of 100 but each covers all 65536 blocks of the single component.
INSTANTIATE_TEST_SUITE_P(Crafted, JpegWork,
                         testing::Values(
                             // Each scan covers a quarter of the blocks: the scan count stops it first.
                             TWorkCase{"ScansBeyondTheCap", 256, 256, 4, 101, "more than 100 scans"},
                             // Fewer scans, but each a pass over every block of a large picture.
                             TWorkCase{"EmptyScansOverALargePicture", 2048, 2048, 1, 60, "more than 40 passes"}),
                         CaseName::ByName());

TEST(Jpeg, RealProgressionsDecodeWithinTheBudget)
{
    // libjpeg's own progressions (about ten scans) for every subsampling.
    const TBitmap photo = PhotoPicture(97, 61);
    // The counterpart to the crafted streams: the limits must not refuse progressive files as an
    // ordinary encoder writes them, and the pixels must equal the reference exactly.
    for (const int subsamp : {TJSAMP_444, TJSAMP_422, TJSAMP_420, TJSAMP_GRAY}) {
        const QByteArray jpeg = JpegOf(photo, subsamp, TJFLAG_PROGRESSIVE);
        TBitmap bitmap;
        ASSERT_NO_THROW(DecodeJpeg(jpeg, bitmap, QStringLiteral("progressive"))) << subsamp;
        EXPECT_TRUE(SamePixels(bitmap, ReferenceDecode(jpeg))) << subsamp;
    }
}

TEST(Jpeg, TheDeclaredSizeIsReadWithoutDecoding)
{
    // Size reading applies none of the decoder's limits: 1000 scans are ten times the cap, and
    // 60000 is far above the longest side allowed, yet both sizes are returned. Judging them is
    // left to the caller.
    EXPECT_EQ(ReadJpegSize(ProgressiveJpeg(16384, 6103, 1, 1000), QStringLiteral("crafted")), QSize(16384, 6103));
    EXPECT_EQ(ReadJpegSize(ProgressiveJpeg(60000, 60000, 4, 4), QStringLiteral("crafted")), QSize(60000, 60000));
    EXPECT_EQ(ReadJpegSize(JpegOf(PhotoPicture(37, 21)), QStringLiteral("photo")), QSize(37, 21));
    EXPECT_THROW(ReadJpegSize(QByteArray("not a picture"), QStringLiteral("text")), TQuiloraError);
    EXPECT_THROW(ReadJpegSize(QByteArray(), QStringLiteral("nothing")), TQuiloraError);
}

TEST(Jpeg, ACallerBoundRefusesLargerPicturesBeforeDecoding)
{
    // The bound is inclusive: a picture of exactly 296 x 190 decodes, while one more column or one
    // more row is refused.
    const QSize largest(296, 190);
    TBitmap bitmap;
    ASSERT_NO_THROW(DecodeJpeg(JpegOf(PhotoPicture(296, 190)), bitmap, QStringLiteral("fits"), largest));
    EXPECT_EQ(bitmap.Width(), 296);
    for (const QSize size : {QSize(297, 190), QSize(296, 191), QSize(16384, 6103)}) {
        // The largest size is crafted because a real picture would mean almost 100 million pixels
        // to draw and compress. Its 1000 scans also show the order of the checks: the message must
        // name the size, so the bound is tested before the scans are counted.
        const QByteArray jpeg = size.width() > 1000 ? ProgressiveJpeg(size.width(), size.height(), 1, 1000)
                                                    : JpegOf(PhotoPicture(size.width(), size.height()));
        try {
            // Uses the variant that takes over the bitmap filled above, so this entry point is
            // held to the same bound as DecodeJpeg.
            DecodeJpegReusing(jpeg, bitmap, QStringLiteral("bounded"), largest);
            ADD_FAILURE() << size.width() << "x" << size.height() << " decoded";
        } catch (const TQuiloraError &error) {
            EXPECT_TRUE(error.Message().contains(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())))
                << error.what();
            EXPECT_TRUE(error.Message().contains(QStringLiteral("296 x 190"))) << error.what();
        }
    }
}

TEST(Jpeg, EncodeMakesABaselineColourJfifThatDecodesClose)
{
    const TBitmap photo = PhotoPicture(120, 90);
    const QByteArray jpeg = EncodeJpeg(photo);
    ASSERT_GT(jpeg.size(), 100);
    // The start marker followed at once by the application segment. Two bytes of start, two of
    // marker and two of length put the letters JFIF at byte 6.
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF\xE0"));
    EXPECT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    EXPECT_TRUE(jpeg.contains("\xFF\xC0"));  // baseline frame
    EXPECT_FALSE(jpeg.contains("\xFF\xC2")); // not progressive

    tjhandle handle = tjInitDecompress();
    // Subsampling and colour space start at -1 because 0 is a valid value for both and would hide
    // a call that left them unset.
    int width = 0, height = 0, subsamp = -1, colorspace = -1;
    ASSERT_EQ(tjDecompressHeader3(handle, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                                  (unsigned long)jpeg.size(), &width, &height, &subsamp, &colorspace),
              0);
    tjDestroy(handle);
    EXPECT_EQ(width, 120);
    EXPECT_EQ(height, 90);
    EXPECT_EQ(subsamp, TJSAMP_420);
    EXPECT_EQ(colorspace, TJCS_YCbCr);

    TBitmap decoded;
    DecodeJpeg(jpeg, decoded, QStringLiteral("memory"));
    ASSERT_EQ(decoded.Width(), 120);
    EXPECT_LT(MeanError(decoded, photo), 10.0); // sharp 8-pixel checks lose some colour at 4:2:0
    EXPECT_TRUE(SamePixels(decoded, ReferenceDecode(jpeg)));
}

TEST(Jpeg, DecodeReadsAStreamInsideALargerFile)
{
    const QByteArray jpeg = EncodeJpeg(PhotoPicture(40, 30));
    // Different bytes surround the stream, so reading outside the given view would change the
    // result or fail.
    const QByteArray file = QByteArray(100, '\x5A') + jpeg + QByteArray(50, '\xFF');
    TBitmap bitmap;
    // The last argument is only a label for messages; no file of that name is opened here.
    DecodeJpeg(QByteArrayView(file).sliced(100, jpeg.size()), bitmap, QStringLiteral("Puzzle.ql0"));
    EXPECT_TRUE(SamePixels(bitmap, ReferenceDecode(jpeg)));

    TBitmap untouched = NoisePicture(2, 2);
    const TBitmap before = untouched;
    try {
        // A third of the stream, although the rest lies right behind it in the same array. The
        // decoder must respect the end of the view and report the cut.
        DecodeJpeg(QByteArrayView(file).sliced(100, jpeg.size() / 3), untouched, QStringLiteral("Puzzle.ql0"));
        ADD_FAILURE() << "a cut stream decoded";
    } catch (const TQuiloraError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("\"Puzzle.ql0\""))) << error.what();
    }
    EXPECT_TRUE(SamePixels(untouched, before));
}

// Our pictures carry a restart marker after every row of blocks, and large
// ones decode in two halves at once; the halves must join without a seam.
TEST(Jpeg, LargePicturesWithRestartMarkersDecodeExactlyLikeOnePiece)
{
    // Each size holds a little over a million pixels, in different shapes; 1001 x 1003 also ends
    // inside a block on both sides.
    const QSize sizes[] = {{1200, 900}, {1001, 1003}, {2000, 520}, {640, 1600}};
    for (const QSize size : sizes) {
        const QByteArray jpeg = EncodeJpeg(PhotoPicture(size.width(), size.height()));
        int restarts = 0;
        // Counts the markers FF D0 to FF D7. Inside compressed data an FF byte is followed by a
        // zero, so picture data is not mistaken for a marker.
        for (qsizetype i = 0; i + 1 < jpeg.size(); ++i)
            restarts += uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) >= 0xD0 && uchar(jpeg[i + 1]) <= 0xD7;
        // With colour at half resolution a row of blocks is 16 pixels high, and no marker follows
        // the last one. For a height of 900: (900 + 15) / 16 = 57 rows, so 56 markers.
        EXPECT_EQ(restarts, (size.height() + 15) / 16 - 1) << "one marker per row of blocks";
        TBitmap decoded;
        DecodeJpeg(jpeg, decoded, QStringLiteral("memory"));
        EXPECT_TRUE(SamePixels(decoded, ReferenceDecode(jpeg))) << size.width() << "x" << size.height();
    }
}

TEST(Jpeg, DamageInOneHalfOfALargePictureDecodesAsInOnePiece)
{
    const QByteArray jpeg = EncodeJpeg(PhotoPicture(1200, 900));
    struct TCase {
        const char *Name;
        std::function<void(QByteArray &)> Damage;
    };
    const TCase cases[] = {
        {"a restart marker out of order",
         [](QByteArray &bytes) {
             // The counter is raised only once both bytes have been recognised as a marker,
             // because && stops at the first false part. The picture has 56 markers, so the 40th
             // exists.
             int seen = 0;
             for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
                 if (uchar(bytes[i]) == 0xFF && uchar(bytes[i + 1]) >= 0xD0 && uchar(bytes[i + 1]) <= 0xD7 &&
                     ++seen == 40) {
                     // Moves the marker three steps on in its cycle of eight. The 40th marker is
                     // normally D7, and (7 + 3) % 8 = 2 makes it D2, which the decoder does not
                     // expect at that place.
                     bytes[i + 1] = char(0xD0 + (uchar(bytes[i + 1]) - 0xD0 + 3) % 8);
                     break;
                 }
         }},
        {"garbage in the second half",
         [](QByteArray &bytes) {
             // Forty bytes from three quarters of the way in, so the damage lies in the later part
             // of the stream and the header stays whole.
             for (qsizetype i = bytes.size() * 3 / 4; i < bytes.size() * 3 / 4 + 40; ++i)
                 bytes[i] = char(0x5A);
         }},
        {"a wrong height in the header",
         [](QByteArray &bytes) {
             for (qsizetype i = 2; i + 6 < bytes.size(); ++i)
                 if (uchar(bytes[i]) == 0xFF && uchar(bytes[i + 1]) == 0xC0) {
                     bytes[i + 5] = char(0x01); // 900 becomes 388 + 256 * 1
                     break;
                 }
         }},
    };
    for (const TCase &c : cases) {
        // Each case damages its own copy, so the damages never add up.
        QByteArray damaged = jpeg;
        c.Damage(damaged);
        TBitmap decoded;
        // Two outcomes are accepted: the picture is refused, or it is decoded at the size the
        // damaged header declares. The pixels are not compared.
        try {
            DecodeJpeg(damaged, decoded, QStringLiteral("memory"));
        } catch (const TQuiloraError &) {
            continue; // refused whole, as the plain decoder would
        }
        // Shown as far as it goes, at the size its header gives.
        tjhandle handle = tjInitDecompress();
        int width = 0, height = 0, subsamp = 0, colorspace = 0;
        tjDecompressHeader3(handle, reinterpret_cast<const unsigned char *>(damaged.constData()),
                            (unsigned long)damaged.size(), &width, &height, &subsamp, &colorspace);
        tjDestroy(handle);
        EXPECT_EQ(decoded.Rect().size(), QSize(width, height)) << c.Name;
    }
}

TEST(Jpeg, EncodingAnEmptyBitmapIsAnError)
{
    EXPECT_THROW(EncodeJpeg(TBitmap()), TQuiloraError);
}

TEST_F(PictureTest, ALargePictureLoadsIntoAnOrdinaryWorkingBitmap)
{
    // Large pictures get their own pixel memory; it must behave like any other.
    const QByteArray jpeg = EncodeJpeg(PhotoPicture(2000, 1500));
    TBitmap bitmap;
    LoadPicture(bitmap, Folder.Write(QStringLiteral("large.jpg"), jpeg));
    ASSERT_TRUE(SamePixels(bitmap, ReferenceDecode(jpeg)));
    // The copy is made before the change. Should both share their memory, writing the corner of
    // one must first give it memory of its own, and the copy must keep the old corner.
    const TBitmap copy = bitmap;
    const TPixel corner = PixelAt(copy, 1999, 1499);
    SetPixel(bitmap, 1999, 1499, {1, 2, 3});
    EXPECT_EQ(PixelAt(bitmap, 1999, 1499), (TPixel{1, 2, 3}));
    EXPECT_EQ(PixelAt(copy, 1999, 1499), corner);
    // Widening the bitmap must carry the existing pixels over, row by row at the new width; a
    // pixel well inside both sizes shows that the rows did not shift.
    bitmap.SetSize(2100, 1500);
    EXPECT_EQ(PixelAt(bitmap, 1000, 700), PixelAt(copy, 1000, 700));
}

// A JPEG larger than needed is made smaller by its decoder, never below the
// longer side asked for; other kinds, and a JPEG not that large, come whole.
TEST(PictureReduced, AJpegComesNoSmallerThanTheLongerSideAskedFor)
{
    TTestFolder folder;
    // One flat colour, so reducing the picture leaves its values alone and the red check at the
    // end works at each size.
    QImage picture(4000, 2000, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 40));
    const QString jpeg = folder.Path(QStringLiteral("large.jpg")), png = folder.Path(QStringLiteral("large.png"));
    ASSERT_TRUE(picture.save(jpeg, "JPG", 90));
    ASSERT_TRUE(picture.save(png, "PNG"));
    struct TCase {
        const char *Name;
        QString File;
        int LongerSide;
        QSize Loaded;
    };
    // The decoder scales in eighths and takes the smallest step that still reaches the side asked
    // for. 1000 of 4000 is exactly two eighths. 1600 is 3.2 eighths and goes up to four, giving
    // 2000 x 1000. 3900 is 7.8 and goes up to eight, the whole picture. A side of 0 asks for no
    // reduction.
    const TCase cases[] = {
        {"whole when not asked", jpeg, 0, {4000, 2000}},  {"a quarter", jpeg, 1000, {1000, 500}},
        {"the next eighth up", jpeg, 1600, {2000, 1000}}, {"whole when nearly all is needed", jpeg, 3900, {4000, 2000}},
        {"other kinds whole", png, 1000, {4000, 2000}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap bitmap;
        LoadPicture(bitmap, c.File, c.LongerSide);
        EXPECT_EQ(QSize(bitmap.Width(), bitmap.Height()), c.Loaded);
        // Red was filled as 200. Reading the centre shows that pixels were decoded at the reduced
        // size and not only that the bitmap was given the right dimensions; the margin of 4 covers
        // JPEG loss.
        EXPECT_NEAR(qRed(bitmap.Image().pixel(bitmap.Width() / 2, bitmap.Height() / 2)), 200, 4);
    }
}
