/*
 * Checks the library functions against real files: TTestFolder makes itself the library folder, a
 * test writes files into it, and the path, name and listing functions are then asked about them.
 * Puzzle files come from SavedPuzzle or are copies of its bytes, patched or cut short at known
 * positions. The expected rows follow from those same bytes. The library folder and the language
 * file are settings shared by the whole program, so a test that changes the language has to undo
 * it.
 */
#include "PuzzleFixtures.h"

#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLPaths.h"
#include "storage/QLGift.h"
#include "storage/QLLibrary.h"
#include "support/CaseName.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace
{
// Reduces the rows to their names, so one comparison checks which files are listed and in what
// order.
QStringList Names(const QList<TLibraryEntry> &entries)
{
    QStringList names;
    for (const TLibraryEntry &entry : entries)
        names.append(entry.Name);
    return names;
}
} // namespace

TEST(Library, PathsOfPuzzlesWorkCopyAndGift)
{
    TTestFolder folder;
    // No SetLibraryFolder call is needed: constructing the TTestFolder has already made it the
    // library.
    EXPECT_EQ(PuzzleFileName(QStringLiteral("Sunset")), folder.Path(QStringLiteral("Sunset.ql0")));
    EXPECT_EQ(GiftFileName(), ProgramFolder() + QStringLiteral("Gift.qlg"));
    // The working copy never lies in the library, so a puzzle named Work is safe.
    const QString work = WorkFileName();
    EXPECT_FALSE(work.startsWith(LibraryFolder()));
    EXPECT_NE(work, PuzzleFileName(QStringLiteral("Work")));
    // The folder must be there before the first save of a working copy, and asking again must give
    // the same path.
    EXPECT_TRUE(QFileInfo(work).dir().exists());
    EXPECT_EQ(WorkFileName(), work);
}

TEST(Library, UniqueNameAppendsTheFirstFreeNumber)
{
    TTestFolder folder;
    EXPECT_EQ(UniquePuzzleName(QStringLiteral("Sunset")), QStringLiteral("Sunset"));
    folder.Write(QStringLiteral("Sunset.ql0"), "x");
    folder.Write(QStringLiteral("Sunset1.ql0"), "x");
    // Sunset and Sunset1 are taken, so 2 is the first free number.
    EXPECT_EQ(UniquePuzzleName(QStringLiteral("Sunset")), QStringLiteral("Sunset2"));
    folder.Write(QStringLiteral("Photo1.ql0"), "x");
    // The number is appended to the whole name, not counted up from a digit already there: Photo1
    // becomes Photo11, not Photo2.
    EXPECT_EQ(UniquePuzzleName(QStringLiteral("Photo1")), QStringLiteral("Photo11"));
}

// A second copy of a name at the length limit found by fuzzing: the number
// must not push it past the limit. The cut never splits a character.
TEST(Library, UniqueNameOfALongNameMakesRoomForItsNumber)
{
    TTestFolder folder;
    const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\x85"); // four bytes, two UTF-16 units
    // All three names take 240 bytes in UTF-8: 120 letters of two bytes, 59 + 45 * 4 + 1, and 240
    // letters of one byte. The middle one ends in a one-byte "b" after the emoji: a one-digit
    // number fits in its place, but a two-digit number needs a second byte, and a cut by bytes
    // would then land inside an emoji.
    const QString names[] = {QString(120, QChar(0x0160)),
                             QString(59, QLatin1Char('a')) + emoji.repeated(45) + QStringLiteral("b"),
                             QString(240, QLatin1Char('n'))};
    for (const QString &name : names) {
        ASSERT_TRUE(IsPlainFileName(name)) << name.toUtf8().size();
        QString previous = name;
        folder.Write(name + QStringLiteral(".ql0"), "x");
        // Eleven copies, so that the number grows from one digit to two and the room made for it
        // has to grow as well.
        for (int copy = 1; copy <= 11; ++copy) {
            const QString next = UniquePuzzleName(name);
            EXPECT_TRUE(IsPlainFileName(next)) << copy << ": " << next.toUtf8().size() << " bytes";
            EXPECT_FALSE(next.toUtf8().contains("\xEF\xBF\xBD")) << "a character was split";
            EXPECT_TRUE(next.endsWith(QString::number(copy))) << copy;
            EXPECT_NE(next, previous);
            // Takes the name just given, so the next round has to move on to the next number.
            folder.Write(next + QStringLiteral(".ql0"), "x");
            previous = next;
        }
    }
}

// The inherited Name is itself the input of the test. It is UTF-16 so that a case can hold a
// letter such as é and go through fromUtf16 unchanged.
struct TNameCase : CaseName::TCaseOf<char16_t> {
    bool Plain;
};

