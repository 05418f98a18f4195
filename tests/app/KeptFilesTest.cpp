// The results and settings files: a big one is read whole, and one that cannot
// be read is never written over.
#include "MainTestSupport.h"

#include "app/QLPlayRecord.h"
#include "app/QLSettings.h"
#include "support/CaseName.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace
{
constexpr int PuzzleCount = 5'096;

QString PuzzleName(int i)
{
    return QStringLiteral(u"Вечерний закат над тихой рекой №%1").arg(i);
}

// What the results file holds after every puzzle was solved once: the
// puzzle's name as its section, as a file copied from a player's library.
QByteArray ResultsText()
{
    QByteArray text;
    for (int i = 0; i < PuzzleCount; ++i)
        text += "[" + QUrl::toPercentEncoding(PuzzleName(i)) + "]\nBestMoves=" + QByteArray::number(10 + i % 50) +
                "\nBestTime=" + QByteArray::number(60'000 + i) + "\nBestHints=0\n\n";
    return text;
}

class KeptFiles : public testing::Test
{
protected:
    void SetUp() override { SetPrompts(&Prompts); }
    void TearDown() override { SetPrompts(nullptr); }
    TTestFolder Folder;
    TFakePrompts Prompts;
};

TEST_F(KeptFiles, AResultsFileOfThousandsOfPuzzlesIsReadWholeAndKeptAtTheNextSave)
{
    const QString path = Folder.Write(QStringLiteral("Results.ini"), ResultsText());
    ASSERT_GT(QFileInfo(path).size(), 1024 * 1024) << "larger than a small ini file";

    TPlayRecords records(path);
    EXPECT_EQ(records.Best(PuzzleName(0)), (TPlayResult{10, 60'000}));
    EXPECT_FALSE(records.RecordSolved(QStringLiteral(u"Новая"), {9, 1'000}));
    for (const int i : {0, 1, PuzzleCount / 2, PuzzleCount - 1})
        EXPECT_EQ(records.Best(PuzzleName(i)), (TPlayResult{10 + i % 50, 60'000 + i})) << i;
    EXPECT_EQ(records.Best(QStringLiteral(u"Новая")), (TPlayResult{9, 1'000}));
    EXPECT_EQ(Folder.Read(QStringLiteral("Results.ini")).count("BestMoves="), PuzzleCount + 1);
    EXPECT_TRUE(Prompts.Shown.isEmpty());
}

// The whole file, whatever its size.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A file that is there but cannot be read, as each kind of fault leaves it.
struct TUnreadableCase : CaseName::TCase {
    void (*Make)(const TTestFolder &folder, const QString &name);
    const char16_t *Why; // how the message tells it, after the file's name
};

const TUnreadableCase UnreadableCases[] = {
    // Grown past the limit with nothing on the disk, so the test costs no writing.
    {{"LargerThanTheLimit"},
     [](const TTestFolder &folder, const QString &name) {
         ASSERT_TRUE(QFile::resize(folder.Write(name, ResultsText()), MaxSettingsFileSize + 1));
     },
     u" is larger than 64 MB"},
    // A zero byte would end the reading there: every entry after it would go.
    {{"ZeroByteInTheMiddle"},
     [](const TTestFolder &folder, const QString &name) { folder.Write(name, ResultsText().insert(100'000, '\0')); },
     u" is damaged"},
};

class UnreadableResults : public KeptFiles, public testing::WithParamInterface<TUnreadableCase>
{
};

TEST_P(UnreadableResults, AreNeverWrittenOverAndThePlayerIsToldOnce)
{
    const QString path = Folder.Path(QStringLiteral("Results.ini"));
    GetParam().Make(Folder, QStringLiteral("Results.ini"));
    const QByteArray before = Contents(path);
    ASSERT_FALSE(before.isEmpty());
    TPlayRecords records(path);
    EXPECT_FALSE(records.Best(PuzzleName(PuzzleCount - 1))) << "it reads as empty";

    records.RecordSolved(QStringLiteral(u"Новая"), {9, 1'000});
    records.SaveProgress(QStringLiteral(u"Другая"), QStringLiteral("abc"), {3, 500});
    records.Forget(PuzzleName(0));
    EXPECT_TRUE(Contents(path) == before) << "changed by a save";
    EXPECT_EQ(QDir(Folder.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Results.ini")});

    ASSERT_EQ(Prompts.Shown.size(), 1) << Prompts.Texts().join(u'|').toStdString();
    const QString text = Prompts.Shown.front().Text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("The results file ") + path + QString::fromUtf16(GetParam().Why)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("kept as it is"))) << text.toStdString();
    EXPECT_EQ(Prompts.Shown.front().Icon, QMessageBox::Warning);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnreadableResults, testing::ValuesIn(UnreadableCases), CaseName::ByName());

TEST_F(KeptFiles, ASettingsFileIsToldAgainOnlyAfterItWasReadableInBetween)
{
    const QString path = Folder.Path(QStringLiteral("quilora.INI"));
    static const char raw[] = "[TQuiloraMainForm]\nGridAction_Checked=True\n\0\nmSound_Checked=False\n";
    const QByteArray damaged(raw, sizeof raw - 1);
    Folder.Write(QStringLiteral("quilora.INI"), damaged);
    for (int i = 0; i < 3; ++i) {
        TSettingsFile settings(path);
        settings.WriteBool(QStringLiteral("TAboutForm"), QStringLiteral("Flags"), true);
        settings.Save();
    }
    EXPECT_TRUE(Folder.Read(QStringLiteral("quilora.INI")) == damaged);
    ASSERT_EQ(Prompts.Shown.size(), 1);
    EXPECT_TRUE(Prompts.Shown.front().Text.startsWith(QStringLiteral("The settings file %1 is damaged.").arg(path)));

    // The player moved it away: the next save starts a new one.
    ASSERT_TRUE(QFile::rename(path, Folder.Path(QStringLiteral("old.INI"))));
    {
        TSettingsFile settings(path);
        settings.WriteBool(QStringLiteral("TAboutForm"), QStringLiteral("Flags"), true);
        settings.Save();
    }
    EXPECT_TRUE(TSettingsFile(path).ReadBool(QStringLiteral("TAboutForm"), QStringLiteral("Flags"), false));
    // Damaged once more, later in the run: told once more.
    Folder.Write(QStringLiteral("quilora.INI"), damaged);
    TSettingsFile settings(path);
    settings.WriteBool(QStringLiteral("TAboutForm"), QStringLiteral("Flags"), false);
    settings.Save();
    EXPECT_EQ(Prompts.Shown.size(), 2);
    EXPECT_TRUE(Folder.Read(QStringLiteral("quilora.INI")) == damaged);
}
} // namespace
