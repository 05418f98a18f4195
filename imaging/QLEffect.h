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

// Disguises one cell image in place; `number` is printed by ekHidden.
void ApplyEffect(TBitmap &bitmap, std::uint8_t kind, std::int32_t number);

// The per-pixel effects (obscure, dark, transparent, negative) applied in place
// to one area of a larger picture, exactly as ApplyEffect would to that area
// as a bitmap of its own with the given brush. Returns false, changing
// nothing, for the effects that need the area as a bitmap of its own.
bool ApplyEffectToArea(TBitmap &bitmap, const QRect &area, std::uint8_t kind, const QColor &brush);

// The browser's display name: " Transparent", "Semi-Transparent", "Unknown".
QString EffectName(std::uint32_t kind, bool semi);

// The size of the intermediate bitmap of ekLowResolution: an eighth of the cell,
// rounded half to even, never less than one pixel.
QSize LowResolutionSize(int width, int height);
