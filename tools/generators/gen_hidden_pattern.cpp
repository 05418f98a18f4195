// Makes the paper tile that hides cells: a 150 x 150 muted lilac-grey texture
// of soft clouding, fibres and grain. Every ingredient repeats with the tile's
// period, so copies laid side by side show no seam.
//
//   gen_hidden_pattern resources/hidden/HiddenPattern.png

#include <QCoreApplication>
#include <QImage>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace
{
constexpr int Side = 150;

class TField
{
public:
    TField() : FValues(Side * Side, 0.0) {}
    double &At(int x, int y) { return FValues[size_t(Wrap(y) * Side + Wrap(x))]; }
    double At(int x, int y) const { return FValues[size_t(Wrap(y) * Side + Wrap(x))]; }
    static int Wrap(int v) { return ((v % Side) + Side) % Side; }

private:
    std::vector<double> FValues;
};

// Value noise on a lattice of `cells` x `cells` that divides the tile, with
// lattice values wrapping around, so the noise is periodic in the tile.
void AddValueNoise(TField &field, std::mt19937 &random, int cells, double amplitude)
{
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<double> lattice(size_t(cells * cells));
    for (double &v : lattice)
        v = value(random);
    const auto node = [&](int i, int j) { return lattice[size_t(((j % cells) * cells) + (i % cells))]; };
    const auto smooth = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const double step = double(Side) / cells;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const double fx = x / step, fy = y / step;
            const int i = int(fx), j = int(fy);
            const double tx = smooth(fx - i), ty = smooth(fy - j);
            const double top = node(i, j) + (node(i + 1, j) - node(i, j)) * tx;
            const double bottom = node(i, j + 1) + (node(i + 1, j + 1) - node(i, j + 1)) * tx;
            field.At(x, y) += amplitude * (top + (bottom - top) * ty);
        }
}

// A fibre: a gently bending line of soft dots, wrapped around the tile edges.
void AddFibre(TField &field, std::mt19937 &random, double strength)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    double x = unit(random) * Side, y = unit(random) * Side;
    double angle = unit(random) * 2 * std::numbers::pi;
    const double bend = (unit(random) - 0.5) * 0.05;
    const int length = 8 + int(unit(random) * 30);
    const double radius = 0.5 + unit(random) * 0.5;
    for (int step = 0; step < length * 2; ++step) {
        x += 0.5 * std::cos(angle);
        y += 0.5 * std::sin(angle);
        angle += bend + (unit(random) - 0.5) * 0.06;
        // Fade in and out along the fibre so its ends do not look cut.
        const double along = double(step) / (length * 2);
        const double fade = std::sin(along * std::numbers::pi);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const int px = int(std::floor(x)) + dx, py = int(std::floor(y)) + dy;
                const double d = std::hypot(px + 0.5 - x, py + 0.5 - y);
                const double weight = std::exp(-(d * d) / (2 * radius * radius));
                field.At(px, py) += strength * fade * weight * 0.25;
            }
    }
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: gen_hidden_pattern OUT.png\n";
        return 2;
    }
    std::mt19937 random(20021);
    TField shade;
    // Clouding: large soft patches with finer mottling over them.
    AddValueNoise(shade, random, 3, 5.0);
    AddValueNoise(shade, random, 6, 3.5);
    AddValueNoise(shade, random, 15, 2.0);
    AddValueNoise(shade, random, 30, 1.2);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 150; ++i)
        AddFibre(shade, random, unit(random) < 0.7 ? 6.0 + unit(random) * 5 : -(4.0 + unit(random) * 3));

    std::normal_distribution<double> grain(0.0, 1.3);
    QImage image(Side, Side, QImage::Format_RGB888);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const double v = shade.At(x, y) + grain(random);
            // Lighter paper turns a little greyer, darker a little more violet.
            const double r = 195 + v * 1.00, g = 189 + v * 1.04, b = 202 + v * 0.90;
            const auto channel = [](double c) { return std::clamp(int(std::lround(c)), 0, 255); };
            image.setPixel(x, y, qRgb(channel(r), channel(g), channel(b)));
        }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        QTextStream(stderr) << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
