#include "PuzzleFixtures.h"

#include "common/QLError.h"
#include "common/QLFiles.h"
#include "common/QLPaths.h"
#include "storage/QLGift.h"
#include "storage/QLLibrary.h"
#include "support/HostileFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

namespace
{
QStringList ListedNames()
{
    QStringList names;
    for (const TLibraryEntry &entry : ListLibrary())
        names << entry.Name;
    return names;
}

// Whether the puzzle loads; a refusal with a message counts as not loading.
bool Loads(const QString &name, QString *message = nullptr)
{
    // The message is filled in only when loading throws. A plain false leaves it untouched, so a
    // caller that checks the text also checks that a reason was given.
    TPuzzleSettings settings;
    TPuzzle puzzle(settings);
    puzzle.Name = name;
    try {
        return puzzle.LoadFromFile(false);
    } catch (const TQuiloraError &error) {
        if (message)
            *message = error.Message();
        return false;
    }
}

class HostileFiles : public testing::Test
{
protected:
    TTestFolder Library;
    QTemporaryDir Outside; // where links point: never written
};

TEST_F(HostileFiles, AFifoOrALinkToOneInTheLibraryIsPassedOverWithoutWaiting)
{
    SavedPuzzle(Library, QStringLiteral("Good"));
    // Opening a FIFO for reading normally waits until something opens it for writing, and
    // /dev/zero never runs out of bytes.
    TFifo fifo(Library.Path(QStringLiteral("Fifo.ql0")));
    TFifo outside(Outside.filePath(QStringLiteral("pipe")));
    MakeLink(outside.Path(), PuzzleFileName(QStringLiteral("Linked")));
    MakeLink(QStringLiteral("/dev/zero"), PuzzleFileName(QStringLiteral("Zero")));
    // Good is the control: the listing has to go on past the three bad entries, not merely come
    // back empty.
    RunGuarded([] { EXPECT_EQ(ListedNames(), QStringList{QStringLiteral("Good")}); }, fifo);
    RunGuarded(
        [] {
            QString message;
            EXPECT_FALSE(Loads(QStringLiteral("Linked"), &message));
            // The path in the message is that of the link in the library, not of the FIFO it leads
            // to.
            EXPECT_EQ(message, QStringLiteral("The puzzle file %1 is not a regular file")
                                   .arg(PuzzleFileName(QStringLiteral("Linked"))));
        },
        outside);
}

TEST_F(HostileFiles, APuzzleFileOverTheLimitIsRefusedByItsSizeAlone)
{
    SavedPuzzle(Library, QStringLiteral("Good"));
    // A real puzzle at the front, so only the size can refuse it; the rest
    // is a hole that costs no disk.
    QFile::copy(PuzzleFileName(QStringLiteral("Good")), PuzzleFileName(QStringLiteral("Huge")));
    // One byte over the limit is the smallest size that must be refused.
    ASSERT_TRUE(QFile::resize(PuzzleFileName(QStringLiteral("Huge")), MaxPuzzleFileSize + 1));
    QString message;
    EXPECT_FALSE(Loads(QStringLiteral("Huge"), &message));
    EXPECT_EQ(message,
              QStringLiteral("The puzzle file %1 is larger than 512 MB").arg(PuzzleFileName(QStringLiteral("Huge"))));
    EXPECT_EQ(ListedNames(), QStringList{QStringLiteral("Good")});
}

// Another program makes the file huge and small again while it is read
// (a hole, no disk): each load reads the puzzle or refuses it by the limit,
// never reads on without bound nor fails without a word.
TEST_F(HostileFiles, APuzzleFileThatGrowsPastTheLimitWhileReadIsRefusedByTheLimit)
{
    SavedPuzzle(Library, QStringLiteral("Good"));
    const QString path = PuzzleFileName(QStringLiteral("Good"));
    const qint64 realSize = QFileInfo(path).size();
    std::atomic<bool> done{false};
    std::thread grower([&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        for (bool huge = true; !done; huge = !huge) {
            ASSERT_EQ(::ftruncate(fd, huge ? MaxPuzzleFileSize + 1024 * 1024 : realSize), 0);
        }
        ::ftruncate(fd, realSize);
        ::close(fd);
    });
    const QString tooLarge = QStringLiteral("The puzzle file %1 is larger than 512 MB").arg(path);
    // Some loads meet the file huge, at the open or during the read.
    int refused = 0;
    for (int load = 0; load < 40 && refused < 4; ++load) {
        QString message;
        if (Loads(QStringLiteral("Good"), &message) || message.isEmpty())
            continue; // whole, or read while it shrank back: then it looks damaged and is passed over
        EXPECT_EQ(message, tooLarge) << "load " << load;
        ++refused;
    }
    done = true;
    grower.join();
    EXPECT_GT(refused, 0);
    EXPECT_TRUE(Loads(QStringLiteral("Good")));
}

TEST_F(HostileFiles, SavesNeverWriteThroughALink)
{
    // Kept because it holds a complete puzzle in memory, which can be saved again after its file
    // has been moved away.
    auto saved = SavedPuzzle(Library, QStringLiteral("Mine"));
    const QString target = Outside.filePath(QStringLiteral("target.ql0"));
    QFile::rename(PuzzleFileName(QStringLiteral("Mine")), target);
    // The reference for the comparison after the refused writes. It is read before the link
    // exists, straight from the target.
    const QByteArray before = ReadWholeFile(target, QStringLiteral("test"), MaxPuzzleFileSize);
    MakeLink(target, PuzzleFileName(QStringLiteral("Mine")));

    // Loading through a link is fine; every write through it is refused.
    TPuzzleSettings settings;
    TPuzzle played(settings);
    played.Name = QStringLiteral("Mine");
    ASSERT_TRUE(played.LoadFromFile(false));
    EXPECT_THROW(played.SaveState(), TQuiloraError);
    EXPECT_THROW(played.SaveSolved(), TQuiloraError);
    EXPECT_THROW(played.ResetToFresh(), TQuiloraError);
    // Changes the content so that a save slipping through would alter the target and be caught
    // below.
    saved->Puzzle->SetDescription({QStringLiteral("changed")});
    EXPECT_THROW(saved->Puzzle->SaveToFile(), TQuiloraError);
    EXPECT_EQ(ReadWholeFile(target, QStringLiteral("test"), MaxPuzzleFileSize), before);
    // The link must still be one: replacing it with a regular file would leave the target alone
    // but would still be a write under that name.
    EXPECT_TRUE(IsLink(PuzzleFileName(QStringLiteral("Mine"))));

    // Nor through a link to nothing, which would create a file outside.
    const QString missing = Outside.filePath(QStringLiteral("created.ql0"));
    // Opening such a link for writing with permission to create would make the target file,
    // although the name looks unused to QFile::exists, which follows links.
    MakeLink(missing, PuzzleFileName(QStringLiteral("Dangling")));
    saved->Puzzle->Name = QStringLiteral("Dangling");
    EXPECT_THROW(saved->Puzzle->SaveToFile(), TQuiloraError);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(HostileFiles, ADanglingLinkTakesItsNameSoAGiftNeverWritesThroughIt)
{
    SavedPuzzle(Library, QStringLiteral("Cat"));
    const QString gift = Library.Path(QStringLiteral("gift.qlg"));
    PackGift({QStringLiteral("Cat")}, gift);
    // The real file goes after packing, so the dangling link made below is the only thing that can
    // occupy the name Cat.
    QFile::remove(PuzzleFileName(QStringLiteral("Cat")));
    const QString missing = Outside.filePath(QStringLiteral("created.ql0"));
    MakeLink(missing, PuzzleFileName(QStringLiteral("Cat")));

    // An existence check that follows links would call Cat free. The link itself has to count as
    // taken, which moves the gift to Cat1.
    EXPECT_EQ(UniquePuzzleName(QStringLiteral("Cat")), QStringLiteral("Cat1"));
    const TTakeResult taken = TakeGift(gift);
    EXPECT_EQ(taken.FirstName, QStringLiteral("Cat1"));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(IsLink(PuzzleFileName(QStringLiteral("Cat"))));
}

TEST_F(HostileFiles, TakingAFifoOrAnEndlessDeviceFailsAtOnceWithTheReason)
{
    TFifo fifo(Outside.filePath(QStringLiteral("gift.qlg")));
    RunGuarded(
        [&] {
            try {
                TakeGift(fifo.Path());
                ADD_FAILURE() << "took a FIFO";
            } catch (const TQuiloraError &error) {
                EXPECT_EQ(error.Message(),
                          QStringLiteral("The gift package %1 is not a regular file").arg(fifo.Path()));
            }
        },
        fifo);
    // This device opens and reads without waiting, so the refusal has to come from its kind.
    EXPECT_THROW(TakeGift(QStringLiteral("/dev/null")), TQuiloraError);
    EXPECT_TRUE(ListedNames().isEmpty());
}

// A name from an older Windows system, not valid UTF-8: every call that takes
// a name as text passes over it, so it is renamed to the name it reads as.
TEST_F(HostileFiles, APuzzleWhoseNameIsNotUtf8IsListedOpenedAndDeleted)
{
    SavedPuzzle(Library, QStringLiteral("Model"));
    const QByteArray model =
        ReadWholeFile(PuzzleFileName(QStringLiteral("Model")), QStringLiteral("test"), MaxPuzzleFileSize);
    QFile::remove(PuzzleFileName(QStringLiteral("Model")));
    // Writes through the system calls because a QString cannot carry these raw bytes to the disk.
    // The name is appended directly, so LibraryFolder() has to end with a slash. O_EXCL makes the
    // open fail if the name exists already.
    const auto writeRaw = [&](const QByteArray &name) {
        const QByteArray path = QFile::encodeName(LibraryFolder()) + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::write(fd, model.constData(), size_t(model.size())), model.size());
        ::close(fd);
    };
    writeRaw("Caf\xE9.ql0");     // "Café" in Windows-1252
    writeRaw("Caf\xC3\xA9.ql0"); // "Café" in UTF-8: the renamed one must not replace it
    writeRaw("Tab\x09\xFF.ql0"); // a control character and an undecodable byte

    const QStringList listed = ListedNames();
    // The file already named in UTF-8 keeps Café, so the renamed one becomes Café1. In the third
    // name the tab turns into an underscore and FF reads as ÿ in Windows-1252.
    EXPECT_EQ(listed, (QStringList{QStringLiteral(u"Café"), QStringLiteral(u"Café1"), QStringLiteral(u"Tab_ÿ")}));
    for (const QString &name : listed)
        EXPECT_TRUE(Loads(name)) << name.toStdString();
    // Deleting by the listed name works only if the file on disk now really bears it.
    EXPECT_TRUE(QFile::remove(PuzzleFileName(QStringLiteral(u"Café1"))));
    EXPECT_EQ(ListedNames(), (QStringList{QStringLiteral(u"Café"), QStringLiteral(u"Tab_ÿ")}));
}
} // namespace
