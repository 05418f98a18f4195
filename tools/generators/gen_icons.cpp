// Draws the game's own pictures: the tool bar commands, the program icon in
// every size the desktop asks for, the About picture, the document icons of
// puzzle and gift files, and the board area's background tile.
//
// Usage: gen_icons [project root]   (writes resources/icons, resources/desktop/icons, help/images)

#include "GenCommon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <map>

namespace
{

using gen::Hue;

// Widths are in the units of the 32-unit drawing grid, not in pixels. Render scales the painter,
// so a width of 1.0 covers one pixel in a 32-pixel image and two in a 64-pixel one.
QPen EdgePen(const QColor &color, qreal width = 1.0)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Sets pen and brush and leaves them set. Callers build on that: DrawNew changes just the brush
// before drawing the fold, so the fold gets the same Paper edge line as the page.
void Shape(QPainter &p, const QPainterPath &path, const Hue &hue, qreal width = 1.0)
{
    p.setPen(EdgePen(hue.edge, width));
    p.setBrush(hue.fill);
    p.drawPath(path);
}

// In this overload the fourth argument is the corner radius, while in the path overload it is the
// line width. Shape(p, card, gen::Paper, 1) therefore means radius 1 with the default width of
// 1.0.
void Shape(QPainter &p, const QRectF &rect, const Hue &hue, qreal radius = 0, qreal width = 1.0)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    Shape(p, path, hue, width);
}

// A calm daytime landscape; the motif of the picture commands and the program icon.
void Landscape(QPainter &p, const QRectF &r, QPointF sun = QPointF(0.7, 0.3), qreal sunRadius = 0.13)
{
    // Positions below are fractions of r, so the same scene fits any rectangle. The gradient holds
    // its last colour from 65% of the height down, roughly where the far hills begin.
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(0x7f, 0xbb, 0xee));
    sky.setColorAt(0.65, QColor(0xe4, 0xf2, 0xfd));
    p.fillRect(r, sky);
    const qreal w = r.width(), h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(gen::Amber.fill);
    // Both radii come from the width, which keeps the sun round in a rectangle that is not square.
    // For the 13 x 11 picture in DrawNew the default sun lands at (18.6, 15.8) with radius 1.69.
    // It is painted before the hills, so they would cover it where they overlap.
    p.drawEllipse(QPointF(r.left() + w * sun.x(), r.top() + h * sun.y()), w * sunRadius, w * sunRadius);
    QPainterPath far;
    far.moveTo(r.left(), r.top() + h * 0.68);
    far.cubicTo(r.left() + w * 0.25, r.top() + h * 0.48, r.left() + w * 0.45, r.top() + h * 0.5, r.left() + w * 0.62,
                r.top() + h * 0.62);
    far.cubicTo(r.left() + w * 0.78, r.top() + h * 0.55, r.left() + w * 0.9, r.top() + h * 0.56, r.right(),
                r.top() + h * 0.6);
    // The ridge is closed through the bottom corners, so the fill reaches down to the lower edge.
    // The near hills then paint over its lower part.
    far.lineTo(r.bottomRight());
    far.lineTo(r.bottomLeft());
    far.closeSubpath();
    p.setBrush(gen::Teal.fill);
    p.drawPath(far);
    QPainterPath near;
    near.moveTo(r.left(), r.top() + h * 0.86);
    near.cubicTo(r.left() + w * 0.3, r.top() + h * 0.66, r.left() + w * 0.6, r.top() + h * 0.7, r.right(),
                 r.top() + h * 0.8);
    near.lineTo(r.bottomRight());
    near.lineTo(r.bottomLeft());
    near.closeSubpath();
    p.setBrush(gen::Green.fill);
    p.drawPath(near);
}

// --- Tool bar commands, drawn on a 32 x 32 grid --------------------------------------------

