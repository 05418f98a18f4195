// The board's costs: rebuilding every picture at a new zoom for each effect,
// and one step of a dragged row or column next to the bare copy of its bytes.
#include "BenchSupport.h"
#include "engine/QLPuzzle.h"
#include "engine/QLVictoryReveal.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{
constexpr int PictureWidth = 1920, PictureHeight = 1080;

QImage BenchPicture()
{
    QImage image(PictureWidth, PictureHeight, QImage::Format_BGR888);
    for (int y = 0; y < PictureHeight; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < PictureWidth; ++x) {
            line[3 * x] = uchar(x * 7 + y * 3);
            line[3 * x + 1] = uchar(y * 5 + x);
            line[3 * x + 2] = uchar(x ^ y);
        }
    }
    return image;
}

// A 5 x 5 puzzle of a 1920 x 1080 picture being played at actual size.
struct TBenchPuzzle {
    explicit TBenchPuzzle(TEffectKind effect)
    {
        Settings.Rows = 5;
        Settings.Columns = 5;
        Settings.Effect = effect;
        Settings.Board = &Board;
        Settings.Viewport = QSize(4000, 4000);
        Puzzle.SourcePicture->Assign(BenchPicture());
        Puzzle.NewBoard();
        Puzzle.EditMode = false;
        Puzzle.Tangled = true;
        Puzzle.Redraw();
    }
    TBitmap Board;
    TPuzzleSettings Settings;
    TPuzzle Puzzle{Settings};
};

void BM_Rescale(benchmark::State &state)
{
    TBenchPuzzle bench(TEffectKind(state.range(0)));
    for (auto _ : state) {
        bench.Puzzle.Rescale();
        benchmark::DoNotOptimize(bench.Board.ScanLine(0));
    }
    state.SetLabel(EffectName(std::uint32_t(state.range(0)), false).trimmed().toStdString());
}
BENCHMARK(BM_Rescale)->DenseRange(0, EffectKindCount - 1)->Unit(benchmark::kMillisecond);

// One pointer movement of a drag: the strip drawn at a new offset.
void BM_DrawStripAt(benchmark::State &state)
{
    const bool row = state.range(0) == 0;
    TBenchPuzzle bench(ekObscure);
    TPuzzle &puzzle = bench.Puzzle;
    const TBoardPoint center = puzzle.CellCenter(BoardPoint(3, 3));
    puzzle.SelectAt(center.X, center.Y);
    puzzle.DragState = 1;
    if (!(row ? puzzle.TryStartDrag(center.X + puzzle.Grip, center.Y)
              : puzzle.TryStartDrag(center.X, center.Y + puzzle.Grip))) {
        state.SkipWithError("the drag did not start");
        return;
    }
    const TBitmap &strip = row ? *puzzle.RowStrip : *puzzle.ColumnStrip;
    int step = 0;
    for (auto _ : state) {
        step = (step + 37) % 1000;
        puzzle.DrawStripAt(center.X + (row ? step : 0), center.Y + (row ? 0 : step));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(strip.Width()) * strip.Height() * 3);
    state.SetLabel(row ? "row 1920 x 216" : "column 384 x 1080");
}
BENCHMARK(BM_DrawStripAt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The floor: one memcpy of as many bytes as the strip holds.
void BM_MemcpyStrip(benchmark::State &state)
{
    const bool row = state.range(0) == 0;
    const size_t bytes =
        row ? size_t(PictureWidth) * (PictureHeight / 5) * 3 : size_t(PictureWidth / 5) * PictureHeight * 3;
    std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
    state.SetLabel(row ? "row 1920 x 216" : "column 384 x 1080");
}
BENCHMARK(BM_MemcpyStrip)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One frame of the victory's reveal on a 4K board: the swing of the last row,
// then the fade of every cell from the disguise to the plain picture.
void BM_VictoryRevealFrame(benchmark::State &state)
{
    const bool settle = state.range(0) == 0;
    constexpr int Width = 3840, Height = 2160;
    const QImage plain = BenchPicture().scaled(Width, Height);
    QImage disguised = plain.copy();
    disguised.invertPixels();
    TBitmap board;
    board.Assign(disguised);
    TVictoryReveal reveal(disguised, plain, TSettlingLine{TLineKind::Row, QRect(0, 0, Width, Height / 5), 60});
    int frame = 0;
    for (auto _ : state) {
        // 16 ms apart, as the window's timer asks for them, round and round the phase.
        frame = (frame + 1) % 9;
        const int elapsed = settle ? 10 + frame * 15 : TVictoryReveal::SettleMilliseconds + 10 + frame * 32;
        benchmark::DoNotOptimize(reveal.DrawFrame(elapsed, board));
        benchmark::ClobberMemory();
    }
    state.SetLabel(settle ? "settle 3840 x 432 row" : "fade 3840 x 2160");
}
BENCHMARK(BM_VictoryRevealFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    return RunGoogleBenchmarks(argc, argv);
}
