#pragma once

#include "imaging/QLEffect.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// What the listing reads of one puzzle file: its header row. The thumbnail
// stays in the file until it is shown: thousands of them would make the cache
// tens of megabytes, and reading those back costs more than the listing may.
struct TLibraryRow {
    std::int32_t Status = 1; // a TPuzzleStatus: 0 solved, 1 fresh, 2 unsolved
    QString Legend;
    TEffectKind Effect = ekObscure;
    bool SemiEffect = false;
    QStringList Description;
    std::int32_t Version = 1;

    bool operator==(const TLibraryRow &) const = default;
};

// What tells a file apart from the one that was read: a rewrite changes the
// time or size, a replacement the inode.
struct TFileKey {
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    std::uint64_t Inode = 0;

    bool operator==(const TFileKey &) const = default;
};

// The key of a regular file (a link to one is fine); nothing for anything else.
std::optional<TFileKey> FileKeyOf(const QString &path);

struct TCachedRow {
    TFileKey Key;
    TLibraryRow Row;
};

// The listing's cache, by puzzle name, for one library folder. It only saves
// reading: a row is used only while its file's key is unchanged.
struct TLibraryCache {
    QString Folder;
    // When the files were looked at (ns since the epoch). A file modified within
    // a clock tick of this could change again with the same time, so such rows
    // are read again next time instead of trusted.
    qint64 ListedNs = 0;
    QHash<QString, TCachedRow> Rows;

    // The cached row for the file, when the key matches and is old enough.
    const TLibraryRow *Find(const QString &name, const TFileKey &key) const;
};

// The cache file: "Library.cache" in the working folder for the player's own
// library. A library pointed elsewhere (tests, the tool) has its own in the
// library caches folder, named by a hash of the folder's canonical path, so
// that the listed folder is never written to; the 32 written last are kept.
QString LibraryCacheFileName();

// Bytes of a cache file; a damaged, truncated or foreign one (another folder,
// version or program) gives an empty cache, never a partly trusted one.
TLibraryCache ParseLibraryCache(QByteArrayView bytes, const QString &folder);
QByteArray SerializeLibraryCache(const TLibraryCache &cache);
// A cache file of the body with a matching header, so that a fuzzer reaches
// the parsing behind the hash.
QByteArray FramedLibraryCache(QByteArrayView body);

// Reading and writing the cache file. A missing or unreadable cache reads as
// empty; a write that fails leaves the listing as it is, since the cache only
// saves time. Reading waits for a write under way.
TLibraryCache LoadLibraryCache(const QString &folder);
// Writes on a thread of its own, so the listing is shown without waiting for
// the disk (a whole-file write ends with a sync). The file is replaced
// atomically; a second write waits for the first, and the last is waited for
// at exit.
void SaveLibraryCacheLater(TLibraryCache cache);
// Returns once no write is under way (before the cache file is looked at).
void WaitForLibraryCache();
