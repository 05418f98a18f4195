#include "imaging/readers/QLDeclaredCost.h"

#include "imaging/QLPicture.h"

#include <algorithm>
#include <array>
#include <optional>

namespace
{
quint64 BigEndian(const uchar *bytes, int count)
{
    quint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | bytes[i];
    return value;
}

quint64 LittleEndian(const uchar *bytes, int count)
{
    quint64 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

[[noreturn]] void RefuseExcess(const QString &source, const char *kind)
{
    ThrowPictureFault(source, TPictureFault::ExcessData, {QString::fromLatin1(kind)});
}

bool ChunkIs(const uchar *type, const char *name)
{
    return std::equal(type, type + 4, name);
}

int PngChannels(int colourType)
{
    switch (colourType) {
    case 0:
    case 3:
        return 1; // grey, palette
    case 4:
        return 2; // grey and alpha
    case 2:
        return 3; // colour
    case 6:
        return 4; // colour and alpha
    default:
        return 0;
    }
}
} // namespace

void CheckPngCost(QByteArrayView png, const QString &source)
{
    constexpr qsizetype Signature = 8, Framing = 12; // length, type, check sum
    const auto *bytes = reinterpret_cast<const uchar *>(png.data());
    const auto damaged = [&source] { ThrowPictureFault(source, TPictureFault::PngDamaged); };
    if (png.size() < Signature + Framing + 13 || !ChunkIs(bytes + Signature + 4, "IHDR") ||
        BigEndian(bytes + Signature, 4) != 13)
        damaged();
    const uchar *header = bytes + Signature + 8;
    const long long width = qint64(BigEndian(header, 4)), height = qint64(BigEndian(header + 4, 4));
    const int depth = header[8], channels = PngChannels(header[9]);
    const bool interlaced = header[12] != 0;
    if (channels == 0 || depth == 0 || depth > 16)
        damaged();
    CheckPictureSize(width, height, source);
    // Rows of filter byte and pixels; interlacing adds a filter byte and a
    // part-filled byte for each row of each of its seven passes.
    const long long rowBytes = (width * channels * depth + 7) / 8 + 1;
    const long long rawBytes = height * rowBytes + (interlaced ? 14 * height : 0);
    // Stored deflate blocks add five bytes in 64 KB; any real encoder stays
    // far below this.
    const long long maxCompressed = rawBytes + rawBytes / 128 + (64 << 10);

    long long compressed = 0;
    int compressedText = 0;
    qsizetype at = Signature;
    while (png.size() - at >= Framing) {
        const quint64 length = BigEndian(bytes + at, 4);
        if (length > quint64(png.size() - at - Framing))
            break;
        const uchar *type = bytes + at + 4;
        if (ChunkIs(type, "IEND"))
            return;
        if (ChunkIs(type, "IDAT") && (compressed += qint64(length)) > maxCompressed)
            RefuseExcess(source, "PNG");
        if ((ChunkIs(type, "zTXt") || ChunkIs(type, "iTXt") || ChunkIs(type, "iCCP")) &&
            ++compressedText > MaxPngCompressedTextChunks)
            RefuseExcess(source, "PNG");
        at += Framing + qsizetype(length);
    }
    damaged();
}

void CheckTiffCost(QByteArrayView tiff, const QString &source)
{
    const auto *bytes = reinterpret_cast<const uchar *>(tiff.data());
    const qsizetype size = tiff.size();
    if (size < 16)
        return; // the reader reports what is missing
    const bool little = bytes[0] == 'I';
    const auto read = [&](qsizetype at, int count) {
        return little ? LittleEndian(bytes + at, count) : BigEndian(bytes + at, count);
    };
    const bool big = read(2, 2) == 43;
    const int countBytes = big ? 8 : 2, entryBytes = big ? 20 : 12, inlineBytes = big ? 8 : 4;
    const quint64 directory = big ? read(8, 8) : read(4, 4);
    if (directory > quint64(size) || quint64(size) - directory < quint64(countBytes))
        return;
    const quint64 entries = read(qsizetype(directory), countBytes);
    if (entries > quint64(MaxTiffDirectoryEntries))
        RefuseExcess(source, "TIFF");
    // Bytes a value of each field type takes, by type number.
    static constexpr std::array<int, 19> typeBytes = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4, 0, 0, 8, 8, 8};
    long long tagBytes = 0;
    for (quint64 i = 0; i < entries; ++i) {
        const quint64 at = directory + quint64(countBytes) + i * quint64(entryBytes);
        if (at + quint64(entryBytes) > quint64(size))
            return;
        const quint64 type = read(qsizetype(at + 2), 2);
        const quint64 count = read(qsizetype(at + 4), inlineBytes);
        const int each = type < typeBytes.size() ? typeBytes[type] : 0;
        if (each == 0)
            continue; // the reader skips types it does not know
        // Values that fit the entry cost nothing beyond it.
        if (count > quint64(MaxTiffTagBytes))
            RefuseExcess(source, "TIFF");
        if (count * quint64(each) > quint64(inlineBytes))
            tagBytes += qint64(count) * each;
        if (tagBytes > MaxTiffTagBytes)
            RefuseExcess(source, "TIFF");
    }
}

