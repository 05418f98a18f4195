/*
 * Names the data module and hands it to its parent.
 */
#include "app/QLDM.h"

TQLDataModule::TQLDataModule(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QLDataModule"));
}
