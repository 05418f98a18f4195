#include "engine/QLPuzzle.h"

#include "common/ByteStream.h"
#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "common/QLParallel.h"
#include "common/QLPaths.h"
#include "common/QLText.h"
#include "engine/QLPuzzleArith.h"
#include "engine/QLPuzzleFile.h"
#include "imaging/QLJpeg.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <utility>

// The puzzle file: a fixed header with the board block, then the picture JPEG,
// the thumbnail JPEG and the description lines, in that order.

namespace
{
constexpr qint64 ThumbnailOffsetPos = 12;
constexpr qint64 FixedPartBytes = PuzzleFixedPartBytes; // 1779: where the picture begins
// The browser's picture box; thumbnails are scaled down to fit it.
constexpr double ThumbnailBoxWidth = 294;
constexpr double ThumbnailBoxHeight = 188;
static_assert(LargestThumbnail.width() >= ThumbnailBoxWidth + 1 && LargestThumbnail.height() >= ThumbnailBoxHeight + 1);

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
    QByteArray ThumbnailJpeg; // empty when the thumbnail is refused
    QString ThumbnailProblem; // why it was refused
    QStringList Description;
};

// The parts of a puzzle file, each read by its offsets: from the disk, so a
// header-only read never holds more than the parts it needs, or from bytes
// already in memory.
class TPartSource
{
public:
    explicit TPartSource(qint64 size) : FSize(size) {}
    virtual ~TPartSource() = default;
    qint64 Size() const { return FSize; }
    // Exactly `length` bytes from `offset`; throws when they cannot be had.
    virtual QByteArray Read(qint64 offset, qint64 length) = 0;

private:
    qint64 FSize;
};

class TFileParts : public TPartSource
{
public:
    // `start`: where the puzzle begins in the file (a gift holds several).
    TFileParts(QIODevice &file, qint64 size, qint64 start = 0) : TPartSource(size), FFile(file), FStart(start) {}
    QByteArray Read(qint64 offset, qint64 length) override
    {
        if (offset < 0 || length < 0 || offset > Size() - length)
            throw TQuiloraError(TMessages::Translate("a part lies outside the file"));
        if (!FFile.seek(FStart + offset))
            throw TQuiloraError(FFile.errorString());
        QByteArray bytes = FFile.read(length);
        if (bytes.size() != length)
            throw TQuiloraError(TMessages::Translate("the file is shorter than it was"));
        return bytes;
    }

private:
    QIODevice &FFile;
    qint64 FStart;
};

