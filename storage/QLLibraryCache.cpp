#include "storage/QLLibraryCache.h"

#include "common/ByteStream.h"
#include "common/LangChanger.h"
#include "common/QLFiles.h"
#include "common/QLPaths.h"
#include "engine/QLPuzzleFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>

namespace
{
constexpr char Magic[8] = {'Q', 'L', 'L', 'I', 'B', 'C', 'A', 'C'};
constexpr std::int32_t FormatVersion = 2; // 1 held the thumbnails
// The checksum covers everything after it, so damage anywhere is seen before
// anything is parsed. It guards against damage, not against a forger (who can
// write the cache can write the puzzles too).
constexpr qsizetype ChecksumBytes = 8;
// Rows of some hundred bytes: far more puzzles than any library holds.
constexpr qint64 MaxCacheBytes = qint64(256) * 1024 * 1024;
// Longer than any clock tick of a file system's time stamps.
constexpr qint64 RacyNs = 100'000'000;
// A puzzle's name with ".ql0" is a file name, of at most 255 bytes.
constexpr qsizetype MaxNameBytes = 255 - 4;
// A legend is a few characters ("(5+)x(5+)").
constexpr qsizetype MaxLegendBytes = 16;

// Word at a time; every step is a bijection of the state, so a change within
// one word always shows.
quint64 Checksum(QByteArrayView bytes)
{
    quint64 state = 0x9E3779B97F4A7C15ull ^ quint64(bytes.size());
    const auto step = [&state](quint64 word) { state = std::rotl((state ^ word) * 0xFF51AFD7ED558CCDull, 29); };
    qsizetype at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        quint64 word;
        std::memcpy(&word, bytes.data() + at, 8);
        step(word);
    }
    quint64 last = 0;
    if (at < bytes.size())
        std::memcpy(&last, bytes.data() + at, size_t(bytes.size() - at));
    step(last);
    return state;
}

void AppendInt64(QByteArray &out, qint64 value)
{
    AppendInt32(out, std::int32_t(quint64(value) & 0xFFFFFFFFu));
    AppendInt32(out, std::int32_t(quint64(value) >> 32));
}

qint64 ReadInt64(TByteReader &in)
{
    const quint64 low = quint32(in.ReadInt32());
    const quint64 high = quint32(in.ReadInt32());
    return qint64(low | high << 32);
}

void AppendBytes(QByteArray &out, QByteArrayView bytes)
{
    AppendInt32(out, std::int32_t(bytes.size()));
    out.append(bytes);
}

void AppendText(QByteArray &out, const QString &text)
{
    AppendBytes(out, text.toUtf8());
}

// A length-prefixed run of at most `most` bytes; a longer one is damage.
QByteArrayView ReadBytes(TByteReader &in, qint64 most)
{
    const std::int32_t size = in.ReadInt32();
    if (size < 0 || size > most)
        throw std::exception();
    return in.ReadBytes(size);
}

QString ReadText(TByteReader &in, qint64 most)
{
    const QByteArrayView bytes = ReadBytes(in, most);
    if (!bytes.isValidUtf8())
        throw std::exception();
    return QString::fromUtf8(bytes);
}

// A name the listing can find in a folder: a file name less its extension.
QString ReadName(TByteReader &in)
{
    QString name = ReadText(in, MaxNameBytes);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        throw std::exception();
    return name;
}

std::int32_t ReadInRange(TByteReader &in, std::int32_t low, std::int32_t high)
{
    const std::int32_t value = in.ReadInt32();
    if (value < low || value > high)
        throw std::exception();
    return value;
}

TCachedRow ReadRow(TByteReader &in)
{
    // Only what the listing could have read from a puzzle file: the reader's
    // own limits hold for a row, whatever the cache file says.
    TCachedRow cached;
    cached.Key.Size = ReadInt64(in);
    if (cached.Key.Size < PuzzleFixedPartBytes || cached.Key.Size > MaxPuzzleFileSize)
        throw std::exception();
    cached.Key.ModifiedNs = ReadInt64(in);
    cached.Key.Inode = std::uint64_t(ReadInt64(in));
    TLibraryRow &row = cached.Row;
    row.Status = ReadInRange(in, 0, 2);
    row.Effect = TEffectKind(ReadInRange(in, 0, EffectKindCount - 1));
    row.SemiEffect = ReadInRange(in, 0, 1) != 0;
    row.Version = in.ReadInt32();
    row.Legend = ReadText(in, MaxLegendBytes);
    if (!IsPuzzleLegend(row.Legend))
        throw std::exception();
    // Each line takes four bytes of the cache at least, so the count is bounded by what is there.
    const std::int32_t lines = ReadInRange(in, 0, std::int32_t(MaxDescriptionBytes + 1));
    for (std::int32_t i = 0; i < lines; ++i)
        row.Description.append(ReadText(in, 3 * MaxDescriptionBytes)); // UTF-8 takes three bytes a character at most
    if (!IsPuzzleDescription(row.Description))
        throw std::exception();
    return cached;
}

