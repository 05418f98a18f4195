#include "MainTestSupport.h"

#include "app/BoardView.h"
#include "app/QLPauseCover.h"
#include "app/QLPlayRecord.h"
#include "app/QLVictoryPanel.h"
#include "app/Sounds.h"
#include "engine/QLSolver.h"
#include "support/CaseName.h"

#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QStyleHints>
#include <QToolBar>

namespace
{

// Two library puzzles, Alpha and Beta, each one move from solved: the first
// row stands one place right of home.
class VictoryTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The panel comes at once unless a test lets the desktop animate.
        QApplication::setEffectEnabled(Qt::UI_General, false);
        QGuiApplication::styleHints()->setUseHoverEffects(false);
        for (const QString &name : {Alpha, Beta})
            MakeLibraryPuzzle(Folder, name, 2, 3, [](TBody &body) { body.Shift(BoardPoint(1, 1), BoardPoint(2, 1)); });
    }
    void TearDown() override
    {
        QApplication::setEffectEnabled(Qt::UI_General, false);
        QGuiApplication::styleHints()->setUseHoverEffects(false);
        MainWindowTest::TearDown();
    }
    void Restart(const QString &argument = QString())
    {
        if (Form) {
            Form->close();
            Form.reset();
        }
        Start(argument);
        ASSERT_TRUE(Form->Puzzle());
        Form->PlayClock().SetTimeSource([this] { return Now; });
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Idle();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : Form.get();
        QTest::keyClick(target, key, modifiers);
        Idle();
    }
    // The one move back home, from the keyboard.
    void SolveWithOneMove()
    {
        Form->Puzzle()->Cursor = BoardPoint(1, 1);
        Key(Qt::Key_Left, Qt::ShiftModifier);
        ASSERT_TRUE(Form->Puzzle()->Solved);
    }
    void PlayToTheEnd()
    {
        PlaySolutionByKeys(*Form, [this](Qt::Key key) { Key(key, Qt::ShiftModifier); });
        ASSERT_TRUE(Form->Puzzle()->Solved);
    }
    // Far starts two moves from home (its par); the player goes on from one
    // move away, as after a shorter way than the solver's.
    void OpenWithAShorterWay()
    {
        MakeLibraryPuzzle(Folder, Far, 2, 3, [](TBody &body) {
            body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
            body.Shift(BoardPoint(3, 1), BoardPoint(3, 2));
        });
        Restart(TPuzzle::LibraryFileName(Far));
        ASSERT_EQ(Form->Par(), 2);
        Form->Puzzle()->Body.ResetToHome();
        Form->Puzzle()->Body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
    }
    // Whether the panel or the status bar measured the win against its par.
    bool ToldAgainstPar() const
    {
        const auto *line = Panel()->findChild<QLabel *>(QStringLiteral("VictoryPar"));
        return (line && line->isVisible()) || Panel()->Text().contains(QStringLiteral("Under par")) ||
               Panel()->Text().contains(QStringLiteral("Par reached")) || Status().contains(QStringLiteral("beaten"));
    }
    TVictoryPanel *Panel() const { return Form->VictoryPanel(); }
    QString Status() const { return Form->PlayStatus()->text(); }

    const QString Alpha = QStringLiteral("Alpha"), Beta = QStringLiteral("Beta"), Far = QStringLiteral("Far");
    qint64 Now = 1'000'000;
};

