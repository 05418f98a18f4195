/*
 * Drives the whole main window through scripted message boxes and browsers to check when the
 * player is asked before work is dropped, and that the menu marks follow the open puzzle. Answers
 * go into Fake.Answers and browser handlers are set before the action that needs them, because a
 * modal window holds up the code that ran the action. Fake.Shown then gathers the messages, so its
 * size tells how many questions a step asked. What reached the disk is checked by reading puzzle
 * files, results and settings again. Grid and help are tested on the same fixture.
 */
#include "MainTestSupport.h"

#include "app/BoardView.h"
#include "app/QLOpen.h"
#include "app/QLPlayRecord.h"
#include "common/QLPaths.h"
#include "support/CaseName.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

// The player's work is never lost without a question, and the menus show the
// puzzle that is open.

namespace
{

// The helpers use ASSERT, which leaves only the helper or handler it stands in. The calling test
// goes on after such a failure.
class KeepWorkTest : public MainWindowTest
{
protected:
    // The program folder is set through a free function and would outlive the window, so it is put
    // back after each test here, though only the help test changes it.
    void TearDown() override
    {
        MainWindowTest::TearDown();
        SetProgramFolder(QString());
    }
    // Answers the save browser with each name in turn (it comes back after a No).
    void TypeSaveNames(QStringList names)
    {
        // The lambda is mutable because it takes names from its own copy of the list. The list
        // must hold at least one name, since takeFirst() needs an element.
        WhenModal([this, names](QWidget *modal) mutable {
            auto *browser = qobject_cast<TOpenForm *>(modal);
            ASSERT_TRUE(browser);
            ++BrowserShows;
            const QString name = names.takeFirst();
            // The next browser's handler is set before OK is clicked, because the save goes on
            // from that click and may bring the browser back. With "Test PNG" and "Harbour" the
            // first handler types "Test PNG" and leaves a handler holding only "Harbour"; that one
            // sets no further handler.
            if (!names.isEmpty())
                TypeSaveNames(names);
            browser->FileNameEdit->setText(name);
            browser->OKBitBtn->click();
        });
    }
    void NewPuzzle(const QString &picture)
    {
        // The picture's path is queued first, as the answer for the file dialog that NewAction
        // brings up.
        Fake.OpenFiles << WritePicture(Folder, picture + QStringLiteral(".bmp"));
        Run("NewAction");
        ASSERT_TRUE(Form->Puzzle());
    }
    // A file that can't be opened gives an empty array, just as an empty file does.
    QByteArray Stored(const QString &name) const
    {
        QFile file(PuzzleFileName(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool Checked(const char *name) const { return A(name)->isChecked(); }
    void OpenFromBrowser(const QString &name)
    {
        // The handler takes its own copy of the name, so it does not depend on this call's
        // argument.
        WhenModal([name](QWidget *modal) {
            auto *browser = qobject_cast<TOpenForm *>(modal);
            ASSERT_TRUE(browser);
            ASSERT_TRUE(browser->Locate(name));
            browser->OKBitBtn->click();
        });
        Run("OpenAction");
    }
    // Counts only the browsers answered by TypeSaveNames; those of OpenFromBrowser are not
    // included.
    int BrowserShows = 0;
};

TEST_F(KeepWorkTest, SavingUnderAnotherPuzzlesNameAsksFirstAndNoGoesBackToTheName)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Test PNG"), 3, 4);
    // A result is stored under the name so that the test can tell whether the refused save leaves
    // it and the confirmed one removes it.
    TPlayRecords().RecordSolved(QStringLiteral("Test PNG"), {5, 9'000});
    const QByteArray before = Stored(QStringLiteral("Test PNG"));
    Start();
    NewPuzzle(QStringLiteral("Harbour"));
    Run("TangleAction");

    // One answer is enough for two names: "Test PNG" is taken and asks, "Harbour" is free and does
    // not. That gives two browsers but one message.
    Fake.Answers << QMessageBox::No;
    TypeSaveNames({QStringLiteral("Test PNG"), QStringLiteral("Harbour")});
    Run("SaveAction");
    EXPECT_EQ(BrowserShows, 2);
    ASSERT_EQ(Fake.Shown.size(), 1);
    EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Confirm"));
    EXPECT_EQ(Fake.Shown[0].Text, QStringLiteral("A puzzle named \"Test PNG\" already exists. Replace it?"));
    EXPECT_EQ(Fake.Shown[0].Buttons, QMessageBox::Yes | QMessageBox::No);
    // No is the default button, so a hasty Enter does not replace the other puzzle.
    EXPECT_EQ(Fake.Shown[0].Default, QMessageBox::No);
    EXPECT_EQ(Stored(QStringLiteral("Test PNG")), before);
    EXPECT_TRUE(TPlayRecords().Best(QStringLiteral("Test PNG")));
    ASSERT_TRUE(QFile::exists(PuzzleFileName(QStringLiteral("Harbour"))));
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Harbour"));

    // Saving a puzzle under its own name asks nothing.
    Run("EditAction");
    // Tangling makes a change, so there is something to save when the name is already the puzzle's
    // own.
    Run("TangleAction");
    Fake.Shown.clear();
    Run("SaveAction");
    EXPECT_TRUE(Fake.Shown.isEmpty());

    // Replacing stays possible; the replaced puzzle's results go with it.
    NewPuzzle(QStringLiteral("Lighthouse"));
    Run("TangleAction");
    Fake.Answers << QMessageBox::Yes;
    TypeSaveNames({QStringLiteral("Test PNG")});
    Run("SaveAction");
    // The list was cleared before the save under the own name, so this one message is the only one
    // since then: neither making the new puzzle nor tangling it asked anything.
    EXPECT_EQ(Fake.Shown.size(), 1);
    EXPECT_NE(Stored(QStringLiteral("Test PNG")), before);
    // A best result belongs to the puzzle it was played on. Left in place, it would count for a
    // different puzzle that now has the same name.
    EXPECT_FALSE(TPlayRecords().Best(QStringLiteral("Test PNG")));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Quilora - Test PNG"));
}

// One change of an existing puzzle in edit mode.
struct TEditCase : CaseName::TCase {
    // The object name of the action, as Run takes it.
    const char *Command;
};

class EditChangeTest : public KeepWorkTest, public testing::WithParamInterface<TEditCase>
{
};

// Each case makes one change to Alpha and then tries twice to open Beta, first answering Cancel
// and then No.
TEST_P(EditChangeTest, IsAskedAboutBeforeAnotherPuzzleIsOpened)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("Alpha"), 2, 2);
    MakeLibraryPuzzle(Folder, QStringLiteral("Beta"), 2, 2);
    const QByteArray before = Stored(QStringLiteral("Alpha"));
    Start();
    ASSERT_EQ(Form->Puzzle()->Name, QStringLiteral("Alpha"));
    Run("EditAction");
    EXPECT_FALSE(Form->Puzzle()->Modified); // only a change is worth a question
    Run(GetParam().Command);
    EXPECT_TRUE(Form->Puzzle()->Modified);
    Shot("edit-left");

    // Cancel must keep the change as well as the puzzle. The second attempt asks again only
    // because Alpha still counts as modified, which is why two messages are expected at the end.
    Fake.Answers << QMessageBox::Cancel;
    OpenFromBrowser(QStringLiteral("Beta"));
    ASSERT_EQ(Fake.Shown.size(), 1);
    EXPECT_EQ(Fake.Shown[0].Text, QStringLiteral("Save changes to puzzle \"Alpha\"?"));
    EXPECT_TRUE(Form->Puzzle()->EditMode); // Cancel: still editing
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Alpha"));
    Fake.Answers << QMessageBox::No;
    OpenFromBrowser(QStringLiteral("Beta"));
    EXPECT_EQ(Fake.Shown.size(), 2);
    EXPECT_EQ(Form->Puzzle()->Name, QStringLiteral("Beta"));
    // The answer No drops the change: the file has the same bytes as before the edit.
    EXPECT_EQ(Stored(QStringLiteral("Alpha")), before);
}

// The puzzles are made 2 x 2, so Action3x3 is a real change of the split and not a second choice
// of the same one.
INSTANTIATE_TEST_SUITE_P(Changes, EditChangeTest,
                         testing::Values(TEditCase{{"Split"}, "Action3x3"}, TEditCase{{"EmptyRow"}, "EmptyRowAction"},
                                         TEditCase{{"EmptyColumn"}, "EmptyColumnAction"},
                                         TEditCase{{"Effect"}, "DarkAction"},
                                         TEditCase{{"SemiEffect"}, "SemiEffectAction"},
                                         TEditCase{{"Tangle"}, "TangleAction"}),
                         CaseName::ByName());

TEST_F(KeepWorkTest, TheMarksShowTheOpenPuzzleAndNewTakesTheChoicesLastTicked)
{
    // Chosen for new puzzles: 2 x 3, Hidden, an empty column.
    Folder.Write(QStringLiteral("quilora.INI"), "[TQuiloraMainForm]\r\nShowAtStartAction_Checked=False\r\n"
                                                "Action2x2_Checked=False\r\nAction2x3_Checked=True\r\n"
                                                "TransparentAction_Checked=False\r\nHiddenAction_Checked=True\r\n"
                                                "EmptyColumnAction_Checked=True\r\n");
    // This puzzle differs from the choices above in split, effect and empty column, so each mark
    // shows whether it follows the open puzzle or the settings.
    MakeLibraryPuzzle(Folder, QStringLiteral("Obscure"), 3, 4, {}, false, ekObscure);
    Start();
    ASSERT_EQ(Form->Puzzle()->Name, QStringLiteral("Obscure"));
    EXPECT_TRUE(Checked("Action3x4"));
    EXPECT_FALSE(Checked("Action2x3"));
    EXPECT_TRUE(Checked("ObscureAction"));
    EXPECT_FALSE(Checked("HiddenAction"));
    EXPECT_FALSE(Checked("EmptyColumnAction"));

    // Edit starts from the puzzle's own values.
    Run("EditAction");
    EXPECT_EQ(Form->Puzzle()->Body.Rows, 3);
    EXPECT_EQ(Form->Puzzle()->Body.Columns, 4);
    EXPECT_EQ(Form->Puzzle()->Body.EmptyColumn, 0);
    EXPECT_EQ(Form->Puzzle()->Effect, ekObscure);
    // A change applies to the puzzle edited, and is the choice for New from now on.
    Run("Action4x4");
    EXPECT_EQ(Form->Puzzle()->Body.Rows, 4);
    EXPECT_EQ(Form->Puzzle()->Effect, ekObscure);

    // Queued before NewPuzzle, because NewAction asks about the changed puzzle before it goes on.
    Fake.Answers << QMessageBox::No; // the edit is dropped
    NewPuzzle(QStringLiteral("Fresh"));
    // The new puzzle mixes both sources: 4 x 4 was ticked during the edit, while Hidden and the
    // empty column still come from the settings file. Opening Obscure changed the marks but not
    // these choices.
    EXPECT_EQ(Form->Puzzle()->Body.Rows, 4);
    EXPECT_EQ(Form->Puzzle()->Body.Columns, 4);
    EXPECT_EQ(Form->Puzzle()->Body.EmptyColumn, 1);
    EXPECT_EQ(Form->Puzzle()->Effect, ekHidden);
    EXPECT_TRUE(Checked("HiddenAction"));

    // The settings keep the choices for New, whatever puzzle is open at the close.
    Form->OpenForm()->FillFromLibrary();
    ASSERT_TRUE(Form->OpenPuzzle(QStringLiteral("Obscure")));
    EXPECT_TRUE(Checked("ObscureAction"));
    ASSERT_TRUE(Form->close());
    // Read only after the close, which is when the window has stored its choices.
    const TSettingsFile settings;
    const QString section = QStringLiteral("TQuiloraMainForm");
    // The fallback is the opposite of the value expected, here and in the next loop, so a key that
    // was not written fails the test instead of passing by default.
    for (const char *ticked : {"Action4x4_Checked", "HiddenAction_Checked", "EmptyColumnAction_Checked"})
        EXPECT_TRUE(settings.ReadBool(section, QString::fromLatin1(ticked), false)) << ticked;
    for (const char *clear : {"Action3x4_Checked", "Action2x3_Checked", "ObscureAction_Checked"})
        EXPECT_FALSE(settings.ReadBool(section, QString::fromLatin1(clear), true)) << clear;
}

TEST_F(KeepWorkTest, TheVictoryHidesTheGridButKeepsThePlayersChoice)
{
    Folder.Write(QStringLiteral("quilora.INI"),
                 "[TQuiloraMainForm]\r\nShowAtStartAction_Checked=False\r\nGridAction_Checked=True\r\n");
    MakeLibraryPuzzle(Folder, QStringLiteral("Grid"), 2, 3,
                      [](TBody &body) { body.Shift(BoardPoint(1, 1), BoardPoint(2, 1)); });
    Start();
    ASSERT_TRUE(Checked("GridAction"));
    // With the grid drawn, a line covers the pixel at (0, 0). Comparing it with the scaled
    // picture's own pixel shows whether the line is gone.
    const auto corner = [this] { return Form->BoardView()->Bitmap().Image().pixel(0, 0); };
    const auto picture = [this] { return Form->Puzzle()->ScaledPicture->Image().pixel(0, 0); };
    Fake.Answers << QMessageBox::Ok;
    Run("ShowSolutionAction");
    ASSERT_TRUE(Form->Puzzle()->Solved);
    // The action's mark holds the player's choice and GridShown() tells what is drawn. The victory
    // may change only the second, or the settings would store a grid switched off.
    EXPECT_TRUE(Checked("GridAction"));
    EXPECT_FALSE(Form->GridShown());
    EXPECT_EQ(corner(), picture()); // no grid line over the picture's corner
    Shot("victory");

    // Undo back into play: the grid is there again.
    Run("UndoAction");
    ASSERT_FALSE(Form->Puzzle()->Solved);
    EXPECT_TRUE(Form->GridShown());

    // The settings and the next start keep it.
    Fake.Answers << QMessageBox::No;
    ASSERT_TRUE(Form->close());
    EXPECT_TRUE(
        TSettingsFile().ReadBool(QStringLiteral("TQuiloraMainForm"), QStringLiteral("GridAction_Checked"), false));
    // The first window is destroyed before the second is started, so the mark can only come from
    // the stored settings.
    Form.reset();
    Start();
    EXPECT_TRUE(Checked("GridAction"));
}

TEST_F(KeepWorkTest, HelpIsOpenedFromTheDataFolderOrExplainedWithItsPathToCopy)
{
    // A portable program folder of the test's own, help included.
    Folder.Write(QStringLiteral("portable"), QByteArray());
    QDir().mkpath(Folder.Path(QStringLiteral("help")));
    const QString help = Folder.Write(QStringLiteral("help/index.html"), "<html></html>");
    SetProgramFolder(Folder.Path());
    Start();
    QList<QUrl> opened;
    bool opens = true;
    // Stands in for the desktop, so no browser starts. Both variables are captured by reference:
    // the test reads the list and later sets opens to false to play a desktop that can't show the
    // page.
    Form->OpenUrl = [&](const QUrl &url) {
        opened << url;
        return opens;
    };
    // F1 whatever the modifiers.
    QTest::keyClick(Form.get(), Qt::Key_F1);
    // Sent to the board area instead of the window, to show that the key works from there too.
    QTest::keyClick(Form->BoardArea(), Qt::Key_F1, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(help));
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_TRUE(Fake.Shown.isEmpty());

    // No program to show it: the player learns where it lies and may copy the path.
    opens = false;
    // Emptied first, so the path found below must come from the answer Yes.
    QGuiApplication::clipboard()->clear();
    Fake.Answers << QMessageBox::Yes;
    Run("HelpAction");
    ASSERT_EQ(Fake.Shown.size(), 1);
    EXPECT_EQ(Fake.Shown[0].Caption, QStringLiteral("Help"));
    EXPECT_TRUE(Fake.Shown[0].Text.contains(QDir::toNativeSeparators(help))) << Fake.Shown[0].Text.toStdString();
    EXPECT_TRUE(Fake.Shown[0].Text.endsWith(QStringLiteral("Copy this path to the clipboard?")));
    EXPECT_EQ(Fake.Shown[0].Buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QDir::toNativeSeparators(help));

    // No help at all: said so, nothing handed to the desktop.
    QFile::remove(help);
    // Drops the addresses noted so far, so an empty list speaks for the next run alone. Fake.Shown
    // is not cleared, hence the count of two.
    opened.clear();
    Run("HelpAction");
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_EQ(Fake.Shown.size(), 2);
    EXPECT_TRUE(Fake.Shown[1].Text.contains(QStringLiteral("is missing"))) << Fake.Shown[1].Text.toStdString();
    // With no file there is no path worth copying, so the message has only OK and no question.
    EXPECT_EQ(Fake.Shown[1].Buttons, QMessageBox::Ok);
}

} // namespace