class PlainName : public testing::TestWithParam<TNameCase>
{
};

TEST_P(PlainName, OnlyNamesThatStayInTheLibrary)
{
    EXPECT_EQ(IsPlainFileName(QString::fromUtf16(GetParam().Name)), GetParam().Plain);
}

// Dots and blanks inside a name and a leading dot are fine. Refused are the empty name, the two
// folder names "." and "..", the separators of both Unix and Windows, control characters including
// delete, the characters Windows reserves, and a final dot or blank, which Windows would drop so
// that two names could mean one file.
INSTANTIATE_TEST_SUITE_P(
    Names, PlainName,
    testing::Values(TNameCase{u"Sunset", true}, TNameCase{u"Caf\u00e9 at night", true}, TNameCase{u"Photo 1.5", true},
                    TNameCase{u".hidden", true}, TNameCase{u"", false}, TNameCase{u".", false}, TNameCase{u"..", false},
                    TNameCase{u"../x", false}, TNameCase{u"..\\x", false}, TNameCase{u"a/b", false},
                    TNameCase{u"C:x", false}, TNameCase{u"tab\there", false}, TNameCase{u"line\nfeed", false},
                    TNameCase{u"del\u007f", false}, TNameCase{u"a<b", false}, TNameCase{u"a>b", false},
                    TNameCase{u"a\"b", false}, TNameCase{u"a|b", false}, TNameCase{u"a?b", false},
                    TNameCase{u"a*b", false}, TNameCase{u"dot.", false}, TNameCase{u"blank ", false}),
    CaseName::ByName());

TEST(Library, VeryLongNamesAreNotPlain)
{
    EXPECT_TRUE(IsPlainFileName(QString(200, QLatin1Char('a'))));
    EXPECT_FALSE(IsPlainFileName(QString(300, QLatin1Char('a'))));
}

TEST(Library, StatusFollowsTheTwoBytesSolvedFirst)
{
    // Solved wins when both flags are set; fresh counts only for a puzzle that is not solved.
    EXPECT_EQ(PuzzleStatus(true, true), psSolved);
    EXPECT_EQ(PuzzleStatus(true, false), psSolved);
    EXPECT_EQ(PuzzleStatus(false, true), psFresh);
    EXPECT_EQ(PuzzleStatus(false, false), psUnsolved);
    EXPECT_EQ(StatusName(psUnsolved), QStringLiteral("Unsolved"));
    EXPECT_EQ(StatusText(psSolved), QStringLiteral("Solved"));
}

TEST(Library, ListsPuzzleFilesByNameIgnoringCase)
{
    TTestFolder folder;
    auto made = SavedPuzzle(folder, QStringLiteral("banana"), 120, 80, {"yellow", "long"});
    const QByteArray puzzle = folder.Read(QStringLiteral("banana.ql0"));
    folder.Write(QStringLiteral("Apple.ql0"), puzzle);
    folder.Write(QStringLiteral("cherry.ql0"), puzzle);
    // Not part of the library: other extensions, no extension, folders, damaged files.
    folder.Write(QStringLiteral("Date.txt"), puzzle);
    folder.Write(QStringLiteral("Elder"), puzzle);
    // The extension is compared with its case, so .QL0 is not a puzzle file even where the file
    // system ignores case.
    folder.Write(QStringLiteral("Fig.QL0"), puzzle);
    folder.Write(QStringLiteral("Grape.ql0.bak"), puzzle);
    folder.Write(QStringLiteral("Damaged.ql0"), puzzle.left(1000));
    // A folder whose name matches the pattern must not become a row, and the puzzle copied into
    // "sub" below shows that the listing does not descend.
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("Sub.ql0")));
    ASSERT_TRUE(QDir(folder.Path()).mkdir(QStringLiteral("sub")));
    QFile::copy(folder.Path(QStringLiteral("banana.ql0")), folder.Path(QStringLiteral("sub/Inner.ql0")));

    const QList<TLibraryEntry> entries = ListLibrary();
    EXPECT_EQ(Names(entries), (QStringList{"Apple", "banana", "cherry"}));
    EXPECT_TRUE(QFile::exists(folder.Path(QStringLiteral("Damaged.ql0")))); // left out, not removed
    const TLibraryEntry &entry = entries[1];
    EXPECT_EQ(entry.Status, psFresh);
    // Rows come first, then columns: the fixture's board has two rows and three columns.
    EXPECT_EQ(entry.Legend, QStringLiteral("(2)x(3)"));
    EXPECT_EQ(entry.Effect, ekDark);
    EXPECT_EQ(entry.EffectName, QStringLiteral(" Dark"));
    EXPECT_EQ(entry.Description, (QStringList{"yellow", "long"}));
    const QByteArray file = folder.Read(QStringLiteral("banana.ql0"));
    // The header holds the start of the thumbnail at byte 12 and the start of the description at
    // byte 16; the bytes between them are the thumbnail's JPEG.
    const QImage stored = ThumbnailImage(file.mid(Int32At(file, 12), Int32At(file, 16) - Int32At(file, 12)));
    EXPECT_EQ(stored.size(), QSize(made->Puzzle->Thumbnail->Width(), made->Puzzle->Thumbnail->Height()));
    EXPECT_EQ(LibraryThumbnail(entry.Name), stored);
    EXPECT_TRUE(ThumbnailImage(QByteArray("not a picture")).isNull());
    EXPECT_EQ(entry.Version, 1);
}

