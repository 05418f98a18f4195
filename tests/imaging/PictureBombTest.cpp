#include "ImagingTestSupport.h"

#include "common/QLError.h"
#include "imaging/QLPicture.h"
#include "support/CaseName.h"
#include "support/HostileImages.h"
#include "support/PeakMemory.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

// Pictures that declare little and demand much: a reader may refuse them or
// decode them as they are, but never spend more memory on them than the size
// they declare allows, and never die of them.

namespace
{
// What a correct reading of the file shows, where it is read at all.
enum class TContent {
    SmallPicture, // 8 x 8 pixels of HostilePixel
    OneColour,    // every pixel red 64, green 128, blue 191
    DeclaredSize, // a lossy picture: only its size is certain
};

struct TBombCase : CaseName::TCase {
    const char *Kind; // the file's ending; heic and avif are made from a tile heif-enc wrote
    int TileSide;     // the side of that tile
    std::function<QByteArray(const QByteArray &tile)> Make;
    int Width, Height; // the size the file declares
    TContent Content;
    bool MayRefuse = true; // false for the well-formed files among them, which must load
};

class PictureBomb : public testing::TestWithParam<TBombCase>
{
protected:
    TTestFolder Folder;
};

void ExpectContent(const TBitmap &bitmap, const TBombCase &c)
{
    ASSERT_EQ(bitmap.Width(), c.Width);
    ASSERT_EQ(bitmap.Height(), c.Height);
    switch (c.Content) {
    case TContent::SmallPicture:
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                const auto [red, green, blue] = HostilePixel(x, y);
                EXPECT_EQ(PixelAt(bitmap, x, y), (TPixel{red, green, blue})) << x << "," << y;
            }
        break;
    case TContent::OneColour:
        for (const QPoint at : {QPoint(0, 0), QPoint(c.Width - 1, c.Height - 1), QPoint(c.Width / 2, c.Height / 2)}) {
            const TPixel pixel = PixelAt(bitmap, at.x(), at.y());
            EXPECT_NEAR(pixel[0], 64, 1);
            EXPECT_NEAR(pixel[1], 128, 1);
            EXPECT_NEAR(pixel[2], 191, 1);
        }
        break;
    case TContent::DeclaredSize:
        break;
    }
}

TEST_P(PictureBomb, IsReadOrRefusedWithinTheMemoryItsSizeAllows)
{
    const TBombCase &c = GetParam();
    const QString kind = QString::fromLatin1(c.Kind);
    QByteArray tile;
    if (c.TileSide > 0) {
        tile = EncodedHeif(Folder.Path(), kind, c.TileSide);
        if (tile.isEmpty() && !HasFailure())
            GTEST_SKIP() << "heif-enc is not installed";
        ASSERT_FALSE(HasFailure());
    }
    const QString path = Folder.Write(QStringLiteral("bomb.") + kind, c.Make(tile));
    ASSERT_FALSE(HasFailure());

    TBitmap bitmap;
    const long peakBefore = ResetPeakKilobytes();
    try {
        LoadPicture(bitmap, path);
    } catch (const TQuiloraError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("\"%1\"").arg(path))) << error.what();
        EXPECT_FALSE(error.Message().contains(QLatin1Char('\n'))) << error.what();
        EXPECT_TRUE(bitmap.Empty());
        if (!c.MayRefuse)
            ADD_FAILURE() << error.what();
    }
    const long cost = PeakKilobytes() - peakBefore;
    EXPECT_LE(cost, PictureMemoryBoundKilobytes((long long)c.Width * c.Height)) << "kilobytes";
    if (!bitmap.Empty())
        ExpectContent(bitmap, c);
    else
        EXPECT_TRUE(c.MayRefuse) << "a well-formed picture was refused";
}

const THeifGrid GridLargerThanDeclared{2, 2, 16383, 16383, 64, 64, 0};
// Three tiles by two covering a little more than the picture, as cameras write them.
const THeifGrid GridAsDeclared{2, 3, 180, 100, 180, 100, 0};

