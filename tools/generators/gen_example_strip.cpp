// Draws the example dialog's animation: a small puzzle being solved by the
// game's own engine, three moves from tangled to solved, as one strip of
// 75 frames of 150 x 204 (board above, caption below).
//
//   gen_example_strip [project root]  ->  resources/example/ExampleStrip.png

#include "GenCommon.h"

#include "engine/QLPuzzle.h"
#include "imaging/QLBitMap.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

#include <vector>

namespace
{

// The strip comes out 75 x 150 = 11250 pixels wide and 204 high. The board takes the top 150 rows
// of a frame, which leaves 54 rows for the text.
constexpr int FrameWidth = 150, FrameHeight = 204, FrameCount = 75;
constexpr int BoardSide = 150;

// The puzzle's picture: a bright landscape whose six cells all look different.
QImage LandscapePicture()
{
    QImage image(BoardSide, BoardSide, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient runs out at y = 95. Below that the last colour simply continues, and the hills
    // cover most of it.
    QLinearGradient sky(0, 0, 0, 95);
    sky.setColorAt(0, gen::Blue.fill);
    sky.setColorAt(1, gen::Sky);
    p.fillRect(image.rect(), sky);

    // The gradient's radius of 22 is larger than the 18 of the disc, so the rim stops at 18 / 22 =
    // 0.82 of the way, a blend between the fill and edge colours.
    QRadialGradient sun(112, 32, 22);
    sun.setColorAt(0, gen::Amber.light);
    sun.setColorAt(0.7, gen::Amber.fill);
    sun.setColorAt(1, gen::Amber.edge);
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(112, 32), 18, 18);

    p.setBrush(gen::Paper.light);
    p.drawEllipse(QRectF(18, 22, 34, 14));
    p.drawEllipse(QRectF(32, 16, 28, 16));

    // Painted from back to front: these hills over the sky, then the meadow over their foot. The
    // paths are left open, because filling closes them by itself.
    QPainterPath farHills;
    farHills.moveTo(0, 96);
    farHills.cubicTo(30, 60, 60, 70, 85, 88);
    farHills.cubicTo(105, 70, 130, 62, 150, 80);
    farHills.lineTo(150, 150);
    farHills.lineTo(0, 150);
    p.setBrush(gen::Teal.fill);
    p.drawPath(farHills);

    QPainterPath meadow;
    meadow.moveTo(0, 112);
    meadow.cubicTo(40, 96, 90, 104, 150, 100);
    meadow.lineTo(150, 150);
    meadow.lineTo(0, 150);
    QLinearGradient grass(0, 100, 0, 150);
    grass.setColorAt(0, gen::Green.fill);
    grass.setColorAt(1, gen::Green.edge);
    p.setBrush(grass);
    p.drawPath(meadow);

    // A house on the left, a tree on the right: each cell has its own landmark.
    p.setBrush(gen::Coral.fill);
    // With three columns and two rows a cell is 50 x 75 pixels. The house lies mostly in the lower
    // left cell and the tree in the lower right one.
    p.drawRect(QRectF(22, 104, 30, 24));
    p.setBrush(gen::Coral.edge);
    p.drawPolygon(QPolygonF({QPointF(17, 106), QPointF(37, 88), QPointF(57, 106)}));
    p.setBrush(gen::Amber.light);
    p.drawRect(QRectF(27, 110, 8, 8));
    p.setBrush(gen::Slate.edge);
    p.drawRect(QRectF(40, 114, 7, 14));

    p.setBrush(gen::Slate.edge);
    p.drawRect(QRectF(114, 104, 6, 24));
    p.setBrush(gen::Green.edge);
    p.drawEllipse(QPointF(117, 96), 16, 16);
    p.setBrush(gen::Green.fill);
    p.drawEllipse(QPointF(112, 92), 9, 9);

    // Two pale spots between x = 70 and 98 mark the middle cell of the bottom row, which would
    // otherwise be plain grass.
    p.setBrush(gen::Paper.fill);
    p.drawEllipse(QRectF(70, 130, 12, 6));
    p.drawEllipse(QRectF(88, 136, 10, 5));
    return image;
}

// One move of the solution: the line is caught at `from` and let go at `to`
// (places, column first).
struct TMove {
    // Column and row count from 1, so (1, 2) to (2, 2) drags row 2 from the first column to the
    // second.
    TBoardPoint From, To;
    // The whole move takes three frames more than this: hover, catch and result, plus any extra
    // hold.
    int Frames; // drag frames between catching and dropping
    const char *Caption;
};

// Plays a scripted game on a real puzzle and copies the board into FFrames after each step. An
// object serves for one Make(), since the frames and the puzzle's state are not reset.
class TStripMaker
{
public:
    TStripMaker() : FPuzzle(FHost)
    {
        FHost.Rows = 2;
        FHost.Columns = 3;
        FHost.Effect = ekTransparent;
        FHost.Grid = true;
        FHost.Background = QColor(0xc0, 0xc0, 0xc0);
        FHost.Viewport = QSize(BoardSide, BoardSide);
        FBoard = NewBitmap24();
        // FHost gets a plain pointer while FBoard keeps ownership. Board() reads this same bitmap
        // when a frame is taken.
        FHost.Board = FBoard.get();
    }

