/*
 * Tests reading and writing whole files, writing in place, the texts of file errors and the lookup
 * of translations, all against real entries in a test folder. Most cases put something awkward
 * where a regular file is expected, such as a FIFO, a link, a folder or a file over its limit,
 * then check both the refusal and what is left on the disk. The language tests set a process-wide
 * language file and must clear it again when they end.
 */
#include "common/LangChanger.h"
#include "common/QLError.h"
#include "common/QLFiles.h"
#include "support/CaseName.h"
#include "support/HostileFiles.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
// What may stand where a regular file is expected.
enum class TKind { Fifo, LinkToFifo, LinkToDevice, Folder };

// An aggregate with a base: the inner braces in the table below fill the base with the case's
// name, and the value after them fills Kind.
struct TKindCase : CaseName::TCase {
    TKind Kind;
};

const TKindCase KindCases[] = {{{"Fifo"}, TKind::Fifo},
                               {{"LinkToFifo"}, TKind::LinkToFifo},
                               {{"LinkToDevice"}, TKind::LinkToDevice},
                               {{"Folder"}, TKind::Folder}};

// Makes the kind at folder/name; the FIFO, if any, is returned to keep its writer open.
std::unique_ptr<TFifo> Make(TKind kind, const TTestFolder &folder, const QString &name)
{
    const QString path = folder.Path(name);
    switch (kind) {
    case TKind::Fifo:
        return std::make_unique<TFifo>(path);
    case TKind::LinkToFifo: {
        // The FIFO gets a name of its own and the link takes the name under test, so the tested
        // path is a link while the returned object still refers to the FIFO behind it.
        auto fifo = std::make_unique<TFifo>(folder.Path(QStringLiteral("elsewhere.fifo")));
        MakeLink(fifo->Path(), path);
        return fifo;
    }
    case TKind::LinkToDevice:
        // The null device: reading it ends at once, so a reader without the
        // check returns empty bytes rather than refusing.
        MakeLink(QStringLiteral("/dev/null"), path);
        return nullptr;
    case TKind::Folder:
        QDir().mkpath(path);
        return nullptr;
    }
    // Every enumerator has returned by now; this covers a value outside the enum.
    return nullptr;
}

// Runs the body guarded when a FIFO is involved.
void RunMaybeGuarded(const std::unique_ptr<TFifo> &fifo, const std::function<void()> &body)
{
    // Opening a FIFO to read, or reading from it, can block for as long as the other end does
    // nothing. The device and folder cases come with a null pointer and run the body directly.
    if (fifo)
        RunGuarded(body, *fifo);
    else
        body();
}

// Each kind of directory entry that is not a regular file, in place of a puzzle file.
class NotARegularFile : public testing::TestWithParam<TKindCase>
{
protected:
    // The test framework builds a new fixture for each test, so the cases can all use the name
    // x.ql0 without meeting each other's entry.
    TTestFolder Folder;
};

TEST_P(NotARegularFile, IsRefusedForReadingWithoutWaiting)
{
    const QString path = Folder.Path(QStringLiteral("x.ql0"));
    const auto fifo = Make(GetParam().Kind, Folder, QStringLiteral("x.ql0"));
    RunMaybeGuarded(fifo, [&] {
        // Caught by hand rather than with EXPECT_THROW because the message is checked too; the
        // failure after the call reports a read that didn't throw.
        try {
            ReadWholeFile(path, QStringLiteral("puzzle file"), MaxPuzzleFileSize);
            ADD_FAILURE() << "read something that is no regular file";
        } catch (const TQuiloraError &error) {
            EXPECT_EQ(error.Message(), QStringLiteral("The puzzle file %1 is not a regular file").arg(path));
        }
        // The same refusal in three forms: this call answers with nullopt, while the next one must
        // throw, since there nullopt stands for a missing file.
        EXPECT_EQ(TryReadWholeFile(path, MaxIniFileSize), std::nullopt);
        EXPECT_THROW(ReadWholeFileIfAny(path, QStringLiteral("settings file"), MaxIniFileSize), TQuiloraError)
            << "there, but not readable: not the same as missing";
        QFile file;
        EXPECT_THROW(OpenRegularFile(file, path, QStringLiteral("puzzle file"), MaxPuzzleFileSize), TQuiloraError);
        // The caller owns the QFile, so a refusal must not leave it open.
        EXPECT_FALSE(file.isOpen());
    });
}

