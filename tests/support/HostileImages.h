#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

// Pictures made to cost a reader far more time or memory than the size they
// declare: each is small (or made of one repeated part) and built here byte by
// byte, so a test shows the fault without shipping the file.

// The colour of pixel (x, y) of the small pictures below: each pixel differs.
inline std::array<int, 3> HostilePixel(int x, int y)
{
    return {x * 32, y * 32, 128};
}

namespace HostileImageParts
{
inline void AppendLittle16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xFF)).append(char(value >> 8 & 0xFF));
}
inline void AppendLittle32(QByteArray &out, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        out.append(char(value >> (8 * i) & 0xFF));
}
inline void AppendBig(QByteArray &out, quint64 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char(value >> (8 * i) & 0xFF));
}
inline quint64 ReadBig(QByteArrayView bytes, qsizetype at, int count)
{
    quint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | uchar(bytes[at + i]);
    return value;
}

// The 8 x 8 RGB rows of HostilePixel, top row first.
inline QByteArray SmallRgbRows(bool pngFilterBytes)
{
    QByteArray rows;
    for (int y = 0; y < 8; ++y) {
        if (pngFilterBytes)
            rows.append('\0');
        for (int x = 0; x < 8; ++x)
            for (const int c : HostilePixel(x, y))
                rows.append(char(c));
    }
    return rows;
}

// ---- TIFF ----

struct TTiffEntry {
    quint16 Tag, Type;
    quint32 Count, Value; // the value itself when it fits, else the offset of the values
};

// A little-endian TIFF: the directory last, after `body` (which starts at offset 8).
inline QByteArray Tiff(const QByteArray &body, QList<TTiffEntry> entries)
{
    std::sort(entries.begin(), entries.end(), [](const TTiffEntry &a, const TTiffEntry &b) { return a.Tag < b.Tag; });
    QByteArray out("II*\0", 4);
    AppendLittle32(out, quint32(8 + body.size()));
    out.append(body);
    AppendLittle16(out, quint32(entries.size()));
    for (const TTiffEntry &e : entries) {
        AppendLittle16(out, e.Tag);
        AppendLittle16(out, e.Type);
        AppendLittle32(out, e.Count);
        if (e.Type == 3 && e.Count == 1) {
            AppendLittle16(out, e.Value);
            AppendLittle16(out, 0);
        } else {
            AppendLittle32(out, e.Value);
        }
    }
    AppendLittle32(out, 0);
    return out;
}

constexpr quint16 Short = 3, Long = 4, Undefined = 7;

// ---- PNG ----

inline QByteArray PngChunk(const char *kind, const QByteArray &body)
{
    QByteArray typed = QByteArray(kind, 4) + body;
    QByteArray out;
    AppendBig(out, quint64(body.size()), 4);
    out.append(typed);
    AppendBig(out, crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size())), 4);
    return out;
}

inline QByteArray SmallPngHead()
{
    QByteArray header;
    AppendBig(header, 8, 4);
    AppendBig(header, 8, 4);
    header.append("\x08\x02\0\0\0", 5); // 8-bit RGB, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header);
}

// One zlib stream, level 9, of all of `input`; `flush` ends it with a sync
// flush instead (so a copy of the output can be repeated).
inline QByteArray Deflate(z_stream &stream, const QByteArray &input, int flush)
{
    QByteArray out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = uInt(input.size());
    char buffer[1 << 16];
    do {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        deflate(&stream, flush);
        out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    } while (stream.avail_out == 0 || (flush == Z_FINISH && stream.avail_in > 0));
    return out;
}

inline QByteArray ZlibOf(const QByteArray &input)
{
    z_stream stream{};
    deflateInit(&stream, 9);
    QByteArray out = Deflate(stream, input, Z_FINISH);
    deflateEnd(&stream);
    return out;
}

// ---- HEIF ----

inline QByteArray Box(const char *kind, const QByteArray &body)
{
    QByteArray out;
    AppendBig(out, quint64(8 + body.size()), 4);
    return out.append(kind, 4).append(body);
}
inline QByteArray FullBox(const char *kind, int version, quint32 flags, const QByteArray &body)
{
    QByteArray head;
    AppendBig(head, quint32(version) << 24 | flags, 4);
    return Box(kind, head + body);
}

