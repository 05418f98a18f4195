// The speed and memory goals in one table: each task of the game next to its
// physical floor measured in the same run. Run through scripts/bench.sh.
#include "BenchSupport.h"
#include "app/BoardView.h"
#include "common/QLPaths.h"
#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"
#include "engine/QLSolver.h"
#include "imaging/QLJpeg.h"
#include "storage/QLLibrary.h"
#include "storage/QLLibraryCache.h"
#include "storage/QLSaving.h"
#include "tests/support/PeakMemory.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <QtEndian>
#include <turbojpeg.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

// The program and its floor, run in turn so both meet the same state of the
// machine: each round runs a batch of the one, then a batch of the other, and
// the best run of each side counts (a batch of several measures it with warm
// caches, as a task the game repeats runs).
struct TTimes {
    double Program = 1e30, Floor = 1e30;
};

TTimes BestSeconds(int rounds, int batch, const std::function<void()> &program, const std::function<void()> &floor)
{
    const auto best = [batch](const std::function<void()> &task, double &result) {
        for (int i = 0; i < batch; ++i) {
            const auto start = Clock::now();
            task();
            result = std::min(result, std::chrono::duration<double>(Clock::now() - start).count());
        }
    };
    TTimes times;
    for (int round = 0; round < rounds; ++round) {
        best(program, times.Program);
        best(floor, times.Floor);
    }
    return times;
}

// A picture with gradients and fine detail, so its JPEG is as large as a photo's.
void PaintPicture(TBitmap &bitmap, int width, int height)
{
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        uchar *line = bitmap.ScanLine(y);
        for (int x = 0; x < width; ++x) {
            const unsigned noise = (unsigned(x) * 2654435761u ^ unsigned(y) * 40503u) >> 27;
            line[3 * x] = uchar((x * 255 / width + noise) & 255);
            line[3 * x + 1] = uchar((y * 255 / height + ((x / 7) & 15)) & 255);
            line[3 * x + 2] = uchar(((x + y) / 5 + noise * 3) & 255);
        }
    }
}

