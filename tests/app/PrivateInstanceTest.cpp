#include "app/QLSingleInstance.h"

#include <QDir>
#include <QStandardPaths>

#include <gtest/gtest.h>

// A test's game listens on a socket in the test's own runtime folder, so it
// never hands over to another test's game, nor to one the player runs.
TEST(PrivateInstance, EachTestProcessHasASingleInstanceNameOfItsOwn)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString own = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/.."));
    ASSERT_TRUE(runtime.startsWith(own + QLatin1Char('/'))) << runtime.toStdString();
    EXPECT_TRUE(InstanceServerName().startsWith(runtime + QLatin1Char('/'))) << InstanceServerName().toStdString();
}
