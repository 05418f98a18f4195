#include "imaging/QLJpeg.h"

#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLParallel.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLPicture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace
{
// A real progressive picture has about ten scans. Crafted files with
// hundreds of empty ones keep the decoder busy, as every scan costs a pass
// over all the blocks its header declares.
constexpr int MaxScans = 100;
// What a picture may cost before its pixels come out, in passes over all of
// its coefficient blocks: the usual progressions make six or so. Keeps the
// time to decode proportional to the pixels the decoder may produce.
constexpr long long MaxBlockPasses = 40;

// libjpeg reports fatal errors through error_exit, which must not return: we
// jump back to the setjmp of the stage that called into the library. The
// stages below keep only plain locals, so the jump skips no destructor.
struct TJpegErrorManager {
    jpeg_error_mgr Pub;
    jpeg_progress_mgr Progress;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
    // The blocks the scans have gone over so far, and how many they may.
    long long Work = 0;
    long long WorkLimit = 0;
    int LastScan = 0;
    JDIMENSION LastRow = 0;
};

[[noreturn]] void ErrorExit(j_common_ptr info)
{
    auto *manager = reinterpret_cast<TJpegErrorManager *>(info->err);
    (*info->err->format_message)(info, manager->Message);
    std::longjmp(manager->Jump, 1);
}

void EmitMessage(j_common_ptr info, int level)
{
    // Damaged entropy data is shown as far as it goes, as every viewer does;
    // a file that simply ends early is refused, so a half-copied picture
    // never becomes a puzzle.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        ErrorExit(info);
    if (level < 0)
        info->err->num_warnings++;
}

void OutputMessage(j_common_ptr) {}

// The blocks of all components, counted by whole rows of blocks as the scans
// go over them.
long long TotalBlocks(const jpeg_decompress_struct &info)
{
    long long blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks += (long long)info.comp_info[c].width_in_blocks * info.comp_info[c].v_samp_factor;
    return blocks * info.total_iMCU_rows;
}

// Called before the library takes each row of blocks of a scan: counts the
// blocks the scan has gone over (the rows it has completed), so the stream
// stops as soon as it has cost more than its declared size allows.
void LimitWork(j_common_ptr info)
{
    if (!info->is_decompressor)
        return;
    auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    auto *manager = reinterpret_cast<TJpegErrorManager *>(info->err);
    if (decompress->input_scan_number > MaxScans) {
        std::snprintf(manager->Message, sizeof manager->Message, "the JPEG stream has more than %d scans", MaxScans);
        std::longjmp(manager->Jump, 1);
    }
    if (decompress->input_scan_number == manager->LastScan && decompress->input_iMCU_row == manager->LastRow)
        return; // no new row taken since the last call (the output passes)
    manager->LastScan = decompress->input_scan_number;
    manager->LastRow = decompress->input_iMCU_row;
    if (decompress->input_iMCU_row == 0)
        return; // a scan begins
    for (int c = 0; c < decompress->comps_in_scan && c < MAX_COMPS_IN_SCAN; ++c) {
        const jpeg_component_info *component = decompress->cur_comp_info[c];
        if (component)
            manager->Work += (long long)component->width_in_blocks * component->v_samp_factor;
    }
    if (manager->Work > manager->WorkLimit) {
        std::snprintf(manager->Message, sizeof manager->Message,
                      "the JPEG stream takes more than %lld passes over its picture to decode", MaxBlockPasses);
        std::longjmp(manager->Jump, 1);
    }
}

void InitErrorManager(TJpegErrorManager &manager, j_common_ptr info)
{
    info->err = jpeg_std_error(&manager.Pub);
    manager.Pub.error_exit = ErrorExit;
    manager.Pub.emit_message = EmitMessage;
    manager.Pub.output_message = OutputMessage;
    manager.Message[0] = '\0';
}

struct TJpegDecoder {
    jpeg_decompress_struct Info{};
    TJpegErrorManager Error{};
    bool Created = false;

    ~TJpegDecoder()
    {
        if (Created)
            jpeg_destroy_decompress(&Info);
    }
};

// Stage 1: the header only, so the size can be checked before any pixel memory exists.
bool ReadHeader(TJpegDecoder &decoder, const unsigned char *data, unsigned long size)
{
    InitErrorManager(decoder.Error, reinterpret_cast<j_common_ptr>(&decoder.Info));
    if (setjmp(decoder.Error.Jump))
        return false;
    jpeg_create_decompress(&decoder.Info);
    decoder.Created = true;
    decoder.Error.Progress.progress_monitor = LimitWork;
    decoder.Info.progress = &decoder.Error.Progress;
    jpeg_mem_src(&decoder.Info, data, size);
    jpeg_read_header(&decoder.Info, TRUE);
    // At least one pass for the smallest picture, whatever its blocks.
    decoder.Error.WorkLimit = MaxBlockPasses * std::max(1LL, TotalBlocks(decoder.Info));
    switch (decoder.Info.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
        // The library converts these straight to our byte order.
        decoder.Info.out_color_space = JCS_EXT_BGR;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        decoder.Info.out_color_space = JCS_CMYK;
        break;
    default:
        std::snprintf(decoder.Error.Message, sizeof decoder.Error.Message, "the JPEG colour space is not supported");
        return false;
    }
    return true;
}

// Four-channel pictures come as CMYK; Adobe's files (nearly all of them)
// store the channels inverted.
void CmykToBgr(const JSAMPLE *cmyk, uchar *bgr, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        unsigned c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        bgr[0] = uchar((y * k + 127) / 255);
        bgr[1] = uchar((m * k + 127) / 255);
        bgr[2] = uchar((c * k + 127) / 255);
    }
}

