#include "app/PaperShade.h"

#include <algorithm>

namespace
{
// The lightness range of dark paper: white paper lands at the darker end,
// black ink at the lighter one.
constexpr int DarkPaperLightness = 26;
constexpr int LightInkLightness = 242;

QRgb DarkPixel(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    const int lightness = (std::max({r, g, b}) + std::min({r, g, b})) / 2;
    const int reversed = DarkPaperLightness + (255 - lightness) * (LightInkLightness - DarkPaperLightness) / 255;
    // Each channel keeps half its distance from the grey: the tint stays,
    // but a warm paper does not turn muddy when dark.
    const auto channel = [&](int value) { return std::clamp(reversed + (value - lightness) / 2, 0, 255); };
    return qRgba(channel(r), channel(g), channel(b), qAlpha(pixel));
}

} // namespace

bool PrefersDarkPaper(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

QImage DarkPaper(const QImage &light)
{
    if (light.isNull())
        return light;
    QImage dark = light.convertToFormat(light.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < dark.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(dark.scanLine(y));
        for (int x = 0; x < dark.width(); ++x)
            line[x] = DarkPixel(line[x]);
    }
    return dark;
}

QImage PaperFor(const QImage &light, const QPalette &palette)
{
    return PrefersDarkPaper(palette) ? DarkPaper(light) : light;
}
