#include "storage/QLGift.h"

#include "common/ByteStream.h"
#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "common/QLText.h"
#include "engine/QLPuzzle.h"
#include "engine/QLPuzzleFile.h"
#include "storage/QLLibrary.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <limits>
#include <optional>

// A gift package: a 32-bit count, then per puzzle its name ending in a zero
// byte, the 32-bit length of its file and the file itself.

namespace
{
// The working copy goes away however packing ends.
class TWorkCopy
{
public:
    TWorkCopy() : FPath(WorkFileName()) {}
    ~TWorkCopy() { QFile::remove(FPath); }
    const QString &Path() const { return FPath; }

private:
    QString FPath;
};

// One library puzzle as it goes into a gift: reset to its start position and
// fresh. The library file itself is never written.
QByteArray ResetCopy(const QString &name, const TWorkCopy &work)
{
    const QByteArray original =
        ReadWholeFile(PuzzleFileName(name), QT_TRANSLATE_NOOP("TMessages", "puzzle file"), MaxPuzzleFileSize);
    QFile::remove(work.Path());
    WriteWholeFile(work.Path(), original, QT_TRANSLATE_NOOP("TMessages", "gift working copy"));
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    puzzle.FileName = work.Path();
    // A file that does not load would be reset at positions its reading never
    // found; the player is told instead of receiving a damaged gift.
    if (!puzzle.LoadFromFile(true))
        throw TQuiloraError(TMessages::Translate("The puzzle file %1 is damaged and cannot be packed into a gift")
                                .arg(ShownPath(PuzzleFileName(name))));
    puzzle.ResetToFresh();
    QByteArray reset =
        ReadWholeFile(work.Path(), QT_TRANSLATE_NOOP("TMessages", "gift working copy"), MaxPuzzleFileSize);
    QFile::remove(work.Path());
    if (reset.size() != original.size())
        throw TQuiloraError(TMessages::Translate("The gift working copy of %1 changed its length").arg(name));
    return reset;
}

// The puzzles a gift left out: why, for the first few, and how many in all.
class TLeftOut
{
public:
    // A message names this many; the rest are counted.
    static constexpr int NamedAtMost = 10;

    void Add(const QString &reason)
    {
        if (FReasons.size() < NamedAtMost)
            FReasons.append(reason);
        ++FCount;
    }
    int Count() const { return FCount; }
    const QStringList &Reasons() const { return FReasons; }

private:
    QStringList FReasons;
    int FCount = 0;
};

QString TakeMessage(int added, bool damaged, const TLeftOut &leftOut)
{
    // A language file keeps its say over the count's wording; the catalogues
    // bring each language's plural forms.
    const QString ownKey =
        added == 1 ? QStringLiteral(" fresh puzzle is added.") : QStringLiteral(" fresh puzzles are added.");
    const std::optional<QString> own = LangChanger().Lookup(ownKey);
    QString message =
        own ? QString::number(added) + *own : TMessages::Translate("%n fresh puzzles are added.", nullptr, added);
    if (damaged)
        message += TMessages::Translate(" The gift package is damaged: the puzzles after the damaged part "
                                        "could not be added.");
    for (const QString &reason : leftOut.Reasons())
        message += TMessages::Translate(" A puzzle was left out:") + QLatin1Char(' ') + reason;
    if (const int unnamed = leftOut.Count() - int(leftOut.Reasons().size()); unnamed > 0)
        message += TMessages::Translate(" And %n more puzzles were left out.", nullptr, unnamed);
    return message;
}

struct TGiftEntry {
    QByteArrayView Name;
    QByteArrayView Puzzle;
};

// The next entry, or nothing when the package ends inside it.
std::optional<TGiftEntry> ReadEntry(TByteReader &reader)
{
    TGiftEntry entry;
    try {
        entry.Name = reader.ReadZeroTerminated();
        const std::int32_t size = reader.ReadInt32();
        if (size < 0 || size > reader.Remaining())
            return std::nullopt;
        entry.Puzzle = reader.ReadBytes(size);
    } catch (const TQuiloraError &) {
        return std::nullopt;
    }
    return entry;
}
} // namespace

int PackGift(const QStringList &names, const QString &packagePath)
{
    if (names.size() > std::numeric_limits<std::int32_t>::max())
        throw TQuiloraError(TMessages::Translate("Too many puzzles for one gift"));
    QByteArray package;
    AppendInt32(package, static_cast<std::int32_t>(names.size()));
    TWorkCopy work;
    for (const QString &name : names) {
        // Only library names: a package never carries a name its taker would pass over.
        if (!IsPlainFileName(name))
            throw TQuiloraError(TMessages::Translate("\"%1\" is not the name of a library puzzle").arg(name));
        const QByteArray puzzle = ResetCopy(name, work);
        if (puzzle.size() > std::numeric_limits<std::int32_t>::max())
            throw TQuiloraError(TMessages::Translate("The puzzle %1 is too large for a gift").arg(name));
        const QByteArray storedName = EncodeFileText(name);
        // A taker refuses a package over the limit, so none is made.
        if (package.size() + storedName.size() + 5 + puzzle.size() > MaxGiftFileSize)
            throw TQuiloraError(TMessages::Translate("The gift would be larger than %1 MB, which cannot be "
                                                     "taken; choose fewer puzzles")
                                    .arg(MaxGiftFileSize / (1024 * 1024)));
        package.append(storedName).append('\0');
        AppendInt32(package, static_cast<std::int32_t>(puzzle.size()));
        package.append(puzzle);
    }
    WriteWholeFile(packagePath, package, QT_TRANSLATE_NOOP("TMessages", "gift package"));
    return static_cast<int>(names.size());
}