// Stage 2: the pixels, written straight into the bitmap's scan lines.
bool ReadPixels(TJpegDecoder &decoder, JSAMPROW *rows, JSAMPLE *cmykRow, JDIMENSION width, JDIMENSION height)
{
    if (setjmp(decoder.Error.Jump))
        return false;
    j_decompress_ptr info = &decoder.Info;
    jpeg_start_decompress(info);
    // The rows were made for the size asked for and our two pixel layouts.
    if (info->output_width != width || info->output_height != height ||
        (info->output_components != 3 && info->output_components != 4)) {
        std::snprintf(decoder.Error.Message, sizeof decoder.Error.Message, "the JPEG stream is inconsistent");
        return false;
    }
    if (info->output_components == 3) {
        while (info->output_scanline < info->output_height)
            jpeg_read_scanlines(info, rows + info->output_scanline, info->output_height - info->output_scanline);
    } else {
        while (info->output_scanline < info->output_height) {
            uchar *out = rows[info->output_scanline];
            if (jpeg_read_scanlines(info, &cmykRow, 1) == 1)
                CmykToBgr(cmykRow, out, info->output_width, info->saw_Adobe_marker);
        }
    }
    jpeg_finish_decompress(info);
    return true;
}

// Large baseline pictures that carry a restart marker after every row of
// MCUs (as ours do) decode in two halves on two cores. Each half is a stream
// of its own: the header with the height changed, and the entropy data of its
// rows plus one row of MCUs beyond the cut, whose pixels only give the
// upsampler the same neighbours it has in one piece; so the result is the
// same to the bit. Anything unexpected leaves the picture to the plain decode.
namespace Split
{
constexpr qint64 MinPixels = 1'000'000;

struct TLayout {
    qsizetype EntropyStart = 0;   // first byte after the start-of-scan segment
    qsizetype HeightAt = 0;       // the frame header's two height bytes
    std::vector<qsizetype> Marks; // each restart marker's 0xFF
    qsizetype End = 0;            // where the entropy data ends (end-of-image marker)
    int IntervalRows = 0;         // pixel rows between two restart markers
};

int ReadBigEndian16(const uchar *at)
{
    return (at[0] << 8) | at[1];
}

// Where the frame header's height sits, walking the segments before the scan.
qsizetype FindHeight(const uchar *data, qsizetype entropyStart)
{
    qsizetype heightAt = -1;
    for (qsizetype pos = 2; pos + 4 <= entropyStart;) {
        if (data[pos] != 0xFF)
            return -1;
        const uchar marker = data[pos + 1];
        if (marker == 0xFF) { // fill byte
            ++pos;
            continue;
        }
        if (marker == 0xC0 || marker == 0xC1) {
            if (heightAt >= 0 || pos + 9 > entropyStart)
                return -1;
            heightAt = pos + 5;
        }
        if (marker == 0xDA)
            return heightAt;
        pos += 2 + ReadBigEndian16(data + pos + 2);
    }
    return -1;
}

bool FindLayout(const jpeg_decompress_struct &info, const uchar *data, qsizetype size, TLayout &layout)
{
    if (info.progressive_mode || info.arith_code || info.out_color_space != JCS_EXT_BGR ||
        info.comps_in_scan != info.num_components || info.restart_interval == 0 ||
        qint64(info.image_width) * info.image_height < MinPixels)
        return false;
    const int mcuWidth = info.max_h_samp_factor * DCTSIZE, mcuHeight = info.max_v_samp_factor * DCTSIZE;
    const unsigned mcusPerRow = (info.image_width + unsigned(mcuWidth) - 1) / unsigned(mcuWidth);
    if (mcusPerRow == 0 || info.restart_interval % mcusPerRow != 0)
        return false;
    layout.IntervalRows = int(info.restart_interval / mcusPerRow) * mcuHeight;
    const qsizetype intervals = (qsizetype(info.image_height) + layout.IntervalRows - 1) / layout.IntervalRows;
    if (intervals < 4)
        return false;
    layout.EntropyStart = info.src->next_input_byte - data;
    if (layout.EntropyStart <= 0 || layout.EntropyStart >= size)
        return false;
    layout.HeightAt = FindHeight(data, layout.EntropyStart);
    if (layout.HeightAt < 0 || ReadBigEndian16(data + layout.HeightAt) != int(info.image_height))
        return false;
    layout.Marks.reserve(size_t(intervals));
    qsizetype pos = layout.EntropyStart;
    for (; pos + 1 < size; ++pos) {
        if (data[pos] != 0xFF)
            continue;
        const uchar next = data[pos + 1];
        if (next == 0x00 || next == 0xFF)
            continue; // a stuffed 0xFF, or fill before a marker
        if (next < 0xD0 || next > 0xD7)
            break; // the end of the scan
        if (next != 0xD0 + layout.Marks.size() % 8)
            return false;
        layout.Marks.push_back(pos);
        ++pos;
    }
    layout.End = pos;
    return qsizetype(layout.Marks.size()) == intervals - 1 && pos + 1 < size && data[pos + 1] == 0xD9;
}

// The header with another height, then the given entropy data renumbered
// from the first restart marker on, then the end-of-image marker.
QByteArray MakeStream(const uchar *data, const TLayout &layout, int height, qsizetype from, qsizetype to)
{
    QByteArray stream;
    stream.reserve(layout.EntropyStart + (to - from) + 2);
    stream.append(reinterpret_cast<const char *>(data), layout.EntropyStart);
    stream[layout.HeightAt] = char(height >> 8);
    stream[layout.HeightAt + 1] = char(height & 0xFF);
    const qsizetype entropyAt = stream.size();
    stream.append(reinterpret_cast<const char *>(data) + from, to - from);
    int renumbered = 0;
    for (const qsizetype mark : layout.Marks)
        if (mark >= from && mark < to)
            stream[entropyAt + (mark - from) + 1] = char(0xD0 + renumbered++ % 8);
    stream.append("\xFF\xD9", 2);
    return stream;
}

// Decodes one half into the given rows; any warning means the halves would
// not match the whole.
bool DecodePart(const QByteArray &stream, JDIMENSION width, int height, std::vector<JSAMPROW> &rows)
{
    TJpegDecoder decoder;
    if (!ReadHeader(decoder, reinterpret_cast<const unsigned char *>(stream.constData()),
                    (unsigned long)stream.size()) ||
        decoder.Info.image_width != width || decoder.Info.image_height != JDIMENSION(height) ||
        decoder.Info.out_color_space != JCS_EXT_BGR ||
        !ReadPixels(decoder, rows.data(), nullptr, width, JDIMENSION(height)))
        return false;
    return decoder.Error.Pub.num_warnings == 0;
}

bool Decode(const jpeg_decompress_struct &info, QByteArrayView bytes, TBitmap &pixels)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    TLayout layout;
    if (!FindLayout(info, data, bytes.size(), layout))
        return false;
    const int height = int(info.image_height);
    const qsizetype intervals = qsizetype(layout.Marks.size()) + 1;
    const qsizetype cut = intervals / 2; // the second half starts with this interval
    const int cutRow = int(cut) * layout.IntervalRows;
    // Each half reaches one interval into the other; those rows are decoded and dropped.
    const int firstHeight = std::min(height, cutRow + layout.IntervalRows);
    const int secondTop = cutRow - layout.IntervalRows;
    const QByteArray first = MakeStream(data, layout, firstHeight, layout.EntropyStart, layout.Marks[size_t(cut)]);
    const qsizetype secondFrom = cut >= 2 ? layout.Marks[size_t(cut - 2)] + 2 : layout.EntropyStart;
    const QByteArray second = MakeStream(data, layout, height - secondTop, secondFrom, layout.End);

