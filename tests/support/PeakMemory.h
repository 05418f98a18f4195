#pragma once

#include <QByteArray>
#include <QFile>

#include <malloc.h>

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

// Starts counting the peak afresh from what is in use now, and returns it.
// Memory freed earlier goes back to the system first, so a test that reuses
// it still counts it.
inline long ResetPeakKilobytes()
{
    ::malloc_trim(0);
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) {
        clear.write("5");
        clear.close(); // the write is buffered until then
    }
    return PeakKilobytes();
}

// The most a picture that declares this many pixels may cost to read, in
// kilobytes: a fixed allowance and 16 bytes a declared pixel.
inline long PictureMemoryBoundKilobytes(long long declaredPixels)
{
    return long(100 * 1024 + declaredPixels * 16 / 1024);
}
