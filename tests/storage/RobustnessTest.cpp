/*
 * Runs saving, loading, listing and gift exchange against hard conditions: a disk with no room, a
 * read-only disk, a large library and unusual names. Disk tests mount a small tmpfs, point the
 * library at it with SetLibraryFolder, save a puzzle, then fill or lock the disk and expect
 * TQuiloraError with the earlier files unchanged. The library folder is shared global state, so
 * each later save, listing or gift call goes to whichever folder was set last. Gifts are therefore
 * built in the fixture's own folder before the library is switched to the disk.
 */
#include "PuzzleFixtures.h"

#include "common/QLError.h"
#include "common/QLFiles.h"
#include "common/QLPaths.h"
#include "storage/QLGift.h"
#include "storage/QLLibrary.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
// A small file system of its own for the library, so a test can fill it up or
// make it read-only. Needs the right to mount; without it the tests skip.
class TSmallDisk
{
public:
    explicit TSmallDisk(int kilobytes)
    {
        // An ordinary user gets no mount attempt at all; FMounted stays false and the test skips.
        if (geteuid() != 0)
            return;
        FMounted = Run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                        QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), FDir.path()});
    }
    ~TSmallDisk()
    {
        // This body runs before FDir is destroyed, so the mount is gone when the temporary
        // directory is removed. The lazy option -l detaches it even if a file on it is still open.
        if (FMounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), FDir.path()});
    }
    bool Mounted() const { return FMounted; }
    QString Path() const { return FDir.path(); }
    // A remount changes only the mount's flags, so files already saved there stay readable.
    bool MakeReadOnly() { return Run({QStringLiteral("-o"), QStringLiteral("remount,ro"), FDir.path()}); }
    // Takes all free space but `leave` bytes.
    void Fill(qint64 leave)
    {
        QFile filler(FDir.filePath(QStringLiteral("filler")));
        filler.open(QIODevice::WriteOnly | QIODevice::Append);
        const QByteArray block(4096, 'x');
        // QFile buffers writes, so the flush is what pushes each block to the disk and makes a
        // full disk end the loop.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        // Shrinking the filler gives space back. A leave larger than the filler is clamped to an
        // empty file instead of a negative size.
        filler.resize(std::max<qint64>(0, filler.size() - leave));
    }
    void Unfill() { QFile::remove(FDir.filePath(QStringLiteral("filler"))); }

private:
    static bool Run(const QStringList &arguments)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"), arguments);
        // False also covers a mount program that never started, crashed or took longer than ten
        // seconds. The exit code means something only after a normal exit, hence the check before
        // it.
        return mount.waitForFinished(10000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }

    QTemporaryDir FDir;
    // Set only by a successful mount, so the destructor never unmounts something this object did
    // not mount.
    bool FMounted = false;
};