INSTANTIATE_TEST_SUITE_P(Bombs, PictureBomb,
                         testing::Values(
                             // Each tag a copy of 8 MB, made before the size is known.
                             TBombCase{{"TiffThousandTagsOnOneBlob"},
                                       "tiff",
                                       0,
                                       [](const QByteArray &) { return TiffWithManyTags(1000, 8 << 20); },
                                       8,
                                       8,
                                       TContent::SmallPicture},
                             // Sixteen bytes a pixel as floats, eight as 16-bit integers.
                             TBombCase{{"TiffFloat100Megapixels"},
                                       "tiff",
                                       0,
                                       [](const QByteArray &) { return DeepTiff(10000, 10000, 32); },
                                       10000,
                                       10000,
                                       TContent::OneColour},
                             TBombCase{{"TiffSixteenBit100Megapixels"},
                                       "tiff",
                                       0,
                                       [](const QByteArray &) { return DeepTiff(10000, 10000, 16); },
                                       10000,
                                       10000,
                                       TContent::OneColour},
                             TBombCase{{"HeicGridLargerThanDeclared"},
                                       "heic",
                                       64,
                                       [](const QByteArray &tile) { return HeifGrid(tile, GridLargerThanDeclared); },
                                       64,
                                       64,
                                       TContent::DeclaredSize},
                             TBombCase{{"AvifGridLargerThanDeclared"},
                                       "avif",
                                       64,
                                       [](const QByteArray &tile) { return HeifGrid(tile, GridLargerThanDeclared); },
                                       64,
                                       64,
                                       TContent::DeclaredSize},
                             TBombCase{{"HeicGridAsDeclared"},
                                       "heic",
                                       64,
                                       [](const QByteArray &tile) { return HeifGrid(tile, GridAsDeclared); },
                                       180,
                                       100,
                                       TContent::DeclaredSize,
                                       false},
                             TBombCase{{"AvifGridAsDeclared"},
                                       "avif",
                                       64,
                                       [](const QByteArray &tile) { return HeifGrid(tile, GridAsDeclared); },
                                       180,
                                       100,
                                       TContent::DeclaredSize,
                                       false},
                             TBombCase{{"HeicImageLargerThanDeclared"},
                                       "heic",
                                       1024,
                                       [](const QByteArray &encoded) { return HeifWithDeclaredSize(encoded, 64, 64); },
                                       64,
                                       64,
                                       TContent::DeclaredSize}),
                         CaseName::ByName());

// ---- A picture that shrinks while it is read ----

// Cuts the file to a quarter as soon as the loader has it mapped into memory
// or has read from it, whichever it does: a reader of mapped pages then meets
// pages that are no longer there, a reader of the file a short read.
class TShrinker
{
public:
    explicit TShrinker(const QString &path) : FPath(QFile::encodeName(path))
    {
        FWatch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(FWatch, 0);
        EXPECT_GE(::inotify_add_watch(FWatch, FPath.constData(), IN_ACCESS), 0);
        FThread = std::thread([this] { Run(); });
    }
    ~TShrinker()
    {
        FDone = true;
        FThread.join();
        ::close(FWatch);
    }
    TShrinker(const TShrinker &) = delete;
    TShrinker &operator=(const TShrinker &) = delete;

    bool Shrunk() const { return FShrunk; }

private:
    bool Mapped() const
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(FPath);
    }
    void Run()
    {
        pollfd watch{FWatch, POLLIN, 0};
        while (!FDone) {
            if (::poll(&watch, 1, 1) > 0 || Mapped()) {
                FShrunk = ::truncate(FPath.constData(), ::off_t(QFileInfo(QFile::decodeName(FPath)).size() / 4)) == 0;
                return;
            }
        }
    }

    QByteArray FPath;
    int FWatch = -1;
    std::atomic<bool> FDone = false, FShrunk = false;
    std::thread FThread;
};

class ShrinkingPicture : public testing::TestWithParam<const char *>
{
protected:
    TTestFolder Folder;
};

TEST_P(ShrinkingPicture, IsRefusedOrReadWholeWithoutDying)
{
    const QString path = Folder.Path(QStringLiteral("shrinking.") + QString::fromLatin1(GetParam()));
    // Large and stored without compression, so its reading takes a while.
    constexpr int Width = 6000, Height = 4000;
    const TBitmap noise = NoisePicture(Width, Height);
    QImageWriter writer(path, GetParam());
    writer.setQuality(100);
    ASSERT_TRUE(writer.write(noise.Image())) << writer.errorString().toStdString();

    TBitmap bitmap;
    bool refused = false;
    {
        TShrinker shrinker(path);
        try {
            LoadPicture(bitmap, path);
        } catch (const TQuiloraError &error) {
            refused = true;
            EXPECT_TRUE(error.Message().contains(QStringLiteral("\"%1\"").arg(path))) << error.what();
        }
        EXPECT_TRUE(shrinker.Shrunk() || !refused);
    }
    if (!refused)
        EXPECT_TRUE(SamePixels(bitmap, noise));
    else
        EXPECT_TRUE(bitmap.Empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShrinkingPicture, testing::Values("png", "tiff"),
                         [](const testing::TestParamInfo<const char *> &info) { return std::string(info.param); });
} // namespace
