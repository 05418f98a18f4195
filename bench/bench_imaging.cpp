// Speed of the imaging work a puzzle does: disguising a 1920 x 1080 picture
// cell by cell at 5 x 5, and loading a 12-megapixel JPEG, each next to the
// floor it is measured against (one plain pass over the same bytes; a bare
// TurboJPEG decode of the same file).

#include "BenchSupport.h"
#include "imaging/QLBitMap.h"
#include "imaging/QLEffect.h"
#include "imaging/QLJpeg.h"
#include "imaging/QLPicture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr int PictureWidth = 1920, PictureHeight = 1080, Split = 5;

// Smooth shapes with some grain, so the JPEG has a photograph's entropy.
TBitmap MakePicture(int width, int height)
{
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    std::mt19937 random(5);
    for (int y = 0; y < height; ++y) {
        uchar *row = bitmap.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            const int grain = int(random() % 24);
            row[3 * x] = uchar((x * 255 / width + grain) & 255);
            row[3 * x + 1] = uchar(((x + y) * 200 / (width + height) + grain) & 255);
            row[3 * x + 2] = uchar((((x / 64 + y / 48) % 3) * 80 + grain) & 255);
        }
    }
    return bitmap;
}

// The 25 cell images of the picture, as the puzzle builds them.
std::vector<TBitmap> MakeCells()
{
    const TBitmap picture = MakePicture(PictureWidth, PictureHeight);
    const int w = PictureWidth / Split, h = PictureHeight / Split;
    std::vector<TBitmap> cells;
    for (int row = 0; row < Split; ++row)
        for (int column = 0; column < Split; ++column) {
            TBitmap cell;
            cell.SetSize(w, h);
            cell.Brush = QColor(240, 240, 240);
            cell.CopyRect(cell.Rect(), picture, QRect(column * w, row * h, w, h));
            cells.push_back(std::move(cell));
        }
    return cells;
}

void BM_Effect(benchmark::State &state)
{
    const auto kind = std::uint8_t(state.range(0));
    std::vector<TBitmap> cells = MakeCells();
    HiddenPattern(); // loaded once, as in the program
    for (auto _ : state) {
        for (size_t i = 0; i < cells.size(); ++i)
            ApplyEffect(cells[i], kind, std::int32_t(i + 1));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * qint64(PictureWidth) * PictureHeight * 3);
    state.SetLabel(EffectName(kind, false).trimmed().toStdString());
}
BENCHMARK(BM_Effect)->DenseRange(0, EffectKindCount - 1)->Unit(benchmark::kMillisecond);

// The floor: every byte of every cell turned into 255 - v, nothing else.
void BM_EffectFloor(benchmark::State &state)
{
    std::vector<TBitmap> cells = MakeCells();
    for (auto _ : state) {
        for (TBitmap &cell : cells) {
            const size_t rowBytes = size_t(cell.Width()) * 3;
            for (int y = 0; y < cell.Height(); ++y) {
                uchar *row = cell.ScanLine(y);
                for (size_t i = 0; i < rowBytes; ++i)
                    row[i] = uchar(255 - row[i]);
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * qint64(PictureWidth) * PictureHeight * 3);
}
BENCHMARK(BM_EffectFloor)->Unit(benchmark::kMillisecond);

const QString &JpegFile()
{
    static const QString name = [] {
        const QString path = QDir::tempPath() + QStringLiteral("/quilora-bench-12mp.jpg");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the benchmark picture");
        file.write(EncodeJpeg(MakePicture(4000, 3000)));
        return path;
    }();
    return name;
}

void BM_LoadPictureJpeg12MP(benchmark::State &state)
{
    const QString &name = JpegFile();
    for (auto _ : state) {
        TBitmap bitmap;
        LoadPicture(bitmap, name);
        benchmark::DoNotOptimize(bitmap.ScanLine(0));
    }
}
BENCHMARK(BM_LoadPictureJpeg12MP)->Unit(benchmark::kMillisecond);

// The benchmark picture's bytes and header, opened for TurboJPEG.
struct TTurboJpeg {
    TTurboJpeg()
    {
        QFile file(JpegFile());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read the benchmark picture");
        Bytes = file.readAll();
        tjDecompressHeader3(Handle, Data(), Size(), &Width, &Height, &Subsampling, &Colorspace);
    }
    ~TTurboJpeg() { tjDestroy(Handle); }
    const unsigned char *Data() const { return reinterpret_cast<const unsigned char *>(Bytes.constData()); }
    unsigned long Size() const { return static_cast<unsigned long>(Bytes.size()); }
    bool Decode(unsigned char *pixels) const
    {
        return tjDecompress2(Handle, Data(), Size(), pixels, Width, 0, Height, TJPF_BGR, 0) == 0;
    }

    QByteArray Bytes;
    tjhandle Handle = tjInitDecompress();
    int Width = 0, Height = 0, Subsampling = 0, Colorspace = 0;
};

// The floor: TurboJPEG decoding the same bytes from memory into a ready buffer.
void BM_TurboJpegFloor12MP(benchmark::State &state)
{
    const TTurboJpeg jpeg;
    std::vector<unsigned char> pixels(size_t(jpeg.Width) * jpeg.Height * 3);
    for (auto _ : state) {
        if (!jpeg.Decode(pixels.data()))
            state.SkipWithError(tjGetErrorStr2(jpeg.Handle));
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_TurboJpegFloor12MP)->Unit(benchmark::kMillisecond);

// The same, into a freshly allocated buffer each time, as a loaded picture needs.
void BM_TurboJpegFreshBuffer12MP(benchmark::State &state)
{
    const TTurboJpeg jpeg;
    for (auto _ : state) {
        std::unique_ptr<unsigned char[]> pixels(new unsigned char[size_t(jpeg.Width) * jpeg.Height * 3]);
        if (!jpeg.Decode(pixels.get()))
            state.SkipWithError(tjGetErrorStr2(jpeg.Handle));
        benchmark::DoNotOptimize(pixels.get());
    }
}
BENCHMARK(BM_TurboJpegFreshBuffer12MP)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    const int result = RunGoogleBenchmarks(argc, argv);
    QFile::remove(QDir::tempPath() + QStringLiteral("/quilora-bench-12mp.jpg"));
    return result;
}
