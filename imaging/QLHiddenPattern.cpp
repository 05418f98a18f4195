#include "imaging/QLBitMap.h"
#include "imaging/QLEffect.h"

const TBitmap &HiddenPattern()
{
    static const TBitmap pattern;
    return pattern;
}
