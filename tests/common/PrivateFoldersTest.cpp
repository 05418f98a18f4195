#include "common/QLPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Each test process writes only below a folder of its own, so tests run side
// by side, or beside a game the player runs, never share a file.
TEST(PrivateFolders, EveryPlaceATestWritesLiesInItsOwnFolder)
{
    const QString temporary = QDir::tempPath() + QLatin1Char('/');
    const QString root = QDir::cleanPath(temporary + QStringLiteral("..")) + QLatin1Char('/');
    EXPECT_TRUE(QDir(root).dirName().startsWith(QLatin1String("quilora-test-"))) << root.toStdString();
    EXPECT_FALSE(QCoreApplication::applicationDirPath().startsWith(root));
    const QString places[] = {ProgramFolder(),
                              SettingsFolder(),
                              WorkFolder(),
                              LibraryFolder(),
                              LibraryCachesFolder(),
                              MailOutboxFolderDefault(),
                              QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                              QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
    for (const QString &place : places)
        EXPECT_TRUE(place.startsWith(root)) << place.toStdString();
    EXPECT_TRUE(IsPortable()); // as the build tree runs
}
