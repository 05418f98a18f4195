#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A path as the player should read it in a message.
QString ShownPath(const QString &path);

// Reads a whole file; `what` names it in the error ("puzzle file", "gift package").
QByteArray ReadWholeFile(const QString &path, const QString &what);

// Writes a whole file through a temporary file and a rename, so a failure (a
// full disk, a crash) never leaves half a file in place of a good one.
void WriteWholeFile(const QString &path, QByteArrayView bytes, const QString &what);
