/*
 * Makes a temporary root with data, config, cache, runtime, temporary and program folders in it,
 * and points the environment and the program folder there. A folder that cannot be made ends the
 * process with status 1.
 */
#include "PrivateFolders.h"

#include "common/QLPaths.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace
{
[[noreturn]] void Fail(const QString &what)
{
    std::fprintf(stderr, "cannot make the test's own folders: %s\n", qPrintable(what));
    std::exit(1);
}

QString MadeFolder(const QString &path, QFileDevice::Permissions permissions)
{
    // The permissions are set apart from mkpath, whose own result depends on the umask.
    if (!QDir().mkpath(path) || !QFile::setPermissions(path, permissions))
        Fail(path);
    return path;
}
} // namespace

// The root's path is taken before TMPDIR changes, so it lies in the outer temporary folder.
TPrivateFolders::TPrivateFolders() : FRoot(QDir::tempPath() + QStringLiteral("/quilora-test-XXXXXX"))
{
    if (!FRoot.isValid())
        Fail(FRoot.errorString());
    constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const auto folder = [&](const char *name) { return MadeFolder(Root() + QLatin1String(name), ownerOnly); };
    // Qt accepts a runtime folder only when it is the user's alone.
    for (const auto &[variable, name] :
         {std::pair{"XDG_DATA_HOME", "data"}, std::pair{"XDG_CONFIG_HOME", "config"},
          std::pair{"XDG_CACHE_HOME", "cache"}, std::pair{"XDG_RUNTIME_DIR", "runtime"}, std::pair{"TMPDIR", "tmp"}})
        qputenv(variable, QFile::encodeName(folder(name)));
    const QString program = folder("program") + QLatin1Char('/');
    QFile marker(program + QStringLiteral("portable"));
    if (!marker.open(QIODevice::WriteOnly))
        Fail(marker.fileName());
    SetProgramFolder(program);
}

TPrivateFolders::~TPrivateFolders()
{
    // This runs before FRoot's destructor removes the folders.
    SetProgramFolder(QString());
}
