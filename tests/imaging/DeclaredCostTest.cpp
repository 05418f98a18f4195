#include "imaging/QLPicture.h"
#include "imaging/QLPictureKinds.h"
#include "imaging/readers/QLDeclaredCost.h"
#include "imaging/readers/QLForeignPicture.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

// The readers of other libraries, run in this process as the decoder process
// runs them: files whose structure would cost far more than their declared
// picture are refused before those libraries see them, and files just within
// the limits still decode.

namespace
{
QByteArray Encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage Flat(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(30, 140, 220));
    return image;
}

quint32 Crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (0xEDB88320 & (0u - (crc & 1)));
    }
    return ~crc;
}

QByteArray BigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray PngChunk(const QByteArray &type, const QByteArray &body)
{
    return BigEndian32(quint32(body.size())) + type + body + BigEndian32(Crc32(type + body));
}

// A small PNG with chunks put in before its end chunk.
QByteArray PngWith(const QByteArray &chunks)
{
    QByteArray png = Encoded(Flat(8, 8), "PNG");
    return png.insert(png.size() - 12, chunks);
}

QByteArray CompressedText(int count)
{
    // A zlib stream (qCompress puts a length in front of it).
    const QByteArray text = qCompress(QByteArray(4000, 'a')).mid(4);
    QByteArray chunks;
    for (int i = 0; i < count; ++i)
        chunks += PngChunk("zTXt", QByteArray("Comment\0\0", 9) + text);
    return chunks;
}

// An 8 x 8 uncompressed RGB TIFF whose directory also holds `extra` unknown
// tags of `count` bytes each, all pointing at the pixels.
QByteArray TiffWithTags(int extra, quint32 count)
{
    struct TEntry {
        quint16 Tag, Type;
        quint32 Count, Value;
    };
    const int entries = 9 + extra;
    const quint32 pixelsAt = 8 + 2 + 12 * quint32(entries) + 4;
    std::vector<TEntry> list = {{256, 3, 1, 8}, {257, 3, 1, 8}, {258, 3, 1, 8},
                                {259, 3, 1, 1}, {262, 3, 1, 2}, {273, 4, 1, pixelsAt},
                                {277, 3, 1, 3}, {278, 3, 1, 8}, {279, 4, 1, 8 * 8 * 3}};
    for (int i = 0; i < extra; ++i)
        list.push_back({quint16(50000 + i), 7, count, pixelsAt});
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const auto put = [&tiff](auto value) {
        QByteArray bytes(sizeof value, '\0');
        qToLittleEndian(value, bytes.data());
        tiff += bytes;
    };
    put(quint16(entries));
    for (const TEntry &entry : list) {
        put(entry.Tag);
        put(entry.Type);
        put(entry.Count);
        put(entry.Value); // a SHORT sits in the low half, as it should
    }
    put(quint32(0));
    return tiff + QByteArray(8 * 8 * 3, '\x80');
}

QByteArray IsoBox(const QByteArray &type, const QByteArray &body)
{
    return BigEndian32(quint32(8 + body.size())) + type + body;
}

// The start of a HEIF file whose item list claims `items` items.
QByteArray HeifWithItems(quint32 items)
{
    const QByteArray iinf = IsoBox("iinf", QByteArray(4, '\0') + BigEndian32(items).mid(2));
    return IsoBox("ftyp", QByteArray("heic\0\0\0\0mif1", 12)) +
           IsoBox("meta", QByteArray(4, '\0') + IsoBox("hdlr", QByteArray(24, '\0')) + iinf);
}

struct TCostCase {
    const char *Name;
    std::function<QByteArray()> Make;
    TPictureFormat Format;
    std::optional<TPictureFault> Fault; // nothing: decodes to 8 x 8
};

void PrintTo(const TCostCase &c, std::ostream *out)
{
    *out << c.Name;
}

class DeclaredCost : public testing::TestWithParam<TCostCase>
{
};