void DrawNew(QPainter &p)
{
    // Outlines sit on half units: a line one unit wide centred on 6.5 covers 6 to 7, exactly one
    // pixel column at 32 pixels. On whole units it would blur over two columns.
    QPainterPath page;
    page.moveTo(6.5, 3.5);
    page.lineTo(19.5, 3.5);
    page.lineTo(25.5, 9.5);
    page.lineTo(25.5, 28.5);
    page.lineTo(6.5, 28.5);
    page.closeSubpath();
    Shape(p, page, gen::Paper);
    QPainterPath fold;
    fold.moveTo(19.5, 3.5);
    fold.lineTo(19.5, 9.5);
    fold.lineTo(25.5, 9.5);
    fold.closeSubpath();
    p.setBrush(QColor(0xe2, 0xe6, 0xeb));
    p.drawPath(fold);
    const QRectF picture(9.5, 12.5, 13, 11);
    // Keeps the clip local to the landscape. Without the restore, the frame and the badge below
    // would be clipped to the picture as well.
    p.save();
    p.setClipRect(picture);
    Landscape(p, picture);
    p.restore();
    p.setPen(EdgePen(gen::Slate.light));
    p.setBrush(Qt::NoBrush);
    p.drawRect(picture);
    // The "new" badge.
    p.setPen(EdgePen(gen::Green.edge));
    // The badge is painted last, over the page corner. Its radius of 6.5 plus half the line width
    // reaches 31, still inside the 32-unit grid.
    p.setBrush(gen::Green.fill);
    p.drawEllipse(QPointF(24, 24), 6.5, 6.5);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 20.5), QPointF(24, 27.5));
    p.drawLine(QPointF(20.5, 24), QPointF(27.5, 24));
}

void DrawOpen(QPainter &p)
{
    // The back of the folder is a darker amber, so it stands apart from the front flap. The
    // painting order gives the depth: back, card, then front, which hides the lower part of the
    // card.
    const Hue back{gen::Amber.fill.darker(118), gen::Amber.edge, gen::Amber.light};
    QPainterPath folder;
    folder.moveTo(3.5, 7.5);
    folder.lineTo(11.5, 7.5);
    folder.lineTo(14.0, 10.5);
    folder.lineTo(26.5, 10.5);
    folder.lineTo(26.5, 26.5);
    folder.lineTo(3.5, 26.5);
    folder.closeSubpath();
    Shape(p, folder, back);
    // A puzzle card peeking out of the folder.
    p.save();
    // From here to the restore, coordinates are relative to (16, 12), and the card and its tiles
    // tilt together by 7 degrees counter-clockwise.
    p.translate(16, 12);
    p.rotate(-7);
    const QRectF card(-8, -7, 15, 13);
    Shape(p, card, gen::Paper, 1);
    const Hue *tiles[] = {&gen::Blue, &gen::Teal, &gen::Coral, &gen::Green};
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row. For i = 3 the tile starts at (0, 0), one step
        // of 6.5 across and 5.5 down from the first.
        const QRectF tile(-6.5 + (i % 2) * 6.5, -5.5 + (i / 2) * 5.5, 5.5, 4.5);
        p.setPen(Qt::NoPen);
        p.setBrush(tiles[i]->fill);
        p.drawRect(tile);
    }
    p.restore();
    QPainterPath front;
    front.moveTo(7.0, 14.5);
    front.lineTo(29.5, 14.5);
    front.lineTo(26.5, 26.5);
    front.lineTo(3.5, 26.5);
    front.closeSubpath();
    Shape(p, front, gen::Amber);
    p.setPen(EdgePen(gen::Amber.light));
    p.drawLine(QPointF(8.2, 15.8), QPointF(27.8, 15.8));
}

