/*
 * Plays the main window by keys and menu actions against a clock moved by hand, and checks what it
 * shows, counts and stores. The fixture makes a library puzzle one shift away from solved; Restart
 * replaces the window while the library, the results and the test's time stay, which separates
 * what was stored from what lived in the window. Input is followed by Idle, so that expectations
 * see the finished state. The later tests do without a window and check the result text, the
 * stored records, the position mark and the play clock directly, writing the results file by hand
 * where damaged or older entries are wanted.
 */
#include "MainTestSupport.h"

#include "app/BoardView.h"
#include "app/QLPlayRecord.h"
#include "app/Sounds.h"
#include "engine/QLSolver.h"
#include "support/CaseName.h"

#include <QLabel>
#include <QStatusBar>
#include <QTimeZone>
#include <QTimer>

#include <optional>
#include <ostream>
#include <string>

// Failed comparisons show moves and time.
inline void PrintTo(const TPlayResult &result, std::ostream *os)
{
    *os << result.Moves << " moves, " << result.Milliseconds << " ms";
}

namespace
{

// The window playing a 2 x 3 library puzzle whose first row stands one place
// right of home, with a play clock the test moves by hand.
class PlayTest : public MainWindowTest
{
protected:
    void Open()
    {
        // Points are column first, then row: the cell at column 1 of row 1 goes to column 2. One
        // shift left solves the board, hence the par of 1 in the status texts.
        MakeLibraryPuzzle(Folder, Name, 2, 3, [](TBody &body) { body.Shift(BoardPoint(1, 1), BoardPoint(2, 1)); });
        Restart();
    }
    // A new window over the same library and settings, as after the game was closed and started again.
    void Restart()
    {
        // The old window is gone before Start makes the next one, so two windows do not share the
        // library and the results.
        if (Form) {
            Form->hide();
            Form.reset();
        }
        Start();
        ASSERT_TRUE(Form->Puzzle());
        ASSERT_EQ(Form->Puzzle()->Name, Name);
        // The new window brings its own clock, so the time source has to be set again after each
        // Start. Now belongs to the fixture and runs on across restarts.
        Form->PlayClock().SetTimeSource([this] { return Now; });
        Form->activateWindow();
        // The play clock stands still while the window is inactive, so a test that began earlier
        // could lose time it means to count.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Idle();
    }
    // The key goes to the board view itself, and Idle lets its effects finish before the caller
    // looks at the puzzle.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Form->BoardView(), key, modifiers);
        Idle();
    }
    int Id(int column, int row) const { return TBody::At(Form->Puzzle()->Body.Current, column, row).Id; }
    void PlayToTheEnd()
    {
        // The keys of the solution are pressed with Shift, as a player turns a line, so these
        // moves are counted and timed like the player's own.
        PlaySolutionByKeys(*Form, [this](Qt::Key key) { Key(key, Qt::ShiftModifier); });
    }
    QString Status() const { return Form->PlayStatus()->text(); }
    // Counts the requests for the sound, so a test needs no audible playback; compare with an
    // earlier count, not with zero.
    int MoveSounds() const { return Form->Sound(TQuiloraMainForm::MoveSound).Requests(); }

    const QString Name = QStringLiteral("Keys");
    // The start is arbitrary, since the tests use differences alone. Units are milliseconds:
    // adding 5'000 shows as 0:05.
    qint64 Now = 1'000'000;
};