struct TBoxAt {
    qsizetype At = -1, Size = 0;
    QByteArrayView Kind;
};

// The boxes one after another from `at` up to `end`; empty when one does not fit.
inline QList<TBoxAt> Boxes(QByteArrayView file, qsizetype at, qsizetype end)
{
    QList<TBoxAt> boxes;
    while (at + 8 <= end) {
        const qsizetype size = qsizetype(ReadBig(file, at, 4));
        if (size < 8 || at + size > end)
            return {};
        boxes.append({at, size, file.sliced(at + 4, 4)});
        at += size;
    }
    return boxes;
}

inline TBoxAt FindBox(QByteArrayView file, qsizetype at, qsizetype end, const char *kind)
{
    for (const TBoxAt &box : Boxes(file, at, end))
        if (box.Kind == QByteArrayView(kind, 4))
            return box;
    ADD_FAILURE() << "no " << kind << " box in the HEIF file";
    return {};
}

// The first coded image of a file heif-enc wrote: what its item is, its codec
// configuration box, its coded bytes and its size.
struct TCodedImage {
    QByteArray FileType, ItemType, Config, Data;
    quint32 Width = 0, Height = 0;
};

inline std::optional<TCodedImage> FirstCodedImage(QByteArrayView heif)
{
    TCodedImage image;
    const TBoxAt ftyp = FindBox(heif, 0, heif.size(), "ftyp");
    const TBoxAt meta = FindBox(heif, 0, heif.size(), "meta");
    if (ftyp.At < 0 || meta.At < 0)
        return {};
    image.FileType = heif.sliced(ftyp.At, ftyp.Size).toByteArray();
    const qsizetype metaStart = meta.At + 12, metaEnd = meta.At + meta.Size;

    const TBoxAt iinf = FindBox(heif, metaStart, metaEnd, "iinf");
    if (iinf.At < 0)
        return {};
    quint64 item = 0;
    for (const TBoxAt &infe : Boxes(heif, iinf.At + 12 + (heif[iinf.At + 8] == 0 ? 2 : 4), iinf.At + iinf.Size)) {
        const QByteArrayView type = heif.sliced(infe.At + 16, 4);
        if (type == QByteArrayView("hvc1") || type == QByteArrayView("av01")) {
            item = ReadBig(heif, infe.At + 12, 2);
            image.ItemType = type.toByteArray();
            break;
        }
    }

    const TBoxAt iloc = FindBox(heif, metaStart, metaEnd, "iloc");
    if (iloc.At < 0 || item == 0)
        return {};
    const int ilocVersion = heif[iloc.At + 8];
    const quint64 sizes = ReadBig(heif, iloc.At + 12, 2);
    const int offsetSize = int(sizes >> 12), lengthSize = int(sizes >> 8 & 15), baseSize = int(sizes >> 4 & 15);
    const int indexSize = ilocVersion > 0 ? int(sizes & 15) : 0, idSize = ilocVersion < 2 ? 2 : 4;
    qsizetype at = iloc.At + 14;
    const auto take = [&](int bytes) {
        const quint64 value = ReadBig(heif, at, bytes);
        at += bytes;
        return value;
    };
    for (quint64 i = 0, count = take(idSize); i < count; ++i) {
        const quint64 id = take(idSize);
        at += ilocVersion > 0 ? 4 : 2; // construction method, data reference
        const quint64 base = take(baseSize);
        for (quint64 e = 0, extents = take(2); e < extents; ++e) {
            at += indexSize;
            const quint64 offset = take(offsetSize), length = take(lengthSize);
            if (id == item && image.Data.isEmpty())
                image.Data = heif.sliced(qsizetype(base + offset), qsizetype(length)).toByteArray();
        }
    }

    const TBoxAt iprp = FindBox(heif, metaStart, metaEnd, "iprp");
    if (iprp.At < 0)
        return {};
    const TBoxAt ipco = FindBox(heif, iprp.At + 8, iprp.At + iprp.Size, "ipco");
    const TBoxAt ipma = FindBox(heif, iprp.At + 8, iprp.At + iprp.Size, "ipma");
    if (ipco.At < 0 || ipma.At < 0)
        return {};
    const QList<TBoxAt> properties = Boxes(heif, ipco.At + 8, ipco.At + ipco.Size);
    const int ipmaVersion = heif[ipma.At + 8];
    const bool wideIndex = (heif[ipma.At + 11] & 1) != 0;
    at = ipma.At + 12;
    for (quint64 i = 0, entries = take(4); i < entries; ++i) {
        const quint64 id = take(ipmaVersion < 1 ? 2 : 4);
        for (quint64 a = 0, associations = take(1); a < associations; ++a) {
            const quint64 index = take(wideIndex ? 2 : 1) & (wideIndex ? 0x7FFF : 0x7F);
            if (id != item || index == 0 || index > quint64(properties.size()))
                continue;
            const TBoxAt &property = properties[qsizetype(index - 1)];
            if (property.Kind == QByteArrayView("hvcC") || property.Kind == QByteArrayView("av1C"))
                image.Config = heif.sliced(property.At, property.Size).toByteArray();
            if (property.Kind == QByteArrayView("ispe")) {
                image.Width = quint32(ReadBig(heif, property.At + 12, 4));
                image.Height = quint32(ReadBig(heif, property.At + 16, 4));
            }
        }
    }
    if (image.Data.isEmpty() || image.Config.isEmpty() || image.Width == 0)
        return {};
    return image;
}
} // namespace HostileImageParts

