#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// The kinds of picture a puzzle can be made from. This one list feeds the
// open dialog's filter, the help page and the loader's refusal message, so
// they always agree.
struct TPictureKind {
    QString Name;           // as players know it: "JPEG", "PNG", ...
    QStringList Extensions; // usual file name endings, lower case, without the dot
};
const std::vector<TPictureKind> &PictureKinds();

// "JPEG, PNG, GIF, ..." for messages.
QString PictureKindNames();
// The open dialog's filter: "All pictures (...)" first, then one entry per kind.
QString PictureFileFilter();

// The decoder a file needs, told by its first bytes alone.
enum class TPictureFormat { Unknown, Jpeg, Gif, Bmp, Png, WebP, Tiff, Heif };
// Looks at no more than the first PictureSniffLength bytes.
constexpr qsizetype PictureSniffLength = 32;
TPictureFormat SniffPictureFormat(QByteArrayView head);