    const size_t lineBytes = size_t(pixels.Width()) * 3;
    std::vector<uchar> firstSpare(lineBytes), secondSpare(lineBytes);
    std::vector<JSAMPROW> firstRows(static_cast<size_t>(firstHeight));
    std::vector<JSAMPROW> secondRows(static_cast<size_t>(height - secondTop));
    for (int y = 0; y < firstHeight; ++y)
        firstRows[size_t(y)] = y < cutRow ? pixels.ScanLine(y) : firstSpare.data();
    for (int y = secondTop; y < height; ++y)
        secondRows[size_t(y - secondTop)] = y >= cutRow ? pixels.ScanLine(y) : secondSpare.data();
    bool firstDone = false, secondDone = false;
    QLParallel::Both([&] { firstDone = DecodePart(first, info.image_width, firstHeight, firstRows); },
                     [&] { secondDone = DecodePart(second, info.image_width, height - secondTop, secondRows); });
    return firstDone && secondDone;
}
} // namespace Split

struct TJpegEncoder {
    jpeg_compress_struct Info{};
    TJpegErrorManager Error{};
    unsigned char *Buffer = nullptr;
    unsigned long Size = 0;
    bool Created = false;

    ~TJpegEncoder()
    {
        if (Created)
            jpeg_destroy_compress(&Info);
        std::free(Buffer);
    }
};