// An 8 x 8 RGB TIFF with `tags` private tags no reader knows, each of them
// holding the whole of one blob of `blobBytes` bytes.
inline QByteArray TiffWithManyTags(int tags, int blobBytes)
{
    using namespace HostileImageParts;
    const QByteArray pixels = SmallRgbRows(false);
    const quint32 blobAt = 8, pixelsAt = blobAt + quint32(blobBytes);
    QByteArray body(blobBytes, '\0');
    body.append(pixels);
    const quint32 bitsAt = pixelsAt + quint32(pixels.size());
    AppendLittle16(body, 8);
    AppendLittle16(body, 8);
    AppendLittle16(body, 8);
    QList<TTiffEntry> entries = {{256, Short, 1, 8}, {257, Short, 1, 8}, {258, Short, 3, bitsAt},
                                 {259, Short, 1, 1}, {262, Short, 1, 2}, {273, Long, 1, pixelsAt},
                                 {277, Short, 1, 3}, {278, Short, 1, 8}, {279, Long, 1, quint32(pixels.size())}};
    for (int i = 0; i < tags; ++i)
        entries.append({quint16(60000 + i), Undefined, quint32(blobBytes), blobAt});
    return Tiff(body, entries);
}

// An RGBA TIFF of width x height pixels with `bits` a channel (16: integers,
// 32: floats) of one colour, every strip the same few deflated bytes: a
// hundred megapixels fit in about 10 KB.
inline QByteArray DeepTiff(int width, int height, int bits, int rowsPerStrip = 16)
{
    using namespace HostileImageParts;
    QByteArray pixel;
    if (bits == 32) {
        for (const float value : {0.25f, 0.5f, 0.75f, 1.0f}) {
            quint32 word;
            std::memcpy(&word, &value, 4);
            AppendLittle32(pixel, word);
        }
    } else {
        for (const quint32 value : {16384u, 32768u, 49152u, 65535u})
            AppendLittle16(pixel, value);
    }
    const int strips = (height + rowsPerStrip - 1) / rowsPerStrip;
    QByteArray body = ZlibOf(pixel.repeated(qsizetype(width) * rowsPerStrip));
    const quint32 stripAt = 8, stripBytes = quint32(body.size());
    if (body.size() % 2)
        body.append('\0');
    const quint32 offsetsAt = 8 + quint32(body.size()), countsAt = offsetsAt + 4 * quint32(strips);
    for (int i = 0; i < strips; ++i)
        AppendLittle32(body, stripAt);
    for (int i = 0; i < strips; ++i)
        AppendLittle32(body, stripBytes);
    const quint32 bitsAt = 8 + quint32(body.size()), formatAt = bitsAt + 8;
    for (int i = 0; i < 4; ++i)
        AppendLittle16(body, quint32(bits));
    for (int i = 0; i < 4; ++i)
        AppendLittle16(body, bits == 32 ? 3 : 1); // floating point or unsigned integers
    return Tiff(body, {{256, Long, 1, quint32(width)},
                       {257, Long, 1, quint32(height)},
                       {258, Short, 4, bitsAt},
                       {259, Short, 1, 8}, // deflate
                       {262, Short, 1, 2},
                       {273, Long, quint32(strips), offsetsAt},
                       {277, Short, 1, 4},
                       {278, Long, 1, quint32(rowsPerStrip)},
                       {279, Long, quint32(strips), countsAt},
                       {284, Short, 1, 1},
                       {338, Short, 1, 2}, // the fourth channel is alpha
                       {339, Short, 4, formatAt}});
}

