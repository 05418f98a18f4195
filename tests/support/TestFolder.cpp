/*
 * Makes a temporary directory the program's library folder while the object lives, and reads and
 * writes test files in it.
 */
#include "TestFolder.h"

#include "common/QLPaths.h"

#include <QFile>

TTestFolder::TTestFolder() { SetLibraryFolder(FDir.path()); }

// The member FDir is destroyed after this body, so the setting is cleared before the directory
// goes.
TTestFolder::~TTestFolder() { SetLibraryFolder(QString()); }

QString TTestFolder::Path(const QString &name) const { return FDir.path() + QLatin1Char('/') + name; }

QString TTestFolder::Write(const QString &name, const QByteArray &bytes) const
{
    QFile file(Path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write test file");
    return file.fileName();
}

QByteArray TTestFolder::Read(const QString &name) const
{
    QFile file(Path(name));
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
