#include "app/Main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilora"));
    TQuiloraMainForm mainForm;
    mainForm.show();
    return application.exec();
}
