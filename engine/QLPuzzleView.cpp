#include "engine/QLPuzzle.h"

// Geometry, zoom and rendering of the board picture.

void TPuzzle::Rescale()
{
    if (!Board())
        return;
}

void TPuzzle::BuildEffectPicture()
{
    if (!Board())
        return;
}

void TPuzzle::Redraw()
{
    if (!Board())
        return;
}