TEST_P(NotARegularFile, IsRefusedForWritingAndLeftAsItIs)
{
    const QString path = Folder.Path(QStringLiteral("x.ql0"));
    const auto fifo = Make(GetParam().Kind, Folder, QStringLiteral("x.ql0"));
    RunMaybeGuarded(fifo, [&] {
        try {
            WriteWholeFile(path, "new bytes", QStringLiteral("puzzle file"));
            ADD_FAILURE() << "wrote over something that is no regular file";
        } catch (const TQuiloraError &error) {
            // Only the start is compared, because the reason after the colon differs by kind: a
            // link is reported as a symbolic link, a FIFO or folder is not.
            EXPECT_TRUE(error.Message().startsWith(QStringLiteral("Cannot write the puzzle file %1: ").arg(path)))
                << error.Message().toStdString();
        }
        EXPECT_THROW(TInPlaceFile(path, QStringLiteral("puzzle file")), TQuiloraError);
    });
    EXPECT_TRUE(EntryExists(path));
    // QFileInfo follows links, so this would also notice a link that had been replaced by a
    // regular file.
    EXPECT_FALSE(QFileInfo(path).isFile()) << "still what it was";
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularFile, testing::ValuesIn(KindCases), CaseName::ByName());

class Files : public testing::Test
{
protected:
    TTestFolder Folder;
};

TEST_F(Files, ALinkIsNeverWrittenThroughWhetherItsTargetExistsOrNot)
{
    const QString target = Folder.Write(QStringLiteral("target.ql0"), "old");
    // Only the name is made, never the file, which leaves the second link dangling.
    const QString missing = Folder.Path(QStringLiteral("missing.ql0"));
    const QString link = Folder.Path(QStringLiteral("link.ql0")),
                  dangling = Folder.Path(QStringLiteral("dangling.ql0"));
    MakeLink(target, link);
    MakeLink(missing, dangling);

    for (const QString &path : {link, dangling}) {
        try {
            WriteWholeFile(path, "new", QStringLiteral("puzzle file"));
            ADD_FAILURE() << "wrote through " << path.toStdString();
        } catch (const TQuiloraError &error) {
            // Both links must give the same message, so the refusal can't depend on whether the
            // target exists.
            EXPECT_EQ(error.Message(),
                      QStringLiteral("Cannot write the puzzle file %1: it is a symbolic link").arg(path));
        }
        EXPECT_THROW(CheckWriteTarget(path, QStringLiteral("settings file")), TQuiloraError);
        EXPECT_TRUE(IsLink(path));
        EXPECT_TRUE(EntryExists(path)) << "a dangling link is an entry too";
    }
    try {
        TInPlaceFile file(link, QStringLiteral("puzzle file"));
        ADD_FAILURE() << "opened a link for writing in place";
    } catch (const TQuiloraError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Cannot write the puzzle file %1: it is a symbolic link").arg(link));
    }
    EXPECT_EQ(Folder.Read(QStringLiteral("target.ql0")), QByteArray("old"));
    // A write through the dangling link would have created this file.
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_FALSE(EntryExists(Folder.Path(QStringLiteral("nothing.ql0"))));
}