    // Tangles the puzzle, plays the solution while collecting frames, fills up to FrameCount and
    // pastes the frames side by side.
    QImage Make()
    {
        // The folder is deleted when Make() returns, so the picture and puzzle paths inside it are
        // good only until then.
        QTemporaryDir folder;
        if (!folder.isValid())
            gen::Fail(QStringLiteral("Cannot create a temporary folder"));
        const QString picture = folder.filePath(QStringLiteral("Landscape.bmp"));
        if (!LandscapePicture().save(picture))
            gen::Fail(QStringLiteral("Cannot write %1").arg(picture));
        FPuzzle.CreateFromPicture(picture);
        FPuzzle.Name = QStringLiteral("Example");
        FPuzzle.FileName = folder.filePath(QStringLiteral("Example.ql0"));

        // The solution, move by move; the tangle is the same moves undone in reverse.
        const std::vector<TMove> moves = {
            {BoardPoint(1, 2), BoardPoint(2, 2), 11, "Drag a row sideways"},
            {BoardPoint(3, 1), BoardPoint(3, 2), 8, "Drag a column"},
            {BoardPoint(2, 1), BoardPoint(1, 1), 12, "Every shift wraps around"},
        };
        // Undoing means last move first, with its ends swapped: (1, 1) to (2, 1), then (3, 2) to
        // (3, 1), then (2, 2) to (1, 2). Playing the list forwards afterwards cancels these shifts
        // one by one. A move added to the list is tangled and untangled without further changes
        // here.
        for (auto move = moves.rbegin(); move != moves.rend(); ++move)
            FPuzzle.Body.Shift(move->To, move->From);
        FPuzzle.Body.SaveInitial();
        FPuzzle.Tangled = true;
        FPuzzle.EditMode = false;
        FPuzzle.Fresh = false;
        FPuzzle.Redraw();
        FPuzzle.SaveToFile();

        // Rest frame: the finished picture, waiting.
        AddFrame(PlainPicture(), QStringLiteral("Quilora example"), QStringLiteral("Press Animate"));
        AddFrame(Board(), QStringLiteral("A tangled puzzle:"), QStringLiteral("the picture is disguised"));
        // A move adds Frames + 3 + extraHold frames: 11 + 3 = 14 here, 8 + 3 = 11 for the second
        // and 12 + 3 + 1 = 16 for the third. Changing a length moves all later frame numbers.
        PlayMove(moves[0], QStringLiteral("Move 1 of 3"));                              // frames 2..15
        AddFrame(Board(), QStringLiteral("The bottom row"), QStringLiteral("is home")); // frame 16
        PlayMove(moves[1], QStringLiteral("Move 2 of 3"));                              // frames 17..27
        PlayMove(moves[2], QStringLiteral("Move 3 of 3"), 1);                           // frames 28..43
        // Checked before the victory frames, because those show the plain picture and would look
        // right even if the moves had not solved the board.
        if (!FPuzzle.Solved)
            gen::Fail(QStringLiteral("The example puzzle did not come out solved"));
        // The victory: the grid goes and the plain picture shows.
        AddFrame(PlainPicture(), QStringLiteral("Solved!"), QString()); // frame 44
        // Runs to a frame number instead of a step count, so longer moves shorten the celebration
        // and leave the total alone. At present the steps go from 1 to 18.
        for (int step = 1; FFrames.size() < 63; ++step)                 // frames 45..62
            AddFrame(Celebrate(step), QStringLiteral("Solved!"), QStringLiteral("The picture is revealed"));
        while (FFrames.size() < FrameCount) // frames 63..74
            AddFrame(PlainPicture(), QStringLiteral("Now it is your turn!"), QStringLiteral("Make your own puzzles"));

        // The new image starts with undefined pixels. The 75 frames cover it completely, so it
        // needs no fill.
        QImage strip(FrameWidth * FrameCount, FrameHeight, QImage::Format_RGB32);
        QPainter painter(&strip);
        for (int i = 0; i < FrameCount; ++i)
            painter.drawImage(i * FrameWidth, 0, FFrames[size_t(i)]);
        return strip;
    }

private:
    // Callers may paint on the result: QImage shares its data until written to, so the pointer
    // drawn over it does not get into the engine's bitmap.
    QImage Board() const { return FBoard->Image().convertToFormat(QImage::Format_RGB32); }