TEST_F(PlayTest, TheArrowsMoveTheCursorAndShiftRightTurnsItsRowAsOneUndoableMove)
{
    Open();
    EXPECT_TRUE(Form->BoardView()->hasFocus());
    EXPECT_FALSE(Form->Puzzle()->CursorShown);
    Key(Qt::Key_Down);
    EXPECT_TRUE(Form->Puzzle()->CursorShown);
    EXPECT_TRUE(SamePoint(Form->Puzzle()->Cursor, BoardPoint(1, 2)));
    const TLayer before = Form->Puzzle()->Body.Current;
    // Taken before the move: the cell must turn up one column further right, and the sound count
    // must grow by exactly one.
    const int cell = Id(1, 2), sounds = MoveSounds();

    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Id(2, 2), cell);
    EXPECT_EQ(Id(1, 1), TBody::At(before, 1, 1).Id); // row 1 stays
    // The cursor travels with the cell it stood on, so a second Shift+Right would carry the same
    // cell on.
    EXPECT_TRUE(SamePoint(Form->Puzzle()->Cursor, BoardPoint(2, 2)));
    EXPECT_EQ(MoveSounds(), sounds + 1);
    EXPECT_TRUE(Form->Puzzle()->PositionChanged);
    EXPECT_TRUE(A("UndoAction")->isEnabled());
    EXPECT_EQ(Form->Puzzle()->MoveCount(), 1);

    // Goes through the window's shortcut, not the action's trigger, so the key binding is tested
    // too.
    QTest::keySequence(Form.get(), A("UndoAction")->shortcut());
    Idle();
    EXPECT_TRUE(TBody::SameLayer(Form->Puzzle()->Body.Current, before));
    // An undone move is taken off the count again.
    EXPECT_EQ(Form->Puzzle()->MoveCount(), 0);
}

TEST_F(PlayTest, KeysDoNothingInEditMode)
{
    Open();
    Run("EditAction");
    ASSERT_TRUE(Form->Puzzle()->EditMode);
    const TLayer before = Form->Puzzle()->Body.Current;
    // First the plain arrow, which would show the cursor, then the shifted one, which would turn a
    // row; edit mode must swallow both.
    Key(Qt::Key_Right);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_FALSE(Form->Puzzle()->CursorShown);
    EXPECT_TRUE(TBody::SameLayer(Form->Puzzle()->Body.Current, before));
    EXPECT_TRUE(Status().startsWith(QStringLiteral("Edit mode"))) << Status().toStdString();
}

