#include "PuzzleFixtures.h"

#include "common/QLPaths.h"
#include "storage/QLLibrary.h"
#include "storage/QLLibraryCache.h"
#include "support/CaseName.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace
{
// Long before any listing, so the cache trusts the rows at once.
constexpr qint64 OldNs = qint64(1'600'000'000) * 1'000'000'000 + 123'456'789;

void SetModifiedNs(const QString &path, qint64 ns)
{
    const timespec times[2] = {{ns / 1'000'000'000, ns % 1'000'000'000}, {ns / 1'000'000'000, ns % 1'000'000'000}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) != 0)
        qFatal("cannot set the time of %s", qPrintable(path));
}

// Writes into the existing file (same inode), as an in-place save does.
void Overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The puzzle's file with the last line of its description (the end of the
// file) in place of "yellow": the same length when the text is.
QByteArray WithLastLine(const TTestFolder &folder, const QString &name, const char *text)
{
    QByteArray bytes = folder.Read(name + QStringLiteral(".ql0"));
    if (!bytes.endsWith("yellow\r\n"))
        qFatal("unexpected description");
    bytes.chop(8);
    return bytes + text + "\r\n";
}

QStringList Names(const QList<TLibraryEntry> &entries)
{
    QStringList names;
    for (const TLibraryEntry &entry : entries)
        names.append(entry.Name);
    return names;
}

// Every field the browser shows, so a cached row can be compared with a read one.
void ExpectSameRows(const QList<TLibraryEntry> &actual, const QList<TLibraryEntry> &expected)
{
    ASSERT_EQ(Names(actual), Names(expected));
    for (qsizetype i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(actual[i].Name.toStdString());
        EXPECT_EQ(actual[i].Status, expected[i].Status);
        EXPECT_EQ(actual[i].Legend, expected[i].Legend);
        EXPECT_EQ(actual[i].EffectName, expected[i].EffectName);
        EXPECT_EQ(actual[i].Effect, expected[i].Effect);
        EXPECT_EQ(actual[i].SemiEffect, expected[i].SemiEffect);
        EXPECT_EQ(actual[i].Description, expected[i].Description);
        EXPECT_EQ(actual[i].ThumbnailJpeg, expected[i].ThumbnailJpeg);
        EXPECT_EQ(actual[i].Version, expected[i].Version);
    }
}

// A library of three puzzles, old enough to be cached, listed once.
class LibraryCache : public testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString &name : {QStringLiteral("Apple"), QStringLiteral("Banana"), QStringLiteral("Cherry")}) {
            SavedPuzzle(Folder, name, 120, 80, {name, QStringLiteral("yellow")});
            SetModifiedNs(PuzzleFileName(name), OldNs);
        }
        Listed = ListLibrary();
        ASSERT_EQ(Names(Listed), (QStringList{"Apple", "Banana", "Cherry"}));
        ASSERT_TRUE(QFile::exists(Folder.Path(QStringLiteral(".Library.cache"))));
    }

    QString CacheFile() const { return LibraryCacheFileName(); }

    QStringList DescriptionOf(const QString &name) const
    {
        for (const TLibraryEntry &entry : ListLibrary())
            if (entry.Name == name)
                return entry.Description;
        return {};
    }

    TTestFolder Folder;
    QList<TLibraryEntry> Listed;
};
} // namespace

TEST_F(LibraryCache, CachedRowsEqualAFreshRead)
{
    const QList<TLibraryEntry> cached = ListLibrary();
    EXPECT_FALSE(ParseLibraryCache(Folder.Read(QStringLiteral(".Library.cache")), LibraryFolder()).Rows.isEmpty());
    QFile::remove(CacheFile());
    const QList<TLibraryEntry> fresh = ListLibrary();
    ExpectSameRows(cached, fresh);
    ExpectSameRows(Listed, fresh);
}