    // Does not depend on how the cells lie, so it can show the finished picture in frame 0, when
    // the puzzle is already tangled.
    QImage PlainPicture() const { return FPuzzle.ScaledPicture->Image().convertToFormat(QImage::Format_RGB32); }

    // A golden frame that sweeps round the finished picture.
    QImage Celebrate(int step) const
    {
        QImage image = PlainPicture();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The frame grows outwards from an inset of 11 at step 1 to 2 at step 10 and then stays.
        // With the pen 4 wide, an inset of 2 puts its outer side exactly on the picture's edge.
        const int inset = std::max(2, 12 - step);
        QPen pen(gen::Amber.fill, 4);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(inset, inset, BoardSide - 2 * inset, BoardSide - 2 * inset), 6, 6);
        for (int i = 0; i < 5; ++i) {
            // Five sparkles stand 72 degrees apart and advance 18 degrees a step, so after four
            // steps each has reached its neighbour's former place.
            const double angle = (step * 18 + i * 72) * M_PI / 180;
            const QPointF centre(75 + 52 * std::cos(angle), 75 + 52 * std::sin(angle));
            // Sizes cycle through 4 to 7, so the twinkling differs between sparkles. The longest
            // points reach 52 + 14 = 66 pixels from the middle, inside the 75 available.
            DrawSparkle(p, centre, 4 + (step + i) % 4);
        }
        return image;
    }

    // Four long points at twice `size` alternate with inner corners at half of it. The painter's
    // pen and brush are left changed, so Celebrate() draws its frame first.
    static void DrawSparkle(QPainter &p, QPointF centre, double size)
    {
        QPainterPath star;
        star.moveTo(centre.x(), centre.y() - size * 2);
        star.lineTo(centre.x() + size * 0.5, centre.y() - size * 0.5);
        star.lineTo(centre.x() + size * 2, centre.y());
        star.lineTo(centre.x() + size * 0.5, centre.y() + size * 0.5);
        star.lineTo(centre.x(), centre.y() + size * 2);
        star.lineTo(centre.x() - size * 0.5, centre.y() + size * 0.5);
        star.lineTo(centre.x() - size * 2, centre.y());
        star.lineTo(centre.x() - size * 0.5, centre.y() - size * 0.5);
        star.closeSubpath();
        p.setPen(QPen(gen::Amber.edge, 1));
        p.setBrush(gen::Amber.light);
        p.drawPath(star);
    }

    // Hover, catch, drag and drop through the engine's own pointer steps; the
    // last frame of the move holds the result (`extraHold` more frames).
    void PlayMove(const TMove &move, const QString &title, int extraHold = 0)
    {
        // The engine's pointer steps take board pixels, so the places are turned into the pixel
        // centres of their cells.
        const TBoardPoint start = FPuzzle.CellCenter(move.From);
        const TBoardPoint end = FPuzzle.CellCenter(move.To);
        FPuzzle.DragState = 0;
        FPuzzle.SelectAt(start.X, start.Y);
        AddFrame(WithPointer(start, false), title, QString::fromLatin1(move.Caption));
        FPuzzle.DragState = 1;
        FPuzzle.DrawSelected();
        AddFrame(WithPointer(start, true), title, QString::fromLatin1(move.Caption));
        for (int i = 1; i <= move.Frames; ++i) {
            // Multiplying before dividing makes the last step land exactly on the end: over 50
            // pixels in 11 frames, step 1 gives 4 and step 11 gives 50. Dividing first would lose
            // the remainder in each step.
            const int x = start.X + (end.X - start.X) * i / move.Frames;
            const int y = start.Y + (end.Y - start.Y) * i / move.Frames;
            // While the drag has not begun, each step asks again. A refusal still yields a frame
            // in which only the pointer moves, so the frame count stays the same wherever the drag
            // starts.
            if (FPuzzle.DragState == 1 && !FPuzzle.TryStartDrag(x, y)) {
                AddFrame(WithPointer(BoardPoint(x, y), true), title, QString::fromLatin1(move.Caption));
                continue;
            }
            FPuzzle.DrawStripAt(x, y);
            AddFrame(WithPointer(BoardPoint(x, y), true), title, QString::fromLatin1(move.Caption));
        }
        // The order matters for the picture: drop, end the drag, clear the selection and only then
        // redraw, so that the held frames show the board at rest.
        FPuzzle.Drop(end.X, end.Y);
        FPuzzle.DragState = 0;
        FPuzzle.Deselect();
        FPuzzle.Redraw();
        for (int i = 0; i <= extraHold; ++i)
            AddFrame(WithPointer(end, false), title, QStringLiteral("Let go: the line snaps"));
    }