namespace
{
// A package read front to back in chunks, so that a long run of entries
// costs a pass over its bytes and never the whole package in memory.
class TChunkReader
{
public:
    explicit TChunkReader(QIODevice &device) : FDevice(device), FStart(device.pos()) {}

    qint64 Pos() const { return FStart + FAt; }
    // Moves past the next zero byte and returns the bytes before it, up to
    // `keep` of them; nothing when the package ends first.
    std::optional<QByteArray> SkipPastZero(qsizetype keep)
    {
        if (FAt < FBuffer.size() && FBuffer[FAt] == '\0') {
            ++FAt; // an empty name, as a long run of them needs to be fast
            return QByteArray();
        }
        QByteArray kept;
        for (;;) {
            if (FAt == FBuffer.size() && !Fill())
                return std::nullopt;
            const char *from = FBuffer.constData() + FAt;
            const auto *zero = static_cast<const char *>(std::memchr(from, 0, size_t(FBuffer.size() - FAt)));
            const qsizetype length = zero ? zero - from : FBuffer.size() - FAt;
            if (kept.size() < keep)
                kept.append(from, std::min(length, keep - kept.size()));
            FAt += length;
            if (zero) {
                ++FAt;
                return kept;
            }
        }
    }
    std::optional<std::int32_t> ReadInt32()
    {
        if (FBuffer.size() - FAt >= 4) {
            FAt += 4;
            return GetInt32(FBuffer.constData() + FAt - 4);
        }
        char bytes[4];
        for (char &byte : bytes) {
            if (FAt == FBuffer.size() && !Fill())
                return std::nullopt;
            byte = FBuffer[FAt++];
        }
        return GetInt32(bytes);
    }
    // Moves `count` bytes on, within the buffer or by a seek.
    void Skip(qint64 count)
    {
        if (count <= FBuffer.size() - FAt) {
            FAt += qsizetype(count);
            return;
        }
        FStart = Pos() + count;
        FAt = 0;
        FBuffer.clear();
        FDevice.seek(FStart);
    }

private:
    bool Fill()
    {
        FStart += FBuffer.size();
        FAt = 0;
        FBuffer = FDevice.read(ChunkBytes);
        return !FBuffer.isEmpty();
    }

    static constexpr qint64 ChunkBytes = 1 << 20;
    QIODevice &FDevice;
    qint64 FStart;
    qsizetype FAt = 0;
    QByteArray FBuffer;
};
} // namespace

std::optional<TFileSpan> FindFirstGiftPuzzle(QIODevice &package)
{
    const qint64 size = package.size();
    if (!package.seek(0))
        return std::nullopt;
    TChunkReader reader(package);
    const std::optional<std::int32_t> count = reader.ReadInt32();
    if (!count)
        return std::nullopt;
    // A longer name is no plain name; only its length matters then.
    constexpr qsizetype KeptNameBytes = 4 * 1024;
    for (std::int32_t i = 0; i < *count; ++i) {
        const std::optional<QByteArray> name = reader.SkipPastZero(KeptNameBytes);
        const std::optional<std::int32_t> length = name ? reader.ReadInt32() : std::nullopt;
        if (!length || *length < 0 || *length > size - reader.Pos())
            return std::nullopt;
        if (!name->isEmpty() && name->size() < KeptNameBytes && IsPlainFileName(DecodeFileText(*name)))
            return TFileSpan{reader.Pos(), *length};
        reader.Skip(*length);
    }
    return std::nullopt;
}

TTakeResult TakeGift(const QString &fileName)
{
    const QByteArray package = ReadWholeFile(fileName, QT_TRANSLATE_NOOP("TMessages", "gift package"), MaxGiftFileSize);
    TByteReader reader(package);
    TTakeResult result;
    TLeftOut leftOut;
    std::int32_t count = 0;
    if (reader.Remaining() < 4)
        result.Damaged = true;
    else
        count = reader.ReadInt32();
    for (std::int32_t i = 0; i < count; ++i) {
        const std::optional<TGiftEntry> entry = ReadEntry(reader);
        if (!entry) {
            result.Damaged = true; // keep what was added before
            break;
        }
        // Only plain names: nothing from a gift is ever written outside the library.
        const QString name = DecodeFileText(entry->Name);
        if (!IsPlainFileName(name))
            continue;
        // A picture or thumbnail larger than this program writes would be
        // refused when opened, and cost time at every listing: it stays out.
        const QString problem = OversizedPicturesProblem(entry->Puzzle, name);
        if (!problem.isEmpty()) {
            leftOut.Add(problem);
            continue;
        }
        const QString unique = UniquePuzzleName(name);
        try {
            WriteWholeFile(PuzzleFileName(unique), entry->Puzzle, QT_TRANSLATE_NOOP("TMessages", "puzzle file"));
        } catch (const TQuiloraError &error) {
            // The puzzles added so far stay; the player learns how many there are.
            throw TQuiloraError(TakeMessage(result.Added, false, leftOut) + QLatin1Char(' ') + error.Message());
        }
        if (++result.Added == 1)
            result.FirstName = unique;
    }
    result.LeftOut = leftOut.Count();
    result.Message = TakeMessage(result.Added, result.Damaged, leftOut);
    return result;
}
