#pragma once

#include <QColor>

// The WCAG contrast ratio of two colours, from 1 (alike) to 21 (black on white).
double ContrastRatio(const QColor &a, const QColor &b);
// Text at least this far from its background reads well (WCAG AA).
constexpr double ReadableContrast = 4.5;
