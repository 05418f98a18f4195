#include "storage/QLLibrary.h"

#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "common/QLPaths.h"
#include "common/QLText.h"
#include "engine/QLPuzzle.h"
#include "engine/QLPuzzleFile.h"
#include "imaging/QLJpeg.h"
#include "storage/QLLibraryCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

QString PuzzleFileName(const QString &name)
{
    return TPuzzle::LibraryFileName(name);
}

QString WorkFileName()
{
    // One private folder per process (mode 0700, random name), removed at exit.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/quilora-XXXXXX"));
    if (!folder.isValid())
        throw TQuiloraError(
            TMessages::Translate("Cannot make a folder for the gift working copy: %1").arg(folder.errorString()));
    return folder.filePath(QStringLiteral("Work.ql0"));
}

QString GiftFileName()
{
    return WorkFolder() + QStringLiteral("Gift.qlg");
}

namespace
{
// Room for ".ql0" and a number within the usual limit of 255 bytes.
constexpr qsizetype MaxNameBytes = 240;

// The name with the number after it, the name cut back a whole character at
// a time where both would not fit: a long name stays a plain name.
QString NumberedName(const QString &name, int number)
{
    const QString suffix = QString::number(number);
    QString base = name;
    while (!base.isEmpty() && (base + suffix).toUtf8().size() > MaxNameBytes) {
        const bool pair = base.size() >= 2 && base.back().isLowSurrogate() && base[base.size() - 2].isHighSurrogate();
        base.chop(pair ? 2 : 1);
    }
    return base + suffix;
}
} // namespace

QString UniquePuzzleName(const QString &name)
{
    QString candidate = name;
    for (int k = 1;; ++k) {
        // A dangling link is taken as well, so nothing is ever written through it.
        if (!EntryExists(PuzzleFileName(candidate)))
            return candidate;
        candidate = NumberedName(name, k);
    }
}

namespace
{
// Control characters, path separators, the drive colon and what Windows forbids.
bool ForbiddenInName(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control ||
           QStringView(u"/\\:<>\"|?*").contains(c);
}
} // namespace

bool IsPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QStringLiteral(".") || name == QStringLiteral("..") ||
        name.toUtf8().size() > MaxNameBytes)
        return false;
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    return std::none_of(name.begin(), name.end(), ForbiddenInName);
}

TPuzzleStatus PuzzleStatus(bool solved, bool fresh)
{
    if (solved)
        return psSolved;
    return fresh ? psFresh : psUnsolved;
}

QString StatusName(TPuzzleStatus status)
{
    switch (status) {
    case psSolved:
        return QT_TRANSLATE_NOOP("TMessages", "Solved");
    case psFresh:
        return QT_TRANSLATE_NOOP("TMessages", "Fresh");
    case psUnsolved:
        break;
    }
    return QT_TRANSLATE_NOOP("TMessages", "Unsolved");
}

QString StatusText(TPuzzleStatus status)
{
    return Translate(StatusName(status));
}

