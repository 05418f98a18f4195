/*
 * Checks the settings file on a real disk: the exact text TSettingsFile saves, the defaults it
 * falls back to when the file is damaged or is not a plain file, and the window placements kept in
 * it. The fixture points the program-wide file name into a test folder, so a TSettingsFile built
 * in a test reads what that test wrote before. Tests therefore write, save, and then build a fresh
 * object to see what reached the disk. Placement tests go the same way through StorePlacement and
 * RestorePlacement, while the rectangle helpers beneath them are checked alone, without a file.
 */
#include "MainTestSupport.h"

#include "app/QLSettings.h"
#include "common/QLError.h"
#include "common/QLPaths.h"
#include "support/HostileFiles.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>

namespace
{
// The file name is global state, so tests that build a TSettingsFile belong in this fixture.
// GoogleTest makes a new fixture object for each test, which means no test sees entries saved by
// another.
class Settings : public testing::Test
{
protected:
    void SetUp() override { SetSettingsFileName(FFolder.Path("quilora.INI")); }
    // An empty name brings back the default beside the program. Without this, tests that run later
    // would still point into this test's folder.
    void TearDown() override { SetSettingsFileName(QString()); }
    QString FileName() const { return FFolder.Path("quilora.INI"); }
    TTestFolder FFolder;
};

// Gives the key ending for the current screen, such as "(1920x1080)". It takes the full geometry
// and not the available one, so panels do not change the key.
QString ScreenSuffix()
{
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    return QStringLiteral("(%1x%2)").arg(size.width()).arg(size.height());
}

int PixelsPerInch()
{
    // Qt reports the density as a real number, while the file holds an integer, hence the
    // rounding.
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
}
} // namespace

TEST_F(Settings, FileLiesBesideTheProgramNamedLikeIt)
{
    SetSettingsFileName(QString());
    EXPECT_EQ(SettingsFileName(), ProgramFolder() + QStringLiteral("test_app.INI"));
}

TEST_F(Settings, RoundTripKeepsSectionsEntriesOrderAndValues)
{
    {
        TSettingsFile settings;
        settings.WriteString("TQuiloraMainForm", "FormVersion", "0");
        settings.WriteBool("TQuiloraMainForm", "AutoBestFitAction_Checked", false);
        settings.WriteBool("TQuiloraMainForm", "DarkAction_Checked", true);
        settings.WriteString("TQuiloraMainForm", "CommonSpeedBar_Align", "alLeft");
        // This write falls between two for the main form, yet the expected text keeps both
        // sections whole: an entry joins its section, and sections stand in the order they were
        // first written.
        settings.WriteInteger("TAboutForm", "PixelsPerInch", 96);
        // An entry must stay on one line, so each line break character becomes one space: "\n"
        // gives one and "\r\n" gives two, as in "two lines  here".
        settings.WriteString("TQuiloraMainForm", "Note", "two\nlines\r\nhere");
        // Rewriting a key keeps its place.
        settings.WriteBool("TQuiloraMainForm", "AutoBestFitAction_Checked", true);
        settings.Save();
    }
    EXPECT_EQ(FFolder.Read("quilora.INI").toStdString(), std::string("[TQuiloraMainForm]\n"
                                                                     "FormVersion=0\n"
                                                                     "AutoBestFitAction_Checked=True\n"
                                                                     "DarkAction_Checked=True\n"
                                                                     "CommonSpeedBar_Align=alLeft\n"
                                                                     "Note=two lines  here\n"
                                                                     "\n\n"
                                                                     "[TAboutForm]\n"
                                                                     "PixelsPerInch=96\n"));
    // Saving again what was read changes nothing.
    const QByteArray first = FFolder.Read("quilora.INI");
    TSettingsFile again;
    again.WriteInteger("TAboutForm", "PixelsPerInch", 96);
    again.Save();
    EXPECT_EQ(FFolder.Read("quilora.INI"), first);
    const TSettingsFile settings;
    EXPECT_TRUE(settings.ReadBool("TQuiloraMainForm", "AutoBestFitAction_Checked", false));
    EXPECT_TRUE(settings.ReadBool("tquiloramainform", "darkaction_checked", false)); // names match in any case
    EXPECT_EQ(settings.ReadString("TQuiloraMainForm", "CommonSpeedBar_Align", "alTop"), "alLeft");
    EXPECT_EQ(settings.ReadInteger("TAboutForm", "PixelsPerInch", 0), 96);
    EXPECT_EQ(settings.ReadString("TAboutForm", "Missing", "default"), "default");
}

