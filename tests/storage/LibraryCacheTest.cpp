#include "PuzzleFixtures.h"

#include "common/QLFiles.h"
#include "common/QLPaths.h"
#include "engine/QLPuzzleFile.h"
#include "storage/QLLibrary.h"
#include "storage/QLLibraryCache.h"
#include "support/CaseName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <limits>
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
        EXPECT_EQ(actual[i].Version, expected[i].Version);
    }
}

// The cache file of the library set now.
QByteArray CurrentCache()
{
    QFile file(LibraryCacheFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
        WaitForLibraryCache(); // written after the listing returned
        ASSERT_TRUE(QFile::exists(CacheFile()));
    }

    QString CacheFile() const { return LibraryCacheFileName(); }
    QByteArray ReadCache() const
    {
        QFile file(CacheFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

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
    EXPECT_FALSE(ParseLibraryCache(CurrentCache(), LibraryFolder()).Rows.isEmpty());
    QFile::remove(CacheFile());
    const QList<TLibraryEntry> fresh = ListLibrary();
    ExpectSameRows(cached, fresh);
    ExpectSameRows(Listed, fresh);
}

// The player's own library keeps its cache with the working files, never among the puzzles.
TEST(LibraryCachePlace, OwnLibraryInTheWorkingFolder)
{
    const QString ownProgram = ProgramFolder();
    QTemporaryDir program;
    QFile marker(program.filePath(QStringLiteral("portable")));
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    SetProgramFolder(program.path());
    SetLibraryFolder(QString());
    EXPECT_EQ(LibraryCacheFileName(), WorkFolder() + QStringLiteral("Library.cache"));
    EXPECT_EQ(WorkFolder(), program.path() + QLatin1Char('/'));
    SetProgramFolder(ownProgram);
}

// Listing a library pointed elsewhere leaves its folder as it was: the cache
// lives in the caches folder, one file per folder, whatever path reaches it.
TEST_F(LibraryCache, ALibraryPointedElsewhereKeepsItsCacheOutsideItself)
{
    const QStringList entries =
        QDir(Folder.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    EXPECT_EQ(entries.filter(QStringLiteral("cache"), Qt::CaseInsensitive), QStringList());
    EXPECT_EQ(entries.size(), 6) << entries.join(' ').toStdString(); // three puzzles, their three pictures
    const QString cache = CacheFile();
    EXPECT_EQ(QFileInfo(cache).path() + QLatin1Char('/'), LibraryCachesFolder());
    EXPECT_EQ(ParseLibraryCache(CurrentCache(), LibraryFolder()).Rows.size(), 3);

    const QString link = Folder.Path().chopped(1) + QStringLiteral("-link");
    ASSERT_TRUE(QFile::link(Folder.Path(), link));
    SetLibraryFolder(link);
    EXPECT_EQ(LibraryCacheFileName(), cache);
    SetLibraryFolder(Folder.Path() + QStringLiteral("../") + QFileInfo(Folder.Path().chopped(1)).fileName());
    EXPECT_EQ(LibraryCacheFileName(), cache);
    QFile::remove(link);

    TTestFolder other;
    EXPECT_NE(LibraryCacheFileName(), cache);
    EXPECT_EQ(QFileInfo(LibraryCacheFileName()).path(), QFileInfo(cache).path());
}

// Folders listed once do not pile up caches: the least recently written go.
TEST_F(LibraryCache, OnlyTheCachesWrittenLastAreKept)
{
    const QString caches = LibraryCachesFolder();
    for (int i = 0; i < 40; ++i) {
        const QString stale = caches + QStringLiteral("stale%1.cache").arg(i, 2, 10, QLatin1Char('0'));
        Overwrite(stale, "old");
        SetModifiedNs(stale, OldNs + qint64(i) * 1'000'000'000); // stale39 the newest of them
    }
    ASSERT_TRUE(QFile::remove(CacheFile()));
    ListLibrary();
    WaitForLibraryCache();
    const QStringList left = QDir(caches).entryList({QStringLiteral("*.cache")}, QDir::Files, QDir::Name);
    EXPECT_EQ(left.size(), 33) << left.join(' ').toStdString(); // 32 kept and the one just written
    EXPECT_TRUE(QFile::exists(CacheFile()));
    EXPECT_FALSE(left.contains(QStringLiteral("stale00.cache")));
    EXPECT_TRUE(left.contains(QStringLiteral("stale39.cache")));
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

// The cache is written after the listing returns, into the library listed,
// whatever the library is by then; the next look at the cache waits for it.
TEST(LibraryCacheWrite, LandsInTheListedLibraryAndIsReadByTheNextLook)
{
    TTestFolder first, second;
    const auto fill = [](const TTestFolder &folder, const QStringList &names) {
        SetLibraryFolder(folder.Path());
        for (const QString &name : names) {
            SavedPuzzle(folder, name, 120, 80);
            SetModifiedNs(PuzzleFileName(name), OldNs);
        }
    };
    fill(first, {"Apple", "Banana", "Cherry"});
    fill(second, {"Date"});
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        WaitForLibraryCache();
        for (const TTestFolder *folder : {&first, &second}) {
            SetLibraryFolder(folder->Path());
            QFile::remove(LibraryCacheFileName());
        }
        SetLibraryFolder(first.Path());
        ASSERT_EQ(ListLibrary().size(), 3);
        SetLibraryFolder(second.Path());
        EXPECT_FALSE(QFile::exists(LibraryCacheFileName())); // the first library's rows stay there
        ASSERT_EQ(ListLibrary().size(), 1);
        EXPECT_EQ(LoadLibraryCache(LibraryFolder()).Rows.keys(), QStringList{"Date"});
        SetLibraryFolder(first.Path());
        EXPECT_EQ(LoadLibraryCache(LibraryFolder()).Rows.size(), 3);
    }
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
    const QByteArray cache = CurrentCache();
    ASSERT_GT(cache.size(), 200);
    QByteArray foreign;
    {
        TTestFolder other;
        SavedPuzzle(other, QStringLiteral("Banana"), 120, 80, {"Banana", "yellow"});
        SetModifiedNs(PuzzleFileName(QStringLiteral("Banana")), OldNs);
        ListLibrary();
        WaitForLibraryCache();
        foreign = CurrentCache();
    }
    SetLibraryFolder(Folder.Path());
    Overwrite(CacheFile(), GetParam().Damage(cache, foreign));

    EXPECT_EQ(DescriptionOf(QStringLiteral("Banana")), (QStringList{"Banana", "purple"}));
    EXPECT_EQ(Names(ListLibrary()), (QStringList{"Apple", "Banana", "Cherry"}));
    WaitForLibraryCache();
    // Rebuilt: whole again, and its rows are the files' as they are now.
    const TLibraryCache rebuilt = ParseLibraryCache(CurrentCache(), LibraryFolder());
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
    const QByteArray cache = CurrentCache();
    ASSERT_EQ(ParseLibraryCache(cache, LibraryFolder()).Rows.size(), 3);
    for (qsizetype size = 0; size < cache.size(); size += 7)
        EXPECT_TRUE(ParseLibraryCache(cache.left(size), LibraryFolder()).Rows.isEmpty()) << size;
    for (qsizetype at = 0; at < cache.size(); at += 13)
        EXPECT_TRUE(ParseLibraryCache(Flipped(cache, at), LibraryFolder()).Rows.isEmpty()) << at;
    for (qsizetype size = FramedLibraryCache({}).size(); size < cache.size(); size += 11)
        EXPECT_TRUE(ParseLibraryCache(Rehashed(cache.left(size)), LibraryFolder()).Rows.isEmpty()) << size;
}

namespace
{
// What happens to Banana's file between the listing and the showing of its
// thumbnail; the thumbnail shown is that of the file as it is then, or none.
struct TShownCase : CaseName::TCase {
    void (*Change)(const TTestFolder &folder, const QString &path);
    QSize Expected; // empty: no thumbnail
};

class LibraryCacheShown : public LibraryCache, public testing::WithParamInterface<TShownCase>
{
};

// The thumbnail's bytes as the file holds them.
QByteArray StoredJpeg(const QByteArray &file)
{
    return file.mid(Int32At(file, 12), Int32At(file, 16) - Int32At(file, 12));
}
} // namespace

// The listing and its cache keep no thumbnail; the browser reads the shown
// one from the file, which may have changed or gone since.
TEST_P(LibraryCacheShown, AThumbnailIsReadFromTheFileAsItIsNow)
{
    const TShownCase &shown = GetParam();
    ASSERT_EQ(ListLibrary().size(), 3); // from the cache
    const QString path = PuzzleFileName(QStringLiteral("Banana"));
    shown.Change(Folder, path);
    const QImage thumbnail = LibraryThumbnail(QStringLiteral("Banana"));
    if (shown.Expected.isEmpty()) {
        EXPECT_TRUE(thumbnail.isNull());
        return;
    }
    EXPECT_EQ(thumbnail.size(), shown.Expected);
    EXPECT_EQ(thumbnail, ThumbnailImage(StoredJpeg(Folder.Read(QStringLiteral("Banana.ql0")))));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LibraryCacheShown,
    testing::Values(
        TShownCase{"Unchanged", [](const TTestFolder &, const QString &) {}, QSize(120, 80)},
        TShownCase{"Replaced by another picture",
                   [](const TTestFolder &folder, const QString &path) {
                       SavedPuzzle(folder, QStringLiteral("Wide"), 240, 60);
                       ASSERT_TRUE(QFile::remove(path));
                       ASSERT_TRUE(QFile::rename(PuzzleFileName(QStringLiteral("Wide")), path));
                   },
                   QSize(240, 60)},
        TShownCase{"Removed", [](const TTestFolder &, const QString &path) { ASSERT_TRUE(QFile::remove(path)); }, {}},
        TShownCase{"Cut inside the thumbnail",
                   [](const TTestFolder &folder, const QString &path) {
                       const QByteArray bytes = folder.Read(QStringLiteral("Banana.ql0"));
                       Overwrite(path, bytes.left(Int32At(bytes, 12) + 40));
                   },
                   {}},
        TShownCase{"Thumbnail offset past the end",
                   [](const TTestFolder &folder, const QString &path) {
                       QByteArray bytes = folder.Read(QStringLiteral("Banana.ql0"));
                       PutInt32(bytes.data() + 12, std::int32_t(bytes.size() + 100));
                       Overwrite(path, bytes);
                   },
                   {}},
        TShownCase{"Thumbnail bytes not a picture",
                   [](const TTestFolder &folder, const QString &path) {
                       QByteArray bytes = folder.Read(QStringLiteral("Banana.ql0"));
                       const qsizetype at = Int32At(bytes, 12);
                       bytes.replace(at, Int32At(bytes, 16) - at, QByteArray(Int32At(bytes, 16) - at, 'x'));
                       Overwrite(path, bytes);
                   },
                   {}},
        TShownCase{"A folder in its place",
                   [](const TTestFolder &folder, const QString &path) {
                       ASSERT_TRUE(QFile::remove(path));
                       ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("Banana.ql0")));
                   },
                   {}}),
    CaseName::ByName());

// The fuzzer starts from these; a seed the parser refuses would leave the
// rows behind the checksum unexplored, except the forged ones, which must be.
TEST(LibraryCacheSeeds, EachParsesUnderAMatchingHeaderAndTheForgedOnesAreRefused)
{
    const QString folder = QStringLiteral(QUILORA_SOURCE_DIR "/fuzz/corpus/library_cache/");
    constexpr int Refused = -1;
    for (const auto &[name, rows] : {std::pair{"empty.body", 0}, std::pair{"one.body", 1}, std::pair{"two.body", 2},
                                     std::pair{"forged_time.body", Refused}, std::pair{"forged_row.body", Refused}}) {
        QFile seed(folder + QLatin1String(name));
        ASSERT_TRUE(seed.open(QIODevice::ReadOnly)) << name;
        const TLibraryCache cache = ParseLibraryCache(FramedLibraryCache(seed.readAll()), QStringLiteral("/library/"));
        EXPECT_EQ(cache.Folder, rows == Refused ? QString() : QStringLiteral("/library/")) << name;
        EXPECT_EQ(cache.Rows.size(), std::max(rows, 0)) << name;
    }
}

// Times at the ends of the range: a listing time that would overflow a
// subtraction must not make a row trusted.
TEST(LibraryCacheFind, TrustsARowOnlyWhenItsFileIsOlderThanTheListingAtAnyTimes)
{
    constexpr qint64 Second = 1'000'000'000, Min = std::numeric_limits<qint64>::min(),
                     Max = std::numeric_limits<qint64>::max();
    struct TCase {
        qint64 ListedNs, ModifiedNs;
        bool Trusted;
    };
    for (const TCase &c :
         {TCase{OldNs + Second, OldNs, true}, TCase{OldNs + 1, OldNs, false}, TCase{OldNs, OldNs, false},
          TCase{OldNs, OldNs + Second, false}, TCase{Min, 0, false}, TCase{Min, Min, false}, TCase{Min + 1, Max, false},
          TCase{Max, Min, true}, TCase{Max, Max - Second, true}, TCase{0, -Second, true}}) {
        TLibraryCache cache;
        cache.ListedNs = c.ListedNs;
        const TFileKey key{5000, c.ModifiedNs, 7};
        cache.Rows.insert(QStringLiteral("Apple"), TCachedRow{key, TLibraryRow{}});
        EXPECT_EQ(cache.Find(QStringLiteral("Apple"), key) != nullptr, c.Trusted) << c.ListedNs << " " << c.ModifiedNs;
    }
}

namespace
{
// A cache as only a forger writes it: sealed like a real one, with a value no
// listing could have taken from a puzzle file.
struct TForgeryCase : CaseName::TCase {
    void (*Forge)(TLibraryCache &cache);
};

TCachedRow &Banana(TLibraryCache &cache)
{
    return cache.Rows[QStringLiteral("Banana")];
}

void Rename(TLibraryCache &cache, const QString &name)
{
    cache.Rows.insert(name, cache.Rows.take(QStringLiteral("Apple")));
}

class LibraryCacheForgery : public LibraryCache, public testing::WithParamInterface<TForgeryCase>
{
};
} // namespace

// Banana's file says "purple" under the key the cache holds for "yellow": a
// forged cache that were trusted would show "yellow", or a row no puzzle file
// could give.
TEST_P(LibraryCacheForgery, IsRefusedWholeAndTheFilesAreReadInstead)
{
    const QString path = PuzzleFileName(QStringLiteral("Banana"));
    Overwrite(path, WithLastLine(Folder, QStringLiteral("Banana"), "purple"));
    SetModifiedNs(path, OldNs);
    TLibraryCache forged = ParseLibraryCache(ReadCache(), LibraryFolder());
    ASSERT_EQ(forged.Rows.size(), 3);
    GetParam().Forge(forged);
    const QByteArray bytes = SerializeLibraryCache(forged);
    EXPECT_TRUE(ParseLibraryCache(bytes, LibraryFolder()).Rows.isEmpty()) << "trusted in part";
    Overwrite(CacheFile(), bytes);
    EXPECT_EQ(DescriptionOf(QStringLiteral("Banana")), (QStringList{"Banana", "purple"}));
}

INSTANTIATE_TEST_SUITE_P(
    Forgeries, LibraryCacheForgery,
    testing::Values(
        TForgeryCase{"Listed at the earliest time",
                     [](TLibraryCache &c) { c.ListedNs = std::numeric_limits<qint64>::min(); }},
        TForgeryCase{"Listed before 1970", [](TLibraryCache &c) { c.ListedNs = -1; }},
        TForgeryCase{"File shorter than a puzzle file", [](TLibraryCache &c) { Banana(c).Key.Size = 100; }},
        TForgeryCase{"File larger than a puzzle file",
                     [](TLibraryCache &c) { Banana(c).Key.Size = MaxPuzzleFileSize + 1; }},
        TForgeryCase{"Legend of no board", [](TLibraryCache &c) { Banana(c).Row.Legend = QStringLiteral("(9)x(2)"); }},
        TForgeryCase{"Legend of any text",
                     [](TLibraryCache &c) { Banana(c).Row.Legend = QStringLiteral("<img width=20000>"); }},
        TForgeryCase{"Line break inside a line",
                     [](TLibraryCache &c) {
                         Banana(c).Row.Description = QStringList{"Banana", "yel\nlow"};
                     }},
        TForgeryCase{"Description longer than a file can hold",
                     [](TLibraryCache &c) {
                         Banana(c).Row.Description = QStringList(2, QString(MaxDescriptionBytes / 2, QLatin1Char('x')));
                     }},
        TForgeryCase{"Name with a slash", [](TLibraryCache &c) { Rename(c, QStringLiteral("../Apple")); }},
        TForgeryCase{"Name too long for a file", [](TLibraryCache &c) { Rename(c, QString(252, QLatin1Char('a'))); }}),
    CaseName::ByName());

// What a puzzle file can hold, a cache may hold too.
TEST_F(LibraryCache, RowsAtThePuzzleFilesOwnLimitsAreTrusted)
{
    TLibraryCache cache = ParseLibraryCache(ReadCache(), LibraryFolder());
    ASSERT_EQ(cache.Rows.size(), 3);
    cache.Rows[QStringLiteral("Apple")].Row.Description = QStringList{QString(MaxDescriptionBytes, QChar(0x416))};
    cache.Rows[QStringLiteral("Banana")].Row.Description = QStringList(200'000, QString());
    cache.Rows[QStringLiteral("Cherry")].Row.Legend = QStringLiteral("(5+)x(5+)");
    cache.Rows.insert(QString(251, QChar(0x44F)).left(125) + QStringLiteral("b"), cache.Rows.value("Cherry"));
    const TLibraryCache again = ParseLibraryCache(SerializeLibraryCache(cache), LibraryFolder());
    ASSERT_EQ(again.Rows.size(), 4);
    EXPECT_EQ(again.Rows.value(QStringLiteral("Banana")).Row.Description.size(), 200'000);
}
