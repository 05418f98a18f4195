#include "PrivateFolders.h"
#include "common/QLPaths.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

// Every test program runs a headless Qt application: text metrics need one, and
// the window tests need widgets.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    // Static, so that it goes after the statics the tests make, such as a
    // cache writer that finishes its last write at exit.
    static const TPrivateFolders folders;
    QApplication application(argc, argv);
    SetDecoderProgram(QStringLiteral(QUILORA_DECODER_PATH));
    // Texts are checked in English whatever the machine's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return RUN_ALL_TESTS();
}
