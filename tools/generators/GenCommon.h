#pragma once

// Shared bits of the resource generators: where the sources live, a headless
// GUI application, saving with a clear failure, and the palette every icon,
// cursor and picture of the game draws from.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

namespace gen
{

// The project root: the first argument, or two folders above this header.
inline QString SourceRoot(int argc, char **argv)
{
    if (argc > 1)
        return QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    return QFileInfo(QStringLiteral(__FILE__)).absoluteDir().absoluteFilePath(QStringLiteral("../.."));
}

// Text and painting need a GUI application; the generators never show a window.
inline void UseOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline void Fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::exit(1);
}

inline void MakeFolder(const QString &folder)
{
    if (!QDir().mkpath(folder))
        Fail(QStringLiteral("Cannot create the folder %1").arg(folder));
}

inline void Save(const QImage &image, const QString &path, int quality = -1)
{
    MakeFolder(QFileInfo(path).absolutePath());
    if (!image.save(path, nullptr, quality))
        Fail(QStringLiteral("Cannot write %1").arg(path));
    std::printf("%s\n", qPrintable(QDir::cleanPath(path)));
}

// The palette: each colour with a darker edge shade and a lighter highlight.
struct Hue {
    QColor fill, edge, light;
};
inline const Hue Blue{QColor(0x4a, 0x90, 0xd9), QColor(0x2a, 0x5c, 0x9a), QColor(0xa9, 0xcb, 0xf0)};
inline const Hue Amber{QColor(0xf5, 0xb3, 0x3f), QColor(0xb0, 0x74, 0x12), QColor(0xfc, 0xdc, 0x96)};
inline const Hue Coral{QColor(0xe8, 0x66, 0x4f), QColor(0xa3, 0x3a, 0x2a), QColor(0xf6, 0xa9, 0x99)};
inline const Hue Teal{QColor(0x2e, 0xad, 0x9b), QColor(0x1a, 0x72, 0x66), QColor(0x94, 0xdd, 0xd2)};
inline const Hue Green{QColor(0x6b, 0xb5, 0x52), QColor(0x3b, 0x7a, 0x2c), QColor(0xb4, 0xde, 0x9f)};
inline const Hue Paper{QColor(0xff, 0xfd, 0xf7), QColor(0x6e, 0x79, 0x86), QColor(0xff, 0xff, 0xff)};
inline const Hue Slate{QColor(0x5b, 0x67, 0x76), QColor(0x33, 0x3d, 0x48), QColor(0x9a, 0xa6, 0xb3)};
inline const QColor Sky(0xcf, 0xe6, 0xfa);

} // namespace gen