void DrawSave(QPainter &p)
{
    QPainterPath body;
    body.moveTo(6.5, 4.5);
    body.lineTo(23.5, 4.5);
    body.lineTo(27.5, 8.5);
    body.lineTo(27.5, 25.5);
    // The control point lies on the corner that the two edges would form, which rounds it over two
    // units. The top right corner is a straight cut instead.
    body.quadTo(27.5, 27.5, 25.5, 27.5);
    body.lineTo(6.5, 27.5);
    body.quadTo(4.5, 27.5, 4.5, 25.5);
    body.lineTo(4.5, 6.5);
    body.quadTo(4.5, 4.5, 6.5, 4.5);
    Shape(p, body, gen::Blue);
    p.setPen(EdgePen(gen::Blue.edge));
    p.setBrush(QColor(0xdd, 0xe3, 0xea));
    p.drawRect(QRectF(9.5, 4.5, 12, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(gen::Blue.edge);
    p.drawRect(QRectF(17, 6.5, 2.5, 4));
    Shape(p, QRectF(8.5, 16.5, 15, 11), gen::Paper, 1.0);
    p.setPen(EdgePen(gen::Slate.light, 1.2));
    p.drawLine(QPointF(11, 20), QPointF(21, 20));
    p.drawLine(QPointF(11, 23.5), QPointF(18, 23.5));
}

void DrawGift(QPainter &p)
{
    const Hue lid{gen::Coral.fill.lighter(108), gen::Coral.edge, gen::Coral.light};
    // Box, lid, ribbon and bow are painted from back to front; the ribbon has to follow the lid
    // because it runs across it.
    Shape(p, QRectF(6.5, 15.5, 19, 12), gen::Coral);
    Shape(p, QRectF(4.5, 11.5, 23, 5), lid, 1);
    p.setPen(EdgePen(gen::Amber.edge));
    p.setBrush(gen::Amber.fill);
    p.drawRect(QRectF(14.5, 11.5, 3, 16));
    // The bow: two loops and a knot.
    for (int side : {-1, 1}) {
        QPainterPath loop;
        loop.moveTo(16, 11);
        // The factor side mirrors the loop about x = 16. With side = 1 it ends at x = 22.5, with
        // side = -1 at 9.5.
        loop.cubicTo(16 + side * 3, 4.0, 16 + side * 10, 5.0, 16 + side * 6.5, 11);
        loop.closeSubpath();
        Shape(p, loop, gen::Amber);
    }
    p.setPen(EdgePen(gen::Amber.edge));
    p.setBrush(gen::Amber.light);
    // The knot covers the point (16, 11) where both loops start.
    p.drawEllipse(QPointF(16, 10.8), 2.0, 1.8);
}

void DrawGrid(QPainter &p)
{
    const QRectF picture(4, 4, 24, 24);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(picture, 1.5, 1.5);
    p.setClipPath(clip);
    Landscape(p, picture);
    p.restore();
    p.setPen(QPen(Qt::white, 2.0));
    // Lines fall at 12 and 20, cutting the 24-unit picture into three by three. The pen's default
    // square caps add one unit at each end, so lines drawn from 5 to 27 span the full 4 to 28.
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(4 + i * 8, 5), QPointF(4 + i * 8, 27));
        p.drawLine(QPointF(5, 4 + i * 8), QPointF(27, 4 + i * 8));
    }
    p.setPen(EdgePen(gen::Slate.edge));
    p.setBrush(Qt::NoBrush);
    // Drawn after the grid lines, so the border covers their ends.
    p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 1.5, 1.5);
}

