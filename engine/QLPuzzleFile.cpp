#include "engine/QLPuzzle.h"

#include "common/ByteStream.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "common/QLParallel.h"
#include "common/QLPaths.h"
#include "common/QLText.h"
#include "engine/QLPuzzleArith.h"
#include "imaging/QLJpeg.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

// The puzzle file: a fixed header with the board block, then the picture JPEG,
// the thumbnail JPEG and the description lines, in that order.

namespace
{
constexpr qint64 ThumbnailOffsetPos = 12;
constexpr qint64 FixedPartBytes = 35 + BoardBlockBytes; // 1779: where the picture begins
// The browser's picture box; thumbnails are scaled down to fit it.
constexpr double ThumbnailBoxWidth = 294;
constexpr double ThumbnailBoxHeight = 188;

// Everything read from a file, kept apart until the whole file has been read,
// so a file that fails to load leaves the puzzle as it was.
struct TReadPuzzle {
    std::int32_t Version = 0;
    std::array<std::uint8_t, 8> Reserved8{};
    std::int32_t ThumbnailOffset = 0;
    std::int32_t DescriptionOffset = 0;
    std::int32_t Reserved = 0;
    std::int32_t Effect = 0;
    bool SemiEffect = false;
    std::int32_t SolvedOffset = 0;
    bool Solved = false;
    std::int32_t FreshOffset = 0;
    bool Fresh = false;
    TBody Body;
};

bool ReadBool(TByteReader &reader)
{
    return reader.ReadByte() != 0;
}

QByteArray BoolByte(bool value)
{
    return QByteArray(1, value ? '\1' : '\0');
}

// The fixed part: header and board block. Throws on anything out of range.
void ReadFixedPart(TByteReader &reader, qint64 fileSize, TReadPuzzle &read)
{
    read.Version = reader.ReadInt32();
    const QByteArrayView reserved8 = reader.ReadBytes(8);
    std::copy(reserved8.begin(), reserved8.end(), read.Reserved8.begin());
    read.ThumbnailOffset = reader.ReadInt32();
    read.DescriptionOffset = reader.ReadInt32();
    reader.ReadInt32(); // the end offset: the file's own length is what counts
    // Offsets come from outside: they must be ordered and lie inside the file.
    if (read.ThumbnailOffset < FixedPartBytes || read.DescriptionOffset < read.ThumbnailOffset ||
        read.DescriptionOffset > fileSize)
        throw TQuiloraError(QStringLiteral("the offsets %1 and %2 do not fit a file of %3 bytes")
                                .arg(read.ThumbnailOffset)
                                .arg(read.DescriptionOffset)
                                .arg(fileSize));
    read.Reserved = reader.ReadInt32();
    read.Effect = reader.ReadInt32();
    read.SemiEffect = ReadBool(reader);
    read.SolvedOffset = static_cast<std::int32_t>(reader.Pos());
    read.Solved = ReadBool(reader);
    read.FreshOffset = static_cast<std::int32_t>(reader.Pos());
    read.Fresh = ReadBool(reader);
    read.Body.ReadFromStream(reader);
}

// Lines end at CR, LF or the pair CR LF; a last line without an ending counts.
QStringList SplitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

QString TPuzzle::LibraryFileName(const QString &name)
{
    return LibraryFolder() + name + QStringLiteral(".ql0");
}

QString TPuzzle::GetFileName() const
{
    return FileName.isEmpty() ? LibraryFileName(Name) : FileName;
}

bool TPuzzle::LoadFromFile(bool headerOnly)
{
    const QString path = GetFileName();
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        throw TQuiloraError(
            QStringLiteral("Cannot open the puzzle file %1: %2").arg(ShownPath(path), file.errorString()));

    TReadPuzzle read;
    auto source = NewBitmap24();
    QByteArray thumbnailJpeg;
    QStringList description;
    try {
        const qint64 fileSize = file.size();
        if (fileSize < FixedPartBytes || fileSize > std::numeric_limits<std::int32_t>::max())
            return false;
        // Header-only reads skip the picture: only the fixed part and what
        // follows the picture are read from the disk.
        QByteArray fixed;
        QByteArray rest;
        qint64 restStart = 0;
        if (headerOnly) {
            fixed = file.read(FixedPartBytes);
            if (fixed.size() != FixedPartBytes)
                return false;
        } else {
            fixed = file.readAll();
            if (fixed.size() != fileSize)
                return false;
        }
        TByteReader header(fixed);
        ReadFixedPart(header, fileSize, read);
        if (headerOnly) {
            restStart = read.ThumbnailOffset;
            if (!file.seek(restStart))
                return false;
            rest = file.read(fileSize - restStart);
            if (rest.size() != fileSize - restStart)
                return false;
        }
        const QByteArrayView tail = headerOnly ? QByteArrayView(rest) : QByteArrayView(fixed).sliced(restStart);
        const qsizetype thumbnailAt = read.ThumbnailOffset - restStart;
        const qsizetype descriptionAt = read.DescriptionOffset - restStart;
        const QByteArrayView thumbnailBytes = tail.sliced(thumbnailAt, descriptionAt - thumbnailAt);
        thumbnailJpeg = thumbnailBytes.toByteArray();
        // Into the spare bitmap, which becomes the thumbnail only when the
        // whole file has been read; reading puzzle after puzzle reuses it.
        TBitmap &thumbnail = *ThumbnailScratch;
        if (headerOnly) {
            DecodeJpegReusing(thumbnailBytes, thumbnail, path);
        } else {
            // The thumbnail decodes on the other core while the picture does.
            QLParallel::Both(
                [&] {
                    DecodeJpeg(QByteArrayView(fixed).sliced(FixedPartBytes, read.ThumbnailOffset - FixedPartBytes),
                               *source, path);
                },
                [&] { DecodeJpegReusing(thumbnailBytes, thumbnail, path); });
        }
        description = SplitLines(DecodeFileText(tail.sliced(descriptionAt)));
    } catch (const std::exception &) {
        // Damaged files (bad offsets, counts or pictures) do not load.
        return false;
    }

    Version = read.Version;
    Reserved8 = read.Reserved8;
    Reserved = read.Reserved;
    Effect = static_cast<TEffectKind>(read.Effect);
    SemiEffect = read.SemiEffect;
    SolvedOffset = read.SolvedOffset;
    Solved = read.Solved;
    FreshOffset = read.FreshOffset;
    Fresh = read.Fresh;
    Body = read.Body;
    if (Solved)
        Body.ResetToHome(); // a solved puzzle always shows its picture whole
    if (!headerOnly)
        SourcePicture = std::move(source);
    std::swap(Thumbnail, ThumbnailScratch);
    ThumbnailJpeg = thumbnailJpeg;
    Description = description;
    Modified = false;
    Tangled = true;
    EditMode = false;
    PositionChanged = false;
    return true;
}

void TPuzzle::SaveToFile()
{
    const QString path = GetFileName();
    TBitmap *board = Board();
    if (!board || board->Empty())
        throw TQuiloraError(
            QStringLiteral("Cannot save the puzzle file %1: the board has not been drawn").arg(ShownPath(path)));

    QByteArray out;
    AppendInt32(out, Version);
    out.append(reinterpret_cast<const char *>(Reserved8.data()), qsizetype(Reserved8.size()));
    for (int i = 0; i < 3; ++i)
        AppendInt32(out, 0); // offsets, filled in below
    AppendInt32(out, Reserved);
    AppendInt32(out, Effect);
    out.append(BoolByte(SemiEffect));
    out.append(BoolByte(Solved));
    out.append(BoolByte(Fresh));
    Body.WriteToStream(out);

    // The stored picture is never larger than the picture as shown, so
    // repeated saves can only make it smaller. A puzzle that was never scaled
    // keeps its source picture.
    const bool useSource = ScaledPicture->Empty() || SourcePicture->Width() < ScaledPicture->Width();
    out.append(EncodeJpeg(useSource ? *SourcePicture : *ScaledPicture));

    const qint64 thumbnailOffset = out.size();
    const double w = board->Width(), h = board->Height();
    const double x = std::max({1.0, w / ThumbnailBoxWidth, h / ThumbnailBoxHeight});
    auto thumbnail = NewBitmap24();
    thumbnail->SetSize(std::max(1, QLArith::Round(w / x)), std::max(1, QLArith::Round(h / x)));
    thumbnail->StretchDraw(thumbnail->Rect(), *board);
    const QByteArray thumbnailJpeg = EncodeJpeg(*thumbnail);
    out.append(thumbnailJpeg);

    const qint64 descriptionOffset = out.size();
    for (const QString &line : Description)
        out.append(EncodeFileText(line)).append("\r\n");
    const qint64 endOffset = out.size();
    if (endOffset > std::numeric_limits<std::int32_t>::max())
        throw TQuiloraError(
            QStringLiteral("Cannot save the puzzle file %1: the puzzle is too large").arg(ShownPath(path)));
    PutInt32(out.data() + ThumbnailOffsetPos, static_cast<std::int32_t>(thumbnailOffset));
    PutInt32(out.data() + ThumbnailOffsetPos + 4, static_cast<std::int32_t>(descriptionOffset));
    PutInt32(out.data() + ThumbnailOffsetPos + 8, static_cast<std::int32_t>(endOffset));

    WriteWholeFile(path, out, QStringLiteral("puzzle file"));
    Thumbnail = std::move(thumbnail);
    ThumbnailJpeg = thumbnailJpeg;
    SolvedOffset = 33;
    FreshOffset = 34;
    Modified = false;
}

namespace
{
struct TPatch {
    qint64 Offset;
    QByteArray Bytes;
};

// Rewrites bytes of an existing puzzle file in place; the file never changes
// its length, and nothing is written unless every patch lies inside it.
void WriteInPlace(const QString &path, std::initializer_list<TPatch> patches)
{
    for (const TPatch &patch : patches)
        if (patch.Offset <= 0)
            throw TQuiloraError(QStringLiteral("Cannot write the puzzle file %1: the puzzle was not read from it")
                                    .arg(ShownPath(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        throw TQuiloraError(
            QStringLiteral("Cannot open the puzzle file %1 for writing: %2").arg(ShownPath(path), file.errorString()));
    for (const TPatch &patch : patches)
        if (patch.Offset + patch.Bytes.size() > file.size())
            throw TQuiloraError(
                QStringLiteral("Cannot write the puzzle file %1: it is shorter than its header").arg(ShownPath(path)));
    for (const TPatch &patch : patches)
        if (!file.seek(patch.Offset) || file.write(patch.Bytes) != patch.Bytes.size())
            throw TQuiloraError(
                QStringLiteral("Cannot write the puzzle file %1: %2").arg(ShownPath(path), file.errorString()));
    if (!file.flush())
        throw TQuiloraError(
            QStringLiteral("Cannot write the puzzle file %1: %2").arg(ShownPath(path), file.errorString()));
    file.close();
    if (file.error() != QFileDevice::NoError)
        throw TQuiloraError(
            QStringLiteral("Cannot write the puzzle file %1: %2").arg(ShownPath(path), file.errorString()));
}

} // namespace

void TPuzzle::SaveState()
{
    Fresh = false;
    QByteArray bytes = BoolByte(Solved) + BoolByte(Fresh);
    Body.WriteToStream(bytes);
    WriteInPlace(GetFileName(), {{SolvedOffset, bytes}});
    PositionChanged = false;
}

void TPuzzle::SaveSolved()
{
    WriteInPlace(GetFileName(), {{SolvedOffset, BoolByte(Solved)}});
    PositionChanged = false;
}

void TPuzzle::ResetToFresh()
{
    Fresh = true;
    Solved = false;
    Body.RestoreInitial();
    QByteArray freshAndBoard = BoolByte(Fresh);
    Body.WriteToStream(freshAndBoard);
    WriteInPlace(GetFileName(), {{SolvedOffset, BoolByte(Solved)}, {FreshOffset, freshAndBoard}});
}

void TPuzzle::SetDescription(const QStringList &lines)
{
    Description = lines;
    Modified = true;
}

QString TPuzzle::GetLegend() const
{
    return QStringLiteral("(%1%2)x(%3%4)")
        .arg(Body.Rows)
        .arg(Body.EmptyRow ? QStringLiteral("+") : QString())
        .arg(Body.Columns)
        .arg(Body.EmptyColumn ? QStringLiteral("+") : QString());
}
