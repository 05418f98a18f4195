/*
 * Runs the library listing, the puzzle loader and gift taking on files with an oversized
 * thumbnail, stored picture or description. WriteRebuilt puts such a file straight into the
 * library, while Package wraps files into a gift for TakeGift. The outcome depends on the part: a
 * bad thumbnail costs a library puzzle only its thumbnail but keeps it out of a gift, a bad
 * picture fails the full load, and a bad description fails even the header load. A TTestFolder
 * must exist before the first save, since constructing it sets the library folder.
 */
#include "PuzzleFixtures.h"

#include "common/QLError.h"
#include "engine/QLPuzzleFile.h"
#include "storage/QLGift.h"
#include "storage/QLLibrary.h"
#include "support/CaseName.h"
#include "support/HostileJpeg.h"

#include <gtest/gtest.h>

#include <QFile>

#include <optional>
#include <string>
#include <utility>

// Puzzle files and gifts whose pictures declare more than this program ever
// writes: they must cost no more than a glance at their headers.

namespace
{
// A real puzzle saved into the library, then rewritten with the given parts.
QString WriteRebuilt(const TTestFolder &folder, const QString &name, const TParts &parts)
{
    SavedPuzzle(folder, name);
    // An empty part keeps what SavedPuzzle wrote, so a test changes just the part it names:
    // picture, thumbnail or description, in that order. The result goes over the same file, and
    // its path is returned.
    return folder.Write(name + QStringLiteral(".ql0"), Rebuilt(folder.Read(name + QStringLiteral(".ql0")), parts));
}

QByteArray Thumbnail(int width, int height)
{
    // The bitmap's owner is a temporary that lives to the end of the full expression, so the
    // dereferenced bitmap is still there while EncodeJpeg reads it.
    return EncodeJpeg(*[&] {
        auto bitmap = NewBitmap24();
        bitmap->Assign(GradientImage(width, height));
        return bitmap;
    }());
}

// A gift package of the given names and puzzle files.
QByteArray Package(const QList<std::pair<QByteArray, QByteArray>> &entries)
{
    // The layout is a count, then for each entry a zero-terminated name, a byte length and the
    // file itself. One entry "Tall" of 1000 bytes takes 4 + 5 + 4 + 1000 = 1013 bytes.
    QByteArray package;
    AppendInt32(package, std::int32_t(entries.size()));
    for (const auto &[name, bytes] : entries) {
        package.append(name).append('\0');
        AppendInt32(package, std::int32_t(bytes.size()));
        package.append(bytes);
    }
    return package;
}

struct THostileCase : CaseName::TCase {
    // A function, not the bytes, so that a picture is built only when its test runs. The lambdas
    // below convert to it because they capture nothing.
    QByteArray (*Jpeg)();
    const char *Size; // as the refusal names it
};

class HostileThumbnail : public testing::TestWithParam<THostileCase>
{
protected:
    TTestFolder Folder;
};

TEST_P(HostileThumbnail, IsListedWithoutItsPictureAndOpensWithout)
{
    WriteRebuilt(Folder, QStringLiteral("Hostile"), {{}, GetParam().Jpeg(), {}});
    const QList<TLibraryEntry> entries = ListLibrary();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Name, QStringLiteral("Hostile"));
    EXPECT_EQ(entries[0].Description, QStringList({"a", "b"}));
    EXPECT_TRUE(LibraryThumbnail(entries[0].Name).isNull());

    // Opened whole, the puzzle plays as ever; only its thumbnail is gone.
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    puzzle.Name = QStringLiteral("Hostile");
    ASSERT_TRUE(puzzle.LoadFromFile(false));
    EXPECT_TRUE(puzzle.Thumbnail->Empty());
    EXPECT_TRUE(puzzle.ThumbnailJpeg.isEmpty());
    // The full-size picture is still the saved one, 120 wide, so the refusal did not spread beyond
    // the thumbnail.
    EXPECT_EQ(puzzle.SourcePicture->Width(), 120);
}