// Another process swapping the file for a link between the check and the
// write: the write lands on the name, never on what the link points to.
TEST_F(Files, ALinkSwappedInDuringASaveIsReplacedNotWrittenThrough)
{
    const QString victim = Folder.Write(QStringLiteral("victim.txt"), "victim");
    const QString target = Folder.Path(QStringLiteral("x.ql0"));
    const QByteArray targetName = QFile::encodeName(target);
    // The link is made under a second name because symlink fails when the name is already taken,
    // whereas rename replaces whatever stands at the target.
    const QByteArray linkName = QFile::encodeName(Folder.Path(QStringLiteral("swap.lnk")));
    std::atomic<bool> stop{false};
    std::thread swapper([&] {
        while (!stop) {
            // A rename puts the link in place at once; then the name is taken away again.
            if (::symlink(QFile::encodeName(victim).constData(), linkName.constData()) == 0)
                ::rename(linkName.constData(), targetName.constData());
            std::this_thread::yield();
            ::unlink(targetName.constData());
        }
    });
    // Counts the saves that went through. If every one were refused, the untouched victim would
    // say nothing about a swap in the middle of a save.
    int written = 0;
    for (int i = 0; i < 1500; ++i) {
        try {
            WriteWholeFile(target, "new bytes", QStringLiteral("puzzle file"));
            ++written;
        } catch (const TQuiloraError &) {
            // Refused while the link stood there: as it should be.
        }
    }
    stop = true;
    // The thread uses locals of this test by reference and keeps changing the folder, so it must
    // have ended before the folder is examined and before those locals go.
    swapper.join();
    EXPECT_EQ(Folder.Read(QStringLiteral("victim.txt")), QByteArray("victim"));
    EXPECT_GT(written, 0);
    // Without Hidden, names that start with a dot are left out, and without System, dangling links
    // are; a leftover of either sort would go unseen.
    const QStringList left = QDir(Folder.Path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : left)
        EXPECT_FALSE(name.endsWith(QLatin1String(".tmp"))) << "a temporary file was left: " << name.toStdString();
}

TEST_F(Files, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes)
{
    const auto mode = [](const QString &path) {
        struct stat info {
        };
        // The mask drops the file type and keeps the permission bits, so 0100640 becomes 0640. A
        // failed stat gives -1, which equals none of the expected modes.
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
    };
    const QString kept = Folder.Write(QStringLiteral("kept.ql0"), "old");
    // 0640 differs from the 0644 expected of a new file below, so a replacement that merely took
    // the usual mode would show.
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0640), 0);
    WriteWholeFile(kept, "new", QStringLiteral("puzzle file"));
    EXPECT_EQ(mode(kept), mode_t(0640));
    EXPECT_EQ(Folder.Read(QStringLiteral("kept.ql0")), QByteArray("new"));

    // The mask belongs to the whole process and may be anything when the test starts. With 022 the
    // usual 0666 becomes 0644; the old mask is put back before the check.
    const mode_t mask = ::umask(022);
    const QString fresh = Folder.Path(QStringLiteral("fresh.ql0"));
    WriteWholeFile(fresh, "new", QStringLiteral("puzzle file"));
    ::umask(mask);
    EXPECT_EQ(mode(fresh), mode_t(0644)) << "readable by others, as any file the player makes";
}

TEST_F(Files, RegularFilesAreWrittenWholeAndInPlace)
{
    const QString path = Folder.Path(QStringLiteral("x.ql0"));
    WriteWholeFile(path, "first", QStringLiteral("puzzle file"));
    WriteWholeFile(path, "second", QStringLiteral("puzzle file"));
    // The limit equals the length of "second", so a file of exactly the limit is still read. It
    // also shows that the longer second write replaced the first.
    EXPECT_EQ(ReadWholeFile(path, QStringLiteral("puzzle file"), 6), QByteArray("second"));
    TInPlaceFile file(path, QStringLiteral("puzzle file"));
    EXPECT_EQ(file.Size(), 6);
    // Offsets count from 0: the two bytes replace "ec" in "second", and the rest and the size stay
    // as they were.
    file.WriteAt(1, "EC");
    file.Close();
    EXPECT_EQ(ReadWholeFile(path, QStringLiteral("puzzle file"), MaxPuzzleFileSize), QByteArray("sECond"));
}

