#include "ImagingTestSupport.h"

#include "imaging/QLJpeg.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

// The encoder's quality shows in the quantisation tables it writes: at quality
// q the well-known base tables every JPEG encoder starts from are scaled by
// 200 - 2q percent (5000 / q below 50), rounded, and kept within 1..255.

namespace
{
using TTable = std::array<int, 64>;

// The base luminance and chrominance tables, in natural (row by row) order.
constexpr TTable LuminanceBase{16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                               14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                               18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                               49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr TTable ChrominanceBase{17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
                                 99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                                 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// The natural position of each coefficient in the zig-zag order the file uses.
constexpr std::array<int, 64> ZigZag{0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                     12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                     35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                     58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The table as a file at this quality stores it, in zig-zag order.
TTable Scaled(const TTable &base, int quality)
{
    const int percent = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    TTable stored{};
    for (int k = 0; k < 64; ++k)
        stored[size_t(k)] = std::clamp((base[size_t(ZigZag[size_t(k)])] * percent + 50) / 100, 1, 255);
    return stored;
}

struct TQuantisation {
    std::map<int, TTable> Tables; // by table number
    bool Wide = false;            // a 16-bit table, which baseline JPEG does not allow
};

// Reads every DQT segment before the first scan.
TQuantisation ReadQuantisation(const QByteArray &jpeg)
{
    TQuantisation read;
    const auto byte = [&jpeg](qsizetype at) { return int(uchar(jpeg.at(at))); };
    EXPECT_TRUE(jpeg.size() > 4 && byte(0) == 0xFF && byte(1) == 0xD8) << "no JPEG start";
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        const qsizetype length = byte(at + 2) * 256 + byte(at + 3);
        const qsizetype end = at + 2 + length;
        if (marker == 0xDA || end > jpeg.size())
            break;
        if (marker == 0xDB) {
            for (qsizetype p = at + 4; p < end;) {
                const int precision = byte(p) >> 4, number = byte(p) & 15;
                read.Wide |= precision != 0;
                ++p;
                TTable &table = read.Tables[number];
                for (int k = 0; k < 64 && p < end; ++k, p += precision ? 2 : 1)
                    table[size_t(k)] = precision ? byte(p) * 256 + byte(p + 1) : byte(p);
            }
        }
        at = end;
    }
    return read;
}
} // namespace

TEST(JpegQuality, StoredPicturesUseTheStandardTablesAtQuality90)
{
    const QByteArray jpeg = EncodeJpeg(PhotoPicture(64, 48));
    const TQuantisation read = ReadQuantisation(jpeg);
    EXPECT_FALSE(read.Wide);
    ASSERT_EQ(read.Tables.size(), 2u);
    EXPECT_EQ(read.Tables.at(0), Scaled(LuminanceBase, 90));
    EXPECT_EQ(read.Tables.at(1), Scaled(ChrominanceBase, 90));
    // Quality 90 halves nothing and keeps the finest steps fine.
    EXPECT_EQ(read.Tables.at(0)[0], 3);
    EXPECT_EQ(read.Tables.at(1)[63], 20);
}

TEST(JpegQuality, TheTablesFollowAnyQualityAskedFor)
{
    // The reading and the scaling above agree with the encoder at other
    // qualities too, so a difference at 90 is the quality, not the test.
    for (const int quality : {25, 75, 89, 91}) {
        SCOPED_TRACE(quality);
        const TQuantisation read = ReadQuantisation(EncodeJpeg(PhotoPicture(64, 48), quality));
        ASSERT_EQ(read.Tables.size(), 2u);
        EXPECT_EQ(read.Tables.at(0), Scaled(LuminanceBase, quality));
        EXPECT_EQ(read.Tables.at(1), Scaled(ChrominanceBase, quality));
        EXPECT_NE(read.Tables.at(0), Scaled(LuminanceBase, 90));
    }
}