class TMemoryParts : public TPartSource
{
public:
    explicit TMemoryParts(QByteArrayView bytes) : TPartSource(bytes.size()), FBytes(bytes) {}
    QByteArray Read(qint64 offset, qint64 length) override
    {
        if (offset < 0 || length < 0 || offset > FBytes.size() - length)
            throw TQuiloraError(TMessages::Translate("a part lies outside the file"));
        return FBytes.sliced(offset, length).toByteArray();
    }
    QByteArrayView View(qint64 offset, qint64 length) const { return FBytes.sliced(offset, length); }

private:
    QByteArrayView FBytes;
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
void ReadFixedPart(TPartSource &parts, TReadPuzzle &read)
{
    const qint64 fileSize = parts.Size();
    if (fileSize < FixedPartBytes || fileSize > std::numeric_limits<std::int32_t>::max())
        throw TQuiloraError(TMessages::Translate("a puzzle file cannot have %1 bytes").arg(fileSize));
    const QByteArray fixed = parts.Read(0, FixedPartBytes);
    TByteReader reader(fixed);
    read.Version = reader.ReadInt32();
    const QByteArrayView reserved8 = reader.ReadBytes(8);
    std::copy(reserved8.begin(), reserved8.end(), read.Reserved8.begin());
    read.ThumbnailOffset = reader.ReadInt32();
    read.DescriptionOffset = reader.ReadInt32();
    reader.ReadInt32(); // the end offset: the file's own length is what counts
    // Offsets come from outside: they must be ordered and lie inside the file.
    if (read.ThumbnailOffset < FixedPartBytes || read.DescriptionOffset < read.ThumbnailOffset ||
        read.DescriptionOffset > fileSize)
        throw TQuiloraError(TMessages::Translate("the offsets %1 and %2 do not fit a file of %3 bytes")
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

// The thumbnail, decoded into `thumbnail` unless its header already shows it
// larger than any this program writes: such a one is refused before a pixel
// is decoded, and the puzzle goes without it.
void ReadThumbnail(TPartSource &parts, TReadPuzzle &read, TBitmap &thumbnail, const QString &path)
{
    const QString source = path + QStringLiteral(" (thumbnail)");
    const qint64 length = read.DescriptionOffset - read.ThumbnailOffset;
    if (length > MaxThumbnailBytes) {
        read.ThumbnailProblem =
            TMessages::Translate("The picture \"%1\" cannot be read: it takes %2 bytes, more than the "
                                 "%3 a thumbnail may take")
                .arg(source)
                .arg(length)
                .arg(MaxThumbnailBytes);
        return;
    }
    const QByteArray jpeg = parts.Read(read.ThumbnailOffset, length);
    try {
        // The size is checked from the header, before a pixel is decoded.
        DecodeJpegReusing(jpeg, thumbnail, source, LargestThumbnail);
    } catch (const TPictureTooLarge &error) {
        read.ThumbnailProblem = error.Message();
        return;
    }
    read.ThumbnailJpeg = jpeg;
}

QString LegendText(std::int32_t rows, std::int32_t emptyRow, std::int32_t columns, std::int32_t emptyColumn)
{
    return QStringLiteral("(%1%2)x(%3%4)")
        .arg(rows)
        .arg(emptyRow ? QStringLiteral("+") : QString())
        .arg(columns)
        .arg(emptyColumn ? QStringLiteral("+") : QString());
}

void ReadDescription(TPartSource &parts, TReadPuzzle &read)
{
    const qint64 length = parts.Size() - read.DescriptionOffset;
    if (length > MaxDescriptionBytes)
        throw TQuiloraError(TMessages::Translate("the description takes %1 bytes").arg(length));
    read.Description = SplitLines(DecodeFileText(parts.Read(read.DescriptionOffset, length)));
}

} // namespace

QString OversizedPicturesProblem(QByteArrayView file, const QString &source)
{
    TMemoryParts parts(file);
    TReadPuzzle read;
    QSize pictureSize;
    try {
        ReadFixedPart(parts, read);
        pictureSize = ReadJpegSize(parts.View(FixedPartBytes, read.ThumbnailOffset - FixedPartBytes), source);
    } catch (const std::exception &) {
        return {}; // damaged before the pictures: not a size the loader would refuse
    }
    // The stored picture is what SaveToFile chose, which keeps to the picture
    // limits; the full load refuses one that declares more before decoding.
    try {
        CheckPictureSize(pictureSize.width(), pictureSize.height(), source);
    } catch (const TQuiloraError &error) {
        return error.Message();
    }
    try {
        TBitmap thumbnail;
        ReadThumbnail(parts, read, thumbnail, source);
    } catch (const std::exception &) {
        return {};
    }
    return read.ThumbnailProblem;
}

bool IsPuzzleDescription(const QStringList &lines)
{
    qint64 bytes = -1; // the last line needs no line break
    for (const QString &line : lines) {
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            return false;
        bytes += line.size() + 1;
        if (bytes > MaxDescriptionBytes)
            return false;
    }
    return true;
}

bool IsPuzzleLegend(const QString &text)
{
    // Every board the reader accepts, written once.
    static const QSet<QString> legends = [] {
        QSet<QString> all;
        for (std::int32_t rows = 0; rows <= LayerSide; ++rows)
            for (std::int32_t columns = 0; columns <= LayerSide; ++columns)
                for (std::int32_t emptyRow : {0, 1})
                    for (std::int32_t emptyColumn : {0, 1})
                        if (TBody::ValidCounts(rows, columns, emptyRow, emptyColumn))
                            all.insert(LegendText(rows, emptyRow, columns, emptyColumn));
        return all;
    }();
    return legends.contains(text);
}

TPuzzlePreview ReadPuzzlePreview(QIODevice &file, qint64 start, qint64 size, const QString &source, int pictureSide)
{
    TFileParts parts(file, size, start);
    TReadPuzzle read;
    TBitmap thumbnail;
    TPuzzlePreview preview;
    try {
        ReadFixedPart(parts, read);
        ReadThumbnail(parts, read, thumbnail, source);
        if (read.ThumbnailProblem.isEmpty() && !thumbnail.Empty() &&
            std::max(thumbnail.Width(), thumbnail.Height()) < pictureSide &&
            read.ThumbnailOffset - FixedPartBytes <= MaxPreviewPictureBytes) {
            try {
                preview.Picture = NewBitmap24();
                DecodeJpegReduced(parts.Read(FixedPartBytes, read.ThumbnailOffset - FixedPartBytes), *preview.Picture,
                                  source, pictureSide);
            } catch (const std::exception &) {
                preview.Picture.reset(); // the stored thumbnail still shows the puzzle
            }
        }
    } catch (const std::exception &error) {
        throw TQuiloraError(TMessages::Translate("The puzzle file %1 is damaged: %2")
                                .arg(ShownPath(source), QString::fromUtf8(error.what())));
    }
    if (!read.ThumbnailProblem.isEmpty())
        throw TQuiloraError(read.ThumbnailProblem);
    if (thumbnail.Empty())
        throw TQuiloraError(TMessages::Translate("The puzzle file %1 holds no thumbnail").arg(ShownPath(source)));
    preview.Thumbnail = thumbnail.Image();
    preview.Effect = static_cast<TEffectKind>(read.Effect);
    preview.SemiEffect = read.SemiEffect;
    preview.Solved = read.Solved;
    preview.Body = read.Body;
    return preview;
}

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
    if (!QFile::exists(path))
        return false;
    // Only a regular file of a sane size, opened without waiting: a FIFO or a
    // device in the library must not hold up the listing. A full read stops
    // past the limit, so a file that grows meanwhile cannot take more memory.
    const QString what = QT_TRANSLATE_NOOP("TMessages", "puzzle file");
    QFile file;
    QByteArray whole;
    if (headerOnly)
        OpenRegularFile(file, path, what, MaxPuzzleFileSize);
    else
        whole = ReadWholeFile(path, what, MaxPuzzleFileSize);

    TReadPuzzle read;
    auto source = NewBitmap24();
    // Into the spare bitmap, which becomes the thumbnail only when the whole
    // file has been read; reading puzzle after puzzle reuses it.
    TBitmap &thumbnail = *ThumbnailScratch;
    try {
        if (headerOnly) {
            // The picture is skipped: only the fixed part, the thumbnail and
            // the description are read from the disk, each by its offsets.
            TFileParts parts(file, file.size());
            ReadFixedPart(parts, read);
            ReadDescription(parts, read);
            ReadThumbnail(parts, read, thumbnail, path);
        } else {
            TMemoryParts parts(whole);
            ReadFixedPart(parts, read);
            ReadDescription(parts, read);
            // The thumbnail decodes on the other core while the picture does;
            // a picture over the limits is refused before decoding.
            QLParallel::Both(
                [&] { DecodeJpeg(parts.View(FixedPartBytes, read.ThumbnailOffset - FixedPartBytes), *source, path); },
                [&] { ReadThumbnail(parts, read, thumbnail, path); });
        }
    } catch (const std::exception &) {
        // Damaged files (bad offsets, counts or pictures) do not load.
        return false;
    }
    if (!read.ThumbnailProblem.isEmpty())
        thumbnail.Assign(QImage()); // listed without its picture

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
    ThumbnailJpeg = read.ThumbnailJpeg;
    Description = read.Description;
    Modified = false;
    Tangled = true;
    EditMode = false;
    PositionChanged = false;
    StartPlayAfresh();
    ResetCursor();
    return true;
}

void TPuzzle::SaveToFile()
{
    const QString path = GetFileName();
    TBitmap *board = Board();
    if (!board || board->Empty())
        throw TQuiloraError(
            TMessages::Translate("Cannot save the puzzle file %1: the board has not been drawn").arg(ShownPath(path)));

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

    // The picture as it is: a new board already made it no larger than the
    // host's picture room needs, and a stored one stays as sharp as it came.
    const TBitmap &stored = *SourcePicture;
    if (!PictureSizeAllowed(stored.Width(), stored.Height()))
        throw TQuiloraError(
            TMessages::Translate("Cannot save the puzzle file %1: the picture is %2 x %3 pixels, larger "
                                 "than the %4 pixels a side and %5 megapixels a puzzle can keep")
                .arg(ShownPath(path))
                .arg(stored.Width())
                .arg(stored.Height())
                .arg(MaxPictureSide)
                .arg(MaxPicturePixels / 1'000'000));
    QByteArray description;
    for (const QString &line : Description)
        description.append(EncodeFileText(line)).append("\r\n");
    if (description.size() > MaxDescriptionBytes)
        throw TQuiloraError(TMessages::Translate("Cannot save the puzzle file %1: the description takes %2 bytes, more "
                                                 "than the %3 a puzzle can keep")
                                .arg(ShownPath(path))
                                .arg(description.size())
                                .arg(MaxDescriptionBytes));
    out.append(EncodeJpeg(stored));

    const qint64 thumbnailOffset = out.size();
    const double w = board->Width(), h = board->Height();
    const double x = std::max({1.0, w / ThumbnailBoxWidth, h / ThumbnailBoxHeight});
    auto thumbnail = NewBitmap24();
    thumbnail->SetSize(std::max(1, QLArith::Round(w / x)), std::max(1, QLArith::Round(h / x)));
    thumbnail->StretchDraw(thumbnail->Rect(), *board);
    const QByteArray thumbnailJpeg = EncodeJpeg(*thumbnail);
    out.append(thumbnailJpeg);

    const qint64 descriptionOffset = out.size();
    out.append(description);
    const qint64 endOffset = out.size();
    if (endOffset > std::numeric_limits<std::int32_t>::max())
        throw TQuiloraError(
            TMessages::Translate("Cannot save the puzzle file %1: the puzzle is too large").arg(ShownPath(path)));
    PutInt32(out.data() + ThumbnailOffsetPos, static_cast<std::int32_t>(thumbnailOffset));
    PutInt32(out.data() + ThumbnailOffsetPos + 4, static_cast<std::int32_t>(descriptionOffset));
    PutInt32(out.data() + ThumbnailOffsetPos + 8, static_cast<std::int32_t>(endOffset));

    WriteWholeFile(path, out, QT_TRANSLATE_NOOP("TMessages", "puzzle file"));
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
            throw TQuiloraError(TMessages::Translate("Cannot write the puzzle file %1: the puzzle was not read from it")
                                    .arg(ShownPath(path)));
    // Never through a link, never a FIFO or a device: only the puzzle file itself.
    TInPlaceFile file(path, QT_TRANSLATE_NOOP("TMessages", "puzzle file"));
    for (const TPatch &patch : patches)
        if (patch.Offset + patch.Bytes.size() > file.Size())
            throw TQuiloraError(TMessages::Translate("Cannot write the puzzle file %1: it is shorter than its header")
                                    .arg(ShownPath(path)));
    for (const TPatch &patch : patches)
        file.WriteAt(patch.Offset, patch.Bytes);
    file.Close();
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
    return LegendText(Body.Rows, Body.EmptyRow, Body.Columns, Body.EmptyColumn);
}