TEST_F(Files, AFileOverItsLimitIsRefusedByName)
{
    const QString path = Folder.Write(QStringLiteral("seven.txt"), "1234567");
    // Seven bytes pass a limit of 7 and fail a limit of 6, whichever of the three readers is
    // asked.
    EXPECT_EQ(ReadWholeFile(path, QStringLiteral("test file"), 7), QByteArray("1234567"));
    EXPECT_THROW(ReadWholeFile(path, QStringLiteral("test file"), 6), TQuiloraError);
    EXPECT_EQ(TryReadWholeFile(path, 6), std::nullopt);
    EXPECT_THROW(ReadWholeFileIfAny(path, QStringLiteral("test file"), 6), TQuiloraError);
    EXPECT_EQ(ReadWholeFileIfAny(path, QStringLiteral("test file"), 7), QByteArray("1234567"));
    // Missing is an answer here, not an error; a file that is there but too large throws, as
    // above.
    EXPECT_EQ(ReadWholeFileIfAny(Folder.Path(QStringLiteral("missing.txt")), QStringLiteral("test file"), 7),
              std::nullopt);

    // One byte over the gift limit, without a byte of it on the disk: the size
    // alone refuses it.
    const QString huge = Folder.Write(QStringLiteral("huge.qlg"), QByteArray());
    ASSERT_TRUE(QFile::resize(huge, MaxGiftFileSize + 1));
    try {
        ReadWholeFile(huge, QStringLiteral("gift package"), MaxGiftFileSize);
        ADD_FAILURE() << "read a gift package over the limit";
    } catch (const TQuiloraError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("The gift package %1 is larger than 512 MB").arg(huge));
    }
    QFile file;
    EXPECT_THROW(OpenRegularFile(file, huge, QStringLiteral("puzzle file"), MaxPuzzleFileSize), TQuiloraError);
}

// A file whose size says nothing (a /proc file shows 0) is read to its end
// and refused once more than the limit came, never cut at the limit.
TEST(FileLimits, AFileThatHoldsMoreThanItsSizeSaysIsRefusedNotCut)
{
    const QString path = QStringLiteral("/proc/self/status");
    // With a reported size of 0 a check of the size alone lets the file pass, so the limit has to
    // be applied to the bytes as they are read.
    ASSERT_EQ(QFileInfo(path).size(), 0);
    const QByteArray whole = ReadWholeFile(path, QStringLiteral("test file"), MaxIniFileSize);
    // More than 64 bytes keeps each limit below well under the content: half of 65 is 32. The
    // margin matters because the file is generated anew at every read and its length may vary a
    // little.
    ASSERT_GT(whole.size(), 64);
    for (const qint64 limit : {qint64(1), qint64(16), qint64(whole.size() / 2)}) {
        EXPECT_THROW(ReadWholeFile(path, QStringLiteral("test file"), limit), TQuiloraError) << limit;
        EXPECT_EQ(TryReadWholeFile(path, limit), std::nullopt) << limit;
    }
}

TEST(FileErrors, AFullDiskAndOtherFailuresReadAsThePlayerExpects)
{
    EXPECT_EQ(FileErrorText(ENOSPC), QStringLiteral("No space left on the device"));
    EXPECT_EQ(FileErrorText(EROFS), QStringLiteral("The disk is read-only"));
    EXPECT_EQ(FileErrorText(0), QStringLiteral("Unknown error"));
    // Only some text is required here; the wording for this error is not pinned.
    EXPECT_FALSE(FileErrorText(EIO).isEmpty());
}

class LanguageFile : public testing::Test
{
protected:
    // The language file stays set after a test, so without this a later test in the same process
    // could get translated messages.
    void TearDown() override { LangChanger().SetLangFile(QString()); }
    TTestFolder Folder;
};

TEST_F(LanguageFile, AFifoInItsPlaceGivesTheEnglishTextWithoutWaiting)
{
    TFifo fifo(Folder.Path(QStringLiteral("de.ini")));
    LangChanger().SetLangFile(fifo.Path());
    // Without a usable language file the text passed in comes back unchanged.
    RunGuarded([] { EXPECT_EQ(Translate(QStringLiteral("Confirm")), QStringLiteral("Confirm")); }, fifo);
    // This device never ends, so a reader that accepted it would find no end of file to stop at.
    LangChanger().SetLangFile(QStringLiteral("/dev/zero"));
    EXPECT_EQ(Translate(QStringLiteral("Confirm")), QStringLiteral("Confirm"));
}

