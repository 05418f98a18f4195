#include "PuzzleFixtures.h"

#include "common/QLError.h"
#include "imaging/QLPicture.h"
#include "storage/QLSaving.h"

#include <gtest/gtest.h>

// Every puzzle file the program saves opens again: the stored picture keeps
// to the picture limits however the cells round.

namespace
{
TEST(StoredSize, APictureAtTheLimitsShownWholeSavesAndOpensAgain)
{
    // 16384 rows in 5 cells of 3276.8 round to 3277 each: the scaled picture
    // would be 16385 rows high, one over the limit.
    TTestFolder folder;
    TBoardPuzzle made;
    made.Settings.Rows = 5;
    made.Settings.Columns = 2;
    made.Settings.Viewport = QSize(100, 20000);
    TPuzzle &puzzle = *made.Puzzle;
    puzzle.CreateFromPicture(WritePicture(folder, QStringLiteral("Tall.bmp"), 2, MaxPictureSide));
    puzzle.FitToView(false);
    ASSERT_DOUBLE_EQ(puzzle.Zoom, 1.0);
    ASSERT_EQ(puzzle.ScaledPicture->Height(), MaxPictureSide + 1);
    puzzle.Tangle();
    puzzle.Name = QStringLiteral("Tall");
    ASSERT_NO_THROW(SaveEditedPuzzle(puzzle));

    TPuzzleSettings settings;
    TPuzzle opened(settings);
    opened.Name = QStringLiteral("Tall");
    ASSERT_TRUE(opened.LoadFromFile(false));
    EXPECT_EQ(opened.SourcePicture->Width(), 2);
    EXPECT_EQ(opened.SourcePicture->Height(), MaxPictureSide);
}

TEST(StoredSize, ADescriptionTooLongToOpenIsNotSaved)
{
    TTestFolder folder;
    const auto made = SavedPuzzle(folder, QStringLiteral("Wordy"));
    const QByteArray before = folder.Read(QStringLiteral("Wordy.ql0"));
    made->Puzzle->Description = QStringList(70'000, QStringLiteral("0123456789abcd")); // 16 bytes a line
    try {
        made->Puzzle->SaveToFile();
        ADD_FAILURE() << "saved";
    } catch (const TQuiloraError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("Wordy.ql0"))) << error.what();
        EXPECT_TRUE(error.Message().contains(QStringLiteral("description"))) << error.what();
    }
    EXPECT_EQ(folder.Read(QStringLiteral("Wordy.ql0")), before);
}
} // namespace
