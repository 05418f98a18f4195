/*
 * Loads a picture file into a TBitmap: the file is read whole, its format told from its content,
 * and the bytes go to Qt for BMP, giflib for GIF, our JPEG decoder, or a separate decoder process
 * for WebP, PNG, TIFF and HEIF. Declared sizes are checked before pixel memory is taken for BMP
 * and GIF, and the JPEG decoder does the same through CheckPictureFits. Failures leave as
 * exceptions built from a fault code and its values. The loaders assign to the caller's bitmap as
 * their last step, so a failed load leaves it as it was.
 */
#include "imaging/QLPicture.h"

#include "common/ByteStream.h"
#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLDecoderProcess.h"
#include "imaging/QLExif.h"
#include "imaging/QLJpeg.h"
#include "imaging/QLPictureKinds.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gif_lib.h>

namespace
{
// Qt refuses images above its allocation limit (in megabytes); ours is the
// pixel limit, at four bytes a pixel as Qt's BMP reader produces them.
constexpr int BmpAllocationLimitMB = int(MaxPicturePixels * 4 / (1024 * 1024)) + 1;

// What the checks before decoding need to know; PixelOffset counts from the start of the file.
// Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 words, so 12
// bytes a row.
struct TBmpHeader {
    qint64 Width = 0, Height = 0, PixelOffset = 0;
    int Bits = 0;
    bool Compressed = false;

    // The length of the pixel rows; only for a size within the limits, and
    // -1 for compressed data, whose length the header does not tell.
    qint64 PixelBytes() const { return Compressed ? -1 : (Width * Bits + 31) / 32 * 4 * Height; }
};

// The size and pixel layout from the file and info headers. Qt's reader gets
// the file afterwards; this only lets us refuse huge or cut-short files first.
TBmpHeader ReadBmpHeader(QByteArrayView bytes, const QString &fileName)
{
    // The fields read below end at byte 34, so 64 bytes are plenty. The minimum is needed because
    // first() must not be asked for more than the view holds.
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 64));
    if (!head.startsWith("BM"))
        ThrowPictureError(fileName, TMessages::Translate("this is not a BMP file"));
    TByteReader reader(head);
    TBmpHeader header;
    // Low byte first: 0x2C 0x01 gives 300. The two reads are separate statements because the
    // operands of | may be evaluated in either order.
    const auto readWord = [&reader] {
        const int low = reader.ReadByte();
        const int high = reader.ReadByte();
        return low | high << 8;
    };
    // An error the reader throws in here is replaced by one that names the picture.
    try {
        reader.Seek(10);
        // Taken as unsigned, so an offset with its top bit set becomes a huge position that fails
        // the length check in LoadBmp, not a negative one that would slip past it.
        header.PixelOffset = quint32(reader.ReadInt32());
        const qint64 infoSize = quint32(reader.ReadInt32());
        int compression = 0;
        if (infoSize == 12) { // OS/2 core header: 16-bit sizes
            header.Width = readWord();
            header.Height = readWord();
            // Skips the count of colour planes.
            reader.ReadBytes(2);
            header.Bits = readWord();
        } else {
            header.Width = reader.ReadInt32();
            header.Height = reader.ReadInt32();
            reader.ReadBytes(2);
            header.Bits = readWord();
            compression = reader.ReadInt32();
        }
        // The values are already 64 bits wide here, so even the lowest 32-bit number can be
        // negated.
        header.Width = std::abs(header.Width);
        header.Height = std::abs(header.Height); // negative: rows from the top
        // The two bit-field kinds only say where each channel's bits lie; their rows are stored
        // plain, so their length can still be worked out.
        constexpr int Uncompressed = 0, BitFields = 3, AlphaBitFields = 6;
        // A bit count outside 1 to 32 gives no usable row length either, so it counts as
        // compressed: PixelBytes then returns -1 and the file is left to Qt's reader.
        header.Compressed =
            (compression != Uncompressed && compression != BitFields && compression != AlphaBitFields) ||
            header.Bits <= 0 || header.Bits > 32;
    } catch (const TQuiloraError &) {
        ThrowPictureError(fileName, TMessages::Translate("the BMP header is incomplete"));
    }
    return header;
}