TEST_P(DeclaredCost, RefusesFilesThatCostMoreThanTheirPicture)
{
    const TCostCase &c = GetParam();
    const QByteArray bytes = c.Make();
    ASSERT_EQ(SniffPictureFormat(bytes), c.Format);
    try {
        const QImage image = DecodeForeignPicture(bytes, c.Format, QStringLiteral("fixture"));
        EXPECT_FALSE(c.Fault.has_value()) << "decoded";
        EXPECT_EQ(image.size(), QSize(8, 8));
    } catch (const TPictureError &error) {
        ASSERT_TRUE(c.Fault.has_value()) << error.Message().toStdString();
        EXPECT_EQ(int(error.Fault()), int(*c.Fault)) << error.Message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DeclaredCost,
    testing::Values(
        TCostCase{"PngPlain", [] { return PngWith({}); }, TPictureFormat::Png, std::nullopt},
        // Rows' data far past what 8 x 8 pixels need: zlib would inflate all of it.
        TCostCase{"PngDataPastTheRows", [] { return PngWith(PngChunk("IDAT", QByteArray(100'000, 'x'))); },
                  TPictureFormat::Png, TPictureFault::ExcessData},
        TCostCase{"PngCompressedTextsAtTheLimit", [] { return PngWith(CompressedText(MaxPngCompressedTextChunks)); },
                  TPictureFormat::Png, std::nullopt},
        TCostCase{"PngCompressedTextsPastTheLimit",
                  [] { return PngWith(CompressedText(MaxPngCompressedTextChunks + 1)); }, TPictureFormat::Png,
                  TPictureFault::ExcessData},
        TCostCase{"PngCutShort", [] { return PngWith({}).chopped(20); }, TPictureFormat::Png,
                  TPictureFault::PngDamaged},
        TCostCase{"TiffPlain", [] { return TiffWithTags(0, 0); }, TPictureFormat::Tiff, std::nullopt},
        TCostCase{"TiffSomeUnknownTags", [] { return TiffWithTags(20, 64); }, TPictureFormat::Tiff, std::nullopt},
        TCostCase{"TiffTooManyTags", [] { return TiffWithTags(MaxTiffDirectoryEntries, 1); }, TPictureFormat::Tiff,
                  TPictureFault::ExcessData},
        // Nine tags of 8 MB each, all at the same bytes: libtiff would copy each.
        TCostCase{"TiffTagsPointingAtOneBlob", [] { return TiffWithTags(9, 8u << 20); }, TPictureFormat::Tiff,
                  TPictureFault::ExcessData},
        TCostCase{"HeifTooManyItems", [] { return HeifWithItems(MaxHeifItems + 1); }, TPictureFormat::Heif,
                  TPictureFault::ExcessData}),
    [](const testing::TestParamInfo<TCostCase> &info) { return std::string(info.param.Name); });

TEST(DeclaredCostHeif, AdmitsItemsUpToTheLimit)
{
    EXPECT_NO_THROW(CheckHeifCost(HeifWithItems(MaxHeifItems), QStringLiteral("fixture")));
}

// What the HEIF reader says of a file it refuses is in its own words, in
// English; the player is told in the game's.
TEST(DeclaredCostHeif, AFileTheReaderRefusesIsExplainedInTheGamesOwnWords)
{
    try {
        DecodeForeignPicture(HeifWithItems(2), TPictureFormat::Heif, QStringLiteral("broken.heic"));
        FAIL() << "decoded";
    } catch (const TPictureError &error) {
        EXPECT_EQ(int(error.Fault()), int(TPictureFault::HeifUnreadable)) << error.Message().toStdString();
        EXPECT_EQ(error.Message(), QStringLiteral("The picture \"broken.heic\" cannot be read: the HEIF picture is "
                                                  "damaged or uses a feature Quilora cannot read"));
    }
}

// A float picture the size of an 11 KB file would take 16 bytes a pixel.
TEST(DeclaredCostMemory, RefusesAFloatPictureBeyondTheBudgetBeforeDecoding)
{
    QImage image(64, 64, QImage::Format_RGBA32FPx4);
    image.fill(Qt::white);
    QByteArray tiff = Encoded(image, "TIFF");
    ASSERT_FALSE(tiff.isEmpty());
    // The width and height fields of Qt's TIFF writer, as the first two entries.
    const qsizetype directory = qFromLittleEndian<quint32>(tiff.constData() + 4);
    for (int entry = 0; entry < 2; ++entry) {
        char *field = tiff.data() + directory + 2 + 12 * entry;
        ASSERT_EQ(qFromLittleEndian<quint16>(field), 256 + entry);
        if (qFromLittleEndian<quint16>(field + 2) == 3) // SHORT
            qToLittleEndian<quint16>(10000, field + 8);
        else
            qToLittleEndian<quint32>(10000, field + 8);
    }
    try {
        DecodeForeignPicture(tiff, TPictureFormat::Tiff, QStringLiteral("float.tif"));
        FAIL() << "decoded";
    } catch (const TPictureError &error) {
        EXPECT_EQ(int(error.Fault()), int(TPictureFault::OverMemory)) << error.Message().toStdString();
        // The picture is to blame, not the machine.
        EXPECT_TRUE(error.Message().contains(QStringLiteral("more memory than a picture of its size may take")))
            << error.Message().toStdString();
    }
}
} // namespace