TEST_F(VictoryTest, AWinShowsThePanelWithTheResultTheBestAndTheVictorySoundAndGivesItTheFocus)
{
    Restart();
    ASSERT_EQ(Form->Puzzle()->Name, Alpha);
    EXPECT_FALSE(Panel()->isVisible());
    const int sounds = Form->Sound(TQuiloraMainForm::VictorySound).Requests();
    SolveWithOneMove();
    EXPECT_EQ(Form->Sound(TQuiloraMainForm::VictorySound).Requests(), sounds + 1);
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_TRUE(Panel()->hasFocus());
    EXPECT_EQ(Panel()->Text(),
              QStringLiteral(
                  "Solved!\nMoves: 1\nPar: 1\nTime: 0:00\nHints: 0\nPar reached\nYour first solve of this puzzle"));
    // A screen reader gets the same lines when the panel takes the focus.
    EXPECT_EQ(Panel()->accessibleDescription(), Panel()->Text());
    EXPECT_FALSE(Panel()->accessibleName().isEmpty());
    // The panel lies over the board, inside the board area.
    EXPECT_TRUE(Form->BoardArea()->contentsRect().contains(Panel()->geometry()));
    Shot("victory");

    // Played again in more moves and more time: the best is named, not beaten.
    Key(Qt::Key_Escape);
    Run("InitialAction");
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Now += 4'000;
    Key(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_TRUE(Form->Puzzle()->Solved);
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_TRUE(Panel()->Text().contains(QStringLiteral("Time: 0:04"))) << Panel()->Text().toStdString();
    EXPECT_TRUE(Panel()->Text().endsWith(QStringLiteral("Best: 1 move, 0:00"))) << Panel()->Text().toStdString();
}

TEST_F(VictoryTest, AWinBeforeTheSolverHasTheParStillNamesIt)
{
    // A large board, deep from home, that is opened and won at once: the
    // position is one move from home while the solver still works on the start.
    MakeLibraryPuzzle(Folder, QStringLiteral("Deep"), 5, 5, {}, true);
    Form = std::make_unique<TQuiloraMainForm>(TPuzzle::LibraryFileName(QStringLiteral("Deep")));
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Form->Puzzle()->Body.ResetToHome();
    Form->Puzzle()->Body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
    SolveWithOneMove();

    // The solver's par of the deep start, in the panel and the status bar alike.
    const QRegularExpressionMatch par = QRegularExpression(QStringLiteral("\\nPar: (\\d+)\\n")).match(Panel()->Text());
    ASSERT_TRUE(par.hasMatch()) << Panel()->Text().toStdString();
    EXPECT_GT(par.captured(1).toInt(), 1);
    EXPECT_TRUE(Status().endsWith(QStringLiteral(", par ") + par.captured(1) + QStringLiteral(", beaten")))
        << Status().toStdString();
}

TEST_F(VictoryTest, AWinUnderParSaysSoOnItsOwnLineAndInTheStatusBarAndBecomesThePar)
{
    OpenWithAShorterWay();
    SolveWithOneMove();
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Panel()->Text(), QStringLiteral("Solved!\nMoves: 1\nPar: 2\nTime: 0:00\nHints: 0\n"
                                              "Under par by 1 move — a new par for this puzzle\n"
                                              "Your first solve of this puzzle"));
    EXPECT_EQ(Panel()->accessibleDescription(), Panel()->Text());
    const auto *line = Panel()->findChild<QLabel *>(QStringLiteral("VictoryPar"));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(Panel()->rect().contains(line->geometry()));
    EXPECT_EQ(Status(), QStringLiteral("Solved in 1 move, 0:00, par 2, beaten"));
    Shot("victory-under-par");
    // The par the win beat is the one it names; the tangle's par is now the win's.
    EXPECT_EQ(TPlayRecords().PlayerPar(Far, PositionMark(Form->Puzzle()->Body.Initial)), 1);
    EXPECT_EQ(Form->Par(), 1);
}