TEST_F(Settings, ValuesThatAreNotValidLeaveTheDefault)
{
    // E has blanks around the number, which are dropped. F has a letter after its digits, G is
    // empty and H is beyond the range of a 32-bit integer, so these three must give the default
    // and not a partial or wrapped number.
    FFolder.Write("quilora.INI", "[S]\nA=true\nB=FALSE\nC=yes\nD=1\nE= 42 \nF=4x\nG=\nH=99999999999\n");
    const TSettingsFile settings;
    // Each key is read with both defaults, because one alone cannot tell a parsed value from a
    // fallback. "A=true" gives true twice, while "C=yes" and "D=1" simply follow the default, just
    // as Z does, which has no entry.
    struct BoolCase {
        const char *key;
        bool whenDefaultFalse, whenDefaultTrue;
    };
    for (const BoolCase c : {BoolCase{"A", true, true}, BoolCase{"B", false, false}, BoolCase{"C", false, true},
                             BoolCase{"D", false, true}, BoolCase{"Z", false, true}}) {
        EXPECT_EQ(settings.ReadBool("S", c.key, false), c.whenDefaultFalse) << c.key;
        EXPECT_EQ(settings.ReadBool("S", c.key, true), c.whenDefaultTrue) << c.key;
    }
    EXPECT_EQ(settings.ReadInteger("S", "E", 7), 42);
    EXPECT_EQ(settings.ReadInteger("S", "F", 7), 7);
    EXPECT_EQ(settings.ReadInteger("S", "G", 7), 7);
    EXPECT_EQ(settings.ReadInteger("S", "H", 7), 7);
}

TEST_F(Settings, DamagedOrUnreadableFilesGiveTheDefaults)
{
    QByteArray garbage;
    // 7919 is odd, so each run of 256 steps passes through all byte values once, zeros and line
    // breaks among them. The content is the same on every run.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) % 256));
    struct TDamage {
        const char *Name;
        QByteArray Content;
        bool GrownPastTheLimit;
    };
    // The "too large" content is valid and says A=True, so reading false proves that the size
    // alone, one byte over the limit, turns the file away. In the last case A follows a header
    // without its bracket and must not count as part of section S.
    for (const TDamage &damage : {TDamage{"garbage", garbage, false}, TDamage{"too large", "[S]\nA=True\n", true},
                                  TDamage{"unclosed section", "\xEF\xBB\xBF[S\nA=True\n", false}}) {
        const QString path = FFolder.Write("quilora.INI", damage.Content);
        if (damage.GrownPastTheLimit) {
            ASSERT_TRUE(QFile::resize(path, MaxSettingsFileSize + 1)); // without writing the disk full
        }
        const TSettingsFile settings;
        EXPECT_FALSE(settings.ReadBool("S", "A", false)) << damage.Name;
        EXPECT_EQ(settings.ReadString("TQuiloraMainForm", "NormPos", "none"), "none") << damage.Name;
    }
    // A damaged file that the ini reader takes is replaced by a good one on the next save.
    TSettingsFile settings;
    // On disk is still the last case of the loop, the unclosed section.
    settings.WriteBool("S", "A", true);
    settings.Save();
    EXPECT_TRUE(TSettingsFile().ReadBool("S", "A", false));
}

