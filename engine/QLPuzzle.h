#pragma once

#include "engine/PuzzleHost.h"
#include "engine/QLBody.h"
#include "engine/QLMoveHistory.h"
#include "engine/QLSolver.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLEffect.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// One puzzle: picture, board, effect, name, description, status flags and the
// working pictures of its view. The view operations draw into the host's board
// picture and do nothing when the host has none.
class TPuzzle
{
public:
    explicit TPuzzle(TPuzzleHost &host);
    TPuzzle(const TPuzzle &) = delete;
    TPuzzle &operator=(const TPuzzle &) = delete;

    // Model (QLPuzzle.cpp)
    void CreateFromPicture(const QString &fileName); // throws TQuiloraError when the picture cannot be loaded
    void NewBoard();
    void Tangle();
    void ToInitialPosition();
    void SetEffect(TEffectKind kind);
    void SetSemiEffect(bool semiEffect);

    // Geometry and zoom (QLPuzzleView.cpp)
    void Rescale();
    double BestFitZoom() const;
    // The zoom at which the board fills the room (device pixels) as far as it can.
    double FitZoom(QSize room) const;
    // The size a new board keeps its picture at, and so saves it at: the
    // source's, made smaller where a board filling the host's picture room
    // shows it smaller.
    QSize KeptPictureSize() const;
    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    void BestFit();
    void FitToView(bool autoBestFit);
    bool CanZoomIn() const;
    bool CanZoomOut() const;
    bool CanActualSize() const;
    TBoardPoint CellAt(int x, int y) const;
    TBoardPoint CellCenter(TBoardPoint place) const;
    // The pixels of a whole row or column on the board picture.
    QRect LineRect(TLineKind line, int index) const;
    int SelectedColumnLeft() const;
    int SelectedRowTop() const;

    // Rendering (QLPuzzleView.cpp)
    void BuildEffectPicture();
    void DrawCell(TBoardPoint place);
    void DrawSelected() { DrawCell(Selected); }
    void Redraw();
    void CaptureStrip();
    void DrawStripAt(int x, int y);

    // Pointer (QLPuzzlePointer.cpp)
    void SelectAt(int x, int y);
    void Deselect();
    bool TryStartDrag(int x, int y);
    bool InGripZone(int x, int y) const;
    void Drop(int x, int y);
    // Flashes the home place of the cell under the pixel, or of the cell in a place.
    void ShowAdvice(int x, int y);
    void ShowAdviceFor(TBoardPoint place);
    // A press starts a gesture and the release ends it; whatever the lines
    // moved in between becomes one step of the history.
    void BeginGesture();
    void EndGesture();

    // Moving through the history of play (QLPuzzle.cpp): false when there
    // was nothing to take back or play again. The changed places are
    // repainted and a step that solves the puzzle wins it, as a drag does.
    bool Undo();
    bool Redo();
    // The moves of play so far: the steps played now, plus those made before
    // the puzzle was reopened or won. Undo lowers it.
    int MoveCount() const { return FEarlierMoves + History.Position(); }
    // The moves made before this opening (kept with a saved position).
    void SetEarlierMoves(int moves);

    // Help for a stuck player (QLPuzzleHint.cpp).
    // Marks the line a move turns, with an arrow and the number of cells, for
    // about a second; the cells stay where they are.
    void ShowHint(const TLineShift &move);
    // Plays the moves one cell at a time at the host's pace, each move a step
    // of the history. The win it ends in keeps the history, so the player can
    // go back to where they were.
    void PlaySolution(const std::vector<TLineShift> &moves);

    // Keyboard play (QLPuzzleKeyboard.cpp). The cursor is a place on the
    // board; its focus frame stays hidden until the first key.
    void ResetCursor();
    // Moves the cursor by whole places, wrapping at the edges, and shows it.
    void MoveCursor(int columns, int rows);
    // Rotates the cursor's row or column by cells (positive: right or down),
    // one step of the history; the cursor goes along with its cell. False
    // when nothing can move.
    bool ShiftCursorLine(TLineKind line, int cells);