// An 8 x 8 PNG whose compressed rows go on, after the last row, with
// `megabytes` MB of zeros at about a thousand to one: one flushed megabyte of
// deflate output repeated, the stream's check sum made good.
inline QByteArray PngWithTrailingZeros(int megabytes)
{
    using namespace HostileImageParts;
    const QByteArray rows = SmallRgbRows(true), megabyte(1 << 20, '\0');
    z_stream stream{};
    deflateInit(&stream, 9);
    QByteArray data = Deflate(stream, rows, Z_NO_FLUSH) + Deflate(stream, megabyte, Z_SYNC_FLUSH);
    const QByteArray unit = Deflate(stream, megabyte, Z_SYNC_FLUSH); // matches only zeros before it
    QByteArray end = Deflate(stream, QByteArray(), Z_FINISH);
    deflateEnd(&stream);
    data.append(unit.repeated(std::max(megabytes - 1, 1)));
    // Adler-32 over more zeros: the first sum stays, the second grows by it each byte.
    const uLong adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef *>((rows + megabyte).constData()),
                                uInt(rows.size() + megabyte.size()));
    const quint64 first = adler & 0xFFFF;
    const quint64 second = ((adler >> 16) + first * (quint64(std::max(megabytes, 2)) << 20)) % 65521;
    end.chop(4);
    AppendBig(end, second << 16 | first, 4);
    data.append(end);
    QByteArray png = SmallPngHead();
    for (qsizetype at = 0; at < data.size(); at += 1 << 20)
        png.append(PngChunk("IDAT", data.mid(at, 1 << 20)));
    return png + PngChunk("IEND", {});
}

// An 8 x 8 PNG with `count` compressed text chunks, each of `megabytes` MB.
inline QByteArray PngWithTextChunks(int count, int megabytes)
{
    using namespace HostileImageParts;
    const QByteArray text =
        PngChunk("zTXt", QByteArray("Comment\0\0", 9) + ZlibOf(QByteArray(qsizetype(megabytes) << 20, 'a')));
    return SmallPngHead() + text.repeated(count) + PngChunk("IDAT", ZlibOf(SmallRgbRows(true))) + PngChunk("IEND", {});
}

// A grid of Rows x Columns tiles whose grid data says Width x Height while its
// own image-extents box says DeclaredWidth x DeclaredHeight, and ExtraItems
// more tiles no grid uses. Every tile is the first coded image of a file
// heif-enc wrote (HEIC or AVIF), all pointing at one copy of its bytes.
struct THeifGrid {
    int Rows = 1, Columns = 1;
    quint32 Width = 0, Height = 0, DeclaredWidth = 0, DeclaredHeight = 0;
    int ExtraItems = 0;
};

