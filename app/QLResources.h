#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The game's own pictures, bundled into the program. Functions without a
// ratio pick the pictures for the application's screen density; those with
// one pick the pictures for that density (1 or 2 and above).

// One of the board's pointer shapes by its resource name: "READYCURSOR",
// "CATCHCURSOR", "HORIZONTALCURSOR" or "VERTICALCURSOR". The hot spot is in
// logical pixels. An unknown name gives the standard arrow.
QCursor LoadGameCursor(const QString &name);
QCursor LoadGameCursor(const QString &name, qreal screenRatio);
// The resource names LoadGameCursor knows.
QStringList GameCursorNames();

// The tool bar picture of a command by the command's name (e.g. "NewAction"),
// 32 and 64 pixels, with a drawn disabled look; a null icon for a command
// without a picture.
QIcon CommandIcon(const QString &actionName);
// The commands that have a picture, in tool bar order.
QStringList CommandIconNames();

// The About box picture: 48 x 48 logical pixels.
QPixmap ProgramPicture();
QPixmap ProgramPicture(qreal screenRatio);
// The window icon, 16 to 256 pixels.
QIcon ProgramIcon();
// The seamless tile behind the board area (128 x 128 logical pixels).
QPixmap BoardBackgroundTile();
QPixmap BoardBackgroundTile(qreal screenRatio);
