#include "common/QLFiles.h"

#include "common/QLError.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

QString ShownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QByteArray ReadWholeFile(const QString &path, const QString &what)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TQuiloraError(QStringLiteral("Cannot open the %1 %2: %3").arg(what, ShownPath(path), file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw TQuiloraError(QStringLiteral("Cannot read the %1 %2: %3").arg(what, ShownPath(path), file.errorString()));
    return bytes;
}

void WriteWholeFile(const QString &path, QByteArrayView bytes, const QString &what)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        throw TQuiloraError(
            QStringLiteral("Cannot write the %1 %2: %3").arg(what, ShownPath(path), file.errorString()));
}
