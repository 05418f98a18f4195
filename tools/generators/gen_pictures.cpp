// Paints the sample pictures the first library is made from: four scenes of
// 1200 x 900 pixels, each with smooth light and enough distinct detail that
// every cell of a puzzle can be told apart.
//
// Usage: gen_pictures [project root]   (writes resources/samples/pictures)

#include "GenCommon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace
{

// All four scenes, and the crest helpers below, share this canvas size. Crest steps in fours, so a
// width that is no multiple of 4 would leave its last strip without a sampled point.
constexpr int Width = 1200;
constexpr int Height = 900;

// --- Noise --------------------------------------------------------------------------------

quint32 Hash(quint32 x)
{
    // Each step can be undone in 32-bit arithmetic (a shifted xor, or a product with an odd
    // number), so different inputs never collide. Zero maps to zero.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Gives a grid point its fixed pseudo-random value in 0..1, both ends included. The same point and
// seed yield the same value on every call, which lets neighbouring cells agree on their shared
// corners. Negative coordinates wrap through quint32 and stay well defined.
double Lattice(int x, int y, quint32 seed)
{
    return (Hash(quint32(x) * 73856093U ^ quint32(y) * 19349663U ^ seed) & 0xffffff) / double(0xffffff);
}

// Eases 0..1 with a flat slope at both ends: 0.25 becomes about 0.156, while 0.5 stays 0.5. In
// ValueNoise this hides the creases that plain linear blending would show along cell borders.
double Smooth(double t)
{
    return t * t * (3 - 2 * t);
}

double ValueNoise(double x, double y, quint32 seed)
{
    // floor, not a plain cast, keeps negative positions right: -0.3 falls in cell -1 at fraction
    // 0.7, where a cast would give cell 0 and a negative fraction.
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = Smooth(x - ix), fy = Smooth(y - iy);
    const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
    const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
    // Blends along x on the upper and lower edge of the cell, then along y between the two
    // results. The outcome stays within the range of the four corners.
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// Fractal noise in 0..1.
double Fbm(double x, double y, quint32 seed, int octaves = 5)
{
    double sum = 0, amplitude = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, so the finer layers are not shrunken copies of the first.
        sum += amplitude * ValueNoise(x, y, seed + quint32(i) * 1013U);
        norm += amplitude;
        // The factor is a little over 2 so that the grid lines of successive octaves do not keep
        // falling on each other.
        x *= 2.03;
        y *= 2.03;
        amplitude *= 0.5;
    }
    // Dividing by the summed amplitudes, 0.96875 for five octaves, keeps the result in 0..1
    // whatever the octave count. At least one octave is needed, or this is 0 / 0.
    return sum / norm;
}

// A repeatable random stream: a linear congruential state whose output is scrambled by Hash. A
// fixed seed gives the same picture on each run, but the draws are consumed in sequence, so
// adding, removing or reordering a call changes everything drawn from that stream afterwards.
class TRandom
{
public:
    explicit TRandom(quint32 seed) : FState(seed) {}
    double Next()
    {
        FState = FState * 1664525U + 1013904223U;
        return (Hash(FState) & 0xffffff) / double(0xffffff);
    }
    double Range(double low, double high) { return low + (high - low) * Next(); }

private:
    quint32 FState;
};

// Blends two colours channel by channel. Because t is clamped, callers may pass values outside
// 0..1 and get the nearer end colour. Alpha is not carried over: the result is opaque.
QColor Mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// The height of a hill line at x: fractal noise around a base line.
double RidgeHeight(double x, double base, double amplitude, double scale, quint32 seed)
{
    // The noise is read along one fixed row, which makes it a curve in x. It stays within
    // amplitude of base, and as y grows downwards a high value lifts the hill: noise 0.75 with
    // base 500 and amplitude 80 gives 460.
    return base - (Fbm(x / scale, 0.5, seed, 4) - 0.5) * 2 * amplitude;
}

// The hill line as an open path, for drawing along the crest.
QPainterPath Crest(double base, double amplitude, double scale, quint32 seed)
{
    QPainterPath path;
    path.moveTo(0, RidgeHeight(0, base, amplitude, scale, seed));
    for (int x = 4; x <= Width; x += 4)
        path.lineTo(x, RidgeHeight(x, base, amplitude, scale, seed));
    return path;
}

// The hill as a closed area from its crest down to the bottom line.
QPainterPath Ridge(double base, double amplitude, double scale, quint32 seed, double bottom = Height)
{
    QPainterPath path = Crest(base, amplitude, scale, seed);
    // Crest ends at x = Width, so this edge drops straight down the right side before running back
    // along the bottom.
    path.lineTo(Width, bottom);
    path.lineTo(0, bottom);
    path.closeSubpath();
    return path;
}

// --- Sunset over layered hills -------------------------------------------------------------

// Pine trees standing along a hill's crest.
void Pines(QPainter &p, TRandom &random, double base, double amplitude, double scale, quint32 seed, const QColor &pine,
           double size)
{
    // Only the brush is set here; the caller has to have switched the pen off, or every tree gets
    // an outline.
    p.setBrush(pine);
    for (double x = random.Range(0, 30); x < Width; x += random.Range(14, 60)) {
        // About a third of the places stay empty, which leaves gaps between the trees. Skipped
        // places still used up their draws for position and for this test.
        if (random.Next() < 0.35)
            continue;
        // With the same base, amplitude, scale and seed as the hill, this finds the crest exactly
        // under the tree. The extra 6 pixels sink the trunk into the slope so that no gap shows.
        const double ground = RidgeHeight(x, base, amplitude, scale, seed) + 6;
        const double h = random.Range(28, 70) * size;
        QPainterPath tree;
        tree.moveTo(x, ground - h);
        for (int tier = 0; tier < 3; ++tier) {
            // Dividing by 3.2 instead of 3 leaves a short trunk under the lowest tier. For h = 64
            // the branch tips lie 20, 40 and 60 pixels below the top, and the last 4 pixels are
            // trunk.
            const double y = ground - h + h * (tier + 1) / 3.2;
            tree.lineTo(x + h * 0.12 * (tier + 1), y);
            tree.lineTo(x + h * 0.04, y - h * 0.05);
        }
        tree.lineTo(x + h * 0.05, ground);
        tree.lineTo(x - h * 0.05, ground);
        // The left side repeats the right one in reverse order, notch before tip, so the outline
        // runs back up to the top without crossing itself.
        for (int tier = 2; tier >= 0; --tier) {
            const double y = ground - h + h * (tier + 1) / 3.2;
            tree.lineTo(x - h * 0.04, y - h * 0.05);
            tree.lineTo(x - h * 0.12 * (tier + 1), y);
        }
        tree.closeSubpath();
        p.drawPath(tree);
    }
}

// Paints from back to front: sky pixels first, then sun, hills and birds with a painter on top.
// Later layers cover earlier ones, so the order of the blocks is part of the picture.
QImage SunsetHills()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    const double horizon = 0.58 * Height;
    const QPointF sun(0.64 * Width, 0.50 * Height);
    // Sky, with clouds lit warm from below, painted pixel by pixel.
    const QColor top(0x24, 0x2f, 0x5c), mid(0x7a, 0x4f, 0x86), low(0xef, 0x86, 0x62), glow(0xfb, 0xd0, 0x82);
    for (int y = 0; y < Height; ++y) {
        // The cast holds because Format_RGB32 stores one QRgb per pixel; another format would need
        // other access.
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Runs from 0 at the top to 1 at the horizon, y = 522, and on to about 1.72 at the bottom
        // edge. Past 1 the last Mix clamps to the glow colour; the hills are painted over that
        // part later.
        const double t = y / horizon;
        QColor sky = t < 0.45  ? Mix(top, mid, t / 0.45)
                     : t < 0.8 ? Mix(mid, low, (t - 0.45) / 0.35)
                               : Mix(low, glow, (t - 0.8) / 0.2);
        for (int x = 0; x < Width; ++x) {
            const double dx = (x - sun.x()) / Width, dy = (y - sun.y()) / Height;
            // Equals 1 at the sun and fades outwards, more slowly sideways than up and down, so
            // the warm light spreads along the horizon.
            const double near = std::exp(-(dx * dx * 6 + dy * dy * 14));
            QColor c = Mix(sky, QColor(0xff, 0xe2, 0xa6), near * 0.55);
            // Long thin clouds, denser high up, their undersides catching the sun.
            const double cloud = Fbm(x / 260.0, y / 45.0, 11);
            // Noise up to 0.52 leaves clear sky and 0.77 or more gives full cloud. The second
            // factor is full down to t = 0.2 and reaches zero at t = 1.2.
            const double band = std::clamp((cloud - 0.52) * 4.0, 0.0, 1.0) * std::clamp(1.2 - t, 0.0, 1.0);
            const QColor lit = Mix(QColor(0xf4, 0x9e, 0x8a), QColor(0xff, 0xd9, 0x9e), std::clamp(t * 1.2, 0.0, 1.0));
            c = Mix(c, lit, band * 0.75);
            line[x] = c.rgb();
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The sun and its halo.
    QRadialGradient halo(sun, 220);
    halo.setColorAt(0, QColor(255, 240, 200, 200));
    halo.setColorAt(0.3, QColor(255, 220, 160, 90));
    // Alpha reaches zero at radius 220, the radius of the ellipse drawn below, so the halo has no
    // visible edge.
    halo.setColorAt(1, QColor(255, 200, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(sun, 220, 220);
    p.setBrush(QColor(0xff, 0xf4, 0xd6));
    p.drawEllipse(sun, 52, 52);
    // Hills from far to near: hazy and warm far away, deep and cool close by.
    struct Layer {
        double base, amplitude, scale;
        QColor color;
    };
    // The order matters: each hill is painted over the ones before it. The index also picks the
    // noise seed and decides which layers carry trees.
    const Layer layers[] = {
        {horizon - 20, 70, 420, QColor(0xb8, 0x6f, 0x86)},  {horizon + 40, 80, 360, QColor(0x8a, 0x55, 0x7e)},
        {horizon + 120, 90, 300, QColor(0x5a, 0x45, 0x70)}, {horizon + 210, 90, 280, QColor(0x35, 0x3a, 0x5c)},
        {horizon + 320, 80, 240, QColor(0x1f, 0x2a, 0x40)},
    };
    TRandom random(7);
    for (int index = 0; index < int(std::size(layers)); ++index) {
        const Layer &layer = layers[index];
        // Ridge, Crest and Pines must all get this one seed. With different seeds the rim light
        // and the trees would leave the hill's outline.
        const quint32 seed = 101 + quint32(index);
        QLinearGradient shade(0, layer.base - layer.amplitude, 0, layer.base + 260);
        shade.setColorAt(0, layer.color.lighter(112));
        shade.setColorAt(1, layer.color.darker(125));
        p.setBrush(shade);
        p.drawPath(Ridge(layer.base, layer.amplitude, layer.scale, seed));
        // A rim of sunlight on each crest.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(255, 200, 150, 70), 2));
        p.drawPath(Crest(layer.base, layer.amplitude, layer.scale, seed));
        // The pen goes off again for the trees and for the next hill, which would otherwise be
        // outlined along its sides and bottom too.
        p.setPen(Qt::NoPen);
        // Only the two nearest hills, indices 3 and 4, get trees, those on the nearest 1.4 times
        // as large. Both draw from the same random stream, so a change to the first row of trees
        // also moves the second.
        if (index >= 3)
            Pines(p, random, layer.base, layer.amplitude, layer.scale, seed, layer.color.darker(140),
                  index == 4 ? 1.4 : 1.0);
    }
    // A few birds heading home.
    p.setPen(QPen(QColor(0x2a, 0x25, 0x40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QPointF birds[] = {{300, 250}, {335, 232}, {362, 262}, {820, 180}, {848, 198}};
    for (const QPointF &b : birds) {
        QPainterPath wing;
        wing.moveTo(b + QPointF(-11, -4));
        wing.quadTo(b + QPointF(-5, -6), b);
        wing.quadTo(b + QPointF(5, -6), b + QPointF(11, -4));
        p.drawPath(wing);
    }
    // Painting is finished before the image is handed back, as the painter works directly on it.
    p.end();
    return image;
}

// --- A mosaic of glazed triangles ----------------------------------------------------------

QImage Mosaic()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    // This fill is the grout: it shows wherever the shrunken tiles leave a gap.
    image.fill(QColor(0xf1, 0xe9, 0xda));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor palette[] = {QColor(0x1d, 0x4e, 0x89), QColor(0x00, 0x7f, 0x8c), QColor(0x3c, 0xae, 0xa3),
                              QColor(0xf6, 0xd5, 0x5c), QColor(0xed, 0x8a, 0x3f), QColor(0xc8, 0x3e, 0x4d),
                              QColor(0x7b, 0x3f, 0x8c)};
    const int count = int(std::size(palette));
    const double side = 75;
    // Height of an equilateral triangle of this side, about 65 pixels.
    const double rowHeight = side * std::sqrt(3.0) / 2;
    const QPointF centre(Width / 2.0, Height / 2.0);
    TRandom random(23);
    // The loops start one row above and one tile left of the picture, and run past the far edges,
    // so no border is left uncovered. Tiles outside still draw random numbers, so changing these
    // bounds changes the shades of the visible ones.
    for (int row = -1; row * rowHeight < Height + rowHeight; ++row) {
        for (int k = -2; k * side / 2 < Width + side; ++k) {
            // Triangles start every half side, 37.5 pixels, and alternate between pointing up and
            // down. Adding the row flips the pattern from row to row, so edges meet. The bit test
            // also works for the negative start values, where % 2 could give -1.
            const bool up = ((row + k) & 1) == 0;
            const double x0 = k * side / 2, y0 = row * rowHeight;
            QPolygonF tri;
            if (up)
                tri << QPointF(x0, y0 + rowHeight) << QPointF(x0 + side / 2, y0) << QPointF(x0 + side, y0 + rowHeight);
            else
                tri << QPointF(x0, y0) << QPointF(x0 + side, y0) << QPointF(x0 + side / 2, y0 + rowHeight);
            const QPointF mid = (tri[0] + tri[1] + tri[2]) / 3;
            // Colour from rings around the centre and a slow turn, so the pattern reads as a whole.
            const QPointF d = mid - centre;
            const double distance = std::hypot(d.x(), d.y());
            const double angle = std::atan2(d.y(), d.x());
            // Distance moves through one palette colour per 150 pixels, and the sine bends the
            // rings into three lobes. Near the centre the sum can drop below zero, down to -1.5.
            const double phase = distance / 150.0 + 1.5 * std::sin(angle * 3 + distance / 260.0);
            // fmod keeps the sign of its input, so a negative phase needs the correction below:
            // -0.5 becomes 6.5, halfway between the last palette colour and the first.
            double index = std::fmod(phase, double(count));
            if (index < 0)
                index += count;
            const int i0 = int(index) % count;
            // The next colour wraps round to the first, so there is no jump where the palette
            // ends.
            QColor base = Mix(palette[i0], palette[(i0 + 1) % count], Smooth(index - std::floor(index)));
            // A percentage from 92 to 112; below 100 lighter() darkens. The tiles thus differ a
            // little even inside one ring.
            base = base.lighter(int(92 + random.Range(0, 20)));
            // Shrink each tile towards its middle to leave grout between tiles.
            QPolygonF tile;
            for (const QPointF &corner : tri)
                tile << mid + (corner - mid) * 0.88;
            QLinearGradient glaze(tile.boundingRect().topLeft(), tile.boundingRect().bottomRight());
            glaze.setColorAt(0, base.lighter(125));
            glaze.setColorAt(0.55, base);
            glaze.setColorAt(1, base.darker(125));
            p.setPen(QPen(base.darker(150), 1.2));
            p.setBrush(glaze);
            p.drawPolygon(tile);
            // A glint on some tiles.
            if (random.Next() < 0.25) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(255, 255, 255, 70));
                // The second corner is the apex of an upward tile and the top right of a downward
                // one, so the glint sits in the upper part in both cases.
                p.drawEllipse(mid + (tri[1] - mid) * 0.45, 4, 2.5);
            }
        }
    }
    // A medallion in the middle holds the eye and gives the centre cells their own look.
    QRadialGradient medal(centre, 150);
    medal.setColorAt(0, QColor(0xfb, 0xf3, 0xe2));
    medal.setColorAt(0.85, QColor(0xf1, 0xe4, 0xc8));
    medal.setColorAt(1, QColor(0xc9, 0xa9, 0x6e));
    p.setPen(QPen(QColor(0x8a, 0x63, 0x2e), 4));
    p.setBrush(medal);
    p.drawEllipse(centre, 150, 150);
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        QPainterPath petal;
        petal.moveTo(centre);
        const QPointF tip = centre + QPointF(std::cos(a), std::sin(a)) * 125;
        // The two side points are control points 0.28 radians, about 16 degrees, off the petal's
        // axis. They pull the curves outwards, but the outline does not pass through them.
        const QPointF side1 = centre + QPointF(std::cos(a + 0.28), std::sin(a + 0.28)) * 70;
        const QPointF side2 = centre + QPointF(std::cos(a - 0.28), std::sin(a - 0.28)) * 70;
        petal.quadTo(side1, tip);
        petal.quadTo(side2, centre);
        p.setPen(QPen(palette[i % 2 ? 0 : 5].darker(130), 1.5));
        // Even petals are orange with a dark red outline, odd ones teal with dark blue, all
        // through fixed palette positions. Reordering the palette recolours the medallion as well
        // as the tiles.
        p.setBrush(palette[i % 2 ? 1 : 4]);
        p.drawPath(petal);
    }
    p.setPen(QPen(QColor(0x8a, 0x63, 0x2e), 3));
    p.setBrush(palette[3]);
    // Drawn last to cover the point where all twelve petals meet.
    p.drawEllipse(centre, 26, 26);
    p.end();
    return image;
}

// --- A starry night over still water -------------------------------------------------------

QImage StarryNight()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    const double horizon = 0.62 * Height;
    const QPointF moon(0.74 * Width, 0.22 * Height);
    const QColor top(0x07, 0x0b, 0x22), mid(0x15, 0x23, 0x50), low(0x3b, 0x55, 0x86);
    for (int y = 0; y < Height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            QColor c;
            if (y < horizon) {
                const double t = y / horizon;
                c = t < 0.6 ? Mix(top, mid, t / 0.6) : Mix(mid, low, (t - 0.6) / 0.4);
                // The milky way: a faint, grainy band across the sky.
                const double across = (x * 0.45 - y + 80) / 160.0;
                const double band = std::exp(-across * across) * (0.4 + 0.8 * Fbm(x / 90.0, y / 90.0, 5));
                c = Mix(c, QColor(0x9c, 0xa8, 0xd8), band * 0.35);
            } else {
                // Water: the sky turned over, darker, with slow ripples.
                const double mirror = 2 * horizon - y;
                const double t = std::clamp(mirror / horizon, 0.0, 1.0);
                c = t < 0.6 ? Mix(top, mid, t / 0.6) : Mix(mid, low, (t - 0.6) / 0.4);
                c = c.darker(135);
                // y is divided by 6 but x by 140, which stretches the noise into long flat
                // streaks.
                const double ripple = Fbm(x / 140.0, (y - horizon) / 6.0, 9, 3);
                c = c.lighter(int(85 + ripple * 30));
            }
            const double dx = x - moon.x(), dy = y - moon.y();
            // Moonlight falls off as a Gaussian with a spread of 140 pixels, so at that distance
            // about 0.61 is left. It is mixed into the sky only; the light on the water is painted
            // as strokes at the end.
            const double glow = std::exp(-(dx * dx + dy * dy) / (2 * 140.0 * 140.0));
            if (y < horizon)
                c = Mix(c, QColor(0xb8, 0xc8, 0xf0), glow * 0.45);
            line[x] = c.rgb();
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Stars: many faint, a few bright ones with a soft halo.
    TRandom random(42);
    for (int i = 0; i < 900; ++i) {
        const double x = random.Range(0, Width), y = random.Range(0, horizon - 10);
        // Cubing makes most stars faint: a draw of 0.5 gives 0.125, and passing the halo limit of
        // 0.7 takes a draw above 0.888, about one star in nine.
        const double bright = std::pow(random.Next(), 3.0);
        const double warmth = random.Next();
        // About a fifth of the stars are warm, 15 in 100 bluish, and the rest white.
        QColor star = warmth < 0.2    ? QColor(0xff, 0xe0, 0xb8)
                      : warmth > 0.85 ? QColor(0xbf, 0xd4, 0xff)
                                      : QColor(Qt::white);
        star.setAlphaF(float(0.35 + 0.65 * bright));
        p.setPen(Qt::NoPen);
        if (bright > 0.7) {
            QRadialGradient halo(QPointF(x, y), 9 * bright + 3);
            QColor h = star;
            h.setAlpha(90);
            halo.setColorAt(0, h);
            // The halo ends in the same colour at zero alpha, so it fades out without changing hue
            // on the way.
            h.setAlpha(0);
            halo.setColorAt(1, h);
            p.setBrush(halo);
            p.drawEllipse(QPointF(x, y), 9 * bright + 3, 9 * bright + 3);
        }
        p.setBrush(star);
        p.drawEllipse(QPointF(x, y), 0.7 + 1.6 * bright, 0.7 + 1.6 * bright);
        // Low, bright stars glint faintly on the water, drawn out by the ripples.
        const double mirrored = 2 * horizon - y;
        // Only stars lower than y = 216 have a mirror point inside the picture: one at y = 300
        // shows up at 816.
        if (bright > 0.2 && mirrored < Height) {
            star.setAlphaF(float(0.15 + 0.3 * bright));
            p.setPen(QPen(star, 1.2 + bright, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x - 3 - 6 * bright, mirrored), QPointF(x + 3 + 6 * bright, mirrored));
            // The moon, hills and cabin painted after the loop rely on having no outline, so the
            // pen must be off even when the last star had a reflection.
            p.setPen(Qt::NoPen);
        }
    }
    // The moon, with its darker seas.
    QRadialGradient moonShade(moon + QPointF(-12, -12), 60);
    moonShade.setColorAt(0, QColor(0xff, 0xfb, 0xec));
    moonShade.setColorAt(1, QColor(0xe6, 0xdd, 0xc0));
    p.setBrush(moonShade);
    p.drawEllipse(moon, 46, 46);
    p.setBrush(QColor(0xc9, 0xc2, 0xa8, 120));
    p.drawEllipse(moon + QPointF(-14, -8), 13, 10);
    p.drawEllipse(moon + QPointF(10, 12), 15, 9);
    p.drawEllipse(moon + QPointF(14, -16), 7, 6);
    // Hills on the far shore.
    p.setBrush(QColor(0x0d, 0x15, 0x2c));
    // The hill's lower edge runs 2 pixels past the horizon so that no strip of sky shows at the
    // shore.
    p.drawPath(Ridge(horizon - 70, 120, 380, 77, horizon + 2));
    p.setBrush(QColor(0x08, 0x0e, 0x1f));
    p.drawPath(Ridge(horizon - 20, 50, 200, 78, horizon + 2));
    // Their dark mirror image on the water, softened.
    p.save();
    // Together with the scale, this maps y to 2 * horizon - y, so the shoreline stays put and a
    // crest at 438 lands at 678. The translation has to come first; the other way round it would
    // be flipped too.
    p.translate(0, 2 * horizon);
    p.scale(1, -1);
    p.setBrush(QColor(0x08, 0x0e, 0x1f, 150));
    // The same numbers and seed as the far hill above, otherwise the reflection would show a
    // different outline.
    p.drawPath(Ridge(horizon - 70, 120, 380, 77, horizon + 2));
    p.restore();
    // A cabin on the shore with a lit window, and its reflection.
    const QRectF cabin(260, horizon - 46, 70, 44);
    // Walls and roof are two closed shapes in one path. They touch along the top of the walls
    // without overlapping, so the default odd-even fill leaves no hole.
    QPainterPath house;
    house.addRect(cabin);
    house.moveTo(cabin.left() - 8, cabin.top());
    house.lineTo(cabin.center().x(), cabin.top() - 30);
    house.lineTo(cabin.right() + 8, cabin.top());
    house.closeSubpath();
    p.setBrush(QColor(0x05, 0x08, 0x12));
    p.drawPath(house);
    p.setBrush(QColor(0xff, 0xc8, 0x6a));
    p.drawRect(QRectF(cabin.left() + 14, cabin.top() + 14, 14, 12));
    p.drawRect(QRectF(cabin.left() + 42, cabin.top() + 14, 14, 12));
    // The moon's path on the water and the window lights, broken by ripples.
    TRandom shimmer(5);
    for (double y = horizon + 4; y < Height; y += shimmer.Range(3, 7)) {
        // Goes from near 0 at the shore to 1 at the bottom edge. Strokes further down, closer to
        // the viewer, are spread wider, longer, thicker and more transparent.
        const double depth = (y - horizon) / (Height - horizon);
        const double spread = 20 + depth * 120;
        for (int k = 0; k < 3; ++k) {
            const double x = moon.x() + shimmer.Range(-spread, spread);
            const double length = shimmer.Range(8, 30) * (1 + depth);
            p.setPen(QPen(QColor(0xf4, 0xee, 0xd6, int(200 * (1 - depth * 0.7) * shimmer.Range(0.4, 1.0))),
                          1.6 + depth * 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x - length / 2, y), QPointF(x + length / 2, y));
        }
        if (y < horizon + 90) {
            // 295 is the middle of the cabin, 260 plus half of its width of 70, so moving the
            // cabin means changing this too. The glow stops 90 pixels below the shore.
            const double x = 295 + shimmer.Range(-12, 12);
            p.setPen(
                QPen(QColor(0xff, 0xc8, 0x6a, int(140 * shimmer.Range(0.3, 1.0))), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x - 8, y), QPointF(x + 8, y));
        }
    }
    p.end();
    return image;
}

// --- A flower-like rosette -----------------------------------------------------------------

QImage Rosette()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    const QPointF centre(Width / 2.0, Height / 2.0);
    for (int y = 0; y < Height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < Width; ++x) {
            // 750 is the distance from the centre to a corner, hypot(600, 450), so the background
            // reaches its darkest colour exactly there.
            const double d = std::hypot(x - centre.x(), y - centre.y()) / 750.0;
            const double grain = Fbm(x / 60.0, y / 60.0, 3, 4);
            QColor c = Mix(QColor(0x1f, 0x5e, 0x66), QColor(0x0b, 0x20, 0x2c), d);
            c = c.lighter(int(92 + grain * 16));
            line[x] = c.rgb();
        }
    }
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // A ring of small leaves and dots around the flower.
    for (int i = 0; i < 36; ++i) {
        const double a = i * 2 * M_PI / 36;
        const QPointF at = centre + QPointF(std::cos(a), std::sin(a)) * 395;
        p.save();
        p.translate(at);
        // The leaf is drawn along its own y axis, so the extra quarter turn lays it along the ray
        // from the centre. Painter angles are in degrees, while a is in radians.
        p.rotate(a * 180 / M_PI + 90);
        QPainterPath leaf;
        leaf.moveTo(0, -22);
        leaf.quadTo(12, 0, 0, 22);
        leaf.quadTo(-12, 0, 0, -22);
        p.setPen(QPen(QColor(0x2e, 0x6b, 0x3a), 1.5));
        p.setBrush(i % 2 ? QColor(0x7f, 0xbf, 0x6a) : QColor(0x5a, 0xa0, 0x55));
        p.drawPath(leaf);
        p.restore();
        // Half a step further round, 5 degrees, puts each dot between two leaves. At radius 430
        // plus 6 the dots still fit within the half height of 450.
        const QPointF dot = centre + QPointF(std::cos(a + M_PI / 36), std::sin(a + M_PI / 36)) * 430;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf6, 0xd5, 0x5c));
        p.drawEllipse(dot, 6, 6);
    }
    // Petal rings from the outside in, each turned half a petal against the last.
    struct Ring {
        int petals;
        // width is a fraction of length, not pixels: the outer ring's 330 * 0.22 gives control
        // points about 73 pixels off the axis.
        double length, width;
        QColor tip, root;
    };
    const Ring rings[] = {
        {14, 330, 0.22, QColor(0x8e, 0x2d, 0x6e), QColor(0xd9, 0x4f, 0x7c)},
        {12, 260, 0.26, QColor(0xd9, 0x4f, 0x7c), QColor(0xf4, 0x8f, 0x8a)},
        {10, 190, 0.30, QColor(0xf0, 0x7e, 0x4a), QColor(0xfb, 0xc2, 0x6e)},
        {8, 120, 0.36, QColor(0xfb, 0xc2, 0x6e), QColor(0xff, 0xec, 0xb0)},
    };
    // The rings must stay ordered from long to short, since each is painted over the one before.
    // The bound is the number of entries in the table.
    for (int r = 0; r < 4; ++r) {
        const Ring &ring = rings[r];
        for (int i = 0; i < ring.petals; ++i) {
            // Rings 1 and 3 start half a step further round; for the 12 petals of ring 1 that is
            // 15 degrees.
            const double a = (i + (r % 2) * 0.5) * 2 * M_PI / ring.petals;
            p.save();
            p.translate(centre);
            p.rotate(a * 180 / M_PI);
            QPainterPath petal;
            const double w = ring.length * ring.width;
            petal.moveTo(0, 0);
            petal.cubicTo(ring.length * 0.35, -w, ring.length * 0.85, -w * 0.8, ring.length, 0);
            petal.cubicTo(ring.length * 0.85, w * 0.8, ring.length * 0.35, w, 0, 0);
            // Set in the petal's own rotated coordinates, so the shading runs from root to tip
            // whichever way the petal points.
            QLinearGradient shade(0, 0, ring.length, 0);
            shade.setColorAt(0, ring.root);
            shade.setColorAt(1, ring.tip);
            p.setPen(QPen(ring.tip.darker(150), 2));
            p.setBrush(shade);
            p.drawPath(petal);
            // A vein down the middle of each petal.
            p.setPen(QPen(QColor(255, 255, 255, 70), 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(ring.length * 0.15, 0), QPointF(ring.length * 0.8, 0));
            p.restore();
        }
    }
    // The heart: seeds in a sunflower spiral.
    QRadialGradient heart(centre, 70);
    heart.setColorAt(0, QColor(0x7a, 0x4a, 0x1e));
    heart.setColorAt(1, QColor(0x4a, 0x2a, 0x10));
    p.setPen(QPen(QColor(0x3a, 0x20, 0x0a), 2));
    p.setBrush(heart);
    p.drawEllipse(centre, 70, 70);
    // The golden angle, about 137.5 degrees. Turning by it from seed to seed avoids visible
    // spokes, and the square root in the radius keeps the seeds evenly dense.
    const double golden = M_PI * (3 - std::sqrt(5.0));
    p.setPen(Qt::NoPen);
    for (int i = 1; i < 240; ++i) {
        const double radius = 4.3 * std::sqrt(double(i));
        // Stops at i = 222, where the radius first passes 64, so 221 seeds are drawn and the bound
        // of 240 is not reached. With their own radius of 2.6 they stay inside the disc of 70.
        if (radius > 64)
            break;
        const QPointF seed = centre + QPointF(std::cos(i * golden), std::sin(i * golden)) * radius;
        p.setBrush(Mix(QColor(0xf6, 0xd5, 0x5c), QColor(0xc0, 0x7a, 0x2a), radius / 64));
        p.drawEllipse(seed, 2.6, 2.6);
    }
    // Corner flowers, each its own colour, so the corner cells are not empty nor alike.
    const QColor corners[] = {QColor(0x7b, 0x68, 0xc4), QColor(0x4a, 0x90, 0xd9), QColor(0xe8, 0x66, 0x4f),
                              QColor(0xe0, 0x9a, 0x2f)};
    for (int corner = 0; corner < 4; ++corner) {
        // The low bit of corner picks left or right, the high bit top or bottom: 1 is top right, 2
        // is bottom left.
        const QPointF at((corner % 2) ? Width - 90 : 90, (corner / 2) ? Height - 90 : 90);
        for (int i = 0; i < 6; ++i) {
            p.save();
            p.translate(at);
            // Six petals 60 degrees apart, with each flower turned 15 degrees further than the
            // previous one.
            p.rotate(i * 60 + corner * 15);
            QPainterPath petal;
            petal.moveTo(0, 0);
            petal.cubicTo(20, -18, 50, -14, 58, 0);
            petal.cubicTo(50, 14, 20, 18, 0, 0);
            p.setPen(QPen(corners[corner].darker(170), 1.5));
            p.setBrush(i % 2 ? corners[corner].lighter(115) : corners[corner]);
            p.drawPath(petal);
            p.restore();
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf6, 0xd5, 0x5c));
        p.drawEllipse(at, 12, 12);
    }
    p.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Comes before the application object, because Qt chooses its platform plugin while
    // constructing it.
    gen::UseOffscreenPlatform();
    QGuiApplication application(argc, argv);
    // The trailing slash is needed, as the file names are appended directly.
    const QString folder = gen::SourceRoot(argc, argv) + QStringLiteral("/resources/samples/pictures/");
    gen::Save(SunsetHills(), folder + QStringLiteral("Sunset Hills.jpg"), 90);
    gen::Save(Mosaic(), folder + QStringLiteral("Mosaic.jpg"), 90);
    gen::Save(StarryNight(), folder + QStringLiteral("Starry Night.jpg"), 90);
    gen::Save(Rosette(), folder + QStringLiteral("Rosette.jpg"), 90);
    return 0;
}