TEST_F(VictoryTest, OnlyAWinAloneAtOrUnderParIsToldAgainstIt)
{
    // At par.
    Restart();
    SolveWithOneMove();
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_TRUE(Panel()->Text().contains(QStringLiteral("\nHints: 0\nPar reached\n"))) << Panel()->Text().toStdString();
    EXPECT_EQ(Status(), QStringLiteral("Solved in 1 move, 0:00, par 1"));

    // Over par: back to the start, then the row goes round the other way.
    Key(Qt::Key_Escape);
    Run("InitialAction");
    Form->Puzzle()->Cursor = BoardPoint(1, 1);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_TRUE(Form->Puzzle()->Solved);
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_GT(Form->Puzzle()->MoveCount(), 1);
    EXPECT_TRUE(Panel()->Text().contains(QStringLiteral("\nPar: 1\n"))) << Panel()->Text().toStdString();
    EXPECT_FALSE(ToldAgainstPar()) << Panel()->Text().toStdString() << Status().toStdString();

    // A shorter way with a hint on it.
    OpenWithAShorterWay();
    Run("HintAction");
    SolveWithOneMove();
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_TRUE(Panel()->Text().contains(QStringLiteral("Moves: 1\nPar: 2\n"))) << Panel()->Text().toStdString();
    EXPECT_EQ(Status(), QStringLiteral("Solved in 1 move, 0:00, par 2 with 1 hint"));
    EXPECT_FALSE(ToldAgainstPar()) << Panel()->Text().toStdString();
    EXPECT_FALSE(TPlayRecords().PlayerPar(Far, PositionMark(Form->Puzzle()->Body.Initial)));

    // A shorter way the shown solution took.
    ASSERT_TRUE(QFile::remove(TPuzzle::LibraryFileName(Far)));
    OpenWithAShorterWay();
    Fake.Answers << QMessageBox::Ok;
    Run("ShowSolutionAction");
    ASSERT_TRUE(Form->Puzzle()->Solved);
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_EQ(Panel()->Text(), QStringLiteral("Solved!\nSolved by the shown solution"));
    EXPECT_FALSE(ToldAgainstPar()) << Status().toStdString();
    EXPECT_FALSE(TPlayRecords().PlayerPar(Far, PositionMark(Form->Puzzle()->Body.Initial)));
}

TEST_F(VictoryTest, InAShortWindowThePanelCutsNoneOfItsLines)
{
    // A desktop with a large font, as on a screen at twice the scale with
    // text made larger still.
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * 1.5);
    QApplication::setFont(large);
    const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
    OpenWithAShorterWay();
    Form->resize(Form->minimumWidth() * 2, Form->minimumHeight() * 3);
    SolveWithOneMove();
    ASSERT_TRUE(Panel()->isVisible());
    const QString text = Panel()->Text();
    const QSize roomy = Panel()->size();
    EXPECT_TRUE(VictoryPanelWhole(*Form));

    // The window as short as it goes leaves less room than the lines take one below the other.
    Form->resize(Form->minimumSize());
    Idle();
    ASSERT_LT(Form->BoardArea()->contentsRect().height(), roomy.height());
    EXPECT_TRUE(VictoryPanelWhole(*Form));
    // A screen reader still gets the lines one by one.
    EXPECT_EQ(Panel()->Text(), text);
    Shot("victory-short");

    Form->resize(Form->minimumWidth() + roomy.width(), Form->minimumHeight() + roomy.height() * 2);
    Idle();
    EXPECT_EQ(Panel()->size(), roomy);
}

TEST_F(VictoryTest, EscapeClosesPlayAgainTanglesAndEnterGoesOnToTheNextPuzzle)
{
    Restart();
    SolveWithOneMove();
    ASSERT_TRUE(Panel()->isVisible());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_TRUE(Form->BoardView()->hasFocus());
    EXPECT_TRUE(Form->Puzzle()->Solved);

    // The panel of the next win: Play Again is Tangle.
    Run("InitialAction");
    SolveWithOneMove();
    ASSERT_TRUE(Panel()->isVisible());
    QTest::mouseClick(Panel()->PlayAgainButton(), Qt::LeftButton);
    Idle();
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_FALSE(Form->Puzzle()->Solved);
    EXPECT_TRUE(Form->Puzzle()->Tangled);
    EXPECT_EQ(Form->Puzzle()->Name, Alpha);

    PlayToTheEnd();
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_TRUE(Panel()->NextButton()->isEnabled());
    Key(Qt::Key_Return);
    EXPECT_EQ(Form->Puzzle()->Name, Beta);
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_FALSE(Form->Puzzle()->Solved);

    // At the end of the library there is no next puzzle: Enter leaves the panel as it is.
    SolveWithOneMove();
    ASSERT_TRUE(Panel()->isVisible());
    EXPECT_FALSE(Panel()->NextButton()->isEnabled());
    Key(Qt::Key_Enter);
    EXPECT_EQ(Form->Puzzle()->Name, Beta);
    EXPECT_TRUE(Panel()->isVisible());
    QTest::mouseClick(Panel()->CloseButton(), Qt::LeftButton);
    EXPECT_FALSE(Panel()->isVisible());
}

