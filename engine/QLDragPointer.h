#pragma once

#include "engine/QLPoint.h"

#include <QRect>

// The pointer as the board takes it while a cell is held. Where the system
// pointer cannot be moved to the caught cell's centre, the distance from that
// centre to where the cell was caught is taken off every later position, so
// the line follows the pointer from the spot it was caught at and snaps where
// a centred pointer would. The result is then kept inside the confinement
// rectangle, which stands in for confining the system pointer itself.
class TDragPointer
{
public:
    // A cell is caught, or caught again after a step, with the pointer at
    // `pointer`; `centre` is the centre of the cell now held. After a warp to
    // the centre, `pointer` is where the warp put it.
    void Catch(TBoardPoint pointer, TBoardPoint centre);
    // The cell is let go: positions count as they come, without confinement.
    void Release();

    // Keeps positions inside this rectangle of board pixels; a width or height
    // of 0 keeps them on a line.
    void Confine(int left, int top, int width, int height);
    void EndConfinement() { FConfined = false; }
    bool Confined() const { return FConfined; }
    QRect Confinement() const { return FConfinement; }

    // A pointer position as the board takes it: less the catch offset, then confined.
    TBoardPoint BoardPosition(TBoardPoint pointer) const;
    // Where the pointer belongs for a position the board took: where to warp it.
    TBoardPoint PointerPosition(TBoardPoint board) const;
    // Pointer position less the held cell's centre at the catch; zero when idle.
    TBoardPoint Offset() const { return FOffset; }

private:
    TBoardPoint FOffset{};
    bool FConfined = false;
    QRect FConfinement;
};
