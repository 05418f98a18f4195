#include "app/Main.h"
#include "app/QLDM.h"
#include "app/QLResources.h"
#include "app/QLSingleInstance.h"
#include "mail/Mail.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilora"));
    QApplication::setApplicationVersion(QStringLiteral("1.04"));

    const QStringList arguments = QApplication::arguments();
    const QString argument = HandOverArgument(arguments.value(1));

    TSingleInstance instance;
    if (instance.Start(argument) == TSingleInstance::TRole::HandedOver)
        return 0;

    QApplication::setWindowIcon(ProgramIcon());
    TQuiloraMainForm mainForm(argument);
    TQLDataModule dataModule;
    instance.SetHandler([&mainForm](const QString &handedOver) { return mainForm.WMCopyData(handedOver); });
    mainForm.show();
    CleanMailOutbox();
    return application.exec();
}