void AppendRow(QByteArray &out, const QString &name, const TCachedRow &cached)
{
    AppendText(out, name);
    AppendInt64(out, cached.Key.Size);
    AppendInt64(out, cached.Key.ModifiedNs);
    AppendInt64(out, qint64(cached.Key.Inode));
    const TLibraryRow &row = cached.Row;
    AppendInt32(out, row.Status);
    AppendInt32(out, row.Effect);
    AppendInt32(out, row.SemiEffect ? 1 : 0);
    AppendInt32(out, row.Version);
    AppendText(out, row.Legend);
    AppendInt32(out, std::int32_t(row.Description.size()));
    for (const QString &line : row.Description)
        AppendText(out, line);
}
} // namespace

std::optional<TFileKey> FileKeyOf(const QString &path)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return TFileKey{qint64(status.st_size), qint64(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec,
                    std::uint64_t(status.st_ino)};
}

namespace
{
// Whether `earlier` lies at least `gap` (positive) before `later`, for any two
// times: two's complement makes the unsigned difference exact.
bool AtLeastBefore(qint64 earlier, qint64 later, qint64 gap)
{
    return earlier < later && quint64(later) - quint64(earlier) >= quint64(gap);
}
} // namespace

const TLibraryRow *TLibraryCache::Find(const QString &name, const TFileKey &key) const
{
    const auto found = Rows.constFind(name);
    if (found == Rows.cend() || !(found->Key == key) || !AtLeastBefore(key.ModifiedNs, ListedNs, RacyNs))
        return nullptr;
    return &found->Row;
}

QString LibraryCacheFileName()
{
    if (!IsLibraryFolderRedirected())
        return WorkFolder() + QStringLiteral("Library.cache");
    // The same folder reached through a link or a "..", or not there yet, is one key.
    const QFileInfo library(LibraryFolder());
    QString folder = library.canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(library.absoluteFilePath());
    const QByteArray key = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return LibraryCachesFolder() + QString::fromLatin1(key) + QStringLiteral(".cache");
}

TLibraryCache ParseLibraryCache(QByteArrayView bytes, const QString &folder)
{
    const qsizetype headerBytes = qsizetype(sizeof Magic) + 4 + ChecksumBytes;
    if (bytes.size() < headerBytes || bytes.first(sizeof Magic) != QByteArrayView(Magic, sizeof Magic) ||
        GetInt32(bytes.data() + sizeof Magic) != FormatVersion)
        return {};
    const QByteArrayView body = bytes.sliced(headerBytes);
    TByteReader checksum(bytes.sliced(headerBytes - ChecksumBytes));
    if (quint64(ReadInt64(checksum)) != Checksum(body))
        return {};
    try {
        TByteReader in(body);
        TLibraryCache cache;
        if (ReadText(in, MaxPuzzleFileSize) != folder)
            return {}; // another library's
        cache.Folder = folder;
        cache.ListedNs = ReadInt64(in);
        if (cache.ListedNs <= 0)
            return {}; // no listing took place before 1970
        // Every row takes far more than this, so the count is checked before anything is reserved.
        constexpr qsizetype LeastRowBytes = 4 + 3 * 8 + 4 * 4 + 4 + 4;
        const std::int32_t count =
            ReadInRange(in, 0, std::int32_t(std::min<qsizetype>(in.Remaining() / LeastRowBytes, INT32_MAX)));
        cache.Rows.reserve(count);
        for (std::int32_t i = 0; i < count; ++i) {
            const QString name = ReadName(in);
            if (cache.Rows.contains(name))
                return {};
            cache.Rows.insert(name, ReadRow(in));
        }
        if (!in.AtEnd())
            return {};
        return cache;
    } catch (const std::exception &) {
        return {}; // TQuiloraError from the reader, or a value out of range
    }
}

namespace
{
// The header with room for the checksum, which Seal fills in.
QByteArray Header(qsizetype reserve)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(sizeof Magic) + 4 + ChecksumBytes + reserve);
    bytes.append(Magic, sizeof Magic);
    AppendInt32(bytes, FormatVersion);
    AppendInt64(bytes, 0);
    return bytes;
}

