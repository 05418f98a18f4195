#include "app/Main.h"

TQuiloraMainForm::TQuiloraMainForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("TQuiloraMainForm"));
    setWindowTitle(QStringLiteral("Quilora"));
    resize(960, 720);
}
