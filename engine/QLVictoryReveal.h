#pragma once

#include "engine/QLMoveHistory.h"
#include "imaging/QLBitMap.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <optional>

// The line whose move won the puzzle, in board pixels, and how far it swings
// while it settles.
struct TSettlingLine {
    TLineKind Line = TLineKind::Row;
    QRect Rect;
    int Amplitude = 0;
};

// The moment a puzzle is won: the last moved line settles into place with a
// small swing, then the disguise fades from the cells until the plain picture
// remains. Frames are drawn into the board picture and each tells which board
// pixels it changed, so only those are repainted.
class TVictoryReveal
{
public:
    static constexpr int SettleMilliseconds = 150;
    static constexpr int FadeMilliseconds = 300;
    static constexpr int TotalMilliseconds = SettleMilliseconds + FadeMilliseconds;

    // Both pictures are the board as drawn before and after the win; pictures
    // of different sizes leave nothing to animate.
    TVictoryReveal(const QImage &disguised, const QImage &plain, std::optional<TSettlingLine> line);

    // Draws the frame at the given time since the start into the board, which
    // has the pictures' size, and returns what it changed (empty when the
    // frame shows what the last one did).
    QRegion DrawFrame(int elapsedMilliseconds, TBitmap &board);
    bool Finished(int elapsedMilliseconds) const { return elapsedMilliseconds >= TotalMilliseconds; }
    // Where the two pictures differ, in whole tiles.
    const QRegion &Differing() const { return FDiffering; }
    // The line's offset along its axis at a time of the settling.
    int SettleOffset(int elapsedMilliseconds) const;

private:
    void DrawShiftedLine(int offset, TBitmap &board) const;
    void DrawBlend(int weight, TBitmap &board) const;

    QImage FDisguised, FPlain;
    std::optional<TSettlingLine> FLine;
    QRegion FDiffering;
    std::optional<int> FLastOffset;
    std::optional<int> FLastWeight;
};
