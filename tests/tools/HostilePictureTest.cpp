#include "support/CaseName.h"
#include "support/HostileImages.h"
#include "support/TestFolder.h"
#include "tools/ToolRun.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <sys/resource.h>
#include <utility>
#include <vector>

// Pictures that cost a reader far more time than the size they declare. The
// converter runs with a CPU-time limit many times what the declared size
// needs; a reader that spends the file's whole cost is killed by it. Whether
// it refuses the picture or converts it, it says so in one line at most. The
// same limit must leave well-formed pictures alone.

namespace
{
struct TSlowCase : CaseName::TCase {
    int TileSide; // a HEIC tile heif-enc writes first, or 0
    std::function<QByteArray(const QByteArray &tile)> Make;
    int Width, Height; // the size the file declares
    int CpuSeconds;
    bool SmallPicture;     // a correct conversion shows the pixels of HostilePixel
    bool MayRefuse = true; // false for the well-formed files among them, which must convert
};

class HostilePicture : public testing::TestWithParam<TSlowCase>
{
protected:
    TTestFolder Folder;
};

TEST_P(HostilePicture, ConvertEndsWithinItsTimeSayingAtMostOneLine)
{
    const TSlowCase &c = GetParam();
    QByteArray tile;
    if (c.TileSide > 0) {
        tile = EncodedHeif(Folder.Path(), QStringLiteral("heic"), c.TileSide);
        if (tile.isEmpty() && !HasFailure())
            GTEST_SKIP() << "heif-enc is not installed";
        ASSERT_FALSE(HasFailure());
    }
    const QString in = Folder.Write(QStringLiteral("hostile picture"), c.Make(tile));
    const QString out = Folder.Path(QStringLiteral("converted.png"));
    const int seconds = c.CpuSeconds;
    const TRun run = Tool({QStringLiteral("convert"), in, out}, [seconds] {
        // Only the soft limit: the converter may still set limits of its own.
        const rlimit limit{rlim_t(seconds), RLIM_INFINITY};
        ::setrlimit(RLIMIT_CPU, &limit);
    });
    ASSERT_NE(run.Exit, -1) << "killed after " << seconds << " s of CPU time: " << run.Err.left(2000).constData();
    if (run.Exit != 0) {
        EXPECT_TRUE(c.MayRefuse) << "a well-formed picture was refused: " << run.Err.constData();
        ExpectProblem(run, 1);
        EXPECT_TRUE(run.Err.contains(in.toUtf8())) << run.Err.constData();
        return;
    }
    EXPECT_TRUE(run.Err.isEmpty()) << run.Err.left(2000).constData();
    const QImage converted(out);
    ASSERT_EQ(converted.size(), QSize(c.Width, c.Height));
    if (c.SmallPicture)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const auto [red, green, blue] = HostilePixel(x, y);
                EXPECT_EQ(converted.pixel(x, y), qRgb(red, green, blue)) << x << "," << y;
            }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, HostilePicture,
    testing::Values(
        TSlowCase{{"PlainPng"}, 0, [](const QByteArray &) { return PngWithTextChunks(0, 0); }, 8, 8, 5, true, false},
        TSlowCase{{"PlainTiff"}, 0, [](const QByteArray &) { return TiffWithManyTags(0, 0); }, 8, 8, 5, true, false},
        TSlowCase{{"PlainHeic"}, 64, [](const QByteArray &tile) { return tile; }, 64, 64, 5, false, false},
        // libtiff warns of every unknown tag on its own line.
        TSlowCase{{"TiffThousandUnknownTags"},
                  0,
                  [](const QByteArray &) { return TiffWithManyTags(1000, 1 << 16); },
                  8,
                  8,
                  5,
                  true},
        // Ten gigabytes of zeros in 10 MB after the last row.
        TSlowCase{{"PngZlibDataAfterTheLastRow"},
                  0,
                  [](const QByteArray &) { return PngWithTrailingZeros(10 * 1024); },
                  8,
                  8,
                  5,
                  true},
        TSlowCase{{"PngThousandCompressedTexts"},
                  0,
                  [](const QByteArray &) { return PngWithTextChunks(999, 8); },
                  8,
                  8,
                  5,
                  true},
        // Item counts cost quadratic time to parse, whatever the picture.
        TSlowCase{{"HeicManyItemsOnASmallPicture"},
                  64,
                  [](const QByteArray &tile) {
                      return HeifGrid(tile, {1, 1, 64, 64, 64, 64, 19997});
                  },
                  64,
                  64,
                  5,
                  false}),
    CaseName::ByName());

// A caller may start the converter under hard limits of its own (a shell's
// ulimit, a service manager) that no process below it can raise: ten seconds
// of CPU time and a gigabyte of address space are plenty for a small picture.
TEST(PictureUnderTheCallersLimits, ConvertsUnderHardLimitsItCannotRaise)
{
    TTestFolder folder;
    const std::vector<std::pair<int, rlimit>> limits = {
        {RLIMIT_CPU, {10, 10}},
#if !defined(__SANITIZE_ADDRESS__) // AddressSanitizer reserves far more address space
        {RLIMIT_AS, {rlim_t(1) << 30, rlim_t(1) << 30}},
#endif
    };
    for (const auto &[resource, limit] : limits)
        for (const auto &[name, bytes] :
             {std::pair{"plain.png", PngWithTextChunks(0, 0)}, std::pair{"plain.tiff", TiffWithManyTags(0, 0)}}) {
            const QString in = folder.Write(QString::fromLatin1(name), bytes);
            const QString out = folder.Path(QStringLiteral("converted.png"));
            QFile::remove(out);
            const int r = resource;
            const rlimit l = limit;
            const TRun run = Tool({QStringLiteral("convert"), in, out}, [r, l] { ::setrlimit(r, &l); });
            ExpectDone(run);
            EXPECT_EQ(QImage(out).size(), QSize(8, 8)) << name << " under limit " << resource;
        }
}
} // namespace
