/*
 * Works out folders and program paths at the moment they are asked for, from the program's folder,
 * the marker file and the XDG locations. Three function-local strings hold the overrides, where
 * empty means none is set; nothing else is remembered between calls. ProgramFolder feeds
 * IsPortable, which in turn picks between the program's own folder and the installed places, so
 * moving the program folder can change what most other functions answer. SettingsFolder,
 * WorkFolder and SeedLibrary may also make folders on disk.
 */
#include "common/QLPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
// The string is built at first use, so it is ready however early in the start-up it is asked for.
// Returning a reference lets the setter and the readers share it.
QString &ProgramFolderOverride()
{
    static QString folder;
    return folder;
}

QString &LibraryFolderOverride()
{
    static QString folder;
    return folder;
}

QString &DecoderProgramOverride()
{
    static QString path;
    return path;
}

QString WithSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// $XDG_…_HOME/quilora/, or the default below $HOME when the variable is unset
// or not absolute.
QString XdgFolder(QStandardPaths::StandardLocation location)
{
    return WithSlash(QStandardPaths::writableLocation(location)) + QStringLiteral("quilora/");
}

QString MadeFolder(const QString &folder)
{
    QDir().mkpath(folder); // a failure shows when the file is written
    return folder;
}
} // namespace

QString ProgramFolder()
{
    if (const QString &folder = ProgramFolderOverride(); !folder.isEmpty())
        return folder;
    // applicationDirPath needs the application object; until there is one the current folder
    // stands in.
    return WithSlash(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath());
}

void SetProgramFolder(const QString &folder)
{
    ProgramFolderOverride() = folder.isEmpty() ? QString() : WithSlash(folder);
}

QString DecoderProgram()
{
    if (const QString &path = DecoderProgramOverride(); !path.isEmpty())
        return path;
    // The folder of the program file itself: tests move ProgramFolder().
    const QString folder =
        WithSlash(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath());
    const QString beside = folder + QStringLiteral("quilora-decode");
    if (QFileInfo::exists(beside))
        return beside;
    // From /usr/bin/ this gives /usr/libexec/quilora/quilora-decode. The path is returned whether
    // or not a file is there.
    return QDir::cleanPath(folder + QStringLiteral("../libexec/quilora/quilora-decode"));
}

void SetDecoderProgram(const QString &path)
{
    DecoderProgramOverride() = path;
}

bool IsPortable()
{
    return QFileInfo::exists(ProgramFolder() + QStringLiteral("portable"));
}

QString DataFolder()
{
    if (IsPortable())
        return ProgramFolder();
    // cleanPath resolves the ".." as text and leaves no slash at the end, so WithSlash adds it:
    // /usr/bin/ leads to /usr/share/quilora/.
    return WithSlash(QDir::cleanPath(ProgramFolder() + QStringLiteral("../share/quilora")));
}

QString SoundFolder()
{
    return DataFolder() + QStringLiteral("Sound/");
}

QString HelpFolder()
{
    return DataFolder() + QStringLiteral("help/");
}

QString SamplesFolder()
{
    return DataFolder() + QStringLiteral("samples/");
}

QString SettingsFolder()
{
    if (IsPortable())
        return ProgramFolder();
    return MadeFolder(XdgFolder(QStandardPaths::GenericConfigLocation));
}

QString WorkFolder()
{
    if (IsPortable())
        return ProgramFolder();
    return MadeFolder(XdgFolder(QStandardPaths::GenericCacheLocation));
}

QString LibraryCachesFolder()
{
    return XdgFolder(QStandardPaths::GenericCacheLocation) + QStringLiteral("Libraries/");
}

QString MailOutboxFolderDefault()
{
    if (!IsPortable())
        return XdgFolder(QStandardPaths::GenericCacheLocation) + QStringLiteral("Outbox/");
    // A portable copy keeps its outbox in the user's cache, as it always has.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? ProgramFolder() + QStringLiteral("Outbox/") : cache + QStringLiteral("/Outbox/");
}

QString NameWithoutExt(const QString &fileName)
{
    // Without a separator both searches give -1, so the name starts at 0 and is the whole text.
    // Cutting the folders off first keeps their dots from counting: "a.b/c" gives an empty text,
    // not "a".
    const qsizetype slash = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    const QString name = fileName.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.left(dot);
}

QString LibraryFolder()
{
    if (const QString &folder = LibraryFolderOverride(); !folder.isEmpty())
        return folder;
    if (IsPortable())
        return ProgramFolder() + QStringLiteral("Puzzles/");
    return XdgFolder(QStandardPaths::GenericDataLocation) + QStringLiteral("Puzzles/");
}

void SetLibraryFolder(const QString &folder)
{
    LibraryFolderOverride() = folder.isEmpty() ? QString() : WithSlash(folder);
}

bool IsLibraryFolderRedirected()
{
    return !LibraryFolderOverride().isEmpty();
}

void SeedLibrary()
{
    if (IsPortable() || !LibraryFolderOverride().isEmpty())
        return;
    const QString library = LibraryFolder();
    // exists() follows links and is false for a dangling one, so the link is tested for by itself;
    // otherwise a library on an unmounted disk would pass for a first start.
    if (QFileInfo::exists(library) || QFileInfo(library).isSymLink())
        return;
    if (!QDir().mkpath(library))
        return;
    const QDir samples(SamplesFolder());
    for (const QString &name : samples.entryList({QStringLiteral("*.ql0")}, QDir::Files))
        QFile::copy(samples.filePath(name), library + name); // a missing sample leaves a smaller library
}
