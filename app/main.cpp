#include "app/Main.h"
#include "app/QLCompositorToken.h"
#include "app/QLDM.h"
#include "app/QLSingleInstance.h"
#include "common/QLPaths.h"
#include "mail/Mail.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
int EndSignalPair[2] = {-1, -1};

void OnEndSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(EndSignalPair[1], &byte, 1);
}

// SIGTERM (a logout, kill) and SIGINT (Ctrl+C in a terminal) close the window
// as the player would, so placement and choices are kept. The handler only
// wakes the event loop, which does the closing; a signal that comes while the
// window is being made waits for it.
void CatchEndSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, EndSignalPair) != 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

void CloseOnEndSignals(QWidget &window)
{
    if (EndSignalPair[0] < 0)
        return;
    auto *notifier = new QSocketNotifier(EndSignalPair[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(EndSignalPair[0], &byte, 1);
        // An open dialog holds the window's event loop: it goes first.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
                dialog->reject();
        window.close();
    });
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication::setApplicationName(QStringLiteral("Quilora"));
    QApplication::setApplicationVersion(QStringLiteral(QUILORA_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("main", "A picture-puzzle game: turn pictures into puzzles, solve them and send "
                                        "them to friends as gifts.") +
        QStringLiteral("\n\n") +
        QApplication::translate("main", "On a Wayland desktop the game runs natively when Qt's Wayland platform "
                                        "(qt6-wayland) is installed, and through XWayland otherwise. To choose, "
                                        "start it with QT_QPA_PLATFORM=wayland or QT_QPA_PLATFORM=xcb (X11) in "
                                        "the environment, or with -platform wayland or -platform xcb."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QApplication::translate("main", "A gift package (.qlg), whose puzzles are added to the library, or a "
                                        "puzzle file (.ql0), which is copied into the library and opened. A "
                                        "running game takes either over."),
        QStringLiteral("[file]"));
    // --help and --version answer without a display. Anything else is judged
    // once the application has taken its own options (-platform, -style) out.
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw.append(QString::fromLocal8Bit(argv[i]));
    if (parser.parse(raw) && (parser.isSet(help) || parser.isSet(version))) {
        const QCoreApplication core(argc, argv);
        parser.process(core); // answers and ends the program
    }

    // Read first: X11's platform takes DESKTOP_STARTUP_ID out of the environment.
    QByteArray activationToken = LaunchActivationToken();
    QApplication application(argc, argv);
    // Wayland finds the launcher's icon and name by this.
    QApplication::setDesktopFileName(QStringLiteral("io.sourceforge.quilora.Quilora"));
    parser.process(application);
    const QString argument = HandOverArgument(parser.positionalArguments().value(0));

    // Without a launcher's token the compositor may still grant one that lets
    // the running game ask for attention; only a start that hands over needs it.
    TSingleInstance instance;
    if (activationToken.isEmpty() && instance.GameMayBeRunning())
        activationToken = CompositorActivationToken();
    if (instance.Start(argument, activationToken) == TSingleInstance::TRole::HandedOver)
        return 0;
    // Only the first instance: a later start waiting on the first stays easy to end.
    CatchEndSignals();

    SeedLibrary();
    TQuiloraMainForm mainForm(argument);
    // Every window shows the program's icon; the main window has read it already.
    QApplication::setWindowIcon(mainForm.windowIcon());
    TQLDataModule dataModule;
    instance.SetHandler([&mainForm](const THandOver &handedOver) { return mainForm.WMCopyData(handedOver); });
    mainForm.show();
    CloseOnEndSignals(mainForm);
    CleanMailOutbox();
    return application.exec();
}
