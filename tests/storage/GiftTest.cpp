/*
 * Checks gift packages from both sides: unpacking hand-built ones into a library folder, and
 * packing saved puzzles into one whose bytes are then read back. A package is a count followed by
 * entries, each a name ended by a NUL, a size and that many bytes of puzzle file. The unpacking
 * tests build their packages without PackGift, so they can break the format on purpose. The
 * library folder is a process-wide setting that TGiftFolders points at its own lib folder, so a
 * test creates one before it touches the library.
 */
#include "PuzzleFixtures.h"

#include "common/QLError.h"
#include "common/QLPaths.h"
#include "storage/QLGift.h"
#include "storage/QLLibrary.h"
#include "support/CaseName.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace
{
using TEntries = std::vector<std::pair<QByteArray, QByteArray>>; // raw name, puzzle bytes

// Builds a package byte by byte. One entry "Cat" with the bytes "one" takes 4 + 4 + 4 + 3 = 15
// bytes: count, name with its NUL, size, puzzle. Passing a count makes the header disagree with
// the entries that follow; without it the true number is written.
QByteArray Package(const TEntries &entries, std::optional<std::int32_t> count = std::nullopt)
{
    QByteArray package;
    AppendInt32(package, count.value_or(std::int32_t(entries.size())));
    for (const auto &[name, puzzle] : entries) {
        package.append(name).append('\0');
        AppendInt32(package, std::int32_t(puzzle.size()));
        package.append(puzzle);
    }
    return package;
}

// Every file below the folder, relative to it.
QStringList FilesBelow(const QString &folder)
{
    QStringList files;
    // Hidden and System make the walk report dot files and broken links too, so a stray file of an
    // unusual kind cannot go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    // The iterator promises no order, and the tests compare whole lists.
    files.sort();
    return files;
}

// The library is a folder inside the test folder, so anything written beside
// it (a name that escaped) would show.
struct TGiftFolders {
    // Has to stay declared before Library, whose initial value is computed from it; members are
    // initialised in the order of their declaration.
    TTestFolder Outer;
    QString Library = Outer.Path(QStringLiteral("lib"));
    TGiftFolders()
    {
        QDir(Outer.Path()).mkdir(QStringLiteral("lib"));
        SetLibraryFolder(Library);
    }
    QString WritePackage(const QByteArray &bytes) const { return Outer.Write(QStringLiteral("gift.qlg"), bytes); }
    // A file that cannot be opened reads as empty bytes, so a comparison with the expected content
    // fails instead of stopping the test.
    QByteArray ReadPuzzle(const QString &name) const
    {
        QFile file(Library + QLatin1Char('/') + name + QStringLiteral(".ql0"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
} // namespace

TEST(TakeGift, AddsUnderFreeNames)
{
    TGiftFolders folders;
    QFile existing(folders.Library + QStringLiteral("/Cat.ql0"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("mine");
    // Closing writes out the buffered bytes, so the file on disk is complete before TakeGift meets
    // it.
    existing.close();

    // Cat is taken by the existing file, so the first entry becomes Cat1. The second finds both
    // Cat and Cat1 taken and becomes Cat2, which means names are checked against what this same
    // gift has already added. FirstName reports the name given, not the one in the package.
    const TTakeResult result =
        TakeGift(folders.WritePackage(Package({{"Cat", "one"}, {"Cat", "two"}, {"Dog", "three"}})));
    EXPECT_EQ(result.Added, 3);
    EXPECT_EQ(result.FirstName, QStringLiteral("Cat1"));
    EXPECT_FALSE(result.Damaged);
    EXPECT_EQ(result.Message, QStringLiteral("3 fresh puzzles are added."));
    EXPECT_EQ(folders.ReadPuzzle(QStringLiteral("Cat")), QByteArray("mine"));
    EXPECT_EQ(folders.ReadPuzzle(QStringLiteral("Cat1")), QByteArray("one"));
    EXPECT_EQ(folders.ReadPuzzle(QStringLiteral("Cat2")), QByteArray("two"));
    EXPECT_EQ(folders.ReadPuzzle(QStringLiteral("Dog")), QByteArray("three"));
}

// The base class carries the case name, which is why the values below start with an inner pair of
// braces.
struct TMessageCase : CaseName::TCase {
    int Count;
    const char *Message;
};

class TakeMessage : public testing::TestWithParam<TMessageCase>
{
};

TEST_P(TakeMessage, SingularOnlyForOne)
{
    TGiftFolders folders;
    TEntries entries;
    // The entries share one name on purpose: they must all be counted although the later ones are
    // renamed.
    for (int i = 0; i < GetParam().Count; ++i)
        entries.push_back({"Gift", "bytes"});
    const TTakeResult result = TakeGift(folders.WritePackage(Package(entries)));
    EXPECT_EQ(result.Added, GetParam().Count);
    EXPECT_EQ(result.Message, QLatin1String(GetParam().Message));
    EXPECT_EQ(result.FirstName, GetParam().Count ? QStringLiteral("Gift") : QString());
}

INSTANTIATE_TEST_SUITE_P(Counts, TakeMessage,
                         testing::Values(TMessageCase{{"None"}, 0, "0 fresh puzzles are added."},
                                         TMessageCase{{"One"}, 1, "1 fresh puzzle is added."},
                                         TMessageCase{{"Two"}, 2, "2 fresh puzzles are added."}),
                         CaseName::ByName());

TEST(TakeGift, NegativeCountAddsNothing)
{
    TGiftFolders folders;
    // The header says -3 while one whole entry follows. A negative count is treated like zero: the
    // entry is not looked at and the package does not count as damaged.
    const TTakeResult result = TakeGift(folders.WritePackage(Package({{"A", "x"}}, -3)));
    EXPECT_EQ(result.Added, 0);
    EXPECT_FALSE(result.Damaged);
    EXPECT_EQ(FilesBelow(folders.Library), QStringList());
}

// Names that could lead outside the library are passed over; the entries after
// them are still added, and nothing is written anywhere else.
TEST(TakeGift, PassesOverNamesThatAreNotPlain)
{
    TGiftFolders folders;
    // Two of the eleven names are plain. One of them comes last, so a refused name must still have
    // its size and bytes skipped correctly for the reader to arrive there.
    const TEntries entries = {{"..\\x", "1"}, {"../x", "2"},         {"Good", "3"},      {"", "4"},
                              {"..", "5"},    {"sub/inner", "6"},    {"C:evil", "7"},    {"a\x01b", "8"},
                              {"q?", "9"},    {"/etc/passwd", "10"}, {"Also good", "11"}};
    const TTakeResult result = TakeGift(folders.WritePackage(Package(entries)));
    EXPECT_EQ(result.Added, 2);
    EXPECT_EQ(result.FirstName, QStringLiteral("Good"));
    // Listed from the outer folder, where a file that left the library would appear; the package
    // itself is expected there.
    EXPECT_EQ(FilesBelow(folders.Outer.Path()), (QStringList{"gift.qlg", "lib/Also good.ql0", "lib/Good.ql0"}));
}

TEST(TakeGift, NamesAreUtf8OrWindows1252)
{
    TGiftFolders folders;
    // Both names read as Café. The first is valid UTF-8; a lone E9 byte is not, so it is read as
    // Windows-1252, where it is é. The second then collides with the first and gets the digit 1.
    const TTakeResult result = TakeGift(folders.WritePackage(Package({{"Caf\xC3\xA9", "utf8"}, {"Caf\xE9", "ansi"}})));
    EXPECT_EQ(result.Added, 2);
    EXPECT_EQ(folders.ReadPuzzle(QStringLiteral("Caf\u00e9")), QByteArray("utf8"));
    EXPECT_EQ(folders.ReadPuzzle(QStringLiteral("Caf\u00e91")), QByteArray("ansi"));
}

// Cut the package at every byte: the puzzles completed before the cut stay,
// the one cut through is not written at all, and the message says so.
TEST(TakeGift, TruncatedPackageKeepsCompletedPuzzles)
{
    const QByteArray full = Package({{"First", "0123456789"}, {"Second", "abcdefghij"}});
    // Count, "First" with its NUL, size and bytes make 24. The second entry adds 7 + 4 + 10, so
    // the full package has 45 bytes.
    const qsizetype firstEnds = 4 + 6 + 4 + 10;
    for (qsizetype cut = 0; cut <= full.size(); ++cut) {
        SCOPED_TRACE(cut);
        TGiftFolders folders;
        const TTakeResult result = TakeGift(folders.WritePackage(full.left(cut)));
        const bool complete = cut == full.size();
        // At cut 24 the first puzzle is whole and stays, yet the package still counts as damaged
        // because the header promises two. At cut 23 nothing is added.
        const int added = complete ? 2 : (cut >= firstEnds ? 1 : 0);
        EXPECT_EQ(result.Added, added);
        EXPECT_EQ(result.Damaged, !complete);
        EXPECT_EQ(result.Message.contains(QStringLiteral("damaged")), !complete);
        EXPECT_TRUE(result.Message.startsWith(QString::number(added) + QLatin1Char(' ')));
        QStringList expected;
        if (added >= 1)
            expected.append(QStringLiteral("First.ql0"));
        if (added == 2)
            expected.append(QStringLiteral("Second.ql0"));
        EXPECT_EQ(FilesBelow(folders.Library), expected);
        if (added >= 1) {
            EXPECT_EQ(folders.ReadPuzzle(QStringLiteral("First")), QByteArray("0123456789"));
        }
    }
}

TEST(TakeGift, SizesThatDoNotFitStopTheUnpacking)
{
    // A negative size, one byte too many, and the largest 32-bit value, which could overflow if
    // added to a position. The 21 bytes are 10 of Liar's puzzle and 6 + 4 + 1 for the entry After.
    for (const std::int32_t size : {-1, 22, 0x7FFFFFFF}) { // 21 bytes follow the size
        SCOPED_TRACE(size);
        TGiftFolders folders;
        QByteArray package = Package({{"Fine", "x"}, {"Liar", "0123456789"}, {"After", "y"}});
        // Skips the count, "Fine" with its NUL, its size, its one byte and "Liar" with its NUL, so
        // the size is at offset 19.
        PutInt32(package.data() + 4 + 5 + 4 + 1 + 5, size); // the second entry's size
        const TTakeResult result = TakeGift(folders.WritePackage(package));
        EXPECT_EQ(result.Added, 1);
        EXPECT_TRUE(result.Damaged);
        // After is missing too: once a size is wrong, the start of the next entry is unknown.
        EXPECT_EQ(FilesBelow(folders.Library), QStringList{QStringLiteral("Fine.ql0")});
    }
}

TEST(TakeGift, PackageThatCannotBeOpenedThrows)
{
    TGiftFolders folders;
    EXPECT_THROW(TakeGift(folders.Outer.Path(QStringLiteral("none.qlg"))), TQuiloraError);
    EXPECT_THROW(TakeGift(folders.Outer.Path()), TQuiloraError); // a folder
}

TEST(TakeGift, MissingLibraryFolderThrowsNamingTheFile)
{
    TGiftFolders folders;
    // Replaces the setting made by the TGiftFolders constructor, so it must come after it. The
    // folder gone is never created.
    SetLibraryFolder(folders.Outer.Path(QStringLiteral("gone")));
    try {
        TakeGift(folders.WritePackage(Package({{"Lost", "x"}})));
        FAIL() << "wrote into a missing folder";
    } catch (const TQuiloraError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("Lost.ql0")));
    }
}

TEST(PackGift, PacksResetCopiesAndLeavesTheLibraryAlone)
{
    TGiftFolders folders;
    SavedPuzzle(folders.Outer, QStringLiteral("Played"));
    SavedPuzzle(folders.Outer, QStringLiteral("Work"), 90, 60, {}); // a player's puzzle named Work
    // Play the first one to its end: moved, solved and saved.
    {
        TPuzzleSettings settings;
        TPuzzle puzzle(settings);
        puzzle.Name = QStringLiteral("Played");
        ASSERT_TRUE(puzzle.LoadFromFile(true));
        puzzle.Body.Shift(BoardPoint(1, 1), BoardPoint(1, 2));
        puzzle.SaveState();
        puzzle.Solved = true;
        puzzle.SaveSolved();
    }
    // Read after the play, so these bytes hold the moved board and the solved state that packing
    // must reset in the gift but not in the library.
    const QByteArray played = folders.ReadPuzzle(QStringLiteral("Played"));
    const QByteArray work = folders.ReadPuzzle(QStringLiteral("Work"));
    const QStringList libraryBefore = FilesBelow(folders.Library);

    const QString gift = folders.Outer.Path(QStringLiteral("out.qlg"));
    EXPECT_EQ(PackGift({QStringLiteral("Played"), QStringLiteral("Work")}, gift), 2);
    EXPECT_EQ(folders.ReadPuzzle(QStringLiteral("Played")), played);
    EXPECT_EQ(folders.ReadPuzzle(QStringLiteral("Work")), work);
    EXPECT_EQ(FilesBelow(folders.Library), libraryBefore);
    EXPECT_FALSE(QFile::exists(WorkFileName()));

    QFile file(gift);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray package = file.readAll();
    ASSERT_EQ(package.size(), 4 + (7 + 4 + played.size()) + (5 + 4 + work.size()));
    EXPECT_EQ(Int32At(package, 0), 2);
    EXPECT_EQ(package.mid(4, 7), QByteArray("Played\0", 7));
    EXPECT_EQ(Int32At(package, 11), played.size());
    // The entry's bytes begin after 4 for the count, 7 for "Played" with its NUL and 4 for the
    // size.
    const QByteArray entry = package.mid(15, played.size());
    // Only the status bytes and the board differ from the library file.
    EXPECT_EQ(entry.left(33), played.left(33));
    // Bytes 33 to 1778 are left out of both comparisons: two status bytes, then the board block
    // from offset 35.
    EXPECT_EQ(entry.mid(1779), played.mid(1779));
    EXPECT_EQ(entry[33], 0);
    EXPECT_EQ(entry[34], 1);
    TBody body;
    TByteReader reader(QByteArrayView(entry).sliced(35, BoardBlockBytes));
    body.ReadFromStream(reader);
    // The shift made above is undone in the packed copy.
    EXPECT_TRUE(SameLayer(body.Current, body.Initial));
    const qsizetype second = 15 + played.size();
    EXPECT_EQ(package.mid(second, 5), QByteArray("Work\0", 5));
    EXPECT_EQ(package.mid(second + 9), work); // already fresh at its start: unchanged

    // Taken into another library: fresh, at its start, picture and text unchanged.
    TTestFolder other;
    // No folder is passed. The package goes into the library current at this moment, which is
    // other, as the last check confirms by reading the file from there.
    const TTakeResult result = TakeGift(gift);
    EXPECT_EQ(result.Added, 2);
    const QList<TLibraryEntry> listed = ListLibrary();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].Name, QStringLiteral("Played"));
    EXPECT_EQ(listed[0].Status, psFresh);
    EXPECT_EQ(listed[0].Description, (QStringList{"a", "b"}));
    EXPECT_EQ(other.Read(QStringLiteral("Played.ql0")), entry);
}

TEST(PackGift, OnePuzzleNamedAbMakesElevenBytesMore)
{
    TGiftFolders folders;
    SavedPuzzle(folders.Outer, QStringLiteral("Ab"));
    const qsizetype length = folders.ReadPuzzle(QStringLiteral("Ab")).size();
    const QString gift = folders.Outer.Path(QStringLiteral("ab.qlg"));
    ASSERT_EQ(PackGift({QStringLiteral("Ab")}, gift), 1);
    // The extra bytes are 4 for the count, 3 for "Ab" with its NUL and 4 for the size.
    EXPECT_EQ(QFileInfo(gift).size(), length + 11);
}

TEST(PackGift, FailuresThrowAndWriteNoPackage)
{
    TGiftFolders folders;
    SavedPuzzle(folders.Outer, QStringLiteral("Good"));
    folders.Outer.Write(QStringLiteral("lib/Broken.ql0"), QByteArray(3000, '\7'));
    const QString gift = folders.Outer.Path(QStringLiteral("fail.qlg"));
    // The last name leads to a puzzle that exists, so it is refused for its form and not because
    // nothing is found.
    for (const QString &bad : {QStringLiteral("Missing"), QStringLiteral("Broken"), QStringLiteral("../lib/Good")}) {
        SCOPED_TRACE(bad.toStdString());
        // Good stands first, so the failure comes when one puzzle could already have been packed;
        // even then no partial package or work file may remain.
        EXPECT_THROW(PackGift({QStringLiteral("Good"), bad}, gift), TQuiloraError);
        EXPECT_FALSE(QFile::exists(gift));
        EXPECT_FALSE(QFile::exists(WorkFileName()));
    }
    EXPECT_THROW(PackGift({QStringLiteral("Good")}, folders.Outer.Path(QStringLiteral("none/x.qlg"))), TQuiloraError);
}
