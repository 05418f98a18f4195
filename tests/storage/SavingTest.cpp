/*
 * Saves a tangled puzzle through SaveEditedPuzzle and checks both the object and what is left on
 * disk or on the board. Copies of the board taken before the save are the reference for the
 * comparisons after it. One test saves successfully and must end out of edit mode; the other saves
 * to a path that cannot be written and must leave the puzzle as it was.
 */
#include "PuzzleFixtures.h"

#include "common/QLError.h"
#include "imaging/QLStamp.h"
#include "storage/QLSaving.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Mean difference per channel between two bitmaps of the same size.
double MeanDifference(const TBitmap &a, const TBitmap &b)
{
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int i = 0; i < a.Width() * 3; ++i)
            sum += std::abs(int(a.ScanLine(y)[i]) - int(b.ScanLine(y)[i]));
    return sum / (double(a.Width()) * a.Height() * 3);
}

std::unique_ptr<TBitmap> Shrunk(const TBitmap &board, int width, int height)
{
    auto small = NewBitmap24();
    small->SetSize(width, height);
    small->StretchDraw(small->Rect(), board);
    return small;
}

std::unique_ptr<TBitmap> Copy(const TBitmap &bitmap)
{
    auto copy = NewBitmap24();
    copy->Assign(bitmap.Image());
    return copy;
}
} // namespace

// The Save command on an edited puzzle: the thumbnail shows the board without
// the edit-mode stamp, and the puzzle comes back from its file out of edit mode.
TEST(SaveEditedPuzzle, SavesWithoutTheStampAndReopens)
{
    TTestFolder folder;
    TBoardPuzzle made;
    made.Settings.Effect = ekObscure;
    made.Puzzle->CreateFromPicture(WritePicture(folder, QStringLiteral("p.bmp"), 200, 120));
    made.Puzzle->Tangle();
    made.Puzzle->Name = QStringLiteral("Edited");
    ASSERT_TRUE(made.Puzzle->EditMode);
    const auto stamped = Copy(*made.Board);
    auto plain = Copy(*made.Board);
    // The board already carries the stamp here. The test relies on a second stamping with the same
    // texts undoing the first, which turns this copy into the plain picture.
    StampText(*plain, QStringLiteral("Edit"), QStringLiteral("Mode"));
    ASSERT_GT(MeanDifference(*stamped, *plain), 1.0);

    SaveEditedPuzzle(*made.Puzzle);
    EXPECT_FALSE(made.Puzzle->EditMode);
    EXPECT_FALSE(made.Puzzle->Modified);
    EXPECT_TRUE(made.Puzzle->Fresh);
    EXPECT_FALSE(made.Puzzle->SourcePicture->Empty());
    EXPECT_EQ(made.Puzzle->CellWidth, 100); // rescaled from the file's picture

    const QByteArray file = folder.Read(QStringLiteral("Edited.ql0"));
    TBitmap thumbnail;
    // The header holds the thumbnail's start at byte 12 and its end at byte 16.
    DecodeJpeg(QByteArrayView(file).sliced(Int32At(file, 12), Int32At(file, 16) - Int32At(file, 12)), thumbnail,
               QStringLiteral("thumbnail"));
    // MeanDifference needs equal sizes, so both references are shrunk to the thumbnail's own size.
    const double toPlain = MeanDifference(thumbnail, *Shrunk(*plain, thumbnail.Width(), thumbnail.Height()));
    const double toStamped = MeanDifference(thumbnail, *Shrunk(*stamped, thumbnail.Width(), thumbnail.Height()));
    // Scaling and JPEG loss keep toPlain above zero, so the two distances are compared with each
    // other, not with a fixed limit.
    EXPECT_LT(toPlain, toStamped / 2);
}

TEST(SaveEditedPuzzle, FailedSaveKeepsTheStampAndEditMode)
{
    TTestFolder folder;
    TBoardPuzzle made;
    made.Puzzle->CreateFromPicture(WritePicture(folder, QStringLiteral("p.bmp"), 200, 120));
    made.Puzzle->Tangle();
    // The folder "missing" is never made, so the file cannot be created.
    made.Puzzle->FileName = folder.Path(QStringLiteral("missing/Edited.ql0"));
    const auto before = Copy(*made.Board);
    EXPECT_THROW(SaveEditedPuzzle(*made.Puzzle), TQuiloraError);
    EXPECT_TRUE(made.Puzzle->EditMode);
    EXPECT_TRUE(made.Puzzle->Modified);
    EXPECT_EQ(made.Board->Image(), before->Image());
}