void LoadBmp(TBitmap &bitmap, QByteArrayView bytes, const QString &fileName)
{
    const TBmpHeader header = ReadBmpHeader(bytes, fileName);
    // Must come before PixelBytes, whose product is only meaningful for sides within the limits.
    CheckPictureSize(header.Width, header.Height, fileName);
    // Qt shows a cut-short file as far as it goes; we refuse it, as the
    // other formats do.
    if (header.PixelBytes() >= 0 && bytes.size() < header.PixelOffset + header.PixelBytes())
        ThrowPictureError(fileName, TMessages::Translate("the file is cut short"));
    // Borrows the caller's bytes without copying them, so they have to outlive the buffer and the
    // reader.
    QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // Always the BMP reader, whatever the content looks like.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    reader.setAllocationLimit(BmpAllocationLimitMB);
    QImage image;
    if (!reader.read(&image))
        ThrowPictureError(fileName, reader.errorString());
    // Checked again on what Qt really produced, as its reader parses the header independently of
    // ReadBmpHeader.
    CheckPictureSize(image.width(), image.height(), fileName);
    bitmap.Assign(std::move(image));
}

// The bytes and the read position that giflib hands back to ReadGifBytes through UserData.
struct TGifSource {
    QByteArrayView Bytes;
    qsizetype Pos = 0;
};

// Copies at most what is left: with 10 bytes, Pos at 8 and a count of 5, it gives 2. At the end it
// gives 0, and giflib takes a short read as an error, so a cut-short file fails there.
int ReadGifBytes(GifFileType *gif, GifByteType *out, int count)
{
    auto *source = static_cast<TGifSource *>(gif->UserData);
    const qsizetype n = std::clamp<qsizetype>(source->Bytes.size() - source->Pos, 0, std::max(count, 0));
    std::memcpy(out, source->Bytes.data() + source->Pos, size_t(n));
    source->Pos += n;
    return int(n);
}

// Owns the giflib handle, so each throw in LoadGif still closes it. The source must outlive this
// object, as giflib keeps a pointer to it.
class TGifFile
{
public:
    TGifFile(TGifSource &source, const QString &fileName)
    {
        int error = 0;
        FGif = DGifOpen(&source, ReadGifBytes, &error);
        // When the constructor throws, the destructor does not run, so a null handle is never
        // closed.
        if (!FGif)
            ThrowPictureError(fileName, Reason(error));
    }
    ~TGifFile()
    {
        int error = 0;
        DGifCloseFile(FGif, &error);
    }
    GifFileType *operator->() const { return FGif; }
    GifFileType *Get() const { return FGif; }

    // Static because a failed open leaves no handle to ask for its error. giflib returns null for
    // codes it has no text for; the number is shown then.
    static QString Reason(int error)
    {
        const char *text = GifErrorString(error);
        return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(error);
    }
    QString Reason() const { return Reason(FGif->Error); }

private:
    GifFileType *FGif = nullptr;
};

using TPalette = std::array<std::array<uchar, 3>, 256>; // blue, green, red

// The map must not be null. The result has 256 entries whatever the map's size, so any one-byte
// pixel index can be looked up without a range check.
TPalette MakePalette(const ColorMapObject *map)
{
    TPalette palette{}; // indices the map lacks show black
    const int count = std::min(map->ColorCount, 256);
    for (int i = 0; i < count; ++i)
        palette[size_t(i)] = {map->Colors[i].Blue, map->Colors[i].Green, map->Colors[i].Red};
    return palette;
}

// Rows of an interlaced frame arrive in four passes: every 8th row from 0,
// every 8th from 4, every 4th from 2, every 2nd from 1.
std::vector<int> RowOrder(int height, bool interlaced)
{
    std::vector<int> order;
    order.reserve(size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            order.push_back(y);
        return order;
    }
    // For 10 rows the order is 0, 8, then 4, then 2, 6, then 1, 3, 5, 7, 9. In a low frame a pass
    // whose start lies beyond the height adds nothing.
    constexpr int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass])
            order.push_back(y);
    return order;
}