// The files are read on several threads; each row must still belong to its file.
TEST(Library, ParallelListingKeepsEveryRowWithItsFile)
{
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("seed"));
    const QByteArray puzzle = folder.Read(QStringLiteral("seed.ql0"));
    // The seed only supplies the bytes; left in place it would show up as one more row.
    QFile::remove(folder.Path(QStringLiteral("seed.ql0")));
    QStringList expected;
    for (int i = 0; i < 60; ++i) {
        QByteArray file = puzzle;
        // Bytes 33 and 34 are the solved and fresh flags. The remainder of i by 3 selects solved,
        // fresh or, with neither set, unsolved.
        file[33] = char(i % 3 == 0);
        file[34] = char(i % 3 == 1);
        PutInt32(file.data() + 0, i + 1); // the version tells the files apart
        // Padding to three digits makes the order by name the order by number: P002 comes before
        // P010.
        const QString name = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
        // Files 5, 12, 19 and so on up to 54 are cut to 500 bytes and cannot load. These 8 gaps
        // leave 52 rows, so a row placed by its file's position in the folder would be noticed.
        folder.Write(name + QStringLiteral(".ql0"), i % 7 == 5 ? file.left(500) : file);
        if (i % 7 != 5)
            expected.append(name);
    }
    for (int round = 0; round < 3; ++round) {
        const QList<TLibraryEntry> entries = ListLibrary();
        ASSERT_EQ(Names(entries), expected);
        for (const TLibraryEntry &entry : entries) {
            // The name alone tells what the row must hold: P007 gives 7, so version 8 and, as 7 %
            // 3 is 1, fresh.
            const int i = entry.Name.mid(1).toInt();
            EXPECT_EQ(entry.Version, i + 1);
            EXPECT_EQ(entry.Status, i % 3 == 0 ? psSolved : (i % 3 == 1 ? psFresh : psUnsolved));
            EXPECT_FALSE(LibraryThumbnail(entry.Name).isNull());
        }
    }
}

TEST(Library, EmptyFolderListsNothingAndMissingFolderThrows)
{
    TTestFolder folder;
    EXPECT_TRUE(ListLibrary().isEmpty());
    SetLibraryFolder(folder.Path(QStringLiteral("missing")));
    // An empty library is a normal result, a missing one an error. Setting the missing folder is
    // accepted; the listing is what throws.
    EXPECT_THROW(ListLibrary(), TQuiloraError);
}

// The messages of the library and the gifts go through the language file too.
TEST(Library, ItsMessagesAreTranslated)
{
    TTestFolder folder;
    // Each key is the English message with its %1 placeholder, and the value is the translation,
    // which may put the placeholder elsewhere.
    folder.Write(QStringLiteral("lang.ini"),
                 "[Messages]\r\n"
                 "The puzzle library folder %1 does not exist=Der Ordner %1 fehlt\r\n"
                 "The puzzle file %1 is damaged and cannot be packed into a gift=%1 ist besch\xC3\xA4"
                 "digt\r\n");
    LangChanger().SetLangFile(folder.Path(QStringLiteral("lang.ini")));
    folder.Write(QStringLiteral("Broken.ql0"), "not a puzzle");
    QStringList messages;
    try {
        PackGift({QStringLiteral("Broken")}, folder.Path(QStringLiteral("gift.qlg")));
    } catch (const TQuiloraError &error) {
        messages << error.Message();
    }
    SetLibraryFolder(folder.Path(QStringLiteral("missing")));
    try {
        ListLibrary();
    } catch (const TQuiloraError &error) {
        messages << error.Message();
    }
    // Switched back before the checks: a failing ASSERT leaves the test at once and would
    // otherwise leave the German texts to later tests.
    LangChanger().SetLangFile(QString());
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Broken.ql0 ist besch\u00E4digt"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("Der Ordner "))) << messages[1].toStdString();
    // The folder was set without a final slash, but the message shows it with one.
    EXPECT_TRUE(messages[1].endsWith(QStringLiteral("missing/ fehlt"))) << messages[1].toStdString();
}
