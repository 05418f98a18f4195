#pragma once

#include <QByteArray>
#include <QFile>

// The process's own high-water mark in kilobytes (0 when unknown); unlike
// getrusage's, it does not carry the parent's peak over into a child.
inline long PeakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}
