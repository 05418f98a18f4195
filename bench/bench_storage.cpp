// Speed of listing a library of 500 puzzles as the browser fills its table
// (header, board, thumbnail and description of every file, on all cores),
// next to its floor: a bare TurboJPEG decode of the same 500 thumbnails on one
// core, already in memory. And a file manager's largest thumbnail of a puzzle
// with a 100-megapixel stored picture, next to a bare TurboJPEG decode of
// that picture at the same reduced scale.

#include "BenchSupport.h"
#include "common/ByteStream.h"
#include "common/QLPaths.h"
#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"
#include "imaging/QLJpeg.h"
#include "storage/QLLibrary.h"
#include "storage/QLThumbnail.h"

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
// One puzzle whose stored picture is 11547 x 8660 (the 100-megapixel limit), tangled.
struct TLargePuzzle {
    QTemporaryDir Folder;
    QString Path;
    QByteArray PictureJpeg;

    TLargePuzzle()
    {
        const QString picture = Folder.filePath(QStringLiteral("large.jpg"));
        MakePicture(11547, 8660, 3).save(picture, "JPEG", 90);
        TPuzzleSettings settings;
        auto board = NewBitmap24();
        settings.Board = board.get();
        settings.Rows = 4;
        settings.Columns = 5;
        settings.Effect = ekTransparent;
        settings.Viewport = QSize(16000, 12000); // shown whole, so the picture is stored whole
        TPuzzle puzzle(settings);
        puzzle.CreateFromPicture(picture);
        puzzle.FitToView(false);
        QLRandom::FixSeed(7u);
        puzzle.Tangle();
        QLRandom::FixSeed(std::nullopt);
        Path = Folder.filePath(QStringLiteral("Large.ql0"));
        puzzle.FileName = Path;
        puzzle.SaveToFile();
        QFile::remove(picture);
        QFile file(Path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        constexpr int PictureStart = 1779; // after the fixed part
        PictureJpeg = bytes.mid(PictureStart, GetInt32(bytes.constData() + 12) - PictureStart);
    }
};

TLargePuzzle &LargePuzzle()
{
    static TLargePuzzle puzzle;
    return puzzle;
}

void BM_ThumbnailOfA100MpPuzzle(benchmark::State &state)
{
    const QString path = LargePuzzle().Path;
    for (auto _ : state) {
        const QImage thumbnail = FileThumbnail(path, MaxThumbnailSide);
        if (std::max(thumbnail.width(), thumbnail.height()) != MaxThumbnailSide)
            state.SkipWithError("no thumbnail of the largest size");
        benchmark::DoNotOptimize(thumbnail.constBits());
    }
}
BENCHMARK(BM_ThumbnailOfA100MpPuzzle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the stored picture, in memory, decoded by TurboJPEG at 1/8 of
// its size (the scale the thumbnail takes for 1024 pixels).
void BM_ThumbnailOfA100MpPuzzleFloor(benchmark::State &state)
{
    const QByteArray &jpeg = LargePuzzle().PictureJpeg;
    tjhandle decoder = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colours = 0;
    tjDecompressHeader3(decoder, reinterpret_cast<const unsigned char *>(jpeg.constData()), (unsigned long)jpeg.size(),
                        &width, &height, &subsampling, &colours);
    width = (width + 7) / 8;
    height = (height + 7) / 8;
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 3);
    for (auto _ : state) {
        if (tjDecompress2(decoder, reinterpret_cast<const unsigned char *>(jpeg.constData()),
                          (unsigned long)jpeg.size(), pixels.data(), width, 0, height, TJPF_BGR, 0) != 0) {
            state.SkipWithError("bad picture");
            break;
        }
        benchmark::DoNotOptimize(pixels.data());
    }
    tjDestroy(decoder);
}
BENCHMARK(BM_ThumbnailOfA100MpPuzzleFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

int main(int argc, char **argv)
{
    return RunGoogleBenchmarks(argc, argv);
}
