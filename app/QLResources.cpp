/*
 * Turns the bundled image files into cursors, icons and pixmaps. Each read goes through
 * ReadPicture, which registers the resources first, so callers need no set-up call. Cursors, the
 * program picture and the board tile come through ReadScaled, which picks one file for a screen
 * density; icons instead collect several sizes and leave the choice to QIcon. A picture that
 * cannot be read raises no error: it ends as the arrow cursor, a null pixmap or an icon without
 * that size.
 */
#include "app/QLResources.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

// The pictures are compiled into the static app library, whose resources
// must be registered by hand before first use, from the global namespace.
static void RegisterGameResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace
{

void EnsureResources()
{
    // The static's initialiser runs once, on the first call; the comma expression gives the void
    // registration call a value to store.
    static const bool registered = (RegisterGameResources(), true);
    Q_UNUSED(registered);
}

qreal ApplicationRatio()
{
    // Without an application object there is no ratio to ask for, so single density is assumed.
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

bool UseDoubleSize(qreal screenRatio)
{
    // A ratio of exactly 1.25 still takes the single-size picture; 1.5 takes the double one.
    return screenRatio > 1.25;
}

// Reads a bundled picture; "@2x" pictures are marked as double density.
QImage ReadPicture(const QString &path, qreal ratio)
{
    EnsureResources();
    QImageReader reader(path);
    QImage image = reader.read();
    if (!image.isNull())
        image.setDevicePixelRatio(ratio);
    return image;
}

QImage ReadScaled(const QString &base, qreal screenRatio)
{
    if (UseDoubleSize(screenRatio)) {
        QImage image = ReadPicture(base + QStringLiteral("@2x.png"), 2.0);
        // A missing or unreadable double-size picture falls through to the plain one.
        if (!image.isNull())
            return image;
    }
    return ReadPicture(base + QStringLiteral(".png"), 1.0);
}

// The disabled look: grey, light and a little transparent, like the
// desktop's own disabled tool buttons but keeping the picture's shading.
QPixmap DisabledPicture(const QImage &normal)
{
    // The loop needs 32 bits per pixel for the QRgb cast, and colours not premultiplied by alpha,
    // since it changes colour and alpha separately.
    QImage image = normal.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            // The weights add up to 32, so grey stays within 0 to 255.
            const int grey = (qRed(c) * 11 + qGreen(c) * 16 + qBlue(c) * 5) / 32;
            // Moves grey four ninths of the way to white: black 0 becomes 1020 / 9 = 113, while
            // 255 stays 255.
            const int light = (grey * 5 + 255 * 4) / 9;
            line[x] = qRgba(light, light, light, qAlpha(c) * 3 / 4);
        }
    }
    return QPixmap::fromImage(image);
}

struct TCursorFile {
    const char *Name;
    const char *File;
};
// The first string is the name callers ask for, the second the file's stem under ":/cursors/".
const TCursorFile CursorFiles[] = {
    {"READYCURSOR", "ready"},
    {"CATCHCURSOR", "catch"},
    {"HORIZONTALCURSOR", "horizontal"},
    {"VERTICALCURSOR", "vertical"},
};

// The generator stores each cursor's hot spot in its picture, in logical pixels.
QPoint HotSpotOf(const QImage &image)
{
    // Expects "x,y". A picture without this text splits into one empty part, so both flags stay
    // false and the centre is used.
    const QStringList parts = image.text(QStringLiteral("HotSpot")).split(QLatin1Char(','));
    bool xOk = false, yOk = false;
    const int x = parts.size() == 2 ? parts[0].trimmed().toInt(&xOk) : 0;
    const int y = parts.size() == 2 ? parts[1].trimmed().toInt(&yOk) : 0;
    // A 64-pixel picture of ratio 2 is 32 logical pixels wide, so x may be 0 to 31; an x of 32
    // gives the centre.
    const QSize logical = (QSizeF(image.size()) / image.devicePixelRatio()).toSize();
    if (!xOk || !yOk || x < 0 || y < 0 || x >= logical.width() || y >= logical.height())
        return QPoint(logical.width() / 2, logical.height() / 2);
    return QPoint(x, y);
}

// These names are also the file stems under ":/icons/", so a new entry needs a picture of the same
// name.
const char *const IconCommands[] = {"NewAction",         "OpenAction",           "SaveAction",      "CreateGiftAction",
                                    "GridAction",        "TangleAction",         "HintAction",      "PauseAction",
                                    "DescriptionAction", "PreviousPuzzleAction", "NextPuzzleAction"};

} // namespace

QStringList GameCursorNames()
{
    QStringList names;
    for (const TCursorFile &file : CursorFiles)
        names << QString::fromLatin1(file.Name);
    return names;
}

QCursor LoadGameCursor(const QString &name)
{
    return LoadGameCursor(name, ApplicationRatio());
}

QCursor LoadGameCursor(const QString &name, qreal screenRatio)
{
    for (const TCursorFile &file : CursorFiles) {
        if (name != QLatin1String(file.Name))
            continue;
        const QImage image = ReadScaled(QStringLiteral(":/cursors/") + QLatin1String(file.File), screenRatio);
        // Leaves the loop for the arrow below, as for an unknown name.
        if (image.isNull())
            break;
        const QPoint hotSpot = HotSpotOf(image);
        return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
    }
    return QCursor(Qt::ArrowCursor);
}

QStringList CommandIconNames()
{
    QStringList names;
    for (const char *command : IconCommands)
        names << QString::fromLatin1(command);
    return names;
}

QIcon CommandIcon(const QString &actionName)
{
    // Only listed names get as far as forming a resource path.
    if (!CommandIconNames().contains(actionName))
        return QIcon();
    QIcon icon;
    const QString base = QStringLiteral(":/icons/") + actionName;
    for (const QString &path : {base + QStringLiteral(".png"), base + QStringLiteral("@2x.png")}) {
        // Device pixels: the icon picks the size it needs by itself.
        const QImage image = ReadPicture(path, 1.0);
        if (image.isNull())
            continue;
        icon.addPixmap(QPixmap::fromImage(image), QIcon::Normal);
        icon.addPixmap(DisabledPicture(image), QIcon::Disabled);
    }
    return icon;
}

QPixmap ProgramPicture()
{
    return ProgramPicture(ApplicationRatio());
}

QPixmap ProgramPicture(qreal screenRatio)
{
    return QPixmap::fromImage(ReadScaled(QStringLiteral(":/pictures/about"), screenRatio));
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int pixels : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage image = ReadPicture(QStringLiteral(":/icons/quilora-%1.png").arg(pixels), 1.0);
        // A size without a readable picture is left out and the others still count.
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QPixmap BoardBackgroundTile()
{
    return BoardBackgroundTile(ApplicationRatio());
}

QPixmap BoardBackgroundTile(qreal screenRatio)
{
    return QPixmap::fromImage(ReadScaled(QStringLiteral(":/pictures/board-tile"), screenRatio));
}
