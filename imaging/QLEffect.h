#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

class TBitmap;

// How cells are disguised until the puzzle is solved; stored as a 32-bit integer.
enum TEffectKind : std::int32_t {
    ekObscure = 0,
    ekDark = 1,
    ekTransparent = 2,
    ekNegative = 3,
    ekHidden = 4,
    ekTopSecret = 5,
    ekLowResolution = 6,
};
constexpr int EffectKindCount = 7;

// The 150 x 150 paper tile drawn for the hidden effects and empty places.
const TBitmap &HiddenPattern();

// Disguises one cell image in place; `number` is printed by ekHidden. The
// bitmap is left with the font of the program's name, or the number's.
void ApplyEffect(TBitmap &bitmap, std::uint8_t kind, std::int32_t number);

// Writes `area` of `source`, disguised, into the same area of `target` (which
// may be the source): exactly what ApplyEffect gives that area copied out as
// a bitmap of its own with the given brush, so a whole picture is disguised
// cell by cell in one pass without copying cells out and back. Unknown kinds
// copy the area plain. `ink` colours the numbers of ekHidden (the window's
// text colour, so they stay readable under a dark palette). Returns false,
// changing nothing, when the area is not inside both bitmaps.
bool DisguiseArea(TBitmap &target, const TBitmap &source, const QRect &area, std::uint8_t kind, std::int32_t number,
                  const QColor &brush, const QColor &ink = QColor(0, 0, 0));

// The browser's display name: " Transparent", "Semi-Transparent", "Unknown".
QString EffectName(std::uint32_t kind, bool semi);

// The size of the intermediate bitmap of ekLowResolution: an eighth of the cell,
// rounded half to even, never less than one pixel.
QSize LowResolutionSize(int width, int height);