QString WriteJpeg(const QString &path, int width, int height)
{
    TBitmap picture;
    PaintPicture(picture, width, height);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(EncodeJpeg(picture, 90)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A photo as most cameras write it: 4:2:0 at quality 90 with no restart
// markers, so it decodes on one core (the game's own files have them).
QString WriteCameraJpeg(const QString &path, int width, int height)
{
    TBitmap picture;
    PaintPicture(picture, width, height);
    tjhandle handle = tjInitCompress();
    unsigned char *jpeg = nullptr;
    unsigned long size = 0;
    if (tjCompress2(handle, picture.ScanLine(0), width, int(picture.Image().bytesPerLine()), height, TJPF_BGR, &jpeg,
                    &size, TJSAMP_420, 90, 0) != 0)
        qFatal("cannot encode %s", qPrintable(path));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char *>(jpeg), qint64(size)) < 0)
        qFatal("cannot write %s", qPrintable(path));
    tjFree(jpeg);
    tjDestroy(handle);
    return path;
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The floor of every picture task.
void FloorDecode(tjhandle handle, const QByteArray &bytes, std::vector<unsigned char> &pixels)
{
    if (!BareDecode(handle, bytes, pixels))
        qFatal("bare decode failed");
}

struct TRow {
    QString Task;
    double Program;
    double Floor;
    double Goal;
    QString Unit = QStringLiteral("ms");
    bool AbsoluteGoal = false; // Goal is a limit in the row's unit, with no floor
};

void PrintTable(const std::vector<TRow> &rows)
{
    std::printf("| %-52s | %12s | %12s | %7s | %6s | %-4s |\n", "task", "program", "floor", "ratio", "goal", "met");
    std::printf("|%s|%s|%s|%s|%s|%s|\n", std::string(54, '-').c_str(), std::string(14, '-').c_str(),
                std::string(14, '-').c_str(), std::string(9, '-').c_str(), std::string(8, '-').c_str(),
                std::string(6, '-').c_str());
    for (const TRow &row : rows) {
        const double ratio = row.Program / row.Floor;
        const double scale = row.Unit == QLatin1String("ms") ? 1000.0 : 1.0;
        if (row.AbsoluteGoal) {
            const QString goal = QStringLiteral("%1 %2").arg(row.Goal * scale).arg(row.Unit);
            std::printf("| %-52s | %9.3f %-2s | %12s | %7s | %6s | %-4s |\n", qPrintable(row.Task), row.Program * scale,
                        qPrintable(row.Unit), "-", "-", qPrintable(goal), row.Program <= row.Goal ? "yes" : "NO");
            continue;
        }
        std::printf("| %-52s | %9.3f %-2s | %9.3f %-2s | %7.2f | %6.2f | %-4s |\n", qPrintable(row.Task),
                    row.Program * scale, qPrintable(row.Unit), row.Floor * scale, qPrintable(row.Unit), ratio, row.Goal,
                    ratio <= row.Goal ? "yes" : "NO");
    }
}

// A host with a board picture and the board area of the game's window.
struct TBenchHost {
    explicit TBenchHost(QSize viewport = QSize(1280, 800))
    {
        Settings.Board = &Board;
        Settings.Viewport = viewport;
    }
    TBitmap Board;
    TPuzzleSettings Settings;
};

// Saves a tangled puzzle made from the picture, at actual size.
void MakeLibraryPuzzle(const QString &picture, const QString &name)
{
    TBenchHost host(QSize(8000, 8000));
    TPuzzle puzzle(host.Settings);
    puzzle.CreateFromPicture(picture);
    puzzle.Tangle();
    puzzle.Name = name;
    SaveEditedPuzzle(puzzle);
}

// The picture a puzzle file keeps: the JPEG between the header and the thumbnail.
QByteArray PuzzlePictureJpeg(const QString &puzzleFile)
{
    const QByteArray file = ReadAll(puzzleFile);
    const qint32 thumbnailOffset = qFromLittleEndian<qint32>(file.constData() + 12);
    return file.mid(1779, thumbnailOffset - 1779);
}

TRow OpenLibraryPuzzle(const QTemporaryDir &dir, tjhandle handle)
{
    MakeLibraryPuzzle(WriteJpeg(dir.filePath(QStringLiteral("open.jpg")), 1600, 1200), QStringLiteral("Open"));
    const QByteArray picture = PuzzlePictureJpeg(PuzzleFileName(QStringLiteral("Open")));
    std::vector<unsigned char> pixels;
    const TTimes times = BestSeconds(
        7, 1,
        [] {
            TBenchHost host;
            TPuzzle puzzle(host.Settings);
            puzzle.Name = QStringLiteral("Open");
            if (!puzzle.LoadFromFile(false))
                qFatal("the puzzle does not load");
            puzzle.Zoom = puzzle.BestFitZoom();
            puzzle.Rescale();
        },
        [&] { FloorDecode(handle, picture, pixels); });
    return {QStringLiteral("open a 1600 x 1200 library puzzle (best fit, drawn)"), times.Program, times.Floor, 1.25};
}

TRow NewFromPicture(const QString &picture, tjhandle handle)
{
    std::vector<unsigned char> pixels;
    const TTimes times = BestSeconds(
        3, 1,
        [&] {
            TBenchHost host;
            TPuzzle puzzle(host.Settings);
            puzzle.CreateFromPicture(picture);
            puzzle.FitToView(false);
        },
        [&] { FloorDecode(handle, ReadAll(picture), pixels); });
    return {QStringLiteral("New from a 24-megapixel JPEG to the drawn board"), times.Program, times.Floor, 1.3};
}

// A 24-megapixel PNG, against a bare decode of the same file by the same
// reader (Qt's), as a program reads a picture: into a fresh image. What the
// game adds is the conversion to its pixel format and the board. With
// `reused`, the floor decodes into the same image again and again, so it never
// pays for fresh memory, which the game does on every New.
TRow NewFromPng(const QString &png, bool reused)
{
    QImage kept;
    const TTimes times = BestSeconds(
        3, 1,
        [&] {
            TBenchHost host;
            TPuzzle puzzle(host.Settings);
            puzzle.CreateFromPicture(png);
            puzzle.FitToView(false);
        },
        [&] {
            QImage fresh;
            QImageReader reader(png, "png");
            reader.setAllocationLimit(0);
            if (!reader.read(reused ? &kept : &fresh))
                qFatal("bare PNG decode failed");
        });
    return {reused ? QStringLiteral("New from a 24 MP PNG, floor into a reused image")
                   : QStringLiteral("New from a 24 MP PNG to the drawn board"),
            times.Program, times.Floor, 1.3};
}

QString WritePng(const QString &path, int width, int height)
{
    TBitmap picture;
    PaintPicture(picture, width, height);
    if (!picture.Image().save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A library folder of `count` copies of one puzzle, made the library; the
// thumbnail JPEG they share.
QByteArray MakeLibraryOf(const QTemporaryDir &dir, const QString &name, int count)
{
    const QString folder = dir.filePath(name);
    QDir().mkpath(folder);
    SetLibraryFolder(folder);
    MakeLibraryPuzzle(WriteJpeg(dir.filePath(QStringLiteral("list.jpg")), 1200, 900), QStringLiteral("Model"));
    const QByteArray model = ReadAll(PuzzleFileName(QStringLiteral("Model")));
    QFile::remove(PuzzleFileName(QStringLiteral("Model")));
    for (int i = 0; i < count; ++i) {
        QFile out(PuzzleFileName(QStringLiteral("Puzzle %1").arg(i, 4, 10, QLatin1Char('0'))));
        if (!out.open(QIODevice::WriteOnly) || out.write(model) != model.size())
            qFatal("cannot write the library");
    }
    const qint32 thumbnailOffset = qFromLittleEndian<qint32>(model.constData() + 12);
    const qint32 descriptionOffset = qFromLittleEndian<qint32>(model.constData() + 16);
    return model.mid(thumbnailOffset, descriptionOffset - thumbnailOffset);
}

void ListExpecting(qsizetype count)
{
    if (ListLibrary().size() != count)
        qFatal("the library does not list");
}

// The first listing, or the first after the cache is lost: every file is read.
TRow ListLibraryOf500(const QTemporaryDir &dir, tjhandle handle)
{
    const QByteArray thumbnail = MakeLibraryOf(dir, QStringLiteral("big"), 500);
    std::vector<unsigned char> pixels;
    const TTimes times = BestSeconds(
        5, 1,
        [] {
            WaitForLibraryCache(); // the last round's write, which would bring the cache back
            QFile::remove(LibraryCacheFileName());
            ListExpecting(500);
        },
        [&] {
            for (int i = 0; i < 500; ++i)
                FloorDecode(handle, thumbnail, pixels);
        });
    return {QStringLiteral("list a library of 500 puzzles"), times.Program, times.Floor, 0.75};
}

// Every later start: the files are as the cache knows them.
TRow ListUnchangedLibraryOf2000(const QTemporaryDir &dir, tjhandle handle)
{
    const QByteArray thumbnail = MakeLibraryOf(dir, QStringLiteral("bigger"), 2000);
    ListExpecting(2000); // makes the cache
    ListExpecting(2000); // takes in the files written within a clock tick of the first
    std::vector<unsigned char> pixels;
    const TTimes times = BestSeconds(
        3, 3, [] { ListExpecting(2000); },
        [&] {
            for (int i = 0; i < 2000; ++i)
                FloorDecode(handle, thumbnail, pixels);
        });
    return {QStringLiteral("list an unchanged library of 2,000 puzzles"), times.Program, times.Floor, 0.1};
}

// A 5 x 5 puzzle of a 1920 x 1080 picture played at actual size.
struct TPlayedPuzzle {
    explicit TPlayedPuzzle(TEffectKind effect) : Host(QSize(4000, 4000))
    {
        Host.Settings.Rows = 5;
        Host.Settings.Columns = 5;
        Host.Settings.Effect = effect;
        PaintPicture(*Puzzle.SourcePicture, 1920, 1080);
        Puzzle.NewBoard();
        Puzzle.EditMode = false;
        Puzzle.Tangled = true;
        Puzzle.Redraw();
    }
    TBenchHost Host;
    TPuzzle Puzzle{Host.Settings};
};

TRow DragStep(bool row)
{
    TPlayedPuzzle played(ekObscure);
    TPuzzle &puzzle = played.Puzzle;
    const TBoardPoint center = puzzle.CellCenter(BoardPoint(3, 3));
    puzzle.SelectAt(center.X, center.Y);
    puzzle.DragState = 1;
    if (!puzzle.TryStartDrag(center.X + (row ? puzzle.Grip : 0), center.Y + (row ? 0 : puzzle.Grip)))
        qFatal("the drag did not start");
    const TBitmap &strip = row ? *puzzle.RowStrip : *puzzle.ColumnStrip;
    std::vector<unsigned char> source(size_t(strip.Width()) * strip.Height() * 3, 1), target(source.size());
    constexpr int Steps = 2000;
    const TTimes times = BestSeconds(
        5, 1,
        [&] {
            for (int step = 0; step < Steps; ++step) {
                const int offset = (step * 37) % 1000;
                puzzle.DrawStripAt(center.X + (row ? offset : 0), center.Y + (row ? 0 : offset));
            }
        },
        [&] {
            for (int step = 0; step < Steps; ++step) {
                source[size_t(step) % source.size()] ^= 1;
                std::memcpy(target.data(), source.data(), source.size());
            }
        });
    return {row ? QStringLiteral("one drag step of a row, 1920 x 1080 board")
                : QStringLiteral("one drag step of a column, 1920 x 1080 board"),
            times.Program / Steps, times.Floor / Steps, 2.0};
}

// The board view with a puzzle drawing into it, wired as the game's window
// wires them: a pointer move over the view during a row drag moves the strip
// along the row the drag is held to.
struct TViewHost : TPuzzleSettings {
    TBitmap *BoardPicture() override { return &View.Bitmap(); }
    double PixelRatio() const override { return View.Ratio(); }
    void BoardChanged(const QRect &rect) override { View.Changed(rect); }
    TBoardView View;
};

// The paints a widget gets, and the pixels they cover.
class TPaintCount : public QObject
{
public:
    explicit TPaintCount(QWidget &widget) { widget.installEventFilter(this); }
    int Paints = 0;
    qint64 Pixels = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Paints;
            for (const QRect &rect : static_cast<QPaintEvent *>(event)->region())
                Pixels += qint64(rect.width()) * rect.height();
        }
        return false;
    }
};

// The floor: a widget of the board's size that draws the strip in its paint event.
class TStripFloor : public QWidget
{
public:
    TStripFloor(const QImage &strip, QPoint at) : FStrip(strip), FAt(at) { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(FAt, FStrip);
    }

private:
    QImage FStrip;
    QPoint FAt;
};

// Lets the widgets paint what they were asked to, as the event loop would.
void PaintPending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// Shows a widget and waits for the platform to expose it.
void ShowExposed(QWidget &widget)
{
    widget.show();
    for (int i = 0; i < 100 && !(widget.windowHandle() && widget.windowHandle()->isExposed()); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!widget.windowHandle() || !widget.windowHandle()->isExposed())
        qFatal("the window is never shown");
    QCoreApplication::processEvents();
}

TRow DragOnBoardView()
{
    TViewHost host;
    host.Viewport = QSize(4000, 4000);
    host.Rows = 5;
    host.Columns = 5;
    host.Effect = ekObscure;
    TPuzzle puzzle(host);
    PaintPicture(*puzzle.SourcePicture, 3840, 2160);
    puzzle.NewBoard();
    puzzle.EditMode = false;
    puzzle.Tangled = true;
    puzzle.Redraw();
    TBoardView &view = host.View;
    if (view.BoardSize() != QSize(3840, 2160))
        qFatal("the board is not 3840 x 2160");
    ShowExposed(view);

    const TBoardPoint center = puzzle.CellCenter(BoardPoint(3, 3));
    puzzle.SelectAt(center.X, center.Y);
    puzzle.DragState = 1;
    if (!puzzle.TryStartDrag(center.X + puzzle.Grip, center.Y) || puzzle.DragState != 2)
        qFatal("the row drag did not start");
    QObject::connect(&view, &TBoardView::MouseMove, [&](int x, int) { puzzle.DrawStripAt(x, center.Y); });
    const auto move = [&](int step) {
        const QPoint board(center.X + (step * 37) % 1000 - 500, center.Y);
        const QPointF logical = view.ToLogical(board);
        QMouseEvent event(QEvent::MouseMove, logical, view.mapToGlobal(logical), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
        PaintPending();
    };

    const TBitmap &strip = *puzzle.RowStrip;
    TStripFloor floor(strip.Image().copy(), QPoint(0, 0));
    floor.resize(view.size());
    ShowExposed(floor);
    const auto draw = [&] {
        floor.update(strip.Rect());
        PaintPending();
    };

    // Both sides must really paint, and the view no more than the strip.
    TPaintCount viewPaints(view), floorPaints(floor);
    move(1);
    draw();
    if (viewPaints.Paints != 1 || floorPaints.Paints != 1)
        qFatal("a step did not paint once: %d, %d", viewPaints.Paints, floorPaints.Paints);
    if (viewPaints.Pixels != floorPaints.Pixels)
        std::fprintf(stderr, "a drag step repaints %lld pixels of the view for a strip of %lld\n",
                     static_cast<long long>(viewPaints.Pixels), static_cast<long long>(floorPaints.Pixels));

    constexpr int Steps = 200;
    const TTimes times = BestSeconds(
        5, 1,
        [&] {
            for (int step = 0; step < Steps; ++step)
                move(step);
        },
        [&] {
            for (int step = 0; step < Steps; ++step)
                draw();
        });
    return {QStringLiteral("pointer move in a row drag, 3840 x 2160 board view"), times.Program / Steps,
            times.Floor / Steps, 1.5};
}

// Copies every file of a folder into another, made if missing.
void CopyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &file : QDir(from).entryInfoList(QDir::Files))
        if (!QFile::copy(file.filePath(), to + QLatin1Char('/') + file.fileName()))
            qFatal("cannot copy %s", qPrintable(file.filePath()));
}

