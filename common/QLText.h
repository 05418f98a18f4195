#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Texts in files are written as UTF-8. On reading, bytes that are not valid
// UTF-8 come from older Windows installations and are decoded as Windows-1252.
QString DecodeFileText(QByteArrayView bytes);
QByteArray EncodeFileText(const QString &text);