TEST_F(VictoryTest, TheRevealRunsWhereAnimationsAreOnAndEndsInThePlainPictureBeforeThePanel)
{
    QApplication::setEffectEnabled(Qt::UI_General, true);
    Restart();
    SolveWithOneMove();
    EXPECT_TRUE(Form->Revealing());
    EXPECT_FALSE(Panel()->isVisible());
    for (int wait = 0; wait < 100 && Form->Revealing(); ++wait)
        QTest::qWait(20);
    ASSERT_FALSE(Form->Revealing());
    Idle();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_TRUE(Panel()->hasFocus());
    // What the reveal left is exactly the solved board the puzzle draws.
    const QImage revealed = Form->BoardView()->Bitmap().Image().copy();
    Form->Puzzle()->Redraw();
    EXPECT_EQ(Form->BoardView()->Bitmap().Image(), revealed);

    // The player's own switch skips it.
    Key(Qt::Key_Escape);
    A("mAnimations")->trigger();
    Run("InitialAction");
    SolveWithOneMove();
    EXPECT_FALSE(Form->Revealing());
    EXPECT_TRUE(Panel()->isVisible());
}

TEST_F(VictoryTest, ARevealIsCutShortByTheNextPuzzle)
{
    // A theme that names hover effects only leaves the animation to the game.
    QGuiApplication::styleHints()->setUseHoverEffects(true);
    Restart();
    SolveWithOneMove();
    ASSERT_TRUE(Form->Revealing());
    Run("NextPuzzleAction");
    EXPECT_FALSE(Form->Revealing());
    EXPECT_EQ(Form->Puzzle()->Name, Beta);
    QTest::qWait(TVictoryReveal::TotalMilliseconds + 50);
    Idle();
    EXPECT_FALSE(Panel()->isVisible());
    EXPECT_FALSE(Form->Puzzle()->Solved);
}

TEST_F(VictoryTest, PauseCoversTheBoardStopsTheClockAndAnyKeyOrClickGoesOn)
{
    Restart();
    EXPECT_TRUE(A("PauseAction")->isEnabled());
    Form->Puzzle()->Cursor = BoardPoint(1, 2);
    Key(Qt::Key_Right, Qt::ShiftModifier); // the first move starts the clock
    ASSERT_TRUE(Form->PlayClock().Running());
    Now += 3'000;

    Key(Qt::Key_P);
    ASSERT_TRUE(Form->Paused());
    EXPECT_TRUE(A("PauseAction")->isChecked());
    EXPECT_TRUE(Form->PauseCover()->isVisible());
    EXPECT_TRUE(Form->PauseCover()->hasFocus());
    EXPECT_EQ(Form->PauseCover()->geometry(), Form->BoardArea()->contentsRect());
    EXPECT_FALSE(Form->PlayClock().Running());
    EXPECT_FALSE(A("UndoAction")->isEnabled());
    EXPECT_FALSE(A("HintAction")->isEnabled());
    Shot("paused");
    Now += 60'000;
    Idle();
    EXPECT_EQ(Status(), QStringLiteral("Moves: 1 of par 1    Time: 0:03"));

    // A lone modifier is not a wish to go on; a key is.
    Key(Qt::Key_Shift);
    EXPECT_TRUE(Form->Paused());
    Key(Qt::Key_Space);
    EXPECT_FALSE(Form->Paused());
    EXPECT_FALSE(Form->PauseCover()->isVisible());
    EXPECT_TRUE(Form->BoardView()->hasFocus());
    EXPECT_TRUE(Form->PlayClock().Running());
    EXPECT_FALSE(A("PauseAction")->isChecked());

    // The tool bar's button pauses, a click on the cover goes on.
    auto *button = Form->SpeedBar()->widgetForAction(A("PauseAction"));
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    Idle();
    ASSERT_TRUE(Form->Paused());
    QTest::mouseClick(Form->PauseCover(), Qt::LeftButton);
    Idle();
    EXPECT_FALSE(Form->Paused());

    // A solved puzzle has nothing to pause.
    PlayToTheEnd();
    Idle();
    EXPECT_FALSE(A("PauseAction")->isEnabled());
}

TEST_F(VictoryTest, InitialPositionIsAMoveAndStartsTheClockButAHintDoesNot)
{
    Restart();
    Run("HintAction");
    EXPECT_FALSE(Form->PlayClock().Running());
    Run("InitialAction");
    EXPECT_TRUE(Form->PlayClock().Running());
}