    QImage WithPointer(TBoardPoint at, bool pressed) const
    {
        QImage image = Board();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF tip(at.X, at.Y);
        // The pale disc stands for the pressed button. It goes under the arrow, whose tip is at
        // its centre.
        if (pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 110));
            p.drawEllipse(tip, 9, 9);
        }
        const QPolygonF arrow({tip, tip + QPointF(0, 17), tip + QPointF(4.5, 13), tip + QPointF(8, 20),
                               tip + QPointF(10.5, 19), tip + QPointF(7.5, 12), tip + QPointF(12.5, 12)});
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(Qt::white);
        p.drawPolygon(arrow);
        return image;
    }

    // Puts one frame together: the board centred in the top square, a dividing line, the title in
    // rows 156 to 173 and the caption in rows 176 to 197. Texts are not wrapped and have 142
    // pixels of width.
    void AddFrame(const QImage &board, const QString &title, const QString &caption)
    {
        QImage frame(FrameWidth, FrameHeight, QImage::Format_RGB32);
        frame.fill(gen::Paper.fill);
        QPainter p(&frame);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        // A board smaller than the square is surrounded by the puzzle's own background instead of
        // the paper colour.
        p.fillRect(0, 0, FrameWidth, BoardSide, FHost.Background);
        p.drawImage((FrameWidth - board.width()) / 2, (BoardSide - board.height()) / 2, board);
        p.setPen(gen::Slate.fill);
        p.drawLine(0, BoardSide, FrameWidth, BoardSide);
        QFont bold(QStringLiteral("DejaVu Sans"));
        bold.setPixelSize(12);
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(gen::Slate.edge);
        p.drawText(QRect(4, BoardSide + 6, FrameWidth - 8, 18), Qt::AlignHCenter | Qt::AlignVCenter, title);
        QFont plain(QStringLiteral("DejaVu Sans"));
        plain.setPixelSize(11);
        p.setFont(plain);
        p.setPen(gen::Slate.fill);
        p.drawText(QRect(4, BoardSide + 26, FrameWidth - 8, 22), Qt::AlignHCenter | Qt::AlignVCenter, caption);
        FFrames.push_back(frame);
    }

    // Members are built in this order and destroyed in reverse. FPuzzle is constructed from FHost
    // and the board is lent to FHost, so both must stay ahead of FPuzzle.
    TPuzzleSettings FHost;
    std::unique_ptr<TBitmap> FBoard;
    TPuzzle FPuzzle;
    std::vector<QImage> FFrames;
};

// The 256 most used colours (averaged within 5-bit-per-channel boxes), so
// flat areas and text keep their exact shades without dither noise.
QList<QRgb> StripPalette(const QImage &image)
{
    // Sums over the pixels that fall into one box, from which its average colour is taken.
    struct TBox {
        qint64 Count = 0, Red = 0, Green = 0, Blue = 0;
    };
    // Five bits for each of three channels make 2^15 = 32768 boxes. Colour (200, 100, 50) becomes
    // 25, 12, 6 and so index 25 * 1024 + 12 * 32 + 6 = 25990.
    std::vector<TBox> boxes(32768);
    for (int y = 0; y < image.height(); ++y) {
        // Reading pixels as QRgb needs a 32-bit format, which the strip has.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            TBox &box = boxes[size_t((qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | (qBlue(c) >> 3))];
            ++box.Count;
            box.Red += qRed(c);
            box.Green += qGreen(c);
            box.Blue += qBlue(c);
        }
    }
    // Sorting loses the link between index and colour, which is no longer needed as the sums hold
    // the colour.
    std::sort(boxes.begin(), boxes.end(), [](const TBox &a, const TBox &b) { return a.Count > b.Count; });
    QList<QRgb> palette;
    for (const TBox &box : boxes) {
        // Used boxes come first, so the first empty one ends the list. This also keeps the
        // division below from meeting a zero count.
        if (box.Count == 0 || palette.size() == 256)
            break;
        // A box that holds one single shade gives back precisely that shade.
        palette.append(qRgb(int(box.Red / box.Count), int(box.Green / box.Count), int(box.Blue / box.Count)));
    }
    return palette;
}

} // namespace

int main(int argc, char **argv)
{
    // The platform has to be chosen before the application object exists, and the application must
    // exist before the maker draws text.
    gen::UseOffscreenPlatform();
    QGuiApplication application(argc, argv);
    const QString root = gen::SourceRoot(argc, argv);
    TStripMaker maker;
    const QImage strip = maker.Make();
    // The strip is a 256-colour picture, as small as the dialog needs.
    gen::Save(strip.convertToFormat(QImage::Format_Indexed8, StripPalette(strip), Qt::ThresholdDither),
              root + QStringLiteral("/resources/example/ExampleStrip.png"));
    return 0;
}