TEST_F(PlayTest, TheStatusBarCountsMovesAndTimeFromTheFirstMoveAndTheClockPausesWhileTheWindowIsInactive)
{
    Open();
    EXPECT_EQ(Status(), QStringLiteral("Moves: 0 of par 1    Time: 0:00"));
    // Looking at the puzzle before playing costs nothing, nor does moving the cursor.
    EXPECT_FALSE(Form->PlayClock().Running());
    // Half a minute of looking. It must not appear in the 0:05 read after the first move.
    Now += 30'000;
    Key(Qt::Key_Down);
    EXPECT_FALSE(Form->PlayClock().Running());
    Key(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_TRUE(Form->PlayClock().Running());
    // The shift above started the clock, so these five seconds are the whole time shown.
    Now += 5'000;
    Idle();
    EXPECT_EQ(Status(), QStringLiteral("Moves: 1 of par 1    Time: 0:05"));

    // Another window takes the focus: the clock stands still.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Idle();
    EXPECT_FALSE(Form->PlayClock().Running());
    // A minute passes while the clock is paused; the text must be the same as before it.
    Now += 60'000;
    Idle();
    EXPECT_EQ(Status(), QStringLiteral("Moves: 1 of par 1    Time: 0:05"));

    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Idle();
    EXPECT_TRUE(Form->PlayClock().Running());
    Now += 2'000;
    // Undo lowers the move count but gives no time back: 5 s before the pause and 2 s after it
    // make 0:07.
    QTest::keySequence(Form.get(), A("UndoAction")->shortcut());
    Idle();
    EXPECT_EQ(Status(), QStringLiteral("Moves: 0 of par 1    Time: 0:07"));
}

TEST_F(PlayTest, TheStatusBarCanBeHiddenAndStaysSoAfterARestart)
{
    Open();
    EXPECT_TRUE(Form->statusBar()->isVisible());
    A("mStatusBar")->trigger();
    EXPECT_FALSE(Form->statusBar()->isVisible());
    // Restart merely hides and destroys the window, so the normal closing is done here first.
    Form->close();
    Restart();
    EXPECT_FALSE(A("mStatusBar")->isChecked());
    EXPECT_FALSE(Form->statusBar()->isVisible());
}

TEST_F(PlayTest, AVictoryNamesItsResultAndTheBestSurvivesARestartAndARetangle)
{
    Open();
    Now += 3'000;
    Key(Qt::Key_Left, Qt::ShiftModifier); // row 1 home: solved at the first move, so in no time
    ASSERT_TRUE(Form->Puzzle()->Solved);
    EXPECT_EQ(Status(), QStringLiteral("Solved in 1 move, 0:00, par 1"));
    EXPECT_FALSE(Form->PlayClock().Running());
    // Time after the victory must not leak into the result.
    Now += 10'000;
    Idle();
    EXPECT_EQ(Status(), QStringLiteral("Solved in 1 move, 0:00, par 1"));

    // Played again from the start, in more moves: the best is named.
    Form->close();
    Restart();
    // The position was stored solved, but the reopened window names no moves or time for it.
    EXPECT_EQ(Status(), QStringLiteral("Solved"));
    Run("InitialAction");
    // The par is worked out on another thread, and the victory text below names it, so it has to
    // be there before the last move.
    WaitForPar();
    // Row 1 stands one place right of home again. Two more shifts right carry its three cells
    // round to home: 1 + 2 = 3. The clock starts at the first of them, so the second falls at
    // 0:01.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Now += 1'000;
    Key(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_TRUE(Form->Puzzle()->Solved);
    EXPECT_EQ(Status(), QStringLiteral("Solved in 3 moves, 0:01, par 1 (best: 1 move, 0:00)"));
    // A fresh TPlayRecords reads what was stored, not what the window remembers.
    const std::optional<TPlayResult> best = TPlayRecords().Best(Name);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->Moves, 1);
    EXPECT_EQ(PlayTimeText(best->Milliseconds), QStringLiteral("0:00"));

    // Tangled anew to beat the record: every result stays, and the new game counts against them.
    Run("TangleAction");
    EXPECT_EQ(TPlayRecords().Best(Name), best);
    ASSERT_EQ(TPlayRecords().Solves(Name).size(), 2);
    Shot("retangled");
    Now += 5'000; // before the first move: not counted
    // Turns a column as the first move of the new game, which starts the clock. The game must
    // still be unsolved, or PlayToTheEnd would have nothing to play.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_FALSE(Form->Puzzle()->Solved);
    Now += 2'000;
    // Now stands still while the solution is played, so the game takes exactly the two seconds
    // added above.
    PlayToTheEnd();
    ASSERT_TRUE(Form->Puzzle()->Solved);
    const QList<TSolve> solves = TPlayRecords().Solves(Name);
    ASSERT_EQ(solves.size(), 3);
    // Victories are listed in the order they were recorded, the oldest first.
    EXPECT_EQ(solves[0].Result, *best);
    EXPECT_EQ(solves[1].Result.Moves, 3);
    EXPECT_EQ(PlayTimeText(solves[1].Result.Milliseconds), QStringLiteral("0:01"));
    // The length depends on the tangle, so just a lower bound holds: one column shift that did not
    // solve, then at least one move more.
    EXPECT_GT(solves[2].Result.Moves, 1);
    EXPECT_EQ(PlayTimeText(solves[2].Result.Milliseconds), QStringLiteral("0:02"));
    EXPECT_LE(solves[0].When, solves[2].When);
    EXPECT_EQ(TPlayRecords().Best(Name), best);
    EXPECT_TRUE(Status().endsWith(QStringLiteral("(best: 1 move, 0:00)"))) << Status().toStdString();
}

TEST_F(PlayTest, MovesAndTimeComeBackWithASavedPositionAndOnlyWithIt)
{
    Open();
    Key(Qt::Key_Down);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Now += 42'000;
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // The answer is queued before close, because the question comes up while close is running.
    Fake.Answers << QMessageBox::Yes; // save the changed position
    Form->close();
    Restart();
    EXPECT_EQ(Form->Puzzle()->MoveCount(), 2);
    EXPECT_EQ(Status(), QStringLiteral("Moves: 2 of par 1    Time: 0:42"));
    EXPECT_FALSE(A("UndoAction")->isEnabled()); // the moves before the opening stay made

    // A position changed behind the results' back is not theirs.
    Key(Qt::Key_Right, Qt::ShiftModifier);
    // The third shift is thrown away, so the saved position with its two moves must come back.
    Fake.Answers << QMessageBox::No;
    Form->close();
    Restart();
    EXPECT_EQ(Form->Puzzle()->MoveCount(), 2);
    {
        // Changes the saved position without the window, so the stored progress now belongs to a
        // different position. The block ends the life of this puzzle, which was made with *Form,
        // before Restart destroys that window.
        TPuzzle stored(*Form);
        stored.Name = Name;
        ASSERT_TRUE(stored.LoadFromFile(true));
        stored.Body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
        stored.SaveState();
    }
    Form->close();
    Restart();
    // The progress was stored for the position before this shift. It does not fit the one now
    // loaded, so the game counts from zero.
    EXPECT_EQ(Form->Puzzle()->MoveCount(), 0);
    EXPECT_EQ(Status(), QStringLiteral("Moves: 0 of par 1    Time: 0:00"));
}

TEST_F(PlayTest, AnEditLeftUnsavedKeepsTheProgressOfTheSavedPosition)
{
    Open();
    Key(Qt::Key_Down);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Now += 5'000;
    // Stores one move and five seconds. What follows changes the board in edit mode and is not
    // saved.
    Run("SaveAction");
    Run("EditAction");
    Run("TangleAction");
    // Answers the question asked on closing. Had the tangle touched the stored progress, the count
    // and time below would be lost.
    Fake.Answers << QMessageBox::No; // the edit is dropped
    Form->close();
    Restart();
    EXPECT_EQ(Status(), QStringLiteral("Moves: 1 of par 1    Time: 0:05"));
}

TEST_F(PlayTest, AHintShowsTheLineToMoveCountsAndLeavesTheBoardAndTheBestIsKeptApart)
{
    Open();
    const TLayer before = Form->Puzzle()->Body.Current;
    std::optional<TLineShift> shown;
    // The hint is gone again by the time Idle returns, so a timer reads it while it is up. The key
    // is sent without Key for the same sequence, with the timer armed first.
    QTimer::singleShot(100, Form.get(), [&] { shown = Form->Puzzle()->ShownHint; });
    QTest::keyClick(Form->BoardView(), Qt::Key_H);
    Idle();
    ASSERT_TRUE(shown);
    // Row 1 stands one place right of home, so the hint is to turn it one place left.
    EXPECT_EQ(*shown, (TLineShift{TLineKind::Row, 1, -1}));
    EXPECT_FALSE(Form->Puzzle()->ShownHint);
    EXPECT_TRUE(TBody::SameLayer(Form->Puzzle()->Body.Current, before));
    EXPECT_EQ(Form->HintsUsed(), 1);
    // A hint is not a move and does not start the clock, but it is counted from the moment it is
    // shown.
    EXPECT_EQ(Status(), QStringLiteral("Moves: 0 of par 1    Time: 0:00    Hints: 1"));

    Key(Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_TRUE(Form->Puzzle()->Solved);
    EXPECT_EQ(Status(), QStringLiteral("Solved in 1 move, 0:00, par 1 with 1 hint"));
    // The flag asks for the best among games with hints. The plain best stays empty, so a helped
    // game cannot displace an unhelped one.
    EXPECT_TRUE(TPlayRecords().Best(Name, true));
    EXPECT_FALSE(TPlayRecords().Best(Name));
}

TEST_F(PlayTest, ShowSolutionAsksPlaysToTheVictoryRecordsNothingAndCanBeUndone)
{
    Open();
    Key(Qt::Key_Down);
    Key(Qt::Key_Right, Qt::ShiftModifier); // row 2 out of place too
    const TLayer played = Form->Puzzle()->Body.Current;
    // The history position before the solution is the mark to return to; the difference afterwards
    // is the number of moves the solution made.
    const int movesPlayed = Form->Puzzle()->History.Position();

    // Refused first: the question must be asked once and the board must stay unsolved.
    Fake.Answers << QMessageBox::Cancel;
    Run("ShowSolutionAction");
    EXPECT_FALSE(Form->Puzzle()->Solved);
    ASSERT_EQ(Fake.Shown.size(), 1);
    EXPECT_TRUE(Fake.Shown.last().Text.startsWith(QStringLiteral("Show the solution?")));

    Fake.Answers << QMessageBox::Ok;
    Run("ShowSolutionAction");
    ASSERT_TRUE(Form->Puzzle()->Solved);
    EXPECT_TRUE(Form->Puzzle()->Body.IsSolved());
    EXPECT_EQ(Status(), QStringLiteral("Solved by the shown solution"));
    // The board is solved, yet this is not the player's victory, so no best may appear.
    EXPECT_FALSE(TPlayRecords().Best(Name));
    EXPECT_FALSE(A("HintAction")->isEnabled());

    // Back to where the player was, one move at a time.
    const int shown = Form->Puzzle()->History.Position() - movesPlayed;
    // Both rows are out of place, six cells in all, and one shift moves three at most, so the
    // solution needs two moves or more.
    ASSERT_GE(shown, 2);
    for (int i = 0; i < shown; ++i) {
        ASSERT_TRUE(A("UndoAction")->isEnabled()) << i;
        A("UndoAction")->trigger();
        // Lets each undo finish before the next one is triggered.
        Idle();
    }
    EXPECT_FALSE(Form->Puzzle()->Solved);
    EXPECT_TRUE(TBody::SameLayer(Form->Puzzle()->Body.Current, played));
    // Leaving the solved state must give the board its input back, and the hint with it.
    EXPECT_TRUE(Form->BoardHandlersAttached());
    EXPECT_TRUE(A("HintAction")->isEnabled());
}

TEST_F(PlayTest, DeletingAPuzzleForgetsItsResults)
{
    Open();
    Key(Qt::Key_Left, Qt::ShiftModifier);
    // Asserted first, so that the empty answer after the deletion shows something was really
    // removed.
    ASSERT_TRUE(TPlayRecords().Best(Name));
    ASSERT_TRUE(Form->DeletePuzzle(Name, false));
    EXPECT_FALSE(TPlayRecords().Best(Name));
}

// --- The results file -------------------------------------------------------------

struct TTextCase : CaseName::TCase {
    // The values are moves, milliseconds, hints and par. Those left out are zero, and a par of
    // zero is not named in the text.
    TPlayResult Result;
    std::optional<TPlayResult> Best;
    const char *Text;
};

class SolvedTexts : public testing::TestWithParam<TTextCase>
{
};

TEST_P(SolvedTexts, NameTheBestOnlyWhenItIsBetter)
{
    EXPECT_EQ(SolvedText(GetParam().Result, GetParam().Best), QString::fromUtf8(GetParam().Text));
}

// Times are cut down to whole seconds: 65'400 ms gives 1:05 and 999 ms gives 0:00. The hour
// appears when needed: 3'723'000 ms is 1:02:03. A game under par is called beaten when it was
// played without hints, so 5 moves against par 7 with 2 hints is not. The best is added when it
// has fewer moves, or as many in less time; an equal one is left out.
INSTANTIATE_TEST_SUITE_P(
    Results, SolvedTexts,
    testing::Values(
        TTextCase{{"First"}, {12, 65'400}, std::nullopt, "Solved in 12 moves, 1:05"},
        TTextCase{{"OneMove"}, {1, 999}, std::nullopt, "Solved in 1 move, 0:00"},
        TTextCase{{"WithPar"}, {7, 12'000, 0, 7}, std::nullopt, "Solved in 7 moves, 0:12, par 7"},
        TTextCase{{"UnderPar"}, {6, 12'000, 0, 7}, std::nullopt, "Solved in 6 moves, 0:12, par 7, beaten"},
        TTextCase{{"OverPar"}, {8, 12'000, 0, 7}, std::nullopt, "Solved in 8 moves, 0:12, par 7"},
        TTextCase{
            {"UnderParWithHints"}, {5, 12'000, 2, 7}, std::nullopt, "Solved in 5 moves, 0:12, par 7 with 2 hints"},
        TTextCase{{"Hours"}, {30, 3'723'000}, std::nullopt, "Solved in 30 moves, 1:02:03"},
        TTextCase{{"BetterBest"}, {9, 1'000}, TPlayResult{8, 90'000}, "Solved in 9 moves, 0:01 (best: 8 moves, 1:30)"},
        TTextCase{{"SameMovesFasterBest"},
                  {8, 9'000},
                  TPlayResult{8, 5'000},
                  "Solved in 8 moves, 0:09 (best: 8 moves, 0:05)"},
        TTextCase{{"ThisIsTheBest"}, {8, 5'000}, TPlayResult{9, 1'000}, "Solved in 8 moves, 0:05"},
        TTextCase{{"EqualsTheBest"}, {8, 5'000}, TPlayResult{8, 5'000}, "Solved in 8 moves, 0:05"},
        TTextCase{{"WithHints"},
                  {8, 5'000, 3},
                  TPlayResult{7, 5'000, 1},
                  "Solved in 8 moves, 0:05 with 3 hints (best: 7 moves, 0:05)"}),
    CaseName::ByName());

TEST(PlayRecords, KeepTheBestAndDropProgressAtAWinAndReadDamageAsMissing)
{
    TTestFolder folder;
    const QString path = folder.Path(QStringLiteral("Results.ini"));
    TPlayRecords records(path);
    // Names with brackets and blanks stay apart.
    const QString name = QStringLiteral("[Odd] name=1");
    EXPECT_FALSE(records.Best(name));
    records.SaveProgress(name, QStringLiteral("abc"), {4, 7'000});
    EXPECT_EQ(records.Progress(name, QStringLiteral("abc")), (TPlayResult{4, 7'000}));
    // Progress is given back just for the position mark it was saved with; one differing letter
    // reads as no progress.
    EXPECT_FALSE(records.Progress(name, QStringLiteral("abd")));
    EXPECT_FALSE(records.Progress(QStringLiteral("Odd"), QStringLiteral("abc")));

    // The return value is the best before this victory, so the first one returns nothing. The
    // victory also ends the saved progress, as the next check shows.
    EXPECT_FALSE(records.RecordSolved(name, {10, 50'000}));
    EXPECT_FALSE(records.Progress(name, QStringLiteral("abc")));
    // Twelve moves in one second do not beat ten in fifty: moves are compared before time.
    EXPECT_EQ(records.RecordSolved(name, {12, 1'000}), (TPlayResult{10, 50'000}));
    EXPECT_EQ(records.Best(name), (TPlayResult{10, 50'000}));
    // Returns the former best, although this faster game of equal moves has already taken its
    // place when Best is asked next.
    EXPECT_EQ(records.RecordSolved(name, {10, 40'000}), (TPlayResult{10, 50'000}));
    EXPECT_EQ(records.Best(name), (TPlayResult{10, 40'000}));

    // A game with hints has a best of its own.
    EXPECT_FALSE(records.RecordSolved(name, {3, 1'000, 2}));
    EXPECT_EQ(records.Best(name, true), (TPlayResult{3, 1'000, 2}));
    EXPECT_EQ(records.Best(name), (TPlayResult{10, 40'000}));

    // Takes both bests, the one with hints and the one without.
    records.Forget(name);
    EXPECT_FALSE(records.Best(name));
    EXPECT_FALSE(records.Best(name, true));

    // Replaces the file under the open records object, which must read the new contents. The three
    // entries hold a negative count, a text and a time of twenty digits, too large for 64 bits.
    folder.Write(QStringLiteral("Results.ini"), "[Damaged]\nBestMoves=-3\nBestTime=10\n[Text]\nBestMoves=x\n"
                                                "BestTime=1\n[Huge]\nBestMoves=1\nBestTime=99999999999999999999\n");
    for (const char *damaged : {"Damaged", "Text", "Huge"})
        EXPECT_FALSE(records.Best(QString::fromLatin1(damaged))) << damaged;
}

TEST(PlayRecords, KeepEverySolveWithItsDateAndChooseTheBestByMovesOverParThenTime)
{
    TTestFolder folder;
    const QString path = folder.Path(QStringLiteral("Results.ini"));
    TPlayRecords records(path);
    const QString name = QStringLiteral("Harbour");
    // A fixed time in UTC, so the text written to the file does not depend on the zone of the
    // machine.
    const QDateTime morning(QDate(2026, 5, 1), QTime(8, 30), QTimeZone::utc());
    records.RecordSolved(name, {14, 60'000}, morning);
    // Without a par the fewest moves win, however long they took.
    EXPECT_EQ(records.RecordSolved(name, {12, 90'000}, morning.addDays(1)), (TPlayResult{14, 60'000}));
    EXPECT_EQ(records.Best(name), (TPlayResult{12, 90'000}));
    // With a par, the moves beyond it count: 14 over a par of 12 beats 12 over a par of 8.
    records.RecordSolved(name, {12, 10'000, 0, 8}, morning.addDays(2));
    records.RecordSolved(name, {14, 50'000, 0, 12}, morning.addDays(3));
    // Two moves over par (14 - 12) beat four over par (12 - 8), despite the longer time.
    EXPECT_EQ(records.Best(name), (TPlayResult{14, 50'000, 0, 12}));
    // As many over par: the faster.
    records.RecordSolved(name, {13, 40'000, 0, 11}, morning.addDays(4));
    // Again two over par (13 - 11), but in 40 s instead of 50 s.
    EXPECT_EQ(records.Best(name), (TPlayResult{13, 40'000, 0, 11}));

    const QList<TSolve> solves = records.Solves(name);
    ASSERT_EQ(solves.size(), 5);
    EXPECT_EQ(solves[0], (TSolve{morning, {14, 60'000}}));
    EXPECT_EQ(solves[4], (TSolve{morning.addDays(4), {13, 40'000, 0, 11}}));

    // The best stays where earlier versions of the game read it.
    const TSettingsFile file(path);
    EXPECT_EQ(file.ReadString(name, QStringLiteral("BestMoves"), QString()), QStringLiteral("13"));
    EXPECT_EQ(file.ReadString(name, QStringLiteral("BestTime"), QString()), QStringLiteral("40000"));
    // The first victory under its own key: time in UTC, moves, milliseconds, hints, par. The last
    // field stays empty because this game had no par.
    EXPECT_EQ(file.ReadString(name, QStringLiteral("Solve1"), QString()),
              QStringLiteral("2026-05-01T08:30:00Z,14,60000,0,"));

    // Only the latest victories are kept; the best of all stays.
    records.RecordSolved(name, {1, 1'000}, morning);
    // Exactly as many victories as the list can hold, so the six recorded earlier are pushed out
    // and the list starts at day 10.
    for (int i = 0; i < TPlayRecords::MostKeptSolves; ++i)
        records.RecordSolved(name, {20, 1'000}, morning.addDays(10 + i));
    EXPECT_EQ(records.Solves(name).size(), TPlayRecords::MostKeptSolves);
    EXPECT_EQ(records.Solves(name).constFirst().When, morning.addDays(10));
    // The one-move game has left the list by now, so the best cannot be worked out from the kept
    // victories alone.
    EXPECT_EQ(records.Best(name), (TPlayResult{1, 1'000}));
}

TEST(PlayRecords, DropProgressKeepsTheResultsAndForgetTakesABestWithHintsAlone)
{
    TTestFolder folder;
    const QString path = folder.Path(QStringLiteral("Results.ini"));
    TPlayRecords records(path);
    records.RecordSolved(QStringLiteral("Kept"), {5, 1'000});
    records.SaveProgress(QStringLiteral("Kept"), QStringLiteral("abc"), {2, 500});
    // Ends the saved game without touching the results, unlike Forget.
    records.DropProgress(QStringLiteral("Kept"));
    EXPECT_FALSE(records.Progress(QStringLiteral("Kept"), QStringLiteral("abc")));
    EXPECT_EQ(records.Best(QStringLiteral("Kept")), (TPlayResult{5, 1'000}));

    // A file of an earlier version: a best with hints and nothing else.
    folder.Write(QStringLiteral("Results.ini"), "[Hinted]\nHintBestMoves=3\nHintBestTime=1000\nHintBestHints=2\n");
    // The entry has neither a plain best nor a list of victories. Forget must find it all the
    // same.
    ASSERT_TRUE(records.Best(QStringLiteral("Hinted"), true));
    records.Forget(QStringLiteral("Hinted"));
    EXPECT_FALSE(records.Best(QStringLiteral("Hinted"), true));
}

TEST(PositionMark, FollowsTheCellsOfEveryPlace)
{
    TBody body;
    body.Build(3, 3, false, false);
    const QString home = PositionMark(body.Current);
    // The mark has a fixed length of 16 characters here; the cells of the board are not written
    // out in it.
    EXPECT_EQ(home.size(), 16);
    body.Shift(BoardPoint(1, 2), BoardPoint(2, 2));
    const QString rowShifted = PositionMark(body.Current);
    body.ResetToHome();
    // Back at home the mark is the same again, so it depends on where the cells stand and not on
    // the moves made.
    EXPECT_EQ(PositionMark(body.Current), home);
    // A column turned keeps every cell's home column where it was: only the cells tell.
    body.Shift(BoardPoint(2, 1), BoardPoint(2, 2));
    const QString columnShifted = PositionMark(body.Current);
    EXPECT_NE(rowShifted, home);
    EXPECT_NE(columnShifted, home);
    EXPECT_NE(columnShifted, rowShifted);
}

TEST(PlayClock, CountsOnlyWhileRunning)
{
    qint64 now = 100;
    TPlayClock clock([&now] { return now; });
    // Time passes before the clock is first started, and none of it counts.
    now += 50;
    EXPECT_EQ(clock.Elapsed(), 0);
    clock.SetRunning(true);
    now += 1'000;
    EXPECT_EQ(clock.Elapsed(), 1'000);
    clock.SetRunning(false);
    now += 5'000;
    EXPECT_EQ(clock.Elapsed(), 1'000);
    clock.SetRunning(true);
    // A second start must not begin a new stretch or count the present one twice: 1'000 + 500 =
    // 1'500.
    clock.SetRunning(true); // twice changes nothing
    now += 500;
    EXPECT_EQ(clock.Elapsed(), 1'500);
    qint64 other = 7;
    // Changing the source of a running clock keeps the 1'500 ms counted so far and goes on from
    // the new source's present value, 7. The jump of the old source is ignored, and 250 ms more
    // make 1'750.
    clock.SetTimeSource([&other] { return other; });
    now += 100'000;
    other += 250;
    EXPECT_EQ(clock.Elapsed(), 1'750);
    // Starts from a given time, as when a saved game is taken up, and leaves the clock stopped
    // until it is set running.
    clock.Restart(20'000);
    EXPECT_FALSE(clock.Running());
    EXPECT_EQ(clock.Elapsed(), 20'000);
}

} // namespace