TEST_F(VictoryTest, InADarkStyleThePauseCoverIsDarkPaperWithLightInk)
{
    const QPalette before = QApplication::palette();
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(45, 45, 48));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(236, 232, 224));
    QApplication::setPalette(dark);
    Restart();
    Run("PauseAction");
    ASSERT_TRUE(Form->Paused());
    const QImage cover = Form->PauseCover()->grab().toImage();
    Shot("paused-dark");
    QApplication::setPalette(before);
    // Paper in a corner, ink somewhere in the middle.
    EXPECT_LT(qGray(cover.pixel(5, 5)), 100);
    int light = 0;
    for (int x = 0; x < cover.width(); ++x)
        light += qGray(cover.pixel(x, cover.height() / 2 - 4)) > 180 ? 1 : 0;
    EXPECT_GT(light, 0);
}

TEST_F(VictoryTest, TheLastPuzzleReopensAfterARestartUnlessTheOptionIsOffOrItIsGone)
{
    Restart();
    ASSERT_EQ(Form->Puzzle()->Name, Alpha);
    EXPECT_TRUE(A("mResumeLast")->isChecked());
    Run("NextPuzzleAction");
    ASSERT_EQ(Form->Puzzle()->Name, Beta);
    Form->Puzzle()->Cursor = BoardPoint(1, 2);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Fake.Answers << QMessageBox::Yes; // keep the changed position
    Restart();
    EXPECT_EQ(Form->Puzzle()->Name, Beta);
    EXPECT_EQ(Form->Puzzle()->MoveCount(), 1); // with its saved position

    // A puzzle named on the command line still wins.
    Restart(TPuzzle::LibraryFileName(Alpha));
    EXPECT_EQ(Form->Puzzle()->Name, Alpha);

    Restart();
    ASSERT_EQ(Form->Puzzle()->Name, Alpha);
    Run("NextPuzzleAction");
    A("mResumeLast")->trigger();
    Restart();
    EXPECT_FALSE(A("mResumeLast")->isChecked());
    EXPECT_EQ(Form->Puzzle()->Name, Alpha);

    A("mResumeLast")->trigger();
    Run("NextPuzzleAction");
    ASSERT_EQ(Form->Puzzle()->Name, Beta);
    Form->close();
    Form.reset();
    ASSERT_TRUE(QFile::remove(TPuzzle::LibraryFileName(Beta)));
    Restart();
    EXPECT_EQ(Form->Puzzle()->Name, Alpha);
}