TEST_F(Settings, AFolderInThePlaceOfTheFileReadsEmptyAndIsLeftAsItIsWithItsNameTold)
{
    ASSERT_TRUE(QDir().mkpath(FileName()));
    TFakePrompts prompts;
    // The prompts are a global pointer to a local object, so it has to be set back to null before
    // this test ends.
    SetPrompts(&prompts);
    TSettingsFile settings;
    EXPECT_EQ(settings.ReadString("S", "A", "default"), "default");
    settings.WriteBool("S", "A", true);
    // Save returns normally here: the trouble is told through the prompts, exactly once for the
    // reads and the save together, and not by an exception.
    settings.Save();
    SetPrompts(nullptr);
    ASSERT_EQ(prompts.Shown.size(), 1);
    EXPECT_EQ(prompts.Shown.front().Text.section(u'\n', 0, 0),
              QStringLiteral("The settings file %1 is not a regular file.").arg(FileName()));
    EXPECT_TRUE(QFileInfo(FileName()).isDir());
}

TEST_F(Settings, AFifoInPlaceOfTheFileGivesTheDefaultsWithoutWaiting)
{
    // Opening a FIFO for reading normally blocks until some process opens it for writing, so a
    // plain open of the settings file would hang here.
    TFifo fifo(FileName());
    RunGuarded([] { EXPECT_EQ(TSettingsFile().ReadString("S", "A", "default"), "default"); }, fifo);
}