// The first frame composed onto the logical screen, which shows the
// background colour wherever the frame is transparent or does not reach.
void LoadGif(TBitmap &bitmap, QByteArrayView bytes, const QString &fileName)
{
    // Declared before the handle, so it is destroyed after it.
    TGifSource source{bytes};
    const TGifFile gif(source, fileName);
    // A screen side of 0 passes as 1 here, because the frame may still supply the size; the final
    // size is checked again below.
    CheckPictureSize(std::max(gif->SWidth, 1), std::max(gif->SHeight, 1), fileName);

    // Reads records up to the first image. The start value lies outside the range of a pixel
    // index, so without a graphics control block no pixel counts as transparent; of several blocks
    // the last valid one holds.
    int transparent = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.Get(), &record) == GIF_ERROR)
            ThrowPictureError(fileName, gif.Reason());
        if (record == TERMINATE_RECORD_TYPE)
            ThrowPictureError(fileName, TMessages::Translate("the GIF file holds no picture"));
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType *block = nullptr;
            if (DGifGetExtension(gif.Get(), &code, &block) == GIF_ERROR)
                ThrowPictureError(fileName, gif.Reason());
            GraphicsControlBlock control;
            // The first byte of a block is its length, the data follows it.
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 &&
                DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                transparent = control.TransparentColor;
            // The remaining sub-blocks have to be read through to the null that ends them, or the
            // next record would start in the middle of the extension.
            while (block)
                if (DGifGetExtensionNext(gif.Get(), &block) == GIF_ERROR)
                    ThrowPictureError(fileName, gif.Reason());
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(gif.Get()) == GIF_ERROR)
            ThrowPictureError(fileName, gif.Reason());
        break;
    }

    const GifImageDesc &frame = gif->Image;
    // The frame's rows are decoded even where they miss the screen, so a
    // frame over the limits is refused whatever screen it is shown on.
    CheckPictureSize(std::max(frame.Width, 1), std::max(frame.Height, 1), fileName);
    // The frame's own colour table goes before the one shared by the whole file.
    const ColorMapObject *map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map)
        ThrowPictureError(fileName, TMessages::Translate("the GIF file has no colour table"));
    // Some writers leave the screen size 0; the frame then sets the size.
    int width = gif->SWidth, height = gif->SHeight;
    // One missing side replaces both: a frame 20 wide at Left 5 makes the screen 25 wide, so the
    // frame keeps its offset.
    if (width <= 0 || height <= 0) {
        width = frame.Left + frame.Width;
        height = frame.Top + frame.Height;
    }
    CheckPictureSize(width, height, fileName);

    // White stays when there is no shared table or the background index lies outside it.
    QColor background(255, 255, 255);
    if (gif->SColorMap && gif->SBackGroundColor >= 0 && gif->SBackGroundColor < gif->SColorMap->ColorCount) {
        const GifColorType &c = gif->SColorMap->Colors[gif->SBackGroundColor];
        background = QColor(c.Red, c.Green, c.Blue);
    }
    QImage image = NewDecodeImage(width, height);
    if (image.isNull())
        ThrowPictureError(fileName, TMessages::Translate("there is not enough memory for it"));
    // Filled before any row is decoded, since transparent pixels are skipped below and leave this
    // colour showing.
    image.fill(background);

    const TPalette palette = MakePalette(map);
    // Holds a full frame row, as giflib writes all of it even where it misses the screen.
    std::vector<GifPixelType> line(size_t(std::max(frame.Width, 1)));
    // The part of each frame row that lies on the screen.
    const int firstX = std::clamp(-frame.Left, 0, frame.Width);
    // On a screen 100 wide, a frame 50 wide at Left 80 gives 0 to 20, landing in columns 80 to 99.
    // With firstX as the lower bound, a frame wholly off the screen gives an empty range, not a
    // reversed one.
    const int endX = std::clamp(width - frame.Left, firstX, frame.Width);
    // Decoding stops at the last frame row that lies on the screen.
    int rowsLeft = std::clamp(height - frame.Top, 0, frame.Height) - std::clamp(-frame.Top, 0, frame.Height);
    // rowsLeft is a number of rows, not a position, so it also works for interlaced order: with a
    // screen 100 high, a frame 30 high at Top 90 has 10.
    if (frame.Width > 0 && rowsLeft > 0) {
        for (const int frameY : RowOrder(frame.Height, frame.Interlace)) {
            // Rows come out of one compressed stream in sequence, so those off the screen must be
            // read too before they are dropped.
            if (DGifGetLine(gif.Get(), line.data(), frame.Width) == GIF_ERROR)
                ThrowPictureError(fileName, gif.Reason());
            const int y = frame.Top + frameY;
            if (y < 0 || y >= height)
                continue;
            uchar *out = image.scanLine(y) + 3 * (frame.Left + firstX);
            for (int x = firstX; x < endX; ++x, out += 3) {
                const GifPixelType index = line[size_t(x)];
                if (index == transparent)
                    continue;
                std::memcpy(out, palette[index].data(), 3);
            }
            // Only rows on the screen are counted. Damage after the last of them does not matter,
            // as that data is never read.
            if (--rowsLeft == 0)
                break;
        }
    }
    bitmap.Assign(std::move(image));
}