QStringList LibraryFiles()
{
    // Hidden files are included so that a leftover temporary file with a dot name would show up
    // too.
    return QDir(LibraryFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class Robustness : public testing::Test
{
protected:
    TTestFolder Pictures; // sets the library folder; tests move it onto their disk
};
} // namespace

TEST_F(Robustness, ASaveThatFailsAtAnyPointLeavesTheEarlierFileIntact)
{
    TSmallDisk disk(1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system is not allowed here";
    SetLibraryFolder(disk.Path());
    auto saved = SavedPuzzle(Pictures, QStringLiteral("Sunset"), 240, 160);
    // The reference bytes are read before the edit; every failed save is compared with them.
    const QByteArray before =
        ReadWholeFile(PuzzleFileName(QStringLiteral("Sunset")), QStringLiteral("test"), MaxPuzzleFileSize);

    // A bigger description makes the new file larger than the old one, so the
    // disk runs out at a different byte of the write each round.
    saved->Puzzle->EditMode = true;
    saved->Puzzle->SetDescription(QStringList(200, QStringLiteral("A long line of description text.")));
    for (qint64 leave : {qint64(0), qint64(100), qint64(1500), qint64(4096), before.size() / 2, before.size()}) {
        disk.Fill(leave);
        EXPECT_THROW(saved->Puzzle->SaveToFile(), TQuiloraError) << "free bytes " << leave;
        // The filler must go before the listing below, which expects the puzzle file alone.
        disk.Unfill();
        EXPECT_EQ(ReadWholeFile(PuzzleFileName(QStringLiteral("Sunset")), QStringLiteral("test"), MaxPuzzleFileSize),
                  before);
        EXPECT_EQ(LibraryFiles(), QStringList{QStringLiteral("Sunset.ql0")}) << "no temporary file stays behind";
        TPuzzleSettings settings;
        TPuzzle reread(settings);
        reread.Name = QStringLiteral("Sunset");
        EXPECT_TRUE(reread.LoadFromFile(false));
    }
    // Checked after all six failed saves, so none of them may have cleared the mark.
    EXPECT_TRUE(saved->Puzzle->Modified) << "an unsaved edit stays marked";
}

TEST_F(Robustness, AFullDiskStopsTakingAGiftWithAClearMessageAndKeepsWhatWasAdded)
{
    TSmallDisk disk(1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system is not allowed here";
    SetLibraryFolder(Pictures.Path());
    SavedPuzzle(Pictures, QStringLiteral("Cat"), 240, 160);
    SavedPuzzle(Pictures, QStringLiteral("Dog"), 240, 160);
    const QString gift = Pictures.Path(QStringLiteral("gift.qlg"));
    PackGift({QStringLiteral("Cat"), QStringLiteral("Dog")}, gift);
    const qint64 onePuzzle = QFileInfo(PuzzleFileName(QStringLiteral("Cat"))).size();

    SetLibraryFolder(disk.Path());
    // Room for one and a half puzzles: if Cat takes 30000 bytes, 45000 are free, Cat fits and the
    // 15000 left are too few for Dog, which is made from a picture of the same size.
    disk.Fill(onePuzzle + onePuzzle / 2);
    try {
        TakeGift(gift);
        ADD_FAILURE() << "taking a gift onto a full disk reported success";
    } catch (const TQuiloraError &error) {
        EXPECT_TRUE(error.Message().startsWith(QStringLiteral("1 fresh puzzle is added.")))
            << qPrintable(error.Message());
        EXPECT_TRUE(error.Message().contains(QStringLiteral("Dog"))) << qPrintable(error.Message());
    }
    // The filler is still in place here, so it belongs in the expected list; a partly written Dog
    // would be an extra entry.
    EXPECT_EQ(LibraryFiles(), (QStringList{QStringLiteral("Cat.ql0"), QStringLiteral("filler")}));
    disk.Unfill();
    TPuzzleSettings settings;
    TPuzzle cat(settings);
    cat.Name = QStringLiteral("Cat");
    EXPECT_TRUE(cat.LoadFromFile(false));
}

TEST_F(Robustness, AFullDiskIsNamedAsSuchInTheMessage)
{
    TSmallDisk disk(1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system is not allowed here";
    SetLibraryFolder(disk.Path());
    auto saved = SavedPuzzle(Pictures, QStringLiteral("Sunset"), 240, 160);
    saved->Puzzle->SetDescription(QStringList(200, QStringLiteral("A long line of description text.")));
    // Out of room at the first byte and in the middle of the file.
    for (qint64 leave : {qint64(0), qint64(20000)}) {
        disk.Fill(leave);
        try {
            saved->Puzzle->SaveToFile();
            ADD_FAILURE() << "saved onto a full disk";
        } catch (const TQuiloraError &error) {
            // The whole text is compared, so rewording the message or changing how the path is
            // shown breaks this test.
            EXPECT_EQ(error.Message(), QStringLiteral("Cannot write the puzzle file %1: No space left on the device")
                                           .arg(PuzzleFileName(QStringLiteral("Sunset"))));
        }
        disk.Unfill();
    }
}

TEST_F(Robustness, AReadOnlyLibraryRefusesEveryWriteAndLosesNothing)
{
    TSmallDisk disk(1024);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small file system is not allowed here";
    SetLibraryFolder(disk.Path());
    auto saved = SavedPuzzle(Pictures, QStringLiteral("Sunset"), 240, 160);
    TPuzzleSettings settings;
    TPuzzle played(settings);
    played.Name = QStringLiteral("Sunset");
    ASSERT_TRUE(played.LoadFromFile(false));
    played.Body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
    // Marks the moved position as unsaved, so the failed SaveState below can be seen to leave the
    // mark set.
    played.PositionChanged = true;
    const QByteArray before =
        ReadWholeFile(PuzzleFileName(QStringLiteral("Sunset")), QStringLiteral("test"), MaxPuzzleFileSize);
    // The gift is made in the other folder so that Gifted never reaches the disk, where the final
    // listing allows only Sunset.
    SetLibraryFolder(Pictures.Path());
    SavedPuzzle(Pictures, QStringLiteral("Gifted"), 120, 80);
    const QString gift = Pictures.Path(QStringLiteral("gift.qlg"));
    PackGift({QStringLiteral("Gifted")}, gift);
    SetLibraryFolder(disk.Path());
    // Everything that needs to write to the disk has to come before this.
    ASSERT_TRUE(disk.MakeReadOnly());

    EXPECT_THROW(saved->Puzzle->SaveToFile(), TQuiloraError);
    EXPECT_THROW(played.SaveState(), TQuiloraError);
    EXPECT_TRUE(played.PositionChanged) << "the position still waits to be saved";
    EXPECT_THROW(played.SaveSolved(), TQuiloraError);
    EXPECT_THROW(TakeGift(gift), TQuiloraError);
    // The mount needs root, and root passes ordinary permission bits, so only a read-only file
    // system can make this removal fail.
    EXPECT_FALSE(QFile::remove(PuzzleFileName(QStringLiteral("Sunset"))));
    EXPECT_EQ(ReadWholeFile(PuzzleFileName(QStringLiteral("Sunset")), QStringLiteral("test"), MaxPuzzleFileSize),
              before);
    EXPECT_EQ(LibraryFiles(), QStringList{QStringLiteral("Sunset.ql0")});
}

TEST_F(Robustness, ALibraryOfTwoThousandPuzzlesListsSortsAndOpens)
{
    SavedPuzzle(Pictures, QStringLiteral("Model"), 120, 80);
    const QByteArray model =
        ReadWholeFile(PuzzleFileName(QStringLiteral("Model")), QStringLiteral("test"), MaxPuzzleFileSize);
    // The model must not count among the 2000 entries.
    QFile::remove(PuzzleFileName(QStringLiteral("Model")));
    // Names are written from Puzzle 1999 down to Puzzle 0, so a listing in order of creation would
    // fail the sort check.
    for (int i = 0; i < 2000; ++i)
        WriteWholeFile(PuzzleFileName(QStringLiteral("Puzzle %1").arg(1999 - i)), model, QStringLiteral("test"));
    const QList<TLibraryEntry> entries = ListLibrary();
    ASSERT_EQ(entries.size(), 2000);
    // Each neighbouring pair must be strictly ascending, which also rules out equal names.
    for (qsizetype i = 1; i < entries.size(); ++i)
        ASSERT_TRUE(LibraryNameLess(entries[i - 1].Name, entries[i].Name)) << qPrintable(entries[i].Name);
    TPuzzleSettings settings;
    TPuzzle last(settings);
    last.Name = entries.last().Name;
    EXPECT_TRUE(last.LoadFromFile(false));
}

TEST_F(Robustness, LongAndNonLatinNamesSurviveSaveListPackAndTake)
{
    // The long name with its four-character extension makes 204 bytes, below the usual Linux limit
    // of 255 for one file name. The others take several bytes per letter in UTF-8.
    const QStringList names = {QString(200, QLatin1Char('L')), QStringLiteral(u"Закат над морем"),
                               QStringLiteral(u"夕焼け"), QStringLiteral(u"Ἀθῆναι ελιά")};
    for (const QString &name : names)
        SavedPuzzle(Pictures, name, 120, 80);
    QStringList listed;
    for (const TLibraryEntry &entry : ListLibrary())
        listed << entry.Name;
    for (const QString &name : names)
        EXPECT_TRUE(listed.contains(name)) << qPrintable(name);

    const QString gift = Pictures.Path(QStringLiteral("names.qlg"));
    EXPECT_EQ(PackGift(names, gift), names.size());
    QTemporaryDir other;
    // The new folder starts empty, so whatever is listed afterwards came out of the gift.
    SetLibraryFolder(other.path());
    const TTakeResult taken = TakeGift(gift);
    EXPECT_EQ(taken.Added, names.size());
    EXPECT_FALSE(taken.Damaged);
    QStringList arrived;
    for (const TLibraryEntry &entry : ListLibrary())
        arrived << entry.Name;
    QStringList expected = names;
    // Sorting with the library's own comparison lets one equality check cover both the set of
    // names and their order.
    std::sort(expected.begin(), expected.end(), LibraryNameLess);
    EXPECT_EQ(arrived, expected);
}