TEST_F(VictoryTest, F11AndTheViewMenuToggleFullScreenWithItsCheckMarkAndEscapeKeepsIt)
{
    Restart();
    EXPECT_FALSE(A("FullScreenAction")->isChecked());
    QTest::keySequence(Form.get(), QKeySequence(Qt::Key_F11));
    Idle();
    EXPECT_TRUE(Form->windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_TRUE(A("FullScreenAction")->isChecked());
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Form->windowState().testFlag(Qt::WindowFullScreen));
    Run("FullScreenAction");
    EXPECT_FALSE(Form->windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_FALSE(A("FullScreenAction")->isChecked());
}

TEST_F(VictoryTest, CtrlTTanglesASolvedPuzzleToPlayItAgain)
{
    Restart();
    SolveWithOneMove();
    QTest::keySequence(Form.get(), QKeySequence(Qt::CTRL | Qt::Key_T));
    Idle();
    EXPECT_FALSE(Form->Puzzle()->Solved);
    EXPECT_TRUE(Form->Puzzle()->Tangled);
    EXPECT_FALSE(Panel()->isVisible());
}

TEST(VictoryPanelLayout, TheParLineGoesBesideTheBestOnlyWhenTheyFitAcrossAndNothingElseFits)
{
    TVictoryPanel panel;
    panel.ShowSummary({TPlayResult(9, 40'000, 0, 10), TPlayResult(12, 50'000, 0, 10), false, true});
    const auto *par = panel.findChild<QLabel *>(QStringLiteral("VictoryPar"));
    const auto *best = panel.findChild<QLabel *>(QStringLiteral("VictoryBest"));
    ASSERT_TRUE(par && best);
    // Lays the panel out in the room and tells whether the two lines share a row.
    const auto besideInRoom = [&panel, par, best](const QSize &room) {
        panel.resize(panel.FitInto(room));
        panel.layout()->activate();
        return par->geometry().top() == best->geometry().top();
    };
    const int wide = 4000;
    EXPECT_FALSE(besideInRoom(QSize(wide, wide)));
    const QSize stacked = panel.sizeHint();
    EXPECT_FALSE(besideInRoom(QSize(wide, stacked.height() - 1)));
    const QSize resultsAcross = panel.sizeHint();
    ASSERT_LT(resultsAcross.height(), stacked.height());
    EXPECT_TRUE(besideInRoom(QSize(wide, resultsAcross.height() - 1)));
    const QSize allAcross = panel.sizeHint();
    EXPECT_LT(allAcross.height(), resultsAcross.height());
    // Too narrow for the two side by side: one below the other, if cut short.
    EXPECT_FALSE(besideInRoom(QSize(allAcross.width() - 1, resultsAcross.height() - 1)));
    EXPECT_EQ(panel.Text(), panel.accessibleDescription());
}

// The panel's lines for every kind of win.
struct TPanelCase : CaseName::TCase {
    TVictorySummary Summary;
    const char *Text;
};

class VictoryPanelTexts : public testing::TestWithParam<TPanelCase>
{
};

TEST_P(VictoryPanelTexts, NameTheResultTheParWhenKnownAndTheBest)
{
    TVictoryPanel panel;
    panel.ShowSummary(GetParam().Summary);
    EXPECT_EQ(panel.Text(), QString::fromUtf8(GetParam().Text));
    EXPECT_EQ(panel.accessibleDescription(), panel.Text());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, VictoryPanelTexts,
    testing::Values(TPanelCase{{"FirstWithPar"},
                               {TPlayResult(12, 65'400, 0, 9), std::nullopt},
                               "Solved!\nMoves: 12\nPar: 9\nTime: 1:05\nHints: 0\nYour first solve of this puzzle"},
                    TPanelCase{{"NewBest"},
                               {TPlayResult(10, 30'000, 2, 9), TPlayResult(11, 20'000, 1, 9)},
                               "Solved!\nMoves: 10\nPar: 9\nTime: 0:30\nHints: 2\nA new best!"},
                    TPanelCase{{"NotTheBest"},
                               {TPlayResult(8, 9'000), TPlayResult(8, 5'000)},
                               "Solved!\nMoves: 8\nTime: 0:09\nHints: 0\nBest: 8 moves, 0:05"},
                    TPanelCase{{"BySolution"},
                               {TPlayResult(3, 1'000), std::nullopt, true},
                               "Solved!\nSolved by the shown solution"},
                    TPanelCase{{"UnderParKeptAsThePar"},
                               {TPlayResult(9, 40'000, 0, 10), TPlayResult(12, 50'000, 0, 10), false, true},
                               "Solved!\nMoves: 9\nPar: 10\nTime: 0:40\nHints: 0\n"
                               "Under par by 1 move — a new par for this puzzle\nA new best!"},
                    TPanelCase{{"UnderParNotKept"},
                               {TPlayResult(7, 40'000, 0, 10), std::nullopt},
                               "Solved!\nMoves: 7\nPar: 10\nTime: 0:40\nHints: 0\nUnder par by 3 moves\n"
                               "Your first solve of this puzzle"},
                    TPanelCase{{"AtPar"},
                               {TPlayResult(10, 40'000, 0, 10), TPlayResult(10, 20'000, 0, 10)},
                               "Solved!\nMoves: 10\nPar: 10\nTime: 0:40\nHints: 0\nPar reached\n"
                               "Best: 10 moves, 0:20"},
                    TPanelCase{{"UnderParWithHints"},
                               {TPlayResult(8, 40'000, 1, 10), std::nullopt},
                               "Solved!\nMoves: 8\nPar: 10\nTime: 0:40\nHints: 1\nYour first solve of this puzzle"},
                    TPanelCase{{"UnderParBySolution"},
                               {TPlayResult(4, 1'000, 0, 10), std::nullopt, true},
                               "Solved!\nSolved by the shown solution"}),
    CaseName::ByName());

} // namespace