// Starts a program that says "painted" at its first paint and ends; the
// seconds from its start to that word.
double SecondsToFirstPaint(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    const auto start = Clock::now();
    child.start(program, arguments);
    QByteArray output;
    while (!output.contains("painted\n")) {
        if (!child.waitForReadyRead(30000))
            qFatal("%s never painted: %s", qPrintable(program), child.readAllStandardError().constData());
        output += child.readAllStandardOutput();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        qFatal("%s did not end after its first paint", qPrintable(program));
    return seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// From the game's start to its board showing the library's first puzzle, as
// a player starts it from a program folder with the bundled samples. The
// floor is a bare window showing the same picture. Each start is a new
// process, so rounds alternate the two and the medians count.
// QUILORA_BENCH_GAME names another build of the game, to compare.
TRow StartToFirstPaint()
{
    QTemporaryDir dir;
    const QString game = qEnvironmentVariable("QUILORA_BENCH_GAME", QStringLiteral(QUILORA_GAME_PATH));
    const QString folder = dir.filePath(QStringLiteral("game"));
    CopyFolder(QFileInfo(game).absolutePath() + QStringLiteral("/Sound"), folder + QStringLiteral("/Sound"));
    CopyFolder(QFileInfo(game).absolutePath() + QStringLiteral("/help"), folder + QStringLiteral("/help"));
    CopyFolder(QStringLiteral(QUILORA_SAMPLES_PATH), folder + QStringLiteral("/Puzzles"));
    const QString program = folder + QStringLiteral("/quilora");
    QFile portable(folder + QStringLiteral("/portable")), settings(folder + QStringLiteral("/quilora.INI"));
    // The example would open over the board after the first paint; it is not timed.
    if (!QFile::copy(game, program) || !portable.open(QIODevice::WriteOnly) || !settings.open(QIODevice::WriteOnly) ||
        settings.write("[TQuiloraMainForm]\r\nShowAtStartAction_Checked=False\r\n") < 0)
        qFatal("cannot lay out the program folder");
    settings.close();

    const QString libraryBefore = LibraryFolder();
    SetLibraryFolder(folder + QStringLiteral("/Puzzles"));
    const QList<TLibraryEntry> library = ListLibrary();
    if (library.isEmpty())
        qFatal("no bundled samples in %s", QUILORA_SAMPLES_PATH);
    const QString picture = dir.filePath(QStringLiteral("first.jpg"));
    QFile pictureFile(picture);
    if (!pictureFile.open(QIODevice::WriteOnly) ||
        pictureFile.write(PuzzlePictureJpeg(PuzzleFileName(library.first().Name))) < 0)
        qFatal("cannot write %s", qPrintable(picture));
    pictureFile.close();
    SetLibraryFolder(libraryBefore);

    // A display and runtime folder of their own, so a game running on the
    // machine never takes over these starts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QUILORA_QUIT_AFTER_FIRST_PAINT"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":bench"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const QString bare = QStringLiteral(QUILORA_BARE_WINDOW_PATH);
    const auto startGame = [&] { return SecondsToFirstPaint(program, {}, environment); };
    const auto startBare = [&] { return SecondsToFirstPaint(bare, {picture}, environment); };
    startGame(); // the library cache is made, and the files are in the page cache
    startBare();
    std::vector<double> games, bares;
    for (int round = 0; round < 9; ++round) {
        games.push_back(startGame());
        bares.push_back(startBare());
    }
    return {QStringLiteral("start to the first puzzle painted (median of 9)"), Median(games), Median(bares), 1.3};
}

// The ratios the effect rows stood at when last tuned (docs/PERFORMANCE.md),
// with the 30 % these rows vary by from run to run: a change that slows an
// effect beyond its noise shows as missed.
constexpr double EffectNoise = 1.3;
constexpr double EffectRatios[EffectKindCount] = {3.49, 6.10, 7.69, 3.39, 3.24, 1.47, 3.17};

std::vector<TRow> EffectPictures()
{
    std::vector<TRow> rows;
    for (int kind = 0; kind < EffectKindCount; ++kind) {
        TPlayedPuzzle played{TEffectKind(kind)};
        const TBitmap &scaled = *played.Puzzle.ScaledPicture;
        std::vector<unsigned char> bytes(size_t(scaled.Width()) * scaled.Height() * 3, 100);
        const TTimes times = BestSeconds(
            5, 5, [&] { played.Puzzle.BuildEffectPicture(); },
            [&] {
                for (unsigned char &v : bytes)
                    v = static_cast<unsigned char>(255 - v);
            });
        rows.push_back({QStringLiteral("BuildEffectPicture %1, 1920 x 1080, 5 x 5")
                            .arg(EffectName(std::uint32_t(kind), false).trimmed()),
                        times.Program, times.Floor, EffectRatios[kind] * EffectNoise});
    }
    return rows;
}

// The worst time of a solution, its replay check included, over the game's
// own tangles; each tangle is seeded apart (the game seeds from the clock).
// The solver's tables are built before the clock starts: a puzzle builds them
// once, on its worker thread.
TRow SolveTangles()
{
    TPuzzleSettings host;
    host.Rows = 5;
    host.Columns = 5;
    host.WithEmptyRow = true;
    host.WithEmptyColumn = true;
    TPuzzle puzzle(host);
    puzzle.NewBoard();
    std::vector<double> times;
    TSolver solver;
    solver.Solve(puzzle.Body);
    for (int i = 0; i < 50; ++i) {
        QLRandom::FixSeed(std::uint32_t(i + 1));
        puzzle.Tangle();
        const auto start = Clock::now();
        const std::vector<TLineShift> moves = solver.Solve(puzzle.Body).Moves;
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        if (moves.empty() && !puzzle.Body.IsSolved())
            qFatal("a tangle without a solution");
    }
    QLRandom::FixSeed(std::nullopt);
    std::sort(times.begin(), times.end());
    TRow row{QStringLiteral("solve a 5 x 5 board with empty row and column (worst of 50 tangles)"), times.back(), 0,
             1.0};
    row.AbsoluteGoal = true;
    return row;
}

// Run in a child process, so the peak belongs to opening the picture alone.
int MeasurePeak(const QString &picture)
{
    {
        // Fonts, the paper pattern and the toolkit load once; they are not the picture's cost.
        QTemporaryDir warm;
        TBenchHost host;
        TPuzzle puzzle(host.Settings);
        puzzle.CreateFromPicture(WriteJpeg(warm.filePath(QStringLiteral("warm.jpg")), 64, 48));
        puzzle.Tangle();
    }
    TBenchHost host;
    TPuzzle puzzle(host.Settings);
    const long before = PeakKilobytes();
    puzzle.CreateFromPicture(picture);
    puzzle.FitToView(false);
    std::printf("%ld\n", PeakKilobytes() - before);
    return 0;
}

TRow PeakMemory(const QString &picture)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak"), picture});
    child.waitForFinished(-1);
    const QByteArray output = child.readAllStandardOutput().trimmed();
    if (output.isEmpty())
        qFatal("the peak measurement failed: %s", child.readAllStandardError().constData());
    const double used = output.toDouble() * 1024.0;
    TBitmap probe;
    const QByteArray bytes = ReadAll(picture);
    tjhandle handle = tjInitDecompress();
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    tjDecompressHeader3(handle, reinterpret_cast<const unsigned char *>(bytes.constData()),
                        static_cast<unsigned long>(bytes.size()), &width, &height, &subsampling, &colorspace);
    tjDestroy(handle);
    return {QStringLiteral("peak memory opening a 24-megapixel picture"), used / 1048576.0,
            double(width) * height * 3 / 1048576.0, 2.0, QStringLiteral("MB")};
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    UseBuiltDecoder();
    if (argc == 3 && QByteArray(argv[1]) == "--peak")
        return MeasurePeak(QString::fromLocal8Bit(argv[2]));

    QTemporaryDir dir;
    SetLibraryFolder(dir.path());
    tjhandle handle = tjInitDecompress();

    // Names on the command line pick rows: open new png list drag effects peak solve start.
    QStringList picked = application.arguments().mid(1);
    const auto wanted = [&](const char *name) { return picked.isEmpty() || picked.contains(QLatin1String(name)); };
    const QString big = wanted("new") || wanted("peak")
                            ? WriteCameraJpeg(dir.filePath(QStringLiteral("big.jpg")), 6000, 4000)
                            : QString();
    std::vector<TRow> rows;
    if (wanted("open"))
        rows.push_back(OpenLibraryPuzzle(dir, handle));
    if (wanted("new"))
        rows.push_back(NewFromPicture(big, handle));
    if (wanted("png")) {
        const QString png = WritePng(dir.filePath(QStringLiteral("big.png")), 6000, 4000);
        rows.push_back(NewFromPng(png, false));
        rows.push_back(NewFromPng(png, true));
    }
    if (wanted("list")) {
        rows.push_back(ListLibraryOf500(dir, handle));
        rows.push_back(ListUnchangedLibraryOf2000(dir, handle));
    }
    if (wanted("drag")) {
        rows.push_back(DragStep(true));
        rows.push_back(DragStep(false));
        rows.push_back(DragOnBoardView());
    }
    if (wanted("effects"))
        for (const TRow &row : EffectPictures())
            rows.push_back(row);
    if (wanted("peak"))
        rows.push_back(PeakMemory(big));
    if (wanted("solve"))
        rows.push_back(SolveTangles());
    if (wanted("start"))
        rows.push_back(StartToFirstPaint());
    tjDestroy(handle);
    PrintTable(rows);
    return 0;
}
