/*
 * Holds the list of picture kinds a player can open, and tells a picture's format from its first
 * bytes. The names for messages and the dialog filter are both built from PictureKinds(), while
 * SniffPictureFormat() compares signatures and does not consult that list. A new kind therefore
 * needs an entry in the list as well as a signature test.
 */
#include "imaging/QLPictureKinds.h"

#include "common/LangChanger.h"

#include <algorithm>
#include <array>

const std::vector<TPictureKind> &PictureKinds()
{
    // Built on the first call and shared afterwards, so callers can keep the reference. The order
    // here is also the order of the names and of the filter entries.
    static const std::vector<TPictureKind> kinds = {
        {QStringLiteral("JPEG"),
         {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("jfif")}},
        {QStringLiteral("PNG"), {QStringLiteral("png")}},
        {QStringLiteral("GIF"), {QStringLiteral("gif")}},
        {QStringLiteral("BMP"), {QStringLiteral("bmp"), QStringLiteral("dib")}},
        {QStringLiteral("WebP"), {QStringLiteral("webp")}},
        {QStringLiteral("TIFF"), {QStringLiteral("tif"), QStringLiteral("tiff")}},
        {QStringLiteral("HEIC"), {QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("hif")}},
        {QStringLiteral("AVIF"), {QStringLiteral("avif")}},
    };
    return kinds;
}

QString PictureKindNames()
{
    QStringList names;
    for (const TPictureKind &kind : PictureKinds())
        names << kind.Name;
    return names.join(QStringLiteral(", "));
}

namespace
{
QString Patterns(const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &ext : extensions)
        patterns << QStringLiteral("*.") + ext;
    return patterns.join(QLatin1Char(' '));
}
} // namespace

// With this list the JPEG entry reads "JPEG pictures (*.jpg *.jpeg *.jpe *.jfif)" before
// translation; ";;" is Qt's separator between entries.
QString PictureFileFilter()
{
    QStringList all;
    QStringList entries;
    for (const TPictureKind &kind : PictureKinds()) {
        all << kind.Extensions;
        entries << TMessages::Translate("%1 pictures").arg(kind.Name) + QStringLiteral(" (") +
                       Patterns(kind.Extensions) + QLatin1Char(')');
    }
    // Put in front after the loop, because the combined pattern is complete only then.
    entries.prepend(TMessages::Translate("All pictures") + QStringLiteral(" (") + Patterns(all) + QLatin1Char(')'));
    return entries.join(QStringLiteral(";;"));
}

namespace
{
// The length is tested first because sliced() must stay within the view: "WEBP" at 8 needs at
// least 12 bytes, and a shorter head is simply no match.
bool StartsWith(QByteArrayView head, QByteArrayView magic, qsizetype at = 0)
{
    return head.size() >= at + magic.size() && head.sliced(at, magic.size()) == magic;
}

// HEIF and AVIF files open with an ISO media "ftyp" box; its major brand says
// what the file holds ("mif1" is the plain image-file brand).
bool IsHeifBrand(QByteArrayView brand)
{
    static constexpr std::array<const char *, 10> brands = {"heic", "heix", "hevc", "hevx", "heim",
                                                            "heis", "mif1", "msf1", "avif", "avis"};
    return std::any_of(brands.begin(), brands.end(), [brand](const char *b) { return brand == QByteArrayView(b); });
}
} // namespace

TPictureFormat SniffPictureFormat(QByteArrayView head)
{
    head = head.first(std::min(head.size(), PictureSniffLength));
    if (StartsWith(head, "\xFF\xD8\xFF"))
        return TPictureFormat::Jpeg;
    if (StartsWith(head, "GIF87a") || StartsWith(head, "GIF89a"))
        return TPictureFormat::Gif;
    if (StartsWith(head, "BM"))
        return TPictureFormat::Bmp;
    if (StartsWith(head, QByteArrayView("\x89PNG\r\n\x1A\n", 8)))
        return TPictureFormat::Png;
    // Bytes 4 to 7 hold the RIFF size, which differs from file to file, so they are skipped.
    if (StartsWith(head, "RIFF") && StartsWith(head, "WEBP", 8))
        return TPictureFormat::WebP;
    // Classic and big TIFF, either byte order.
    if (StartsWith(head, QByteArrayView("II*\0", 4)) || StartsWith(head, QByteArrayView("MM\0*", 4)) ||
        StartsWith(head, QByteArrayView("II+\0", 4)) || StartsWith(head, QByteArrayView("MM\0+", 4)))
        return TPictureFormat::Tiff;
    // Bytes 0 to 3 are the box size, 4 to 7 "ftyp" and 8 to 11 the major brand. The size test
    // keeps sliced(8, 4) in range when the head ends right after "ftyp".
    if (StartsWith(head, "ftyp", 4) && head.size() >= 12 && IsHeifBrand(head.sliced(8, 4)))
        return TPictureFormat::Heif;
    return TPictureFormat::Unknown;
}