// Takes a null result as a lack of memory, so callers get an image they can use.
QImage Upright(const QImage &image, int orientation, const QString &fileName)
{
    QImage upright = UprightPicture(image, orientation);
    if (upright.isNull())
        ThrowPictureError(fileName, TMessages::Translate("there is not enough memory for it"));
    return upright;
}

// A longerSide of 0 or less decodes the whole picture. The reduced scale can be chosen before
// turning, because a quarter turn swaps the sides but keeps the longer one.
void LoadJpeg(TBitmap &bitmap, QByteArrayView bytes, const QString &fileName, int longerSide)
{
    const auto decode = [&](TBitmap &into) {
        if (longerSide > 0)
            DecodeJpegReduced(bytes, into, fileName, longerSide);
        else
            DecodeJpeg(bytes, into, fileName);
    };
    const int orientation = JpegExifOrientation(bytes);
    // Already upright, so it is decoded straight into the bitmap; both decoders change it only
    // after they succeed.
    if (orientation == 1) {
        decode(bitmap);
        return;
    }
    // Decoded aside, so a failure leaves the bitmap as it was.
    TBitmap stored;
    decode(stored);
    bitmap.Assign(Upright(stored.Image(), orientation, fileName));
}
} // namespace

// Turns a fault into text for the user. The values are positional and their meaning depends on the
// fault: for TooLarge they are width and height, for DataDamaged the format and a detail.
QString PictureFaultReason(TPictureFault fault, const QStringList &values)
{
    // A value the caller left out shows as empty text instead of reading past the list.
    const auto value = [&values](int i) { return i < values.size() ? values[i] : QString(); };
    switch (fault) {
    case TPictureFault::Raw:
        return value(0);
    case TPictureFault::Empty:
        return TMessages::Translate("the picture is empty");
    case TPictureFault::TooLarge:
        return TMessages::Translate("the picture is %1 x %2 pixels, larger than the "
                                    "%3 pixels a side and %4 megapixels that "
                                    "can be used")
            .arg(value(0), value(1))
            .arg(MaxPictureSide)
            .arg(MaxPicturePixels / 1'000'000);
    case TPictureFault::TooLargeHere:
        return TMessages::Translate("the picture is %1 x %2 pixels, larger than the %3 x %4 allowed here")
            .arg(value(0), value(1), value(2), value(3));
    case TPictureFault::HeaderUnreadable:
        return TMessages::Translate("the %1 header cannot be read").arg(value(0));
    case TPictureFault::NoSize:
        return TMessages::Translate("the %1 header gives no size").arg(value(0));
    case TPictureFault::PngDamaged:
        return TMessages::Translate("the PNG file is cut short or damaged");
    case TPictureFault::DataDamaged:
        return TMessages::Translate("the %1 data is damaged or cut short (%2)").arg(value(0), value(1));
    case TPictureFault::OutOfMemory:
        return TMessages::Translate("there is not enough memory for it");
    case TPictureFault::ColoursUnreadable:
        return TMessages::Translate("the picture's colours cannot be read");
    case TPictureFault::ExcessData:
        return TMessages::Translate("the %1 file holds more data than a picture of its size needs").arg(value(0));
    case TPictureFault::OverTime:
        return TMessages::Translate("decoding it takes longer than a picture of its size may");
    case TPictureFault::DecoderFailed:
        return TMessages::Translate("the picture decoder failed on it");
    case TPictureFault::DecoderMissing:
        return TMessages::Translate("the picture decoder cannot be started (%1)").arg(value(0));
    case TPictureFault::OverMemory:
        return TMessages::Translate("decoding it needs more memory than a picture of its size may take");
    case TPictureFault::HeifUnreadable:
        return TMessages::Translate("the HEIF picture is damaged or uses a feature Quilora cannot read");
    case TPictureFault::HeifOverLimit:
        return TMessages::Translate("the picture is larger than the %1 pixels a side that can be used")
            .arg(MaxPictureSide);
    }
    // Reached only by a number that matches no case above; its first value is then shown as it is.
    return value(0);
}