// The player's own library keeps its cache with the working files, never among the puzzles.
TEST(LibraryCachePlace, OwnLibraryInTheWorkingFolder)
{
    QTemporaryDir program;
    QFile marker(program.filePath(QStringLiteral("portable")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    SetProgramFolder(program.path());
    SetLibraryFolder(QString());
    EXPECT_EQ(LibraryCacheFileName(), WorkFolder() + QStringLiteral("Library.cache"));
    EXPECT_EQ(WorkFolder(), program.path() + QLatin1Char('/'));
    SetProgramFolder(QString());
}

TEST_F(LibraryCache, AddedAndRemovedFilesAreNoticed)
{
    SavedPuzzle(Folder, QStringLiteral("Date"));
    ASSERT_TRUE(QFile::remove(PuzzleFileName(QStringLiteral("Banana"))));
    EXPECT_EQ(Names(ListLibrary()), (QStringList{"Apple", "Cherry", "Date"}));
    // The next listing, from the rewritten cache, agrees.
    EXPECT_EQ(Names(ListLibrary()), (QStringList{"Apple", "Cherry", "Date"}));
}

// A file replaced by something else is no row, whatever the cache holds.
TEST_F(LibraryCache, NeverShowsARowWhoseFileIsGone)
{
    ASSERT_TRUE(QFile::remove(PuzzleFileName(QStringLiteral("Apple"))));
    ASSERT_TRUE(QFile::rename(PuzzleFileName(QStringLiteral("Cherry")), Folder.Path(QStringLiteral("Cherry.old"))));
    ASSERT_TRUE(QDir(Folder.Path()).mkdir(QStringLiteral("Cherry.ql0")));
    EXPECT_EQ(Names(ListLibrary()), (QStringList{"Banana"}));
}

namespace
{
// How Banana's file changes after the listing; the new text is "purple" (the
// length of "yellow") or longer.
struct TChangeCase : CaseName::TCase {
    const char *Text;
    bool NewTime;
    bool NewInode;
    bool Refreshed;
};

class LibraryCacheChange : public LibraryCache, public testing::WithParamInterface<TChangeCase>
{
};
} // namespace

TEST_P(LibraryCacheChange, AFileWhoseKeyDiffersIsReadAgain)
{
    const TChangeCase &change = GetParam();
    const QString path = PuzzleFileName(QStringLiteral("Banana"));
    const QByteArray bytes = WithLastLine(Folder, QStringLiteral("Banana"), change.Text);
    if (change.NewInode) {
        const QString other = Folder.Path(QStringLiteral("other"));
        Folder.Write(QStringLiteral("other"), bytes);
        ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    } else {
        Overwrite(path, bytes);
    }
    SetModifiedNs(path, change.NewTime ? OldNs + 1 : OldNs);
    const QString expected = QString::fromUtf8(change.Refreshed ? change.Text : "yellow");
    EXPECT_EQ(DescriptionOf(QStringLiteral("Banana")), (QStringList{QStringLiteral("Banana"), expected}));
    EXPECT_EQ(DescriptionOf(QStringLiteral("Apple")), (QStringList{QStringLiteral("Apple"), QStringLiteral("yellow")}));
}

INSTANTIATE_TEST_SUITE_P(Keys, LibraryCacheChange,
                         testing::Values(
                             // Same name, size, time and inode: the cache is trusted (and so is used at all).
                             TChangeCase{"Unchanged key", "purple", false, false, false},
                             TChangeCase{"Same size new time", "purple", true, false, true},
                             TChangeCase{"Same time new size", "purple and longer", false, false, true},
                             TChangeCase{"Same size and time new inode", "purple", false, true, true}),
                         CaseName::ByName());

// A file written just now may change again within the same clock tick, so its
// row is not trusted until it is older than that.
TEST(LibraryCacheRacy, AFileModifiedJustBeforeTheListingIsReadAgain)
{
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("Fig"), 120, 80, {"Fig", "yellow"});
    ListLibrary();
    const QByteArray bytes = WithLastLine(folder, QStringLiteral("Fig"), "purple");
    const auto key = FileKeyOf(PuzzleFileName(QStringLiteral("Fig")));
    ASSERT_TRUE(key);
    Overwrite(PuzzleFileName(QStringLiteral("Fig")), bytes);
    SetModifiedNs(PuzzleFileName(QStringLiteral("Fig")), key->ModifiedNs);
    EXPECT_EQ(ListLibrary().value(0).Description, (QStringList{"Fig", "purple"}));
}

namespace
{
// Damage done to the cache file; the file's bytes afterwards.
struct TDamageCase : CaseName::TCase {
    QByteArray (*Damage)(const QByteArray &cache, const QByteArray &foreign);
};

QByteArray Flipped(QByteArray bytes, qsizetype at)
{
    bytes[at] = char(bytes[at] ^ 0x20);
    return bytes;
}

// The same layout with a hash that matches the damaged body: the parser alone must refuse it.
QByteArray Rehashed(const QByteArray &bytes)
{
    const qsizetype bodyAt = FramedLibraryCache({}).size();
    return FramedLibraryCache(QByteArrayView(bytes).sliced(bodyAt));
}

class LibraryCacheDamage : public LibraryCache, public testing::WithParamInterface<TDamageCase>
{
};
} // namespace

// The cache holds "yellow" for Banana while its file says "purple" under the
// same key: a damaged cache that were trusted would show "yellow".
TEST_P(LibraryCacheDamage, IsIgnoredAndRebuilt)
{
    const QString path = PuzzleFileName(QStringLiteral("Banana"));
    Overwrite(path, WithLastLine(Folder, QStringLiteral("Banana"), "purple"));
    SetModifiedNs(path, OldNs);
    const QByteArray cache = Folder.Read(QStringLiteral(".Library.cache"));
    ASSERT_GT(cache.size(), 200);
    QByteArray foreign;
    {
        TTestFolder other;
        SavedPuzzle(other, QStringLiteral("Banana"), 120, 80, {"Banana", "yellow"});
        SetModifiedNs(PuzzleFileName(QStringLiteral("Banana")), OldNs);
        ListLibrary();
        foreign = other.Read(QStringLiteral(".Library.cache"));
    }
    SetLibraryFolder(Folder.Path());
    Overwrite(CacheFile(), GetParam().Damage(cache, foreign));

    EXPECT_EQ(DescriptionOf(QStringLiteral("Banana")), (QStringList{"Banana", "purple"}));
    EXPECT_EQ(Names(ListLibrary()), (QStringList{"Apple", "Banana", "Cherry"}));
    // Rebuilt: whole again, and its rows are the files' as they are now.
    const TLibraryCache rebuilt = ParseLibraryCache(Folder.Read(QStringLiteral(".Library.cache")), LibraryFolder());
    ASSERT_EQ(rebuilt.Rows.size(), 3);
    EXPECT_EQ(rebuilt.Rows.value(QStringLiteral("Banana")).Row.Description, (QStringList{"Banana", "purple"}));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, LibraryCacheDamage,
    testing::Values(
        TDamageCase{"Empty", [](const QByteArray &, const QByteArray &) { return QByteArray(); }},
        TDamageCase{"Magic only", [](const QByteArray &c, const QByteArray &) { return c.left(8); }},
        TDamageCase{"Cut in the header", [](const QByteArray &c, const QByteArray &) { return c.left(20); }},
        TDamageCase{"Cut in half", [](const QByteArray &c, const QByteArray &) { return c.left(c.size() / 2); }},
        TDamageCase{"Last byte missing", [](const QByteArray &c, const QByteArray &) { return c.chopped(1); }},
        TDamageCase{"A byte more", [](const QByteArray &c, const QByteArray &) { return c + 'x'; }},
        TDamageCase{"Other magic", [](const QByteArray &c, const QByteArray &) { return Flipped(c, 0); }},
        TDamageCase{"Other version", [](const QByteArray &c, const QByteArray &) { return Flipped(c, 8); }},
        TDamageCase{"Damaged checksum", [](const QByteArray &c, const QByteArray &) { return Flipped(c, 15); }},
        TDamageCase{"Damaged middle", [](const QByteArray &c, const QByteArray &) { return Flipped(c, c.size() / 2); }},
        TDamageCase{"Damaged end", [](const QByteArray &c, const QByteArray &) { return Flipped(c, c.size() - 1); }},
        TDamageCase{"Trailing byte rehashed",
                    [](const QByteArray &c, const QByteArray &) { return Rehashed(c + 'x'); }},
        TDamageCase{"Cut and rehashed", [](const QByteArray &c, const QByteArray &) { return Rehashed(c.chopped(3)); }},
        TDamageCase{"Another library s cache", [](const QByteArray &, const QByteArray &f) { return f; }},
        TDamageCase{"Not a cache", [](const QByteArray &, const QByteArray &) { return QByteArray(5000, '\xff'); }}),
    CaseName::ByName());

// Every prefix of a cache, and every single damaged byte, reads as an empty cache.
TEST_F(LibraryCache, NoDamagedCacheIsPartlyTrusted)
{
    const QByteArray cache = Folder.Read(QStringLiteral(".Library.cache"));
    ASSERT_EQ(ParseLibraryCache(cache, LibraryFolder()).Rows.size(), 3);
    for (qsizetype size = 0; size < cache.size(); size += 7)
        EXPECT_TRUE(ParseLibraryCache(cache.left(size), LibraryFolder()).Rows.isEmpty()) << size;
    for (qsizetype at = 0; at < cache.size(); at += 13)
        EXPECT_TRUE(ParseLibraryCache(Flipped(cache, at), LibraryFolder()).Rows.isEmpty()) << at;
    for (qsizetype size = FramedLibraryCache({}).size(); size < cache.size(); size += 11)
        EXPECT_TRUE(ParseLibraryCache(Rehashed(cache.left(size)), LibraryFolder()).Rows.isEmpty()) << size;
}