bool Encode(TJpegEncoder &encoder, JSAMPROW *rows, JDIMENSION width, JDIMENSION height, int quality)
{
    InitErrorManager(encoder.Error, reinterpret_cast<j_common_ptr>(&encoder.Info));
    if (setjmp(encoder.Error.Jump))
        return false;
    j_compress_ptr info = &encoder.Info;
    jpeg_create_compress(info);
    encoder.Created = true;
    jpeg_mem_dest(info, &encoder.Buffer, &encoder.Size);
    info->image_width = width;
    info->image_height = height;
    info->input_components = 3;
    info->in_color_space = JCS_EXT_BGR;
    // Defaults: JFIF, YCbCr, 2 x 2 chroma subsampling (4:2:0), standard
    // Huffman tables, sequential — a baseline file every reader takes.
    jpeg_set_defaults(info);
    jpeg_set_quality(info, quality, TRUE);
    // A restart marker after every row of MCUs: a few bytes per row, and the
    // picture can be decoded in parts on several cores.
    info->restart_in_rows = 1;
    jpeg_start_compress(info, TRUE);
    while (info->next_scanline < info->image_height)
        jpeg_write_scanlines(info, rows + info->next_scanline, info->image_height - info->next_scanline);
    jpeg_finish_compress(info);
    return true;
}
} // namespace

namespace
{
void ReadHeaderOrThrow(TJpegDecoder &decoder, QByteArrayView bytes, const QString &source)
{
    if (bytes.isEmpty())
        ThrowPictureError(source, TMessages::Translate("the JPEG data is empty"));
    if (!ReadHeader(decoder, reinterpret_cast<const unsigned char *>(bytes.data()), (unsigned long)bytes.size()))
        ThrowPictureError(source, QString::fromLocal8Bit(decoder.Error.Message));
}

// Between the stages: the output at eighths/8 of the picture's size.
bool ScaleOutput(TJpegDecoder &decoder, int eighths)
{
    if (setjmp(decoder.Error.Jump))
        return false;
    decoder.Info.scale_num = unsigned(eighths);
    decoder.Info.scale_denom = 8;
    jpeg_calc_output_dimensions(&decoder.Info);
    return true;
}

// Decodes at the size the decoder's output is set to, into `pixels` of that size.
void ReadPixelsOrThrow(TJpegDecoder &decoder, TBitmap &pixels, const QString &source)
{
    std::vector<JSAMPROW> rows(size_t(pixels.Height()));
    for (int y = 0; y < pixels.Height(); ++y)
        rows[size_t(y)] = pixels.ScanLine(y);
    std::vector<JSAMPLE> cmykRow;
    if (decoder.Info.out_color_space == JCS_CMYK)
        cmykRow.resize(size_t(pixels.Width()) * 4);
    if (!ReadPixels(decoder, rows.data(), cmykRow.data(), JDIMENSION(pixels.Width()), JDIMENSION(pixels.Height())))
        ThrowPictureError(source, QString::fromLocal8Bit(decoder.Error.Message));
}

// Reads the header and checks the limits before any pixel is allocated, then
// decodes into `pixels`, whose memory is reused when it has the size already.
void DecodeInto(QByteArrayView bytes, const QString &source, TBitmap &pixels, QSize largest)
{
    TJpegDecoder decoder;
    ReadHeaderOrThrow(decoder, bytes, source);
    CheckPictureFits(decoder.Info.image_width, decoder.Info.image_height, largest, source);

    pixels.Allocate(int(decoder.Info.image_width), int(decoder.Info.image_height));
    if (pixels.Image().isNull())
        ThrowPictureError(source, TMessages::Translate("there is not enough memory for it"));
    if (std::thread::hardware_concurrency() > 1 && Split::Decode(decoder.Info, bytes, pixels))
        return;
    ReadPixelsOrThrow(decoder, pixels, source);
}
} // namespace