namespace
{
// A box of an ISO media file: its type and its contents.
struct TBox {
    QByteArrayView Type, Body;
};

// The boxes of `data` one after the other; stops at the first that does not fit.
template <typename Visit> void ForEachBox(QByteArrayView data, Visit visit)
{
    const auto *bytes = reinterpret_cast<const uchar *>(data.data());
    qsizetype at = 0;
    while (data.size() - at >= 8) {
        quint64 length = BigEndian(bytes + at, 4);
        qsizetype header = 8;
        if (length == 1) {
            if (data.size() - at < 16)
                return;
            length = BigEndian(bytes + at + 8, 8);
            header = 16;
        } else if (length == 0) {
            length = quint64(data.size() - at); // to the end of the file
        }
        if (length < quint64(header) || length > quint64(data.size() - at))
            return;
        if (!visit(TBox{data.sliced(at + 4, 4), data.sliced(at + header, qsizetype(length) - header)}))
            return;
        at += qsizetype(length);
    }
}
} // namespace

namespace
{
// Big-endian fields read in turn; a read past the end marks it short and gives 0.
class TFields
{
public:
    explicit TFields(QByteArrayView data) : FData(data) {}
    quint64 Next(int bytes)
    {
        if (bytes < 0 || FData.size() - FAt < bytes) {
            FShort = true;
            return 0;
        }
        const quint64 value = BigEndian(reinterpret_cast<const uchar *>(FData.data()) + FAt, bytes);
        FAt += bytes;
        return value;
    }
    QByteArrayView Rest() const { return FData.sliced(std::min(FAt, FData.size())); }
    bool Short() const { return FShort; }

private:
    QByteArrayView FData;
    qsizetype FAt = 0;
    bool FShort = false;
};

constexpr qsizetype FullBoxHeader = 4; // version and flags

// Where the primary item's data lies, from the item locations: in the file
// (construction method 0) or in the idat box (1).
struct TItemPlace {
    bool InIdat = false;
    quint64 Offset = 0, Length = 0;
};

std::optional<TItemPlace> FindItemPlace(QByteArrayView iloc, quint64 wanted)
{
    TFields f(iloc);
    const int version = int(f.Next(1));
    f.Next(3);
    const quint64 sizes = f.Next(1), more = f.Next(1);
    const int offsetSize = int(sizes >> 4), lengthSize = int(sizes & 15), baseSize = int(more >> 4),
              indexSize = version >= 1 ? int(more & 15) : 0;
    const quint64 items = f.Next(version < 2 ? 2 : 4);
    for (quint64 i = 0; i < items && !f.Short(); ++i) {
        const quint64 id = f.Next(version < 2 ? 2 : 4);
        const quint64 method = version >= 1 ? f.Next(2) & 15 : 0;
        f.Next(2); // data reference
        const quint64 base = f.Next(baseSize);
        const quint64 extents = f.Next(2);
        for (quint64 e = 0; e < extents && !f.Short(); ++e) {
            f.Next(indexSize);
            const quint64 offset = f.Next(offsetSize), length = f.Next(lengthSize);
            if (id == wanted && e == 0 && !f.Short())
                return TItemPlace{method == 1, base + offset, length};
        }
        if (id == wanted)
            return std::nullopt;
    }
    return std::nullopt;
}

// Whether the item list names the item as an image grid.
bool IsGridItem(QByteArrayView iinf, quint64 wanted)
{
    TFields f(iinf);
    const int version = int(f.Next(1));
    f.Next(3);
    f.Next(version == 0 ? 2 : 4); // the count, checked by the caller
    bool grid = false;
    ForEachBox(f.Rest(), [&](const TBox &infe) {
        if (infe.Type != QByteArrayView("infe"))
            return true;
        TFields e(infe.Body);
        const int entryVersion = int(e.Next(1));
        e.Next(3);
        if (entryVersion < 2)
            return true;
        const quint64 id = e.Next(entryVersion == 2 ? 2 : 4);
        e.Next(2); // protection
        const quint64 type = e.Next(4);
        if (id != wanted)
            return true;
        grid = !e.Short() && type == BigEndian(reinterpret_cast<const uchar *>("grid"), 4);
        return false;
    });
    return grid;
}
} // namespace

