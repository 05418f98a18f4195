#include "engine/QLPuzzle.h"

#include "common/QLRandom.h"

#include <algorithm>
#include <vector>

TPuzzle::TPuzzle(TPuzzleHost &host)
    : SourcePicture(NewBitmap24()), ScaledPicture(NewBitmap24()), EffectPicture(NewBitmap24()),
      Thumbnail(NewBitmap24()), CellImage(NewBitmap24()), RowStrip(NewBitmap24()), ColumnStrip(NewBitmap24()),
      FHost(host), ThumbnailScratch(NewBitmap24())
{
}

void TPuzzle::NewBoard()
{
    Selected = NoPlace;
    Version = 1;
    Reserved = 0;
    Effect = FHost.EffectKind();
    SemiEffect = FHost.SemiEffect();
    Body.Build(FHost.SplitRows(), FHost.SplitColumns(), FHost.EmptyRow(), FHost.EmptyColumn());
    KeepPictureForRoom();
    Tangled = false;
    EditMode = true;
    Solved = false;
    Fresh = true;
    StartPlayAfresh();
    ResetCursor();
    // A board that would not fit the view is shrunk now, as the window's next
    // update would do anyway: building every picture at a zoom that is thrown
    // away at once costs seconds for a large photo.
    if (Board() && Zoom > BestFitZoom() * 1.00001)
        Zoom = BestFitZoom();
    Rescale();
}

void TPuzzle::Tangle()
{
    Solved = false;
    Tangled = true;
    StartPlayAfresh();
    PositionChanged = true;
    if (!EditMode)
        Rescale(); // draws a new random pattern for the random effects
    Body.ResetToHome();
    Redraw();

    // Lines 1..columns are the columns, the rest the rows.
    const int columns = Body.ColumnCount(), rows = Body.RowCount();
    const int lines = columns + rows;
    std::vector<bool> available(size_t(lines) + 1, true);
    // A line that holds only empty cells would make a shift that changes nothing.
    if (Body.EmptyColumn)
        available[size_t(columns)] = false;
    if (Body.EmptyRow)
        available[size_t(lines)] = false;

    QLRandom::Reseed();
    for (int step = 1; step < lines; ++step) {
        int k;
        do
            k = QLRandom::Random(lines) + 1;
        while (!available[size_t(k)]);
        available[size_t(k)] = false;
        if (k <= columns) {
            Body.Apply(TLineShift{TLineKind::Column, k, QLRandom::Random(rows - 1) + 1});
            for (int line = columns + 1; line <= lines; ++line)
                available[size_t(line)] = true;
        } else {
            const int row = k - columns;
            Body.Apply(TLineShift{TLineKind::Row, row, QLRandom::Random(columns - 1) + 1});
            for (int line = 1; line <= columns; ++line)
                available[size_t(line)] = true;
        }
        Redraw();
    }
    if (EditMode)
        Modified = true;
    Body.SaveInitial();
}

void TPuzzle::ToInitialPosition()
{
    const TLayer before = Body.Current;
    Solved = false;
    Tangled = true;
    PositionChanged = true;
    Body.RestoreInitial();
    if (!EditMode && !TBody::SameLayer(before, Body.Current))
        History.Record(TMoveStep::Position(before, Body.Current));
    Redraw();
}

bool TPuzzle::Undo()
{
    return StepHistory(true);
}

bool TPuzzle::Redo()
{
    return StepHistory(false);
}

bool TPuzzle::StepHistory(bool back)
{
    // After a shown solution the player may still go back through it.
    if (EditMode || (Solved && !SolutionShown))
        return false;
    const TLayer before = Body.Current;
    const bool wasSolved = Solved;
    if (!(back ? History.Undo(Body) : History.Redo(Body)))
        return false;
    PositionChanged = true;
    SettleMove();
    if (Solved != wasSolved)
        Redraw(); // the disguise comes back, or goes
    else
        DrawChangedCells(before);
    return true;
}

void TPuzzle::DrawChangedCells(const TLayer &before)
{
    for (int c = 1; c <= Body.ColumnCount(); ++c)
        for (int r = 1; r <= Body.RowCount(); ++r)
            if (TBody::At(before, c, r).Id != TBody::At(Body.Current, c, r).Id)
                DrawCell(BoardPoint(c, r));
}

void TPuzzle::SettleMove()
{
    Solved = !EditMode && Body.IsSolved();
    if (!Solved)
        return;
    if (!SolutionShown) {
        RecordGesture(); // the winning drag counts as a move
        FEarlierMoves = MoveCount();
        History.Clear();
    }
    SaveSolved(); // the file records the win at once, saved or not
}

void TPuzzle::StartPlayAfresh()
{
    History.Clear();
    FEarlierMoves = 0;
    SolutionShown = false;
}

void TPuzzle::SetEarlierMoves(int moves)
{
    FEarlierMoves = std::max(moves, 0);
}

void TPuzzle::SetEffect(TEffectKind kind)
{
    Effect = kind;
    BuildEffectPicture();
    Redraw();
    Modified = true;
}

void TPuzzle::SetSemiEffect(bool semiEffect)
{
    SemiEffect = semiEffect;
    Redraw();
    // The file keeps it, so changing it is a change to save.
    Modified = true;
}
