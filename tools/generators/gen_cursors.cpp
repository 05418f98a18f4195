// Draws the board's four pointer shapes, 32 x 32 and 64 x 64 (for double
// density screens), white with a black outline and a soft shadow. Each
// picture carries its hot spot, in 32-pixel units, as the PNG text "HotSpot".
//
// Usage: gen_cursors [project root]   (writes resources/cursors and help/images)

#include "GenCommon.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace
{

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// Ready: an arrow over a little puzzle board; the tip is the hot spot.
QPainterPath ReadyArrow()
{
    return Polygon({{1.5, 1.5}, {1.5, 19.5}, {6, 15.5}, {9.2, 22.5}, {12.4, 21.1}, {9.3, 14.5}, {15, 14.5}});
}

// Catch: a closed hand gripping a cell, knuckles up.
QPainterPath Fist()
{
    QPainterPath fist;
    fist.addRoundedRect(QRectF(8.5, 12.5, 18, 13), 5, 5);
    for (int i = 0; i < 4; ++i) {
        QPainterPath finger;
        finger.addRoundedRect(QRectF(8.5 + i * 4.5, 9.5, 4.5, 7), 2.25, 2.25);
        fist = fist.united(finger);
    }
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(5.5, 14.5, 9, 6), 3, 3);
    fist = fist.united(thumb);
    QPainterPath wrist;
    wrist.addRect(QRectF(12.5, 24, 11, 5.5));
    return fist.united(wrist);
}

// Horizontal: a double arrow left and right; its middle is the hot spot.
QPainterPath DoubleArrow()
{
    return Polygon({{1.5, 16},
                    {9.5, 8.5},
                    {9.5, 12.5},
                    {22.5, 12.5},
                    {22.5, 8.5},
                    {30.5, 16},
                    {22.5, 23.5},
                    {22.5, 19.5},
                    {9.5, 19.5},
                    {9.5, 23.5}});
}

struct TCursor {
    const char *File;
    QPoint HotSpot;
    std::function<void(QPainter &)> Paint;
};

void Outlined(QPainter &p, const QPainterPath &path)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawPath(path.translated(1.0, 1.0));
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(path);
}

void PaintReady(QPainter &p)
{
    // The little board first, so the arrow stays on top of it.
    const QColor tiles[] = {gen::Blue.fill, gen::Amber.fill, gen::Teal.fill, gen::Coral.fill};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 55));
    p.drawRect(QRectF(17, 17, 13, 13));
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(16.5, 16.5, 13, 13));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(tiles[i]);
        p.drawRect(QRectF(18 + (i % 2) * 5.5, 18 + (i / 2) * 5.5, 4.5, 4.5));
    }
    Outlined(p, ReadyArrow());
}

void PaintCatch(QPainter &p)
{
    Outlined(p, Fist());
    // Creases between the curled fingers and along the thumb.
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(8.5 + i * 4.5, 11.5), QPointF(8.5 + i * 4.5, 14.5));
    p.drawLine(QPointF(10.5, 20.5), QPointF(15.5, 20.5));
}

void PaintHorizontal(QPainter &p)
{
    Outlined(p, DoubleArrow());
}

void PaintVertical(QPainter &p)
{
    // The same arrow turned a quarter, mirrored about the diagonal so it stays on the pixel grid.
    Outlined(p, QTransform(0, 1, 1, 0, 0, 0).map(DoubleArrow()));
}

QImage Render(const TCursor &cursor, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / 32.0, pixels / 32.0);
    cursor.Paint(p);
    p.end();
    image.setText(QStringLiteral("HotSpot"), QStringLiteral("%1,%2").arg(cursor.HotSpot.x()).arg(cursor.HotSpot.y()));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    gen::UseOffscreenPlatform();
    QGuiApplication application(argc, argv);
    const QString root = gen::SourceRoot(argc, argv);
    const TCursor cursors[] = {
        {"ready", QPoint(1, 1), PaintReady},
        {"catch", QPoint(16, 17), PaintCatch},
        {"horizontal", QPoint(16, 16), PaintHorizontal},
        {"vertical", QPoint(16, 16), PaintVertical},
    };
    for (const TCursor &cursor : cursors) {
        const QString name = QString::fromLatin1(cursor.File);
        gen::Save(Render(cursor, 32), root + QStringLiteral("/resources/cursors/") + name + QStringLiteral(".png"));
        gen::Save(Render(cursor, 64), root + QStringLiteral("/resources/cursors/") + name + QStringLiteral("@2x.png"));
        gen::Save(Render(cursor, 32), root + QStringLiteral("/help/images/cursor-") + name + QStringLiteral(".png"));
    }
    return 0;
}