inline QByteArray HeifGrid(const QByteArray &encoded, const THeifGrid &grid)
{
    using namespace HostileImageParts;
    const std::optional<TCodedImage> tile = FirstCodedImage(encoded);
    if (!tile) {
        ADD_FAILURE() << "no coded image in the HEIF file";
        return {};
    }
    const int tiles = grid.Rows * grid.Columns + grid.ExtraItems, items = 1 + tiles;
    QByteArray gridData("\0\x01", 2); // version 0, 32-bit sizes
    gridData.append(char(grid.Rows - 1)).append(char(grid.Columns - 1));
    AppendBig(gridData, grid.Width, 4);
    AppendBig(gridData, grid.Height, 4);

    QByteArray handler(4, '\0');
    const QByteArray hdlr = FullBox("hdlr", 0, 0, handler + "pict" + QByteArray(13, '\0'));
    QByteArray primary;
    AppendBig(primary, 1, 2);
    const QByteArray pitm = FullBox("pitm", 0, 0, primary);
    QByteArray infos;
    AppendBig(infos, quint64(items), 2);
    for (int id = 1; id <= items; ++id) {
        QByteArray info;
        AppendBig(info, quint64(id), 2);
        AppendBig(info, 0, 2);
        info.append(id == 1 ? QByteArray("grid") : tile->ItemType).append('\0');
        infos.append(FullBox("infe", 2, id == 1 ? 0 : 1, info)); // the tiles hidden
    }
    const QByteArray iinf = FullBox("iinf", 0, 0, infos);
    QByteArray references;
    AppendBig(references, 1, 2);
    AppendBig(references, quint64(grid.Rows * grid.Columns), 2);
    for (int id = 2; id < 2 + grid.Rows * grid.Columns; ++id)
        AppendBig(references, quint64(id), 2);
    const QByteArray iref = FullBox("iref", 0, 0, Box("dimg", references));
    const auto extents = [](quint32 width, quint32 height) {
        QByteArray size;
        AppendBig(size, width, 4);
        AppendBig(size, height, 4);
        return FullBox("ispe", 0, 0, size);
    };
    const QByteArray ipco = Box("ipco", tile->Config + extents(tile->Width, tile->Height) +
                                            extents(grid.DeclaredWidth, grid.DeclaredHeight));
    QByteArray associations;
    AppendBig(associations, quint64(items), 4);
    AppendBig(associations, 1, 2);
    associations.append("\x01\x03", 2); // the grid: its extents
    for (int id = 2; id <= items; ++id) {
        AppendBig(associations, quint64(id), 2);
        associations.append("\x02\x81\x02", 3); // a tile: its codec (essential) and extents
    }
    const QByteArray iprp = Box("iprp", ipco + FullBox("ipma", 0, 0, associations));

    const qsizetype ilocSize = 12 + 4 + 14 * items;
    const qsizetype mdatAt =
        tile->FileType.size() + 12 + hdlr.size() + pitm.size() + ilocSize + iinf.size() + iref.size() + iprp.size();
    const quint64 dataAt = quint64(mdatAt) + 8, gridAt = dataAt + quint64(tile->Data.size());
    QByteArray locations;
    AppendBig(locations, 0x4400, 2); // 4-byte offsets and lengths, no base offset
    AppendBig(locations, quint64(items), 2);
    for (int id = 1; id <= items; ++id) {
        AppendBig(locations, quint64(id), 2);
        AppendBig(locations, 0, 2);
        AppendBig(locations, 1, 2);
        AppendBig(locations, id == 1 ? gridAt : dataAt, 4);
        AppendBig(locations, quint64(id == 1 ? gridData.size() : tile->Data.size()), 4);
    }
    const QByteArray iloc = FullBox("iloc", 0, 0, locations);
    EXPECT_EQ(iloc.size(), ilocSize);
    const QByteArray meta = FullBox("meta", 0, 0, hdlr + pitm + iloc + iinf + iref + iprp);
    return tile->FileType + meta + Box("mdat", tile->Data + gridData);
}

// The file with the size in every image-extents box changed.
inline QByteArray HeifWithDeclaredSize(QByteArray heif, quint32 width, quint32 height)
{
    qsizetype at = heif.indexOf("ispe");
    EXPECT_GE(at, 0);
    for (; at >= 0; at = heif.indexOf("ispe", at + 4)) {
        qToBigEndian(width, heif.data() + at + 8);
        qToBigEndian(height, heif.data() + at + 12);
    }
    return heif;
}

// A HEIC or AVIF heif-enc wrote in the folder of a smooth side x side
// picture; empty when heif-enc is missing (setup.sh installs it).
inline QByteArray EncodedHeif(const QString &folder, const QString &kind, int side)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("heif-enc"));
    if (program.isEmpty())
        return {};
    QImage picture(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / side, y * 255 / side, ((x / 8 + y / 8) % 2) * 128 + 64));
    const QString in = folder + QStringLiteral("/tile.png"), out = folder + QStringLiteral("/tile.") + kind;
    EXPECT_TRUE(picture.save(in, "PNG"));
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("50"), QStringLiteral("-o"), out, in};
    if (kind == QLatin1String("avif"))
        arguments.prepend(QStringLiteral("-A"));
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120'000) && process.exitCode() == 0) << process.readAll().toStdString();
    QFile file(out);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}