TEST_P(HostileThumbnail, IsLeftOutOfAGiftWithTheReason)
{
    SavedPuzzle(Folder, QStringLiteral("Fine"));
    const QByteArray fine = Folder.Read(QStringLiteral("Fine.ql0"));
    // Only the bytes were wanted; the library is empty again, so whatever is found there later
    // came from the gift.
    QFile::remove(PuzzleFileName(QStringLiteral("Fine")));
    const QByteArray hostile = Rebuilt(fine, {{}, GetParam().Jpeg(), {}});
    // The refused puzzle stands between two good ones: "After" arrives only if taking steps over
    // the refused bytes and carries on.
    const TTakeResult result = TakeGift(
        Folder.Write(QStringLiteral("gift.qlg"), Package({{"Before", fine}, {"Hostile", hostile}, {"After", fine}})));
    EXPECT_EQ(result.Added, 2);
    EXPECT_FALSE(QFile::exists(PuzzleFileName(QStringLiteral("Hostile"))));
    EXPECT_TRUE(QFile::exists(PuzzleFileName(QStringLiteral("After"))));
    EXPECT_TRUE(result.Message.startsWith(QStringLiteral("2 fresh puzzles are added.")))
        << result.Message.toStdString();
    // The suffix tells which part was refused; a refused stored picture is reported under the
    // plain name, as the "Tall" test shows.
    EXPECT_TRUE(result.Message.contains(QStringLiteral("\"Hostile (thumbnail)\""))) << result.Message.toStdString();
    EXPECT_TRUE(result.Message.contains(QLatin1String(GetParam().Size))) << result.Message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Declared, HostileThumbnail,
    testing::Values(
        THostileCase{"ManyEmptyScans", [] { return ProgressiveJpeg(16384, 6103, 1, 1000); }, "16384 x 6103"},
        THostileCase{"FourComponentsHuge", [] { return ProgressiveJpeg(10000, 10000, 4, 4); }, "10000 x 10000"},
        THostileCase{"OnePixelWiderThanTheBox", [] { return Thumbnail(297, 100); }, "297 x 100"},
        THostileCase{"OnePixelTallerThanTheBox", [] { return Thumbnail(200, 191); }, "200 x 191"},
        // A real thumbnail followed by padding: the bytes alone are too many.
        THostileCase{"MoreBytesThanAThumbnailTakes",
                     [] { return Thumbnail(100, 60) + QByteArray(MaxThumbnailBytes, '\0'); }, "more than"}),
    CaseName::ByName());

TEST(HostilePuzzle, AGiftOfManyRefusedPuzzlesNamesTheFirstFewAndCountsTheRest)
{
    TTestFolder folder;
    SavedPuzzle(folder, QStringLiteral("Fine"));
    const QByteArray fine = folder.Read(QStringLiteral("Fine.ql0"));
    QFile::remove(PuzzleFileName(QStringLiteral("Fine")));
    const QByteArray hostile = Rebuilt(fine, {{}, Thumbnail(297, 100), {}});
    QList<std::pair<QByteArray, QByteArray>> entries;
    for (int i = 0; i < 25; ++i)
        entries.append({"Wide" + QByteArray::number(i), hostile});
    // The good puzzle comes last, so it is added only if all 25 refusals before it are passed
    // over.
    entries.append({"Fine", fine});
    const TTakeResult result = TakeGift(folder.Write(QStringLiteral("gift.qlg"), Package(entries)));
    EXPECT_EQ(result.Added, 1);
    EXPECT_EQ(result.LeftOut, 25);
    const std::string message = result.Message.toStdString();
    // Wide0 to Wide9 must be named and Wide10 to Wide24 must not. The blank after the number keeps
    // "Wide1" from matching inside "Wide10".
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(result.Message.contains(QStringLiteral("\"Wide%1 (thumbnail)\"").arg(i)), i < 10) << i << message;
    EXPECT_TRUE(result.Message.endsWith(QStringLiteral(" And 15 more puzzles were left out."))) << message;
    EXPECT_EQ(result.Message.count(QStringLiteral("A puzzle was left out:")), 10) << message;

    // Only the ones past the named are counted; one past them is still counted as one.
    entries.remove(0, 14);
    // Of 26 entries 12 remain: 11 refused and the good one, so ten are named and one is counted,
    // in the singular.
    const TTakeResult eleven = TakeGift(folder.Write(QStringLiteral("eleven.qlg"), Package(entries)));
    EXPECT_TRUE(eleven.Message.endsWith(QStringLiteral(" And 1 more puzzle was left out.")))
        << eleven.Message.toStdString();
    entries.remove(0, 1);
    // Exactly ten refused puzzles are left, all named, so the closing count must vanish rather
    // than say zero.
    const TTakeResult ten = TakeGift(folder.Write(QStringLiteral("ten.qlg"), Package(entries)));
    EXPECT_EQ(ten.Message.count(QStringLiteral("A puzzle was left out:")), 10);
    EXPECT_FALSE(ten.Message.contains(QStringLiteral("more"))) << ten.Message.toStdString();
}

