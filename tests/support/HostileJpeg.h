#pragma once

#include <QByteArray>

// A progressive JPEG that declares width x height pixels of `components`
// components and holds `scans` AC scans without any entropy data. The decoder
// fills each scan with end-of-band runs, so every scan costs a pass over all
// the declared blocks of its component while the stream stays a few bytes a
// scan. The scans go round the components in turn.
inline QByteArray ProgressiveJpeg(int width, int height, int components, int scans)
{
    QByteArray out("\xFF\xD8", 2);
    const auto segment = [&out](char marker, const QByteArray &body) {
        const int length = int(body.size()) + 2;
        out.append('\xFF').append(marker).append(char(length >> 8)).append(char(length & 0xFF)).append(body);
    };
    segment('\xDB', QByteArray(1, '\0') + QByteArray(64, '\1')); // a quantisation table of ones
    QByteArray frame;
    frame.append('\x08')
        .append(char(height >> 8))
        .append(char(height & 0xFF))
        .append(char(width >> 8))
        .append(char(width & 0xFF))
        .append(char(components));
    for (int c = 1; c <= components; ++c)
        frame.append(char(c)).append('\x11').append('\0');
    segment('\xC2', frame);
    // One AC code of one bit: EOB14, an end-of-band run of 2^14 blocks and more.
    QByteArray table("\x10\x01", 2);
    table.append(QByteArray(15, '\0')).append('\xE0');
    segment('\xC4', table);
    for (int s = 0; s < scans; ++s) {
        QByteArray scan;
        scan.append('\x01').append(char(s % components + 1)).append('\0').append('\x01').append('\x3F').append('\0');
        segment('\xDA', scan);
    }
    return out.append("\xFF\xD9", 2);
}