    // The puzzle file (QLPuzzleFile.cpp); failures throw TQuiloraError.
    // The library file of the puzzle called name.
    static QString LibraryFileName(const QString &name);
    // FileName when set, otherwise the library file of Name.
    QString GetFileName() const;
    bool LoadFromFile(bool headerOnly);
    void SaveToFile();
    void SaveState();
    void SaveSolved();
    void ResetToFresh();
    void SetDescription(const QStringList &lines);
    QString GetLegend() const;
    // A puzzle of this format version may be opened by this program.
    static bool CanOpenVersion(std::int32_t version) { return version <= 1; }

    TPuzzleHost &Host() { return FHost; }

    std::int32_t Version = 0;
    std::int32_t Reserved = 0;
    std::array<std::uint8_t, 8> Reserved8{};
    TEffectKind Effect = ekObscure;
    bool SemiEffect = false;
    bool Solved = false;
    bool Fresh = true;
    bool EditMode = true;
    bool Tangled = false;
    bool Modified = false;
    bool PositionChanged = false;
    QString Name;
    // A file outside the library (the gift working copy, a file opened by path);
    // empty for a library puzzle, whose file follows from Name.
    QString FileName;
    QString PictureName;
    QStringList Description;
    double Zoom = 1.0;
    TBody Body;
    // The steps of play; cleared whenever the position starts afresh (a new
    // board, a tangle, loading, a victory).
    TMoveHistory History;

    std::unique_ptr<TBitmap> SourcePicture;
    std::unique_ptr<TBitmap> ScaledPicture;
    std::unique_ptr<TBitmap> EffectPicture;
    std::unique_ptr<TBitmap> Thumbnail;
    QByteArray ThumbnailJpeg; // the thumbnail as stored in the file
    std::unique_ptr<TBitmap> CellImage;
    std::unique_ptr<TBitmap> RowStrip;
    std::unique_ptr<TBitmap> ColumnStrip;

    std::int32_t CellWidth = 0;
    std::int32_t CellHeight = 0;
    std::int32_t Grip = 0;
    std::int32_t SolvedOffset = 0;
    std::int32_t FreshOffset = 0;
    TBoardPoint Anchor = NoPlace;
    TBoardPoint Selected = NoPlace;
    TBoardPoint Hint = NoPlace;
    TBoardPoint Cursor = BoardPoint(1, 1);
    bool CursorShown = false;
    // The solution hints follow.
    THintPlan HintPlan;
    // The move a hint shows at the moment; nothing between hints.
    std::optional<TLineShift> ShownHint;
    // The solution was played for the player since play last started afresh.
    bool SolutionShown = false;
    std::uint8_t DragState = 0; // 0 idle, 1 caught, 2 dragging a row, 3 dragging a column

private:
    TBitmap *Board() { return FHost.BoardPicture(); }
    // After a move in play: solved or not; a win goes to the file at once
    // and ends the history.
    void SettleMove();
    bool StepHistory(bool back);
    // Play starts from nothing: no steps, no moves.
    void StartPlayAfresh();
    // The gesture in progress becomes a step of the history.
    void RecordGesture();
    // Repaints every place whose cell differs from before.
    void DrawChangedCells(const TLayer &before);
    void DrawLine(TLineKind line, int index);
    // The place lies inside the board (empty row and column included).
    bool OnBoard(TBoardPoint place) const;
    // Draws one place into the board picture and returns its rectangle
    // (empty when nothing was drawn); DrawCell and Redraw tell the host.
    QRect PaintCell(TBoardPoint place);
    int FrameWidth(TBoardPoint place) const;
    // Rescales at a new zoom; a board too large for it keeps the old zoom.
    void ApplyZoom(double zoom);
    // A cell's size at the zoom: the picture's rows and columns, rounded.
    QSize CellSizeAt(double zoom) const;
    // Makes the source picture no larger than KeptPictureSize, each cell
    // reduced smoothly from its own part; the zoom follows.
    void KeepPictureForRoom();
    // Tells the host that part of the board picture changed.
    void BoardChanged(const QRect &rect) { FHost.BoardChanged(rect); }

    TPuzzleHost &FHost;
    // Where LoadFromFile decodes the thumbnail before taking it.
    std::unique_ptr<TBitmap> ThumbnailScratch;
    // The cells when the gesture in progress began.
    std::optional<TLayer> FGestureStart;
    int FEarlierMoves = 0;
};