// The source and the reason go in with one arg call, so a "%2" inside a file name is not taken for
// a placeholder. The fault and values are kept beside the finished text.
TPictureError::TPictureError(const QString &source, TPictureFault fault, const QStringList &values)
    : TQuiloraError(
          TMessages::Translate("The picture \"%1\" cannot be read: %2").arg(source, PictureFaultReason(fault, values))),
      FFault(fault), FValues(values)
{
}

// Never returns. The two size faults get a type of their own, so a handler can tell them from
// other failures.
void ThrowPictureFault(const QString &source, TPictureFault fault, const QStringList &values)
{
    if (fault == TPictureFault::TooLarge || fault == TPictureFault::TooLargeHere)
        throw TPictureTooLarge(source, fault, values);
    throw TPictureError(source, fault, values);
}

// For reasons already in words: Raw passes the text through PictureFaultReason unchanged.
void ThrowPictureError(const QString &source, const QString &reason)
{
    ThrowPictureFault(source, TPictureFault::Raw, {reason});
}

// The sides are tested before the product, which therefore is only formed from values within
// MaxPictureSide.
bool PictureSizeAllowed(long long width, long long height)
{
    return width > 0 && height > 0 && width <= MaxPictureSide && height <= MaxPictureSide &&
           width * height <= MaxPicturePixels;
}

void CheckPictureSize(long long width, long long height, const QString &source)
{
    // Tested first, so a side of zero or less is reported as empty and not as too large.
    if (width <= 0 || height <= 0)
        ThrowPictureFault(source, TPictureFault::Empty);
    if (!PictureSizeAllowed(width, height))
        ThrowPictureFault(source, TPictureFault::TooLarge, {QString::number(width), QString::number(height)});
}

// The general limits come first, then the caller's. Sides are compared as they stand, without
// turning: a 300 x 200 picture that passes the general limits is still refused for a largest of
// 200 x 300.
void CheckPictureFits(long long width, long long height, QSize largest, const QString &source)
{
    CheckPictureSize(width, height, source);
    if (width > largest.width() || height > largest.height())
        ThrowPictureFault(source, TPictureFault::TooLargeHere,
                          {QString::number(width), QString::number(height), QString::number(largest.width()),
                           QString::number(largest.height())});
}

// The format comes from the content, so a wrong file extension does no harm. Only JPEG uses
// longerSide; the other formats load at full size.
void LoadPicture(TBitmap &bitmap, const QString &fileName, int longerSide)
{
    // Read, not mapped: a file cut short meanwhile must not end the program.
    const QByteArray file = ReadWholeFile(fileName, QT_TRANSLATE_NOOP("TMessages", "picture"), MaxPictureFileSize);
    if (file.isEmpty())
        ThrowPictureError(fileName, TMessages::Translate("the file is empty"));
    // Only a view: the file array has to live until the decoders below are done.
    const QByteArrayView bytes(file);
    switch (const TPictureFormat format = SniffPictureFormat(bytes)) {
    case TPictureFormat::Jpeg:
        LoadJpeg(bitmap, bytes, fileName, longerSide);
        return;
    case TPictureFormat::Gif:
        LoadGif(bitmap, bytes, fileName);
        return;
    case TPictureFormat::Bmp:
        LoadBmp(bitmap, bytes, fileName);
        return;
    case TPictureFormat::WebP:
        // The decoded WebP image is turned here by the orientation in its Exif data; the formats
        // below are assigned as the decoder process returns them.
        bitmap.Assign(Upright(DecodeInDecoderProcess(bytes, format, fileName), WebPExifOrientation(bytes), fileName));
        return;
    case TPictureFormat::Png:
    case TPictureFormat::Tiff:
    case TPictureFormat::Heif:
        // Libraries of others, fed with outside files: each in a process of
        // its own, bounded by the size the file declares.
        bitmap.Assign(DecodeInDecoderProcess(bytes, format, fileName));
        return;
    case TPictureFormat::Unknown:
        break;
    }
    // The other formats have returned by now, so only unknown content gets here.
    ThrowPictureError(
        fileName,
        TMessages::Translate("this is not a picture of a kind Quilora can open (%1)").arg(PictureKindNames()));
}