bool LibraryNameLess(const QString &a, const QString &b)
{
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

namespace
{
// `puzzle` is the worker's own, reused from file to file, so the thumbnails
// decode into the same pixels; the thumbnail stays in the file until shown.
std::optional<TLibraryRow> ReadEntry(TPuzzle &puzzle, const QString &name)
{
    puzzle.Name = name;
    try {
        if (!puzzle.LoadFromFile(true))
            return std::nullopt;
    } catch (const std::exception &) {
        return std::nullopt; // gone or unreadable since the folder was listed
    }
    TLibraryRow entry;
    entry.Status = PuzzleStatus(puzzle.Solved, puzzle.Fresh);
    entry.Legend = puzzle.GetLegend();
    entry.Effect = puzzle.Effect;
    entry.SemiEffect = puzzle.SemiEffect;
    entry.Description = puzzle.Description;
    entry.Version = puzzle.Version;
    return entry;
}
} // namespace

QImage LibraryThumbnail(const QString &name)
{
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    puzzle.Name = name;
    try {
        if (!puzzle.LoadFromFile(true))
            return {};
    } catch (const std::exception &) {
        return {}; // gone, or no regular file, since the listing
    }
    return puzzle.Thumbnail ? puzzle.Thumbnail->Image() : QImage();
}

QImage ThumbnailImage(const QByteArray &jpeg)
{
    if (jpeg.isEmpty())
        return {}; // a puzzle listed without its picture
    TBitmap thumbnail;
    try {
        // Never more than a thumbnail's pixels, whatever the bytes declare.
        DecodeJpeg(jpeg, thumbnail, QT_TRANSLATE_NOOP("TMessages", "thumbnail"), LargestThumbnail);
    } catch (const std::exception &) {
        return {};
    }
    return thumbnail.Image();
}

QString PlainFileName(const QString &text)
{
    QString name;
    for (const QChar c : text)
        name += ForbiddenInName(c) ? QLatin1Char('_') : c;
    while (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return IsPlainFileName(name) ? name : QString();
}

namespace
{
// Every call that takes a file name as text passes over a name that is not
// valid UTF-8 (one copied from an older Windows system), so such a puzzle
// could be neither listed, opened nor deleted. It is renamed once to its name
// read as file texts are read, made plain and unique; it never replaces a
// file. The new name, or nothing when it cannot be renamed.
QString RenameUndecodable(const QByteArray &folder, QByteArrayView file)
{
    const QString name = PlainFileName(DecodeFileText(file.chopped(4)));
    if (name.isEmpty())
        return {};
    const QString unique = UniquePuzzleName(name);
    const QByteArray from = folder + '/' + file.toByteArray();
    const QByteArray to = QFile::encodeName(PuzzleFileName(unique));
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0 ? unique
                                                                                                    : QString();
}

// The names of every "*.ql0" in the folder, the extension as written, in one
// pass over the folder. Entries that are no regular file are left to the
// reading, which refuses them.
QStringList PuzzleNamesIn(const QString &folder)
{
    const QByteArray folderBytes = QFile::encodeName(folder);
    QStringList names;
    std::vector<QByteArray> undecodable;
    if (DIR *dir = ::opendir(folderBytes.constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            const QByteArrayView file(entry->d_name);
            if (file.size() <= 4 || !file.endsWith(".ql0") || entry->d_type == DT_DIR)
                continue;
            if (file.isValidUtf8())
                names.append(QFile::decodeName(file.chopped(4).toByteArray()));
            else
                undecodable.push_back(file.toByteArray());
        }
        ::closedir(dir);
    }
    for (const QByteArray &file : undecodable)
        if (const QString name = RenameUndecodable(folderBytes, file); !name.isEmpty())
            names.append(name);
    return names;
}
} // namespace

QList<TLibraryEntry> ListLibrary()
{
    const QString folder = LibraryFolder();
    QDir dir(folder);
    if (!dir.exists())
        throw TQuiloraError(
            TMessages::Translate("The puzzle library folder %1 does not exist").arg(QDir::toNativeSeparators(folder)));

    // Exactly the files a puzzle name leads to: the extension as written.
    QStringList names = PuzzleNamesIn(folder);
    std::sort(names.begin(), names.end(), LibraryNameLess);

    // Reading and decoding the thumbnails is the work; a file unchanged since
    // the last listing is taken from the cache, the rest are read on all cores.
    const TLibraryCache cache = LoadLibraryCache(folder);
    TLibraryCache updated;
    updated.Folder = folder;
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now); // before any file is looked at
    updated.ListedNs = qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    std::vector<std::optional<TLibraryRow>> read(size_t(names.size()));
    std::vector<std::optional<TFileKey>> keys(size_t(names.size()));
    std::atomic<qsizetype> next{0};
    std::atomic<bool> changed{false};
    auto worker = [&] {
        // No board picture: nothing is drawn, and nothing of the window is touched.
        TPuzzleSettings settings;
        TPuzzle puzzle(settings);
        for (qsizetype i = next++; i < names.size(); i = next++) {
            // The key is taken before reading, so a change while reading shows next time.
            std::optional<TFileKey> &key = keys[size_t(i)];
            key = FileKeyOf(PuzzleFileName(names[i]));
            if (!key)
                continue; // gone, or no regular file
            if (const TLibraryRow *row = cache.Find(names[i], *key)) {
                read[size_t(i)] = *row;
                continue;
            }
            read[size_t(i)] = ReadEntry(puzzle, names[i]);
            changed = true;
        }
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const qsizetype threads = std::min<qsizetype>(cores, names.size());
    std::vector<std::thread> helpers;
    try {
        for (qsizetype t = 1; t < threads; ++t)
            helpers.emplace_back(worker);
    } catch (const std::system_error &) {
        // No more threads to be had: the ones running share the rest.
    }
    worker();
    for (std::thread &helper : helpers)
        helper.join();

    for (size_t i = 0; i < read.size(); ++i)
        if (read[i])
            updated.Rows.insert(names[qsizetype(i)], TCachedRow{*keys[i], *read[i]});
    if (changed || updated.Rows.size() != cache.Rows.size())
        SaveLibraryCacheLater(std::move(updated)); // the rows are shown without waiting for the disk

    QList<TLibraryEntry> entries;
    std::map<std::pair<int, bool>, QString> effectNames; // each translated once per listing
    for (size_t i = 0; i < read.size(); ++i) {
        if (!read[i])
            continue;
        TLibraryRow &r = *read[i];
        TLibraryEntry entry;
        entry.Name = names[qsizetype(i)];
        entry.Status = TPuzzleStatus(r.Status);
        entry.Legend = r.Legend;
        entry.Effect = r.Effect;
        entry.SemiEffect = r.SemiEffect;
        const auto key = std::make_pair(int(r.Effect), r.SemiEffect);
        auto found = effectNames.find(key);
        if (found == effectNames.end())
            found = effectNames.emplace(key, EffectName(std::uint32_t(r.Effect), r.SemiEffect)).first;
        entry.EffectName = found->second;
        entry.Description = std::move(r.Description);
        entry.Version = r.Version;
        entries.append(std::move(entry));
    }
    return entries;
}
