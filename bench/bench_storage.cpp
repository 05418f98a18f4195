// Speed of listing a library of 500 puzzles as the browser fills its table
// (header, board, thumbnail and description of every file, on all cores),
// next to its floor: a bare TurboJPEG decode of the same 500 thumbnails on one
// core, already in memory.

#include "BenchSupport.h"
#include "common/ByteStream.h"
#include "common/QLPaths.h"
#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"
#include "imaging/QLJpeg.h"
#include "storage/QLLibrary.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <random>
#include <vector>

namespace
{
constexpr int PuzzleCount = 500;
constexpr int DistinctPictures = 10;

// A picture with a photograph's mix of smooth areas and grain.
QImage MakePicture(int width, int height, unsigned seed)
{
    QImage image(width, height, QImage::Format_RGB888);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        uchar *row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int grain = int(random() % 24);
            row[3 * x] = uchar((x * 255 / width + grain + seed * 30) & 255);
            row[3 * x + 1] = uchar(((x + y) * 200 / (width + height) + grain) & 255);
            row[3 * x + 2] = uchar((((x / 64 + y / 48 + seed) % 3) * 80 + grain) & 255);
        }
    }
    return image;
}

// The library: 500 files made from ten different pictures, each saved by the
// game's own writer, with their thumbnails kept for the floor.
struct TLibrary {
    QTemporaryDir Folder;
    std::vector<QByteArray> Thumbnails;

    TLibrary()
    {
        SetLibraryFolder(Folder.path());
        std::vector<QByteArray> files;
        for (int p = 0; p < DistinctPictures; ++p) {
            const QString picture = Folder.filePath(QStringLiteral("picture%1.bmp").arg(p));
            MakePicture(1024 - p * 20, 768 - p * 10, unsigned(p)).save(picture);
            TPuzzleSettings settings;
            auto board = NewBitmap24();
            settings.Board = board.get();
            settings.Rows = 3 + p % 3;
            settings.Columns = 4;
            settings.Effect = TEffectKind(p % EffectKindCount);
            settings.Viewport = QSize(800, 600);
            TPuzzle puzzle(settings);
            puzzle.CreateFromPicture(picture);
            puzzle.FitToView(false);
            QLRandom::FixSeed(unsigned(p));
            puzzle.Tangle();
            puzzle.Description = {QStringLiteral("Picture %1").arg(p), QStringLiteral("for the listing benchmark")};
            puzzle.Name = QStringLiteral("seed%1").arg(p);
            puzzle.SaveToFile();
            QFile::remove(picture);
            QFile file(puzzle.GetFileName());
            file.open(QIODevice::ReadOnly);
            files.push_back(file.readAll());
            file.close();
            QFile::remove(puzzle.GetFileName());
        }
        QLRandom::FixSeed(std::nullopt);
        for (int i = 0; i < PuzzleCount; ++i) {
            const QByteArray &bytes = files[size_t(i % DistinctPictures)];
            QFile file(Folder.filePath(QStringLiteral("Puzzle %1.ql0").arg(i, 3, 10, QLatin1Char('0'))));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            const std::int32_t from = GetInt32(bytes.constData() + 12), to = GetInt32(bytes.constData() + 16);
            Thumbnails.push_back(bytes.mid(from, to - from));
        }
    }
};

TLibrary &Library()
{
    static TLibrary library;
    return library;
}

void BM_ListLibrary(benchmark::State &state)
{
    Library();
    for (auto _ : state) {
        const QList<TLibraryEntry> entries = ListLibrary();
        if (entries.size() != PuzzleCount)
            state.SkipWithError("not every puzzle listed");
        benchmark::DoNotOptimize(entries.data());
    }
    state.SetItemsProcessed(state.iterations() * PuzzleCount);
}
BENCHMARK(BM_ListLibrary)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: nothing but decoding the 500 thumbnails, on one core.
void BM_DecodeThumbnailsFloor(benchmark::State &state)
{
    const std::vector<QByteArray> &thumbnails = Library().Thumbnails;
    tjhandle decoder = tjInitDecompress();
    std::vector<unsigned char> pixels;
    for (auto _ : state) {
        for (const QByteArray &jpeg : thumbnails) {
            if (!BareDecode(decoder, jpeg, pixels)) {
                state.SkipWithError("bad thumbnail");
                break;
            }
            benchmark::DoNotOptimize(pixels.data());
        }
    }
    tjDestroy(decoder);
    state.SetItemsProcessed(state.iterations() * PuzzleCount);
}
BENCHMARK(BM_DecodeThumbnailsFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// Between the two: the same thumbnails through the game's own decoder, one core.
void BM_DecodeThumbnailsGame(benchmark::State &state)
{
    const std::vector<QByteArray> &thumbnails = Library().Thumbnails;
    for (auto _ : state)
        for (const QByteArray &jpeg : thumbnails) {
            TBitmap bitmap;
            DecodeJpeg(jpeg, bitmap, QStringLiteral("thumbnail"));
            benchmark::DoNotOptimize(bitmap.ScanLine(0));
        }
    state.SetItemsProcessed(state.iterations() * PuzzleCount);
}
BENCHMARK(BM_DecodeThumbnailsGame)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    return RunGoogleBenchmarks(argc, argv);
}