QSize ReadJpegSize(QByteArrayView bytes, const QString &source)
{
    TJpegDecoder decoder;
    ReadHeaderOrThrow(decoder, bytes, source);
    // The header holds 16-bit sizes.
    return {int(decoder.Info.image_width), int(decoder.Info.image_height)};
}

void DecodeJpeg(QByteArrayView bytes, TBitmap &bitmap, const QString &source, QSize largest)
{
    TBitmap decoded; // the bitmap changes only once the whole picture is in
    DecodeInto(bytes, source, decoded, largest);
    bitmap.Assign(decoded.Image());
}

void DecodeJpegReusing(QByteArrayView bytes, TBitmap &scratch, const QString &source, QSize largest)
{
    DecodeInto(bytes, source, scratch, largest);
}

void DecodeJpegReduced(QByteArrayView bytes, TBitmap &bitmap, const QString &source, int longerSide)
{
    TJpegDecoder decoder;
    ReadHeaderOrThrow(decoder, bytes, source);
    const JDIMENSION width = decoder.Info.image_width, height = decoder.Info.image_height;
    CheckPictureFits(width, height, LargestPicture, source);
    // The smallest of the decoder's scales (eighths) that keeps the longer side.
    const JDIMENSION longer = std::max(width, height);
    int eighths = 1;
    while (eighths < 8 && (long long)longer * eighths < 8LL * longerSide)
        ++eighths;
    if (eighths == 8)
        return DecodeJpeg(bytes, bitmap, source); // whole, on two cores where the stream allows
    if (!ScaleOutput(decoder, eighths))
        ThrowPictureError(source, QString::fromLocal8Bit(decoder.Error.Message));
    TBitmap decoded;
    decoded.Allocate(int(decoder.Info.output_width), int(decoder.Info.output_height));
    if (decoded.Image().isNull())
        ThrowPictureError(source, TMessages::Translate("there is not enough memory for it"));
    ReadPixelsOrThrow(decoder, decoded, source);
    bitmap.Assign(decoded.Image());
}

bool DecodesInParts(QByteArrayView bytes)
{
    TJpegDecoder decoder;
    if (bytes.isEmpty() ||
        !ReadHeader(decoder, reinterpret_cast<const unsigned char *>(bytes.data()), (unsigned long)bytes.size()))
        return false;
    Split::TLayout layout;
    return Split::FindLayout(decoder.Info, reinterpret_cast<const uchar *>(bytes.data()), bytes.size(), layout);
}

QByteArray EncodeJpeg(const TBitmap &bitmap, int quality)
{
    if (bitmap.Empty())
        throw TQuiloraError(TMessages::Translate("An empty picture cannot be saved as JPEG."));
    std::vector<JSAMPROW> rows(size_t(bitmap.Height()));
    for (int y = 0; y < bitmap.Height(); ++y)
        rows[size_t(y)] = const_cast<JSAMPROW>(bitmap.ScanLine(y));
    TJpegEncoder encoder;
    if (!Encode(encoder, rows.data(), JDIMENSION(bitmap.Width()), JDIMENSION(bitmap.Height()), quality))
        throw TQuiloraError(TMessages::Translate("The picture cannot be saved as JPEG: %1")
                                .arg(QString::fromLocal8Bit(encoder.Error.Message)));
    return QByteArray(reinterpret_cast<const char *>(encoder.Buffer), qsizetype(encoder.Size));
}
