#include "MainTestSupport.h"

#include "app/BoardView.h"
#include "app/Sounds.h"

#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// A cell caught anywhere on it plays exactly as one caught at its centre,
// whether the pointer can be moved there (X11), cannot (Wayland), or the
// move is ignored (an X server on Wayland). The whole program runs these once
// more at two device pixels per logical pixel.

namespace
{
enum class TWarp { None, Ignored, Honoured };

const char *WarpName(TWarp warp)
{
    switch (warp) {
    case TWarp::None:
        return "no pointer move";
    case TWarp::Ignored:
        return "pointer move ignored";
    case TWarp::Honoured:
        return "pointer moved";
    }
    return "";
}

// Where the hand goes, in cells from where it caught the cell; it lets go
// where it ends.
struct THand {
    double X, Y;
};

struct TGesture {
    const char *Name;
    TBoardPoint Caught;
    std::vector<THand> Hand;
    int Moves;        // steps on the way and the drop at the release
    TBoardPoint Held; // the caught cell's place at the end
};

void PrintTo(const TGesture &gesture, std::ostream *os)
{
    *os << gesture.Name;
}

// What the player has after one pointer event.
struct TSeen {
    int DragState;
    TBoardPoint Selected;
    int Moves;
    TLayer Cells;
    QImage Board;
    bool Confined;
    QRect Confinement;
};

std::string Describe(const TSeen &seen)
{
    return "state " + std::to_string(seen.DragState) + ", cell (" + std::to_string(seen.Selected.X) + ", " +
           std::to_string(seen.Selected.Y) + "), " + std::to_string(seen.Moves) + " moves" +
           (seen.Confined ? ", confined" : "");
}

testing::AssertionResult SamePlay(const std::vector<TSeen> &played, const std::vector<TSeen> &expected)
{
    if (played.size() != expected.size())
        return testing::AssertionFailure() << played.size() << " events seen instead of " << expected.size();
    for (std::size_t i = 0; i < played.size(); ++i) {
        const TSeen &a = played[i], &b = expected[i];
        const bool same = a.DragState == b.DragState && SamePoint(a.Selected, b.Selected) && a.Moves == b.Moves &&
                          std::memcmp(a.Cells.data(), b.Cells.data(), sizeof(TLayer)) == 0 && a.Board == b.Board &&
                          a.Confined == b.Confined && a.Confinement == b.Confinement;
        if (!same)
            return testing::AssertionFailure()
                   << "after event " << i << ": " << Describe(a)
                   << (a.Board == b.Board ? "" : ", board drawn otherwise")
                   << (std::memcmp(a.Cells.data(), b.Cells.data(), sizeof(TLayer)) == 0 ? "" : ", other cells")
                   << "; a centre catch: " << Describe(b);
    }
    return testing::AssertionSuccess();
}

// Row 1, column 3 and row 3 each one place off, so no gesture below solves it.
void ThreeLinesTurned(TBody &body)
{
    body.Shift(BoardPoint(1, 1), BoardPoint(2, 1));
    body.Shift(BoardPoint(3, 1), BoardPoint(3, 2));
    body.Shift(BoardPoint(1, 3), BoardPoint(2, 3));
}
} // namespace

