#include "common/QLPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &LibraryFolderOverride()
{
    static QString folder;
    return folder;
}

QString WithSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}
} // namespace

QString ProgramFolder()
{
    QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return WithSlash(dir);
}

QString NameWithoutExt(const QString &fileName)
{
    const qsizetype slash = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const QString name = fileName.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(dot);
}

QString LibraryFolder()
{
    const QString &folder = LibraryFolderOverride();
    return folder.isEmpty() ? ProgramFolder() + QStringLiteral("Puzzles/") : folder;
}

void SetLibraryFolder(const QString &folder)
{
    LibraryFolderOverride() = folder.isEmpty() ? QString() : WithSlash(folder);
}