void DrawTangle(QPainter &p)
{
    // A scrambled picture behind the shuffle arrows.
    const QColor muted[] = {gen::Blue.light, gen::Teal.light,  gen::Amber.light, gen::Green.light, gen::Coral.light,
                            gen::Blue.light, gen::Green.light, gen::Amber.light, gen::Teal.light};
    for (int i = 0; i < 9; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(muted[i]);
        // Tiles of 7.2 on a step of 8 leave gaps of 0.8 between them.
        p.drawRoundedRect(QRectF(4 + (i % 3) * 8, 4 + (i / 3) * 8, 7.2, 7.2), 1, 1);
    }
    // The path is stroked twice, 5 units wide in the edge colour and then 3 units wide in the
    // fill, which leaves an outline of one unit on either side. The flat end of the shaft
    // disappears under the tip: with head x = 27.5 the tip spans 22.5 to 29, and the shaft stops
    // at 24.
    auto arrow = [&p](const QPainterPath &path, QPointF head) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(gen::Teal.edge, 5.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(gen::Teal.fill, 3.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.drawPath(path);
        QPainterPath tip;
        tip.moveTo(head + QPointF(-5, -5));
        tip.lineTo(head + QPointF(1.5, 0));
        tip.lineTo(head + QPointF(-5, 5));
        tip.closeSubpath();
        Shape(p, tip, gen::Teal);
    };
    QPainterPath down;
    down.moveTo(3, 9.5);
    down.lineTo(8, 9.5);
    down.cubicTo(15, 9.5, 15, 22.5, 22, 22.5);
    down.lineTo(24, 22.5);
    QPainterPath up;
    up.moveTo(3, 22.5);
    up.lineTo(8, 22.5);
    up.cubicTo(15, 22.5, 15, 9.5, 22, 9.5);
    up.lineTo(24, 9.5);
    // The order decides the crossing: the second arrow passes over the first at (15, 16).
    arrow(down, QPointF(27.5, 22.5));
    arrow(up, QPointF(27.5, 9.5));
}

void DrawDescription(QPainter &p)
{
    Shape(p, QRectF(5.5, 3.5, 17, 24), gen::Paper, 1);
    p.setPen(QPen(gen::Slate.light, 1.5, Qt::SolidLine, Qt::RoundCap));
    // The text lines sit at y = 9, 13, 17 and 21; the last one is shorter, like the end of a
    // paragraph.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(9, 9 + i * 4), QPointF(i == 3 ? 14 : 19, 9 + i * 4));
    // A pencil lying across the page.
    p.save();
    // The pencil is drawn lying flat along the x axis, its point at -11 and its eraser ending at
    // 11, and the transform puts it in place. After the turn the point lands near (13.7, 27.3) and
    // the eraser end near (29.3, 11.7).
    p.translate(21.5, 19.5);
    p.rotate(-45);
    const QColor wood(0xf3, 0xd9, 0xb1);
    QPainterPath tip;
    tip.moveTo(-11, 0);
    tip.lineTo(-6, -3);
    tip.lineTo(-6, 3);
    tip.closeSubpath();
    p.setPen(EdgePen(gen::Slate.edge, 0.9));
    p.setBrush(wood);
    p.drawPath(tip);
    QPainterPath lead;
    lead.moveTo(-11, 0);
    lead.lineTo(-9, -1.2);
    lead.lineTo(-9, 1.2);
    lead.closeSubpath();
    // Just the brush changes here, so the lead keeps the thin slate outline set for the wood.
    p.setBrush(gen::Slate.edge);
    p.drawPath(lead);
    p.setBrush(gen::Amber.fill);
    p.drawRect(QRectF(-6, -3, 11, 6));
    p.setPen(EdgePen(gen::Amber.edge, 0.8));
    p.drawLine(QPointF(-6, 0), QPointF(5, 0));
    p.setPen(EdgePen(gen::Slate.edge, 0.9));
    p.setBrush(gen::Slate.light);
    p.drawRect(QRectF(5, -3, 2.5, 6));
    p.setBrush(gen::Coral.fill);
    QPainterPath eraser;
    eraser.addRoundedRect(QRectF(7.5, -3, 3.5, 6), 1.2, 1.2);
    p.drawPath(eraser);
    p.restore();
}

void DrawStep(QPainter &p, bool forward)
{
    // The gradient is centred up and to the left of the disc's middle, so the disc looks lit from
    // that side.
    QRadialGradient shade(QPointF(13, 10), 16);
    shade.setColorAt(0, gen::Blue.fill.lighter(118));
    shade.setColorAt(1, gen::Blue.fill);
    p.setPen(EdgePen(gen::Blue.edge));
    p.setBrush(shade);
    p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
    // Mirrors the arrow about x = 16: x becomes 32 - x, so the head at 22 moves to 10. This must
    // follow the disc, or its highlight would flip too. The transform is not undone, so anything
    // drawn later on this painter would be mirrored as well; Render uses a fresh painter for each
    // picture.
    if (!forward) {
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(9.5, 16), QPointF(21.5, 16));
    QPainterPath head;
    head.moveTo(16, 10);
    head.lineTo(22, 16);
    head.lineTo(16, 22);
    p.drawPath(head);
}

// Two bars on a disc: the game stands still.
void DrawPause(QPainter &p)
{
    QRadialGradient shade(QPointF(13, 10), 16);
    shade.setColorAt(0, gen::Teal.fill.lighter(118));
    shade.setColorAt(1, gen::Teal.fill);
    p.setPen(EdgePen(gen::Teal.edge));
    p.setBrush(shade);
    p.drawEllipse(QPointF(16, 16), 12.5, 12.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The two bars, 11 to 14.6 and 17.4 to 21, lie evenly about x = 16.
    p.drawRoundedRect(QRectF(11, 9.5, 3.6, 13), 1.2, 1.2);
    p.drawRoundedRect(QRectF(17.4, 9.5, 3.6, 13), 1.2, 1.2);
}

// A lit bulb: the next move, shown.
void DrawHint(QPainter &p)
{
    p.setPen(QPen(gen::Amber.edge, 1.6, Qt::SolidLine, Qt::RoundCap));
    // Five rays fan out from (16, 13) at -150, -120, -90, -60 and -30 degrees. As y grows
    // downwards, negative angles point up. The first ray runs from about (5.2, 6.8) to (3.0, 5.5).
    for (int i = 0; i < 5; ++i) {
        const qreal angle = (-150 + i * 30) * M_PI / 180;
        p.drawLine(QPointF(16 + std::cos(angle) * 12.5, 13 + std::sin(angle) * 12.5),
                   QPointF(16 + std::cos(angle) * 15, 13 + std::sin(angle) * 15));
    }
    QRadialGradient glow(QPointF(14, 10), 10);
    glow.setColorAt(0, gen::Amber.light.lighter(110));
    glow.setColorAt(1, gen::Amber.fill);
    QPainterPath bulb;
    bulb.moveTo(12, 21.5);
    bulb.cubicTo(12, 18, 7.5, 16.5, 7.5, 12);
    bulb.cubicTo(7.5, 7.3, 11.3, 3.5, 16, 3.5);
    bulb.cubicTo(20.7, 3.5, 24.5, 7.3, 24.5, 12);
    bulb.cubicTo(24.5, 16.5, 20, 18, 20, 21.5);
    bulb.closeSubpath();
    p.setPen(EdgePen(gen::Amber.edge));
    p.setBrush(glow);
    p.drawPath(bulb);
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree, hence the factor 16. The glint starts at 100
    // degrees and sweeps 70 degrees counter-clockwise along the upper left.
    p.drawArc(QRectF(10.5, 6.5, 8, 8), 100 * 16, 70 * 16);
    Shape(p, QRectF(11.5, 21.5, 9, 6), gen::Slate, 1.5);
    p.setPen(EdgePen(gen::Slate.edge, 0.9));
    p.drawLine(QPointF(12, 23.5), QPointF(20, 23.5));
    p.drawLine(QPointF(12, 25.5), QPointF(20, 25.5));
    Shape(p, QRectF(14, 27.5, 4, 2), gen::Slate, 1);
}

using Painter = std::function<void(QPainter &)>;

// The key is the file name without its ending, and main writes three files for each entry. A new
// command picture needs just a drawing function and an entry here; renaming a key renames its
// files.
const std::map<QString, Painter> &CommandPainters()
{
    static const std::map<QString, Painter> painters{
        {QStringLiteral("NewAction"), DrawNew},
        {QStringLiteral("OpenAction"), DrawOpen},
        {QStringLiteral("SaveAction"), DrawSave},
        {QStringLiteral("CreateGiftAction"), DrawGift},
        {QStringLiteral("GridAction"), DrawGrid},
        {QStringLiteral("TangleAction"), DrawTangle},
        {QStringLiteral("HintAction"), DrawHint},
        {QStringLiteral("PauseAction"), DrawPause},
        {QStringLiteral("DescriptionAction"), DrawDescription},
        {QStringLiteral("PreviousPuzzleAction"), [](QPainter &p) { DrawStep(p, false); }},
        {QStringLiteral("NextPuzzleAction"), [](QPainter &p) { DrawStep(p, true); }},
    };
    return painters;
}

// Paints one picture at the asked size. The painter is scaled by size / gridSize, so drawing code
// keeps to grid units and larger sizes are drawn afresh, not enlarged from pixels. At size 64 the
// factor is 2.
QImage Render(int size, const Painter &paint, qreal gridSize = 32)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(size / gridSize, size / gridSize);
    paint(p);
    p.end();
    return image;
}

// --- Program icon: a framed picture puzzle with one tile lifted out -----------------------

void DrawProgramIcon(QPainter &p, int pixels)
{
    // The pixels argument picks the level of detail, not the scale; coordinates stay on the
    // 32-unit grid. Up to 24 pixels there are two cells a side with heavier lines, above that
    // three.
    const int cells = pixels <= 24 ? 2 : 3;
    const Hue wood{QColor(0xa8, 0x74, 0x4a), QColor(0x5e, 0x3d, 0x22), QColor(0xd1, 0xa0, 0x72)};
    const QRectF frame(1.5, 4.5, 26, 26);
    const qreal border = pixels <= 24 ? 2.0 : 2.5;
    // With three cells the inner area is 21 units wide, so a cell is 7; with two cells it is 22
    // wide and a cell is 11. The frame sits low and left to leave room for the lifted tile.
    const QRectF inner = frame.adjusted(border, border, -border, -border);
    const qreal cell = inner.width() / cells;
    // Soft shadow under the frame.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(frame.translated(0.8, 0.8), 2.5, 2.5);
    QLinearGradient grain(frame.topLeft(), frame.bottomRight());
    grain.setColorAt(0, wood.light);
    grain.setColorAt(1, wood.fill);
    p.setPen(EdgePen(wood.edge, pixels <= 24 ? 1.0 : 0.9));
    p.setBrush(grain);
    p.drawRoundedRect(frame, 2.5, 2.5);
    // The sun sits in the lifted tile, so the tile reads as a piece of the picture.
    const QPointF sun(1.0 - 0.5 / cells, 0.5 / cells);
    // Dividing by cells keeps the sun inside one cell. With three cells its radius is 0.12 of 21,
    // or 2.52 units, in the middle of a 7-unit tile.
    const qreal sunRadius = 0.36 / cells;
    p.save();
    p.setClipRect(inner);
    Landscape(p, inner, sun, sunRadius);
    p.restore();
    const QRectF lifted(inner.left() + (cells - 1) * cell, inner.top(), cell, cell);
    // The empty place of the lifted tile.
    p.setPen(Qt::NoPen);
    // Paints over the sun that Landscape has just drawn in this cell; it shows up again on the
    // lifted tile.
    p.setBrush(QColor(0x2c, 0x34, 0x3d));
    p.drawRect(lifted);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRect(QRectF(lifted.left(), lifted.top(), lifted.width(), 1.2));
    // Seams between the tiles.
    p.setPen(QPen(QColor(255, 255, 255, 150), pixels <= 24 ? 1.0 : 0.6));
    for (int i = 1; i < cells; ++i) {
        p.drawLine(QPointF(inner.left() + i * cell, inner.top()), QPointF(inner.left() + i * cell, inner.bottom()));
        p.drawLine(QPointF(inner.left(), inner.top() + i * cell), QPointF(inner.right(), inner.top() + i * cell));
    }
    p.setPen(EdgePen(wood.edge, 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner);
    // The lifted tile, up and to the right, casting a shadow.
    const QPointF shift = pixels <= 24 ? QPointF(3.5, -3.5) : QPointF(4.0, -4.0);
    // With three cells the tile moves from 18..25 across and 7..14 down to 22..29 and 3..10.
    const QRectF tile = lifted.translated(shift);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRect(tile.translated(1.2, 1.2));
    p.save();
    // The clip must be set before the translate, as it is taken in the current coordinates; after
    // it, the clip would be shifted twice. The whole landscape is then drawn again with the tile's
    // own offset, so the tile shows exactly the part missing from the hole.
    p.setClipRect(tile);
    p.translate(shift);
    Landscape(p, inner, sun, sunRadius);
    p.restore();
    p.setPen(EdgePen(Qt::white, pixels <= 24 ? 1.0 : 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawRect(tile);
}

QImage ProgramIcon(int pixels)
{
    // The size is used twice: for the image and for the choice of detail.
    return Render(pixels, [pixels](QPainter &p) { DrawProgramIcon(p, pixels); });
}

// --- Document icons for puzzle and gift files --------------------------------------------

QImage DocumentIcon(int pixels, bool gift)
{
    // Too small for a page to read: the motif alone.
    if (pixels <= 24)
        return gift ? Render(pixels, DrawGift) : ProgramIcon(pixels);
    return Render(pixels, [gift](QPainter &p) {
        QPainterPath page;
        page.moveTo(5.5, 1.5);
        page.lineTo(20.5, 1.5);
        page.lineTo(26.5, 7.5);
        page.lineTo(26.5, 30.5);
        page.lineTo(5.5, 30.5);
        page.closeSubpath();
        Shape(p, page, gen::Paper, 0.8);
        QPainterPath fold;
        fold.moveTo(20.5, 1.5);
        fold.lineTo(20.5, 7.5);
        fold.lineTo(26.5, 7.5);
        fold.closeSubpath();
        p.setBrush(QColor(0xe2, 0xe6, 0xeb));
        p.drawPath(fold);
        p.save();
        p.translate(5.2, 8.5);
        // The motif shrinks to 0.68 of the grid, 21.76 units, and starts at (5.2, 8.5), below the
        // folded corner. The program icon is asked for its 32-pixel detail whatever the size of
        // the document icon.
        p.scale(0.68, 0.68);
        if (gift)
            DrawGift(p);
        else
            DrawProgramIcon(p, 32);
        p.restore();
    });
}

// --- Board background: woven linen, seamless ----------------------------------------------

quint32 Hash(quint32 x)
{
    // Scrambles the bits using unsigned arithmetic, which wraps on overflow by definition. The
    // same input gives the same output, so the tile comes out identical on each run. Zero maps to
    // zero.
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

double Unit(quint32 x)
{
    // Takes the low 24 bits, giving a value from 0 to 1 with both ends included.
    return (Hash(x) & 0xffffff) / double(0xffffff);
}

QImage BoardTile(int scale)
{
    // The pattern is laid out in 128 units, whatever the scale. Threads and grain are seeded from
    // unit positions, not pixels, so the double size tile shows the same weave in finer steps.
    const int period = 128;
    const int size = period * scale;
    QImage image(size, size, QImage::Format_RGB32);
    const double tau = 2 * M_PI;
    for (int y = 0; y < size; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size; ++x) {
            // Measures at the pixel's centre. At scale 1 pixel 5 gives u = 5.5, at scale 2 pixel
            // 10 gives 5.25; both fall in column 2.
            const double u = (x + 0.5) / scale, v = (y + 0.5) / scale;
            const int column = int(u) / 2, row = int(v) / 2; // threads two units wide
            // Each thread has its own slight thickness and tone; the weave alternates over and under.
            const double warp = Unit(column * 7919U + 1) - 0.5;
            const double weft = Unit(row * 104729U + 2) - 0.5;
            // A checkerboard: on even sums the warp thread lies on top, on odd sums the weft. The
            // tile has 64 columns and 64 rows, an even number, so the alternation carries on
            // across the seam between copies.
            const bool over = ((column + row) & 1) == 0;
            // Rounds the thread: the position across it, 0 to 2, becomes half a sine wave, 0 at
            // the edges and 1 in the middle. At scale 1 both pixels of a thread get about 0.71; at
            // scale 2 the four get 0.38, 0.92, 0.92 and 0.38.
            const double across = std::sin(tau * std::fmod(over ? u : v, 2.0) / 4.0);
            double tone = (over ? warp : weft) * 7.0 + across * 3.0;
            // Broad, gentle clouds so the tile does not look mechanical; whole periods keep it seamless.
            tone += 2.2 * std::sin(tau * (u / period * 2 + v / period)) + 1.6 * std::sin(tau * (3 * v / period) + 1.3) +
                    1.2 * std::cos(tau * (u / period * 3 - v / period * 2));
            // Adds grain of up to 1.5 either way for each unit square, so at scale 2 a block of 2
            // x 2 pixels shares one value.
            tone += (Unit(quint32(int(u) * 131 + int(v) * 977 + 5)) - 0.5) * 3.0;
            // The parts of tone add up to between about -10 and 13, so red stays near 207 to 230
            // and the clamp is just a guard should the amplitudes grow.
            const int r = std::clamp(int(std::lround(0xd9 + tone)), 0, 255);
            const int g = std::clamp(int(std::lround(0xd4 + tone)), 0, 255);
            // Blue follows the tone a little less, so lighter spots turn slightly warmer.
            const int b = std::clamp(int(std::lround(0xca + tone * 0.9)), 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the application object, which reads QT_QPA_PLATFORM while it is being
    // built.
    gen::UseOffscreenPlatform();
    QGuiApplication application(argc, argv);
    const QString root = gen::SourceRoot(argc, argv);
    const QString icons = root + QStringLiteral("/resources/icons/");
    const QString help = root + QStringLiteral("/help/images/");

    // Files are written one by one, and gen::Save ends the program at the first failure, so files
    // written before it stay on disk.
    for (const auto &[name, paint] : CommandPainters()) {
        gen::Save(Render(32, paint), icons + name + QStringLiteral(".png"));
        gen::Save(Render(64, paint), icons + name + QStringLiteral("@2x.png"));
        gen::Save(Render(32, paint), help + name + QStringLiteral(".png"));
    }
    for (int pixels : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon = ProgramIcon(pixels);
        gen::Save(icon, icons + QStringLiteral("quilora-%1.png").arg(pixels));
        // %2 occurs twice and one arg call fills both, giving for example 48x48. The folders need
        // not exist, as gen::Save creates them.
        const QString folder = QStringLiteral("%1/resources/desktop/icons/hicolor/%2x%2/").arg(root).arg(pixels);
        gen::Save(icon, folder + QStringLiteral("apps/quilora.png"));
        gen::Save(DocumentIcon(pixels, true), folder + QStringLiteral("mimetypes/application-x-quilora-gift.png"));
        gen::Save(DocumentIcon(pixels, false), folder + QStringLiteral("mimetypes/application-x-quilora-puzzle.png"));
    }
    // Pairs with the @2x file below: the same picture at double the pixels, both with three cells
    // a side.
    gen::Save(ProgramIcon(48), icons + QStringLiteral("about.png"));
    gen::Save(ProgramIcon(96), icons + QStringLiteral("about@2x.png"));
    gen::Save(ProgramIcon(64), help + QStringLiteral("quilora.png"));
    gen::Save(BoardTile(1), icons + QStringLiteral("board-tile.png"));
    gen::Save(BoardTile(2), icons + QStringLiteral("board-tile@2x.png"));
    return 0;
}
