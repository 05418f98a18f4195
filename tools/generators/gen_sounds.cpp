// Synthesises the game's three sounds by adding enveloped partials, and
// writes them as 16-bit PCM mono WAV files at 44.1 kHz.
//   Move.wav     a short soft wooden click with a brush of slide, ~80 ms
//   Advice.wav   a gentle rising two-note chime, ~320 ms
//   Victory.wav  a bright arpeggio into a held major chord, ~1.2 s
//
// Usage: gen_sounds [project root]   (writes resources/sounds)

#include "GenCommon.h"
#include "common/ByteStream.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

constexpr int Rate = 44100;
constexpr double Tau = 2 * M_PI;

using Samples = std::vector<double>;

Samples Silence(double seconds)
{
    return Samples(size_t(std::lround(seconds * Rate)), 0.0);
}

// A quick attack and an exponential fall; zero before the start.
double Envelope(double t, double attack, double decay)
{
    if (t < 0)
        return 0;
    if (t < attack)
        return std::sin(0.5 * M_PI * t / attack);
    return std::exp(-(t - attack) / decay);
}

struct Partial {
    double ratio, level, decay;
};

// One struck note: partials of the fundamental, each fading at its own pace.
void AddNote(Samples &out, double start, double frequency, double level, double attack,
             std::initializer_list<Partial> partials, double vibrato = 0)
{
    for (size_t i = size_t(std::max(0.0, start * Rate)); i < out.size(); ++i) {
        const double t = double(i) / Rate - start;
        double sample = 0;
        const double wobble = vibrato * std::sin(Tau * 5.5 * t) * std::min(1.0, t / 0.25);
        for (const Partial &partial : partials) {
            const double f = frequency * partial.ratio * (1 + wobble);
            if (f >= Rate / 2.0)
                continue;
            sample += partial.level * Envelope(t, attack, partial.decay) * std::sin(Tau * f * t);
        }
        out[i] += level * sample;
    }
}

// Scales to the wanted peak and fades the last milliseconds to silence, so
// nothing clips and the file ends without a click.
void Finish(Samples &samples, double peak, double fadeSeconds)
{
    double largest = 0;
    for (double s : samples)
        largest = std::max(largest, std::abs(s));
    const double gain = largest > 0 ? peak / largest : 0;
    const size_t fade = std::min(samples.size(), size_t(fadeSeconds * Rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= gain;
        const size_t left = samples.size() - 1 - i;
        if (left < fade)
            samples[i] *= double(left) / double(fade);
    }
    const size_t rise = std::min(samples.size(), size_t(Rate / 1000)); // 1 ms
    for (size_t i = 0; i < rise; ++i)
        samples[i] *= double(i) / double(rise);
}

Samples Move()
{
    Samples out = Silence(0.080);
    // A wooden knock whose pitch drops as it dies away.
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        const double frequency = 420 + 480 * std::exp(-t / 0.010);
        phase += Tau * frequency / Rate;
        out[i] += 0.9 * Envelope(t, 0.0015, 0.011) * std::sin(phase);
        out[i] += 0.3 * Envelope(t, 0.0015, 0.006) * std::sin(2.7 * phase);
    }
    // A soft brush of the cell sliding home: low-passed noise.
    quint32 seed = 0x51ed270bU;
    double smooth = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / Rate;
        seed = seed * 1664525U + 1013904223U;
        const double white = double(seed >> 8) / double(1U << 24) * 2 - 1;
        smooth += 0.18 * (white - smooth);
        out[i] += 0.35 * Envelope(t, 0.006, 0.018) * smooth;
    }
    Finish(out, 0.45, 0.012);
    return out;
}

Samples Advice()
{
    Samples out = Silence(0.320);
    // Bell-like partials; the upper ones fade sooner, as on a small chime.
    const auto chime = {Partial{1.0, 1.0, 0.140}, Partial{2.0, 0.35, 0.070}, Partial{2.76, 0.18, 0.045},
                        Partial{5.4, 0.06, 0.020}};
    AddNote(out, 0.000, 880.00, 0.8, 0.004, chime);  // A5
    AddNote(out, 0.110, 1318.51, 0.7, 0.004, chime); // E6
    Finish(out, 0.5, 0.040);
    return out;
}

Samples Victory()
{
    Samples out = Silence(1.200);
    // Warm, slightly brassy notes: falling harmonics, each held a little shorter than the last.
    const auto horn = {Partial{1.0, 1.0, 0.55}, Partial{2.0, 0.45, 0.35}, Partial{3.0, 0.22, 0.22},
                       Partial{4.0, 0.10, 0.15}, Partial{5.0, 0.05, 0.10}};
    const double c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.50;
    const double arpeggio[] = {c5, e5, g5};
    for (int i = 0; i < 3; ++i)
        AddNote(out, 0.105 * i, arpeggio[i], 0.55, 0.008,
                {Partial{1.0, 1.0, 0.16}, Partial{2.0, 0.4, 0.10}, Partial{3.0, 0.18, 0.07}});
    // The held chord, opened by the top note, with a gentle vibrato.
    AddNote(out, 0.315, c6, 0.50, 0.010, horn, 0.003);
    AddNote(out, 0.330, g5, 0.35, 0.015, horn, 0.003);
    AddNote(out, 0.330, e5, 0.35, 0.015, horn, 0.003);
    AddNote(out, 0.330, c5, 0.40, 0.015, horn, 0.003);
    AddNote(out, 0.330, c5 / 2, 0.30, 0.020, {Partial{1.0, 1.0, 0.6}, Partial{2.0, 0.3, 0.3}});
    Finish(out, 0.72, 0.120);
    return out;
}

void WriteWave(const Samples &samples, const QString &path)
{
    QByteArray data;
    auto put16 = [&data](quint16 v) {
        data.append(char(v & 0xff));
        data.append(char(v >> 8));
    };
    auto put32 = [&data](quint32 v) { AppendInt32(data, std::int32_t(v)); };
    const quint32 bytes = quint32(samples.size() * 2);
    data.append("RIFF");
    put32(36 + bytes);
    data.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(Rate);
    put32(Rate * 2);
    put16(2);
    put16(16);
    data.append("data");
    put32(bytes);
    for (double s : samples)
        put16(quint16(qint16(std::clamp(std::lround(s * 32767.0), -32767L, 32767L))));
    gen::MakeFolder(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        gen::Fail(QStringLiteral("Cannot write %1").arg(path));
    std::printf("%s\n", qPrintable(QDir::cleanPath(path)));
}

} // namespace

int main(int argc, char **argv)
{
    const QString folder = gen::SourceRoot(argc, argv) + QStringLiteral("/resources/sounds/");
    WriteWave(Move(), folder + QStringLiteral("Move.wav"));
    WriteWave(Advice(), folder + QStringLiteral("Advice.wav"));
    WriteWave(Victory(), folder + QStringLiteral("Victory.wav"));
    return 0;
}