TEST_F(LanguageFile, TranslatesTheFixedPartsOfFileMessagesButNeverTheFileName)
{
    // The sentence and the noun are looked up separately. The noun's translation brings its own
    // article, so the German sentence starts with %1 where the English one has "The" before it.
    LangChanger().SetLangFile(Folder.Write(QStringLiteral("de.ini"),
                                           "[Messages]\n"
                                           "The %1 %2 is not a regular file=%1 %2 ist keine gewöhnliche Datei\n"
                                           "puzzle file=Die Rätseldatei\n"));
    // The file is named exactly like a key of the language file. If the finished message were
    // translated, or the path looked up as the noun is, the name would turn German as well.
    const QString path = Folder.Path(QStringLiteral("puzzle file"));
    QDir().mkpath(path);
    try {
        ReadWholeFile(path, QStringLiteral("puzzle file"), MaxPuzzleFileSize);
        ADD_FAILURE() << "read a folder";
    } catch (const TQuiloraError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral(u"Die Rätseldatei %1 ist keine gewöhnliche Datei").arg(path));
    }
}

// Keys match as the Windows ini reader matches them: without regard to case,
// blanks around an unquoted key not counted, a quoted key's blanks kept.
struct TLookupCase : CaseName::TCase {
    // File holds the raw line as bytes, as it goes to the disk; Text and Expected are UTF-16, the
    // form in which a QString takes them.
    const char *File;
    const char16_t *Text;
    const char16_t *Expected;
};

// Where Expected equals Text, no key matched: without its leading blank the text misses the quoted
// key. In the last case both keys match "Ändern" when case is ignored and the lower-case one comes
// first, so taking the first match would give "lower" instead of "upper".
const TLookupCase LookupCases[] = {
    {{"SameCase"}, "Confirm=Ok?", u"Confirm", u"Ok?"},
    {{"KeyInOtherCase"}, "CONFIRM=Ok?", u"Confirm", u"Ok?"},
    {{"TextInOtherCase"}, "Confirm=Ok?", u"cOnFiRm", u"Ok?"},
    {{"NonAsciiInOtherCase"}, "ÄNDERN=Change", u"ändern", u"Change"},
    {{"BlanksAroundKey"}, "   Confirm \t = Ok?", u"Confirm", u"Ok?"},
    {{"BlanksAroundText"}, "Confirm=Ok?", u"  Confirm ", u"Ok?"},
    {{"QuotedKeyKeepsItsBlanks"}, "\" fresh puzzle is added.\"=\" neu.\"", u" fresh puzzle is added.", u" neu."},
    {{"QuotedKeyInOtherCase"}, "\" Fresh Puzzle Is Added.\"=\" neu.\"", u" fresh puzzle is added.", u" neu."},
    {{"QuotedKeyNeedsItsBlanks"},
     "\" fresh puzzle is added.\"=\" neu.\"",
     u"fresh puzzle is added.",
     u"fresh puzzle is added."},
    {{"ExactCaseWinsOverOtherCase"}, "ändern=lower\nÄndern=upper", u"Ändern", u"upper"},
};

class LanguageKeys : public testing::TestWithParam<TLookupCase>
{
protected:
    void TearDown() override { LangChanger().SetLangFile(QString()); }
    TTestFolder Folder;
};

TEST_P(LanguageKeys, MatchAsTheWindowsIniReaderMatchesThem)
{
    const TLookupCase &c = GetParam();
    // The section header is added here, so a case's File holds only key lines; two keys are
    // separated by a line break inside the string.
    LangChanger().SetLangFile(
        Folder.Write(QStringLiteral("lang.ini"), QByteArray("[Messages]\n") + c.File + QByteArray("\n")));
    EXPECT_EQ(Translate(QString::fromUtf16(c.Text)), QString::fromUtf16(c.Expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageKeys, testing::ValuesIn(LookupCases), CaseName::ByName());
} // namespace