TEST_F(Settings, ALinkInPlaceOfTheFileIsRefusedAndWhatItPointsToKept)
{
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("elsewhere.INI"));
    const QString missing = outside.filePath(QStringLiteral("missing.INI"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[S]\nA=False\n");
    file.close();
    // The second link points to nothing. An existence check follows links and would report no file
    // there, and a plain write would then create the file outside the folder.
    for (const QString &pointsTo : {target, missing}) {
        // Removes the link itself and not its target. On the first turn there is nothing to
        // remove, so the result is not looked at.
        QFile::remove(FileName());
        MakeLink(pointsTo, FileName());
        TSettingsFile settings;
        settings.WriteBool("S", "A", true);
        // Unlike the folder case above, a link makes Save throw, so coming back from it counts as
        // a failure.
        try {
            settings.Save();
            ADD_FAILURE() << "saved through a link to " << pointsTo.toStdString();
        } catch (const TQuiloraError &error) {
            EXPECT_EQ(error.Message(),
                      QStringLiteral("Cannot write the settings file %1: it is a symbolic link").arg(FileName()));
        }
        EXPECT_TRUE(IsLink(FileName()));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[S]\nA=False\n"));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(Settings, WindowsSavingInTurnKeepEachOthersEntries)
{
    TSettingsFile mainWindow; // read at start, saved at the end
    {
        TSettingsFile dialog;
        dialog.WriteString("TAboutForm", "NormPos", "1,2,3,4");
        dialog.Save();
    }
    // This object was read before the dialog saved, so it knows nothing of TAboutForm. Save has to
    // join its own changes to what is on disk now; writing out the old copy would lose NormPos.
    mainWindow.WriteBool("TQuiloraMainForm", "GridAction_Checked", true);
    mainWindow.Save();
    const TSettingsFile settings;
    EXPECT_EQ(settings.ReadString("TAboutForm", "NormPos", ""), "1,2,3,4");
    EXPECT_TRUE(settings.ReadBool("TQuiloraMainForm", "GridAction_Checked", false));
}

TEST(PlacementRect, ParsesFourIntegersIntoASensibleRectangle)
{
    // The four numbers are left, top, right and bottom, with the last two just outside the
    // rectangle: 110 - 10 gives the width 100 and 220 - 20 the height 200.
    EXPECT_EQ(ParsePlacementRect("10,20,110,220"), QRect(10, 20, 100, 200));
    EXPECT_EQ(ParsePlacementRect(" -5 , 0 ,5,1"), QRect(-5, 0, 10, 1));
    // Besides a wrong count or wrong characters, this covers empty and reversed sides (10 to 10,
    // 10 to 5) and numbers at the ends of the integer range, where right minus left can overflow.
    for (const char *bad : {"", "1,2,3", "1,2,3,4,5", "a,2,3,4", "10,10,10,20", "10,10,5,20", "0,0,2147483647,10",
                            "-2147483648,0,10,10", "1;2;3;4"})
        EXPECT_FALSE(ParsePlacementRect(bad).has_value()) << bad;
    EXPECT_EQ(PlacementRectText(QRect(10, 20, 100, 200)), "10,20,110,220");
}

TEST_F(Settings, PlacementIsStoredWithScreenSizeKeysInItsOrder)
{
    QMainWindow window;
    window.setGeometry(100, 120, 300, 200);
    TSettingsFile settings;
    StorePlacement(window, settings);
    settings.Save();
    const QString suffix = ScreenSuffix();
    // The section is the window's class name, and both positions are written twice, plain and with
    // the screen size. NormPos holds edges: 100 + 300 = 400 and 120 + 200 = 320.
    EXPECT_EQ(QString::fromUtf8(FFolder.Read("quilora.INI")), QStringLiteral("[QMainWindow]\n"
                                                                             "FormVersion=0\n"
                                                                             "Flags=0\n"
                                                                             "ShowCmd=1\n"
                                                                             "PixelsPerInch=%1\n"
                                                                             "MinMaxPos=-1,-1,-1,-1\n"
                                                                             "MinMaxPos%2=-1,-1,-1,-1\n"
                                                                             "NormPos=100,120,400,320\n"
                                                                             "NormPos%2=100,120,400,320\n")
                                                                  .arg(PixelsPerInch())
                                                                  .arg(suffix));
}

TEST_F(Settings, PlacementRestoresOnlyWhatItsEntriesAllow)
{
    const QString suffix = ScreenSuffix();
    struct Case {
        const char *name;
        QString entries;
        bool withSize;
        QRect expected;
    };
    const QRect start(10, 10, 200, 150);
    const QString dpi = QString::number(PixelsPerInch());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Begins 100 left of and 50 above the last available pixel, so a window of 300 by 200 sticks
    // out on both sides.
    const QRect hanging(available.right() - 100, available.bottom() - 50, 300, 200);
    // Cases that expect "start" are those whose entries must be refused as a whole, leaving the
    // window as it was. In the last case QRect's bottomRight is the last pixel inside, so a width
    // of 300 begins 299 to its left.
    const Case cases[] = {
        {"plain key", "PixelsPerInch=" + dpi + "\nNormPos=50,60,350,260\n", true, QRect(50, 60, 300, 200)},
        {"screen size key wins",
         "PixelsPerInch=" + dpi + "\nNormPos=50,60,350,260\nNormPos" + suffix + "=70,80,270,230\n", true,
         QRect(70, 80, 200, 150)},
        {"other screen size ignored", "PixelsPerInch=" + dpi + "\nNormPos(1x1)=70,80,270,230\nNormPos=50,60,350,260\n",
         true, QRect(50, 60, 300, 200)},
        {"position only", "PixelsPerInch=" + dpi + "\nNormPos=50,60,350,260\n", false, QRect(50, 60, 200, 150)},
        {"other pixels per inch", "PixelsPerInch=1\nNormPos=50,60,350,260\n", true, start},
        {"no pixels per inch", "NormPos=50,60,350,260\n", true, start},
        {"older layout", "FormVersion=-1\nPixelsPerInch=" + dpi + "\nNormPos=50,60,350,260\n", true, start},
        {"off every screen", "PixelsPerInch=" + dpi + "\nNormPos=40000,40000,40300,40200\n", true, start},
        {"damaged rectangle", "PixelsPerInch=" + dpi + "\nNormPos=50,60,x,260\n", true, start},
        {"larger than the screen", "PixelsPerInch=" + dpi + "\nNormPos=50,60,9050,9060\n", true, available},
        {"hanging off the bottom right", "PixelsPerInch=" + dpi + "\nNormPos=" + PlacementRectText(hanging) + "\n",
         true, QRect(available.bottomRight() - QPoint(299, 199), QSize(300, 200))},
    };
    for (const Case &c : cases) {
        FFolder.Write("quilora.INI", ("[QMainWindow]\n" + c.entries).toUtf8());
        QMainWindow window;
        window.setGeometry(start);
        // The temporary reads the file as it is built, so it has to come after the write above.
        RestorePlacement(window, TSettingsFile(), c.withSize);
        EXPECT_EQ(window.geometry(), c.expected) << c.name;
    }
}

TEST_F(Settings, AMaximisedWindowReopensNormalAtItsLastNormalGeometry)
{
    {
        QMainWindow window;
        window.setGeometry(60, 70, 320, 240);
        window.show();
        window.showMaximized();
        // Without a window that is really maximised, the checks below would pass on the plain
        // geometry and prove nothing.
        ASSERT_TRUE(window.isMaximized());
        TSettingsFile settings;
        StorePlacement(window, settings);
        settings.Save();
        EXPECT_EQ(settings.ReadInteger("QMainWindow", "ShowCmd", 0), 3);
        // The normal geometry is stored and not the maximised one: 60 + 320 = 380 and 70 + 240 =
        // 310.
        EXPECT_EQ(settings.ReadString("QMainWindow", "NormPos", ""), "60,70,380,310");
    }
    QMainWindow window;
    RestorePlacement(window, TSettingsFile(), true);
    window.show();
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.geometry(), QRect(60, 70, 320, 240));
}

namespace
{
// Without Q_OBJECT, className() gives the name of a base class. The test below asks the meta
// object for the section for that reason.
class TPlacedTestDialog : public TPlacedDialog
{
public:
    TPlacedTestDialog() { setFixedSize(200, 100); }
};
} // namespace

TEST_F(Settings, DialogsWriteTheirPositionOnClosingAndTakeItBackOnShowing)
{
    {
        TPlacedTestDialog dialog;
        dialog.show();
        dialog.move(dialog.pos() + QPoint(30, 20));
        // geometry() leaves out the window frame while pos() includes it, and the stored rectangle
        // is compared with the former.
        const QPoint placed = dialog.geometry().topLeft();
        dialog.hide();
        const TSettingsFile settings;
        const QString section = QString::fromLatin1(dialog.metaObject()->className());
        EXPECT_EQ(settings.ReadString(section, "NormPos", ""), PlacementRectText(QRect(placed, QSize(200, 100))));
        // Moved away while hidden, so only the stored entry can bring the dialog back to its
        // place.
        dialog.move(0, 0);
        dialog.show();
        EXPECT_EQ(dialog.geometry().topLeft(), placed);
        EXPECT_EQ(dialog.size(), QSize(200, 100));
    }
}

TEST(PlacementFit, KeepsTheWindowInsideTheArea)
{
    const QRect area(0, 0, 1600, 1000);
    struct Case {
        const char *name;
        QRect rect, expected;
    };
    // Size is cut before position is moved: 1800 wide becomes 1600, which only fits at left 0,
    // while top 100 stays. Off the bottom right, 1600 - 300 gives 1300 and 1000 - 200 gives 800.
    const Case cases[] = {
        {"inside", QRect(10, 20, 300, 200), QRect(10, 20, 300, 200)},
        {"too large", QRect(0, 0, 1920, 1440), area},
        {"too wide, off the right", QRect(900, 100, 1800, 500), QRect(0, 100, 1600, 500)},
        {"off the top left", QRect(-50, -30, 300, 200), QRect(0, 0, 300, 200)},
        {"off the bottom right", QRect(1500, 950, 300, 200), QRect(1300, 800, 300, 200)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FitIntoArea(c.rect, area), c.expected) << c.name;
    // An area need not begin at zero, as with a second screen to the right; the window moves to
    // its nearest edge at 1600.
    EXPECT_EQ(FitIntoArea(QRect(0, 0, 100, 100), QRect(1600, 0, 1280, 1024)), QRect(1600, 0, 100, 100));
}
