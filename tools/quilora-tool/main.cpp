#include <QGuiApplication>
#include <QTextStream>

// Command-line access to puzzles, the library and gifts for other programs.
int main(int argc, char *argv[])
{
    // Pictures and text need a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QTextStream(stderr) << "usage: quilora-tool COMMAND [ARGS]\n";
    return 2;
}