class CornerCatchTest : public MainWindowTest, public testing::WithParamInterface<TGesture>
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        MakeLibraryPuzzle(Folder, QStringLiteral("Corners"), 3, 3, ThreeLinesTurned);
    }

    // Plays the gesture in a fresh window, the cell caught `spot` cells from
    // its centre, and records what each pointer event left.
    std::vector<TSeen> Play(const TGesture &gesture, THand spot, TWarp warp)
    {
        if (Form) {
            Form->hide();
            Form.reset();
        }
        Start();
        EXPECT_TRUE(Form->Puzzle() && Form->BoardHandlersAttached());
        if (!Form->Puzzle())
            return {};
        TBoardView *view = Form->BoardView();
        const double ratio = view->devicePixelRatioF();
        const double w = Form->Puzzle()->CellWidth / ratio, h = Form->Puzzle()->CellHeight / ratio;
        const auto cells = [w, h](THand hand) { return QPointF(hand.X * w, hand.Y * h).toPoint(); };
        // The system pointer, in the view's logical pixels: the hand moves it,
        // and a pointer move that is honoured puts it elsewhere.
        QPoint pointer = QPointF((gesture.Caught.X - 0.5) * w, (gesture.Caught.Y - 0.5) * h).toPoint() + cells(spot);
        Form->WarpPointer = [&pointer, view, warp](QPoint global) -> std::optional<QPoint> {
            if (warp == TWarp::None)
                return std::nullopt;
            if (warp == TWarp::Honoured)
                pointer = view->mapFromGlobal(global);
            return view->mapToGlobal(pointer);
        };
        std::vector<TSeen> seen;
        const auto see = [&] {
            const TPuzzle &puzzle = *Form->Puzzle();
            seen.push_back({puzzle.DragState, puzzle.Selected, Form->Sound(TQuiloraMainForm::MoveSound).Requests(),
                            puzzle.Body.Current, view->Bitmap().Image().copy(), Form->Confined(), Form->Confinement()});
        };
        QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, pointer);
        see();
        if (warp == TWarp::Honoured) {
            EXPECT_TRUE(SamePoint(Form->DragPointer().Offset(), BoardPoint(0, 0)) || ratio != 1)
                << "a pointer moved to the centre holds the cell there";
        }
        QPoint hand = cells({0, 0});
        for (const THand &step : gesture.Hand) {
            pointer += cells(step) - hand;
            hand = cells(step);
            QTest::mouseMove(view, pointer);
            see();
        }
        QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, pointer);
        see();
        Form->WarpPointer = nullptr; // `pointer` ends here
        return seen;
    }
};

TEST_P(CornerCatchTest, ACellCaughtNearACornerPlaysAsOneCaughtAtItsCentre)
{
    const TGesture &gesture = GetParam();
    const std::vector<TSeen> centre = Play(gesture, {0, 0}, TWarp::None);
    ASSERT_FALSE(centre.empty());
    EXPECT_EQ(centre.back().Moves, gesture.Moves);
    EXPECT_TRUE(SamePoint(centre.back().Selected, gesture.Held))
        << centre.back().Selected.X << "," << centre.back().Selected.Y;
    EXPECT_EQ(centre.back().DragState, 0);
    EXPECT_FALSE(Form->Puzzle()->Solved);

    // A tenth of a cell in from each corner.
    const THand corners[] = {{-0.4, -0.4}, {0.4, -0.4}, {-0.4, 0.4}, {0.4, 0.4}};
    for (const TWarp warp : {TWarp::None, TWarp::Ignored, TWarp::Honoured}) {
        for (const THand corner : corners)
            EXPECT_TRUE(SamePlay(Play(gesture, corner, warp), centre))
                << WarpName(warp) << ", caught at " << corner.X << "," << corner.Y << " of a cell from its centre";
    }
    EXPECT_TRUE(SamePlay(Play(gesture, {0, 0}, TWarp::Honoured), centre)) << "pointer moved, caught at the centre";
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, CornerCatchTest,
    testing::Values(
        TGesture{"RowOneRight", {1, 2}, {{0.25, 0}, {0.6, 0.05}, {1.0, 0.02}}, 1, {2, 2}},
        TGesture{
            "RowLeftAcrossTwoPlaces", {3, 1}, {{-0.3, 0}, {-0.7, 0.1}, {-1.0, 0}, {-1.3, -0.05}, {-2.0, 0}}, 2, {1, 1}},
        TGesture{"ColumnDownReleasedMidWay", {2, 1}, {{0, 0.3}, {0.05, 0.7}}, 1, {2, 2}},
        TGesture{"ColumnUpAcrossAPlaceThenReleasedMidWay",
                 {3, 3},
                 {{0, -0.3}, {0, -1.0}, {0.02, -1.3}, {0, -1.55}},
                 2,
                 {3, 1}},
        TGesture{"RowThenColumnAfterAStep", {1, 1}, {{0.3, 0}, {1.0, 0}, {1.0, 0.3}, {1.0, 1.0}}, 2, {2, 2}},
        TGesture{"ReleasedInsideTheGripZone", {2, 2}, {{0.08, 0.05}}, 0, {2, 2}},
        // Off the row by half a cell, then a step; the way back up starts a column drag.
        TGesture{"WanderingOffTheRowThenUp", {2, 3}, {{0.3, 0.1}, {0.6, 0.45}, {0.95, 0.5}, {1.0, 0.1}}, 2, {3, 3}},
        TGesture{"PastTheBoardEdge", {2, 2}, {{0.3, 0}, {2.5, 0.2}, {3.0, 0}}, 1, {3, 2}}),
    [](const testing::TestParamInfo<TGesture> &info) { return std::string(info.param.Name); });
