// What a start does before the player sees the first puzzle, and what waits
// until after.
#include "MainTestSupport.h"
#include "support/CaseName.h"

#include "app/BoardView.h"
#include "app/QLExampleSolve.h"
#include "app/Sounds.h"

#include <QAction>
#include <QCheckBox>

namespace
{
// A library puzzle of a picture of the given size, saved at actual size.
void MakeLargePuzzle(const TTestFolder &folder, const QString &name, QSize picture)
{
    TPuzzleSettings settings;
    settings.Rows = 3;
    settings.Columns = 3;
    settings.Viewport = picture * 2;
    auto board = NewBitmap24();
    settings.Board = board.get();
    TPuzzle puzzle(settings);
    puzzle.CreateFromPicture(WritePicture(folder, name + QStringLiteral(".bmp"), picture));
    puzzle.Tangle();
    puzzle.Name = name;
    SaveEditedPuzzle(puzzle);
}

class StartUpTest : public MainWindowTest
{
protected:
    std::vector<TGameSound *> Sounds() const
    {
        return {&Form->Sound(TQuiloraMainForm::MoveSound), &Form->Sound(TQuiloraMainForm::AdviceSound),
                &Form->Sound(TQuiloraMainForm::VictorySound)};
    }
};
} // namespace

// The sound system is slow to start: the players are made once the board is
// on the screen, and a sound asked for before that still plays.
TEST_F(StartUpTest, SoundPlayersWaitForTheFirstBoard)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("First"), 3, 3);
    Form = std::make_unique<TQuiloraMainForm>();
    for (TGameSound *sound : Sounds()) {
        EXPECT_FALSE(sound->Loaded()) << qPrintable(sound->FileName());
        EXPECT_TRUE(sound->FileName().endsWith(QLatin1String(".wav"))) << qPrintable(sound->FileName());
    }
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    ASSERT_TRUE(Form->Puzzle());
    for (TGameSound *sound : Sounds())
        EXPECT_TRUE(QTest::qWaitFor([sound] { return sound->Loaded(); })) << qPrintable(sound->FileName());
}

TEST_F(StartUpTest, SoundAskedForBeforeTheBoardLoadsItsPlayer)
{
    Form = std::make_unique<TQuiloraMainForm>();
    TGameSound &move = Form->Sound(TQuiloraMainForm::MoveSound);
    ASSERT_FALSE(move.Loaded());
    move.Play();
    EXPECT_TRUE(move.Loaded());
    EXPECT_EQ(move.Requests(), 1);
}

// The example's dialog and its large strip are made when it is first shown,
// bound to the Show At Start command as before.
TEST_F(StartUpTest, ExampleIsMadeWhenFirstAskedFor)
{
    MakeLibraryPuzzle(Folder, QStringLiteral("First"), 3, 3);
    Start();
    EXPECT_EQ(Form->findChild<TExampleForm *>(), nullptr);
    TExampleForm *example = Form->ExampleForm();
    ASSERT_NE(example, nullptr);
    EXPECT_EQ(Form->findChild<TExampleForm *>(), example);
    EXPECT_EQ(Form->ExampleForm(), example);
    EXPECT_FALSE(example->Strip().isNull());
    A("ShowAtStartAction")->setChecked(false);
    EXPECT_FALSE(example->ShowAtStartCheckBox->isChecked());
    A("ShowAtStartAction")->setChecked(true);
    EXPECT_TRUE(example->ShowAtStartCheckBox->isChecked());
}

// The first puzzle is built once, at the size shown: one larger than the
// window is fitted before it is drawn, never first drawn at its stored size.
struct TFirstBoardCase : CaseName::TCase {
    QSize Picture;
    bool Fitted; // smaller than the picture
};

class FirstBoardTest : public MainWindowTest, public testing::WithParamInterface<TFirstBoardCase>
{
};

TEST_P(FirstBoardTest, IsBuiltOnceAtTheSizeShown)
{
    const TFirstBoardCase c = GetParam();
    MakeLargePuzzle(Folder, QStringLiteral("First"), c.Picture);
    Form = std::make_unique<TQuiloraMainForm>();
    QList<QSize> built;
    QObject::connect(Form->BoardView(), &TBoardView::Resized,
                     [this, &built] { built << Form->BoardView()->BoardSize(); });
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Idle();
    ASSERT_TRUE(Form->Puzzle());
    ASSERT_EQ(built.size(), 1) << built.size();
    EXPECT_EQ(built.constFirst(), Form->BoardView()->BoardSize());
    if (c.Fitted)
        EXPECT_LT(built.constFirst().width(), c.Picture.width());
    else
        EXPECT_EQ(built.constFirst(), c.Picture);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirstBoardTest,
                         testing::Values(TFirstBoardCase{{"LargerThanTheWindow"}, QSize(2400, 1800), true},
                                         TFirstBoardCase{{"TallerThanTheWindow"}, QSize(600, 1500), true},
                                         TFirstBoardCase{{"FitsTheWindow"}, QSize(300, 240), false}),
                         CaseName::ByName());
