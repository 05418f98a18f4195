/*
 * Checks that a puzzle can be started from an image file on disk, and that a failed start changes
 * nothing. Before each test a generated 300 by 200 picture is saved to a test folder and the host
 * is given its split and effect. The tests then call CreateFromPicture and read the outcome from
 * both the puzzle and the host's board picture.
 */
#include "BoardTestHost.h"

#include "common/QLError.h"
#include "engine/QLPuzzle.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
class CreateFromPicture : public testing::Test
{
protected:
    void SetUp() override
    {
        Host.Rows = 2;
        Host.Columns = 3;
        Host.WithEmptyColumn = true;
        Host.Effect = ekObscure;
        Host.Semi = true;
        Picture = TestPicture(300, 200);
        // BMP keeps pixels exactly, so tests can compare single pixels with the original. A failed
        // save is fatal, and gtest then skips the test body.
        ASSERT_TRUE(Picture.save(Folder.Path(QStringLiteral("Garden.Path.bmp"))));
    }
    TTestFolder Folder;
    TBoardTestHost Host;
    // Declared after Host because members are built in this order and the puzzle is constructed
    // from Host.
    TPuzzle Puzzle{Host};
    QImage Picture;
};
} // namespace

TEST_F(CreateFromPicture, BuildsANewBoardFromTheLoadedPicture)
{
    Puzzle.Name = QStringLiteral("Kept");
    Puzzle.Zoom = 0.5;
    Puzzle.CreateFromPicture(Folder.Path(QStringLiteral("Garden.Path.bmp")));
    EXPECT_EQ(Puzzle.PictureName, QStringLiteral("Garden.Path"));
    EXPECT_EQ(Puzzle.Name, QStringLiteral("Kept"));
    ASSERT_EQ(Puzzle.SourcePicture->Rect().size(), QSize(300, 200));
    EXPECT_EQ(Puzzle.SourcePicture->Image().pixel(123, 45), Picture.pixel(123, 45));
    EXPECT_TRUE(Puzzle.EditMode);
    EXPECT_FALSE(Puzzle.Tangled);
    EXPECT_TRUE(Puzzle.Body.IsSolved());
    EXPECT_EQ(Puzzle.Body.ColumnCount(), 4);
    EXPECT_EQ(Puzzle.Effect, ekObscure);
    EXPECT_TRUE(Puzzle.SemiEffect);
    // Cells are 300 * 0.5 / 3 = 50 wide and 200 * 0.5 / 2 = 50 high. The empty column widens the
    // board to 4 * 50 = 200.
    EXPECT_EQ(Puzzle.CellWidth, 50);
    EXPECT_EQ(Puzzle.CellHeight, 50);
    EXPECT_EQ(Host.Picture.Rect().size(), QSize(200, 100));
}

TEST_F(CreateFromPicture, APictureOfAnyKindAndNameMakesABoard)
{
    // A screenshot saved under a JPEG's name: the content decides, the name names the puzzle.
    ASSERT_TRUE(Picture.save(Folder.Path(QStringLiteral("Screen shot.jpeg")), "PNG"));
    Puzzle.CreateFromPicture(Folder.Path(QStringLiteral("Screen shot.jpeg")));
    EXPECT_EQ(Puzzle.PictureName, QStringLiteral("Screen shot"));
    ASSERT_EQ(Puzzle.SourcePicture->Rect().size(), QSize(300, 200));
    EXPECT_EQ(Puzzle.SourcePicture->Image().pixel(123, 45), Picture.pixel(123, 45));
    EXPECT_TRUE(Puzzle.Body.IsSolved());
}

TEST_F(CreateFromPicture, APictureThatCannotBeOpenedLeavesThePuzzleAsItWas)
{
    Puzzle.CreateFromPicture(Folder.Path(QStringLiteral("Garden.Path.bmp")));
    // A new board starts out solved, so one built by a failed call would show up in Tangled and in
    // Body.Current.
    Puzzle.Tangle();
    Folder.Write(QStringLiteral("notes.png"), QByteArray("a shopping list, not a picture"));
    // The PNG signature under a JPEG name, which is why the expected message speaks of a PNG file.
    Folder.Write(QStringLiteral("notes.jpeg"), QByteArray("\x89PNG\r\n\x1a\n and then nothing"));
    Folder.Write(QStringLiteral("empty.gif"), QByteArray());

    struct {
        const char *name;
        // Only a fragment to look for, since the full path depends on the test folder.
        const char *message;
    } const cases[] = {
        {"notes.png", "notes.png\" cannot be read: this is not a picture of a kind Quilora can open"},
        {"notes.jpeg", "notes.jpeg\" cannot be read: the PNG file is cut short"},
        {"missing.bmp", "missing.bmp"},
        {"empty.gif", "empty.gif"},
    };
    // The layer and both images are copied by value, so later changes to the puzzle cannot alter
    // them. The source is kept as an address, to show that the same object stays in place.
    const TLayer current = Puzzle.Body.Current;
    const TBitmap *source = Puzzle.SourcePicture.get();
    const QImage board = Host.Picture.Image();
    const QImage scaled = Puzzle.ScaledPicture->Image();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            Puzzle.CreateFromPicture(Folder.Path(QString::fromLatin1(c.name)));
            ADD_FAILURE() << "no error";
        } catch (const TQuiloraError &error) {
            EXPECT_TRUE(error.Message().contains(QString::fromLatin1(c.message))) << error.Message().toStdString();
        }
        EXPECT_EQ(Puzzle.PictureName, QStringLiteral("Garden.Path"));
        EXPECT_EQ(Puzzle.SourcePicture.get(), source);
        EXPECT_EQ(Puzzle.SourcePicture->Rect().size(), QSize(300, 200));
        EXPECT_TRUE(Puzzle.Tangled);
        EXPECT_EQ(std::memcmp(Puzzle.Body.Current.data(), current.data(), sizeof(TLayer)), 0);
        EXPECT_EQ(Host.Picture.Image(), board);
        EXPECT_EQ(Puzzle.ScaledPicture->Image(), scaled);
    }
}

TEST_F(CreateFromPicture, APictureTooLargeForTheZoomOpensShrunkToTheView)
{
    Puzzle.CreateFromPicture(Folder.Path(QStringLiteral("Garden.Path.bmp")));
    const QImage big = TestPicture(3000, 2000);
    ASSERT_TRUE(big.save(Folder.Path(QStringLiteral("big.bmp"))));
    Puzzle.Zoom = 30; // 90,000 pixels wide: never built at that size
    Puzzle.CreateFromPicture(Folder.Path(QStringLiteral("big.bmp")));
    EXPECT_EQ(Puzzle.PictureName, QStringLiteral("big"));
    EXPECT_DOUBLE_EQ(Puzzle.Zoom, Puzzle.BestFitZoom());
    EXPECT_LE(Host.Picture.Width(), Host.Viewport.width());
    EXPECT_LE(Host.Picture.Height(), Host.Viewport.height());
}