std::optional<QSize> CheckHeifCost(QByteArrayView heif, const QString &source)
{
    std::optional<QSize> gridSize;
    ForEachBox(heif, [&](const TBox &box) {
        if (box.Type != QByteArrayView("meta"))
            return true;
        if (box.Body.size() < FullBoxHeader)
            return false;
        QByteArrayView iinf, iloc, idat;
        std::optional<quint64> primary;
        ForEachBox(box.Body.sliced(FullBoxHeader), [&](const TBox &inner) {
            TFields f(inner.Body);
            const int version = int(f.Next(1));
            f.Next(3);
            quint64 items = 0;
            if (inner.Type == QByteArrayView("iinf")) {
                iinf = inner.Body;
                items = f.Next(version == 0 ? 2 : 4);
            } else if (inner.Type == QByteArrayView("iloc")) {
                iloc = inner.Body;
                f.Next(2); // field sizes
                items = f.Next(version < 2 ? 2 : 4);
            } else if (inner.Type == QByteArrayView("pitm")) {
                primary = f.Next(version == 0 ? 2 : 4);
            } else if (inner.Type == QByteArrayView("idat")) {
                idat = inner.Body;
            }
            if (items > quint64(MaxHeifItems))
                RefuseExcess(source, "HEIF");
            return true;
        });
        // A grid's own size, which libheif decodes to whatever the picture's
        // boxes declare.
        if (!primary || iinf.isEmpty() || iloc.isEmpty() || !IsGridItem(iinf, *primary))
            return false;
        const std::optional<TItemPlace> place = FindItemPlace(iloc, *primary);
        const QByteArrayView holder = place && place->InIdat ? idat : heif;
        if (!place || place->Offset > quint64(holder.size()))
            return false;
        TFields grid(holder.sliced(qsizetype(place->Offset)));
        grid.Next(1); // version
        const bool wide = (grid.Next(1) & 1) != 0;
        grid.Next(2); // rows and columns
        const quint64 width = grid.Next(wide ? 4 : 2), height = grid.Next(wide ? 4 : 2);
        if (!grid.Short()) {
            CheckPictureSize(qint64(width), qint64(height), source);
            gridSize = QSize(int(width), int(height));
        }
        return false;
    });
    return gridSize;
}
