#pragma once

#include <QImage>
#include <QPalette>

// The game's light paper pictures (the board area's tile, the example's
// caption panel) and their variant for dark desktop styles.

// True when the palette's window colour is dark, so light paper would glare.
bool PrefersDarkPaper(const QPalette &palette);

// The picture with its lightness reversed into a dark range: light paper
// becomes dark paper and dark ink light ink, while each pixel keeps a softened
// tint and the texture keeps its grain. Blends of paper and ink stay blends, so
// smoothed text stays smooth.
QImage DarkPaper(const QImage &light);

// The picture as the palette wants it: DarkPaper under a dark palette, else
// unchanged.
QImage PaperFor(const QImage &light, const QPalette &palette);
