#pragma once

#include "app/BoardAccessible.h"
#include "imaging/QLBitMap.h"

#include <QFrame>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <memory>

// Shows the board picture one picture pixel per device pixel and repaints
// only what the puzzle reports as changed. The board works in device pixels:
// pointer positions are handed on in them.
class TBoardView : public QWidget
{
    Q_OBJECT
public:
    explicit TBoardView(QWidget *parent = nullptr);

    TBitmap &Bitmap() { return *FBitmap; }
    const TBitmap &Bitmap() const { return *FBitmap; }
    // The puzzle drew into the given rectangle; a size change is picked up here.
    void Changed(const QRect &rect);
    // Empties the picture (no puzzle).
    void Clear();
    // Everything reported as changed since the last call, in board pixels.
    QRegion TakeChangedRegion();

    // Device pixels per logical pixel of the screen the view is on.
    double Ratio() const;
    // A logical position on the view as a board pixel, and back.
    QPoint ToBoard(QPointF logical) const;
    QPoint ToLogical(QPoint board) const;
    // A board rectangle as the logical rectangle that covers it.
    QRect ToLogical(const QRect &board) const;
    QSize BoardSize() const { return QSize(FBitmap->Width(), FBitmap->Height()); }

    // What a screen reader tells of the board: its size and the cell in hand.
    void Describe(const QString &state);
    // The cells as a reader finds them, and the keyboard cursor among them;
    // handed over whenever the game settles. A cursor that moved is spoken.
    void SetSpokenBoard(const TSpokenBoard &board);
    const TSpokenBoard &SpokenBoard() const { return FSpoken; }
    // Tells a screen reader what just happened (a move, an undo, a hint, a
    // victory). It is said with the cursor's cell once the board has settled:
    // readers speak a newly focused cell's name, and nothing else they are
    // sent reliably carries text.
    void Announce(const QString &text);
    QString LastAnnouncement() const { return FAnnouncement; }

    // Counts up whenever what the cells say changes.
    int CellGeneration() const { return FGeneration; }
    // A cell's name: the news first on the cell it was told with.
    QString CellName(int row, int column) const;
    // A cell on the view, in logical pixels.
    QRect CellRect(int row, int column) const;
    bool CellFocused(int row, int column) const;

signals:
    void MouseDown(Qt::MouseButton button, int x, int y);
    void MouseMove(int x, int y);
    void MouseUp(Qt::MouseButton button, int x, int y);
    void Resized();
    void Left();
    // The view moved to a screen with another ratio; the board must be rebuilt.
    void RatioChanged(double oldRatio, double newRatio);
    // The view painted a picture for the first time: the player sees a puzzle.
    void FirstShown();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Gives the cursor's cell the reader's focus.
    void SpeakFocusedCell();
    // Tells of a ratio other than the board was built for, now or from the event loop.
    void CheckRatio(bool later);

    std::unique_ptr<TBitmap> FBitmap;
    QRegion FChanged;
    QString FState, FAnnouncement;
    TSpokenBoard FSpoken;
    int FGeneration = 0;
    bool FNewsPending = false; // an announcement waits for the board to settle
    QString FNews;             // the news the focused cell was last spoken with
    double FRatio = 0;         // the ratio the board was last shown at; 0 before that
    bool FShown = false;
};

// The area around the board: a sunken panel covered with a tile, light or
// dark as the style's window colour is; the board view is its child,
// centred by the main window.
class TBoardArea : public QFrame
{
    Q_OBJECT
public:
    explicit TBoardArea(QWidget *parent = nullptr);
    // Edit mode shows the area in the button-shadow colour instead of the
    // tile; only the area changes, never the menus, tool bar or dialogs.
    void SetEditing(bool editing);
    bool Editing() const { return FEditing; }
    // The paper the area is covered with, light or dark as the style is.
    const QPixmap &Paper() const { return FTile; }

signals:
    void Resized();
    void PointerMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Takes the tile and the edit colour from the style's current colours.
    void FollowPalette();

    QPixmap FTile;
    bool FDarkTile = false;
    bool FEditing = false;
};