QByteArray Sealed(QByteArray bytes)
{
    const qsizetype bodyAt = qsizetype(sizeof Magic) + 4 + ChecksumBytes;
    const quint64 checksum = Checksum(QByteArrayView(bytes).sliced(bodyAt));
    PutInt32(bytes.data() + bodyAt - 8, std::int32_t(checksum & 0xFFFFFFFFu));
    PutInt32(bytes.data() + bodyAt - 4, std::int32_t(checksum >> 32));
    return bytes;
}
} // namespace

QByteArray SerializeLibraryCache(const TLibraryCache &cache)
{
    // Written in one buffer of the right size.
    qsizetype size = 1024 + cache.Folder.size() * 3;
    for (const TCachedRow &row : cache.Rows)
        size += 256 + row.Row.Legend.size() * 3 + row.Row.Description.join(u' ').size() * 3 +
                row.Row.Description.size() * 4;
    QByteArray bytes = Header(size);
    AppendText(bytes, cache.Folder);
    AppendInt64(bytes, cache.ListedNs);
    AppendInt32(bytes, std::int32_t(cache.Rows.size()));
    for (auto row = cache.Rows.cbegin(); row != cache.Rows.cend(); ++row)
        AppendRow(bytes, row.key(), row.value());
    return Sealed(std::move(bytes));
}

QByteArray FramedLibraryCache(QByteArrayView body)
{
    QByteArray bytes = Header(body.size());
    bytes.append(body);
    return Sealed(std::move(bytes));
}

namespace
{
void WriteCacheFile(const TLibraryCache &cache, const QString &path)
{
    const QByteArray bytes = SerializeLibraryCache(cache);
    try {
        if (bytes.size() > MaxCacheBytes) {
            QFile::remove(path); // would not be read back; an old one would only be read in vain
            return;
        }
        QDir().mkpath(QFileInfo(path).path()); // a failure shows as the write's
        WriteWholeFile(path, bytes, QT_TRANSLATE_NOOP("TMessages", "library cache"));
    } catch (const std::exception &) {
        // A read-only or full disk: the listing is still right, only slower next time.
    }
}

// The one write under way. The thread is joined before another starts, before
// any cache is read, and at exit, so there is never more than one writer and
// a listing always reads what the last one wrote.
class TCacheWriter
{
public:
    ~TCacheWriter() { Wait(); }
    void Start(TLibraryCache cache, QString path)
    {
        const std::lock_guard lock(FMutex);
        Join();
        const auto job = std::make_shared<const TJob>(TJob{std::move(cache), std::move(path)});
        try {
            FThread = std::thread([job] { WriteCacheFile(job->Cache, job->Path); });
        } catch (const std::system_error &) {
            WriteCacheFile(job->Cache, job->Path); // no thread to be had: written now
        }
    }
    void Wait()
    {
        const std::lock_guard lock(FMutex);
        Join();
    }

private:
    struct TJob {
        TLibraryCache Cache;
        QString Path;
    };
    void Join()
    {
        if (FThread.joinable())
            FThread.join();
    }
    std::mutex FMutex;
    std::thread FThread;
};

// Every library pointed elsewhere leaves a cache of its own; beyond this
// many, the least recently written go, so folders listed once do not pile up.
constexpr qsizetype KeptLibraryCaches = 32;

void PruneLibraryCaches(const QString &kept)
{
    const QFileInfoList caches =
        QDir(LibraryCachesFolder()).entryInfoList({QStringLiteral("*.cache")}, QDir::Files | QDir::Hidden, QDir::Time);
    for (qsizetype i = KeptLibraryCaches; i < caches.size(); ++i)
        if (caches[i].absoluteFilePath() != kept)
            QFile::remove(caches[i].absoluteFilePath());
}

TCacheWriter &CacheWriter()
{
    static TCacheWriter writer;
    return writer;
}
} // namespace

TLibraryCache LoadLibraryCache(const QString &folder)
{
    WaitForLibraryCache();
    const std::optional<QByteArray> bytes = TryReadWholeFile(LibraryCacheFileName(), MaxCacheBytes);
    return bytes ? ParseLibraryCache(*bytes, folder) : TLibraryCache{};
}

void SaveLibraryCacheLater(TLibraryCache cache)
{
    // The name is taken now: the library folder may be set otherwise before the write.
    const QString path = LibraryCacheFileName();
    if (IsLibraryFolderRedirected())
        PruneLibraryCaches(path);
    CacheWriter().Start(std::move(cache), path);
}

void WaitForLibraryCache()
{
    CacheWriter().Wait();
}