TEST(HostilePuzzle, ThumbnailsAsLargeAsTheBoxAllowsAreKept)
{
    TTestFolder folder;
    // This is the largest size kept: one pixel more either way, 297 or 191, is refused in the
    // cases above.
    WriteRebuilt(folder, QStringLiteral("Full"), {{}, Thumbnail(296, 190), {}});
    const QList<TLibraryEntry> entries = ListLibrary();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(LibraryThumbnail(entries[0].Name).size(), QSize(296, 190));
}

TEST(HostilePuzzle, AStoredPictureOverTheLimitsFailsToOpenAndStaysOutOfGifts)
{
    TTestFolder folder;
    // 16384 x 6104 is 100,007,936 pixels; one row less would be 99,991,552.
    const QString path = WriteRebuilt(folder, QStringLiteral("Tall"), {ProgressiveJpeg(16384, 6104, 1, 1), {}, {}});
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    puzzle.Name = QStringLiteral("Tall");
    EXPECT_TRUE(puzzle.LoadFromFile(true)); // listed: the picture is not read
    EXPECT_FALSE(puzzle.LoadFromFile(false));

    const QByteArray tall = folder.Read(QStringLiteral("Tall.ql0"));
    // Removed after its bytes are read, so that a file at this path later could only have come
    // from the gift.
    QFile::remove(path);
    const TTakeResult result = TakeGift(folder.Write(QStringLiteral("gift.qlg"), Package({{"Tall", tall}})));
    EXPECT_EQ(result.Added, 0);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(result.Message.contains(QStringLiteral("16384 x 6104"))) << result.Message.toStdString();
    EXPECT_TRUE(result.Message.contains(QStringLiteral("\"Tall\""))) << result.Message.toStdString();
}

TEST(HostilePuzzle, ADescriptionBeyondTheLimitIsADamagedFile)
{
    TTestFolder folder;
    const QByteArray line("0123456789abcd\r\n"); // 16 bytes
    struct TCase {
        const char *Name;
        qint64 Bytes;
        bool Loads;
    };
    for (const TCase &c :
         {TCase{"AtTheLimit", MaxDescriptionBytes, true}, TCase{"OverIt", MaxDescriptionBytes + 16, false}}) {
        SCOPED_TRACE(c.Name);
        const QString name = QString::fromLatin1(c.Name);
        // Whole lines only: the division rounds down, so the first case meets the limit exactly
        // just when the limit is a multiple of 16. The second case holds one line more.
        WriteRebuilt(folder, name, {{}, {}, line.repeated(c.Bytes / line.size())});
        // The description is read in both modes, so an overlong one must fail the header load too,
        // unlike an oversized picture.
        for (const bool headerOnly : {true, false}) {
            TPuzzleSettings settings;
            TPuzzle puzzle(settings);
            puzzle.Name = name;
            EXPECT_EQ(puzzle.LoadFromFile(headerOnly), c.Loads) << headerOnly;
            if (c.Loads) {
                EXPECT_EQ(puzzle.Description.size(), c.Bytes / line.size());
            }
        }
    }
    // Both files are still in the folder, but the listing passes over the one whose header does
    // not load.
    const QList<TLibraryEntry> entries = ListLibrary();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].Name, QStringLiteral("AtTheLimit"));
}
} // namespace
