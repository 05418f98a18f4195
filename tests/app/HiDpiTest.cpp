#include "MainTestSupport.h"

#include "app/BoardView.h"
#include "support/CaseName.h"

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>

// The board on the screen's own pixels. The whole program runs once more
// with QT_SCALE_FACTOR=2 for these tests: whatever the ratio, the player's
// gestures in logical positions do the same thing.

namespace
{
struct TDragCase {
    const char *Name;
    TBoardPoint From, To;
};

void PrintTo(const TDragCase &c, std::ostream *os)
{
    *os << c.Name;
}

// Pixels of `board` shown otherwise at the same place of `shown`.
int DifferingPixels(const QImage &shown, const QImage &board)
{
    int count = 0;
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            count += shown.pixel(x, y) != board.pixel(x, y);
    return count;
}

// Row 1 one cell from home, so no single drag below solves the puzzle.
void OneRowTurned(TBody &body)
{
    body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
}
} // namespace

class HiDpiTest : public MainWindowTest
{
protected:
    void StartWithPuzzle()
    {
        MakeLibraryPuzzle(Folder, QStringLiteral("Sharp"), 2, 3, OneRowTurned);
        Start();
        ASSERT_TRUE(Form->Puzzle());
        ASSERT_TRUE(Form->BoardHandlersAttached());
        // The run with a scale factor must really show the board at that ratio.
        const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
        if (!factor.isEmpty()) {
            ASSERT_DOUBLE_EQ(Ratio(), factor.toDouble());
        }
    }
    double Ratio() const { return Form->BoardView()->devicePixelRatioF(); }
    // The centre of a place as the player sees it, in logical pixels.
    QPoint Centre(TBoardPoint place) const
    {
        const double w = Form->Puzzle()->CellWidth / Ratio(), h = Form->Puzzle()->CellHeight / Ratio();
        return QPointF((place.X - 0.5) * w, (place.Y - 0.5) * h).toPoint();
    }
    // Just past the grip zone, in logical pixels.
    int PastGrip() const { return int(Form->Puzzle()->Grip / Ratio()) + 3; }
};

TEST_F(HiDpiTest, TheBoardBitmapHasOnePixelPerDevicePixelAndIsShownOneToOne)
{
    StartWithPuzzle();
    const QSize logical = Form->BoardView()->size();
    const QSize bitmap(Form->BoardView()->Bitmap().Width(), Form->BoardView()->Bitmap().Height());
    ASSERT_FALSE(bitmap.isEmpty());
    // The view covers the bitmap with whole logical pixels, and no more.
    EXPECT_EQ(logical.width(), int(std::ceil(bitmap.width() / Ratio())));
    EXPECT_EQ(logical.height(), int(std::ceil(bitmap.height() / Ratio())));
    // What reaches the screen is the bitmap itself, not a blown-up part of it.
    QImage shown = Form->BoardView()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage board = Form->BoardView()->Bitmap().Image().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    board.setDevicePixelRatio(1);
    ASSERT_EQ(shown.size(), (QSizeF(logical) * Ratio()).toSize());
    EXPECT_EQ(DifferingPixels(shown, board), 0);
    Shot(Ratio() > 1 ? "board-ratio2" : "board-ratio1");
}

TEST_F(HiDpiTest, BestFitFillsTheAreaInDevicePixelsAndActualSizeIsOnePicturePixelEach)
{
    StartWithPuzzle();
    Run("BestFitAction");
    const QSize area = Form->BoardArea()->contentsRect().size();
    const QSize bitmap(Form->BoardView()->Bitmap().Width(), Form->BoardView()->Bitmap().Height());
    const QSize room = (QSizeF(area) * Ratio()).toSize();
    EXPECT_TRUE(bitmap.width() <= room.width() && bitmap.height() <= room.height());
    // Fitted: one side nearly fills the room (less only the cells' rounding).
    EXPECT_TRUE(bitmap.width() >= room.width() - 3 || bitmap.height() >= room.height() - 2)
        << bitmap.width() << "x" << bitmap.height() << " in " << room.width() << "x" << room.height();
    EXPECT_TRUE(Form->BoardView()->geometry().size().width() <= area.width());
    Run("ActualSizeAction");
    // The 400 x 300 picture in three columns: cells of 133 x 150 picture pixels.
    EXPECT_EQ(Form->BoardView()->Bitmap().Width(), 3 * 133);
    EXPECT_EQ(Form->BoardView()->Bitmap().Height(), 300);
}

class HiDpiDragTest : public HiDpiTest, public testing::WithParamInterface<TDragCase>
{
};

TEST_P(HiDpiDragTest, ALogicalDragShiftsByTheSameCells)
{
    const TDragCase &c = GetParam();
    StartWithPuzzle();
    TBody expected = Form->Puzzle()->Body;
    expected.Shift(c.From, c.To);
    const bool row = c.From.Y == c.To.Y;
    const QPoint away = row ? QPoint(c.To.X > c.From.X ? PastGrip() : -PastGrip(), 0)
                            : QPoint(0, c.To.Y > c.From.Y ? PastGrip() : -PastGrip());
    QTest::mousePress(Form->BoardView(), Qt::LeftButton, Qt::NoModifier, Centre(c.From));
    EXPECT_TRUE(SamePoint(Form->Puzzle()->Selected, c.From));
    QTest::mouseMove(Form->BoardView(), Centre(c.From) + away);
    EXPECT_EQ(Form->Puzzle()->DragState, row ? 2 : 3);
    QTest::mouseMove(Form->BoardView(), Centre(c.To));
    QTest::mouseRelease(Form->BoardView(), Qt::LeftButton, Qt::NoModifier, Centre(c.To));
    EXPECT_EQ(Form->Puzzle()->DragState, 0);
    EXPECT_EQ(std::memcmp(expected.Current.data(), Form->Puzzle()->Body.Current.data(), sizeof(TLayer)), 0);
}

INSTANTIATE_TEST_SUITE_P(Drags, HiDpiDragTest,
                         testing::Values(TDragCase{"RowOneRight", BoardPoint(1, 2), BoardPoint(2, 2)},
                                         TDragCase{"RowTwoLeftWrapping", BoardPoint(3, 2), BoardPoint(1, 2)},
                                         TDragCase{"ColumnDown", BoardPoint(3, 1), BoardPoint(3, 2)},
                                         TDragCase{"ColumnUp", BoardPoint(1, 2), BoardPoint(1, 1)}),
                         [](const testing::TestParamInfo<TDragCase> &info) { return std::string(info.param.Name); });

TEST_F(HiDpiTest, ARightClickFlashesTheHomeOfThePlaceUnderThePointer)
{
    StartWithPuzzle();
    const int w = Form->Puzzle()->CellWidth, h = Form->Puzzle()->CellHeight;
    // Row 1 is turned by one: the cell at (2, 1) is at home in (1, 1).
    QRegion during;
    TBoardPoint hint = NoPlace;
    Form->BoardView()->TakeChangedRegion();
    QTimer::singleShot(100, [&] {
        during = Form->BoardView()->TakeChangedRegion();
        hint = Form->Puzzle()->Hint;
    });
    QTest::mousePress(Form->BoardView(), Qt::RightButton, Qt::NoModifier, Centre(BoardPoint(2, 1)));
    EXPECT_TRUE(SamePoint(hint, BoardPoint(1, 1)));
    EXPECT_EQ(during, QRegion(QRect(0, 0, w, h)));
    QTest::mouseRelease(Form->BoardView(), Qt::RightButton, Qt::NoModifier, Centre(BoardPoint(2, 1)));
}
