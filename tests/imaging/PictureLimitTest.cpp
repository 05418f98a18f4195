/*
 * Checks CheckPictureSize with bare numbers, so sizes on both sides of each limit cost no memory
 * and need no files. An admitted size must pass without an exception; a refused one must throw an
 * error that names the file it was given. Zero sides count as refused.
 */
#include "common/QLError.h"
#include "imaging/QLPicture.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

// The size limit decides before any pixel is allocated, so its edges are exact.

namespace
{
struct TLimitCase : CaseName::TCase {
    // Held wider than int, so cases beyond its range can be added.
    long long Width, Height;
    bool Admitted;
};

class PictureLimit : public testing::TestWithParam<TLimitCase>
{
};
} // namespace

// The pairs sit right at the edge: 16384 x 6103 is 99,991,552 pixels and passes, while one more
// row makes 100,007,936 and must fail.
TEST_P(PictureLimit, AdmitsUpTo100MegapixelsAnd16384PixelsASide)
{
    const TLimitCase &c = GetParam();
    if (c.Admitted) {
        EXPECT_NO_THROW(CheckPictureSize(c.Width, c.Height, QStringLiteral("edge.jpg")));
        // Admitted cases end here; the rest of the body expects an exception.
        return;
    }
    try {
        CheckPictureSize(c.Width, c.Height, QStringLiteral("edge.jpg"));
        // Reached only when nothing was thrown.
        FAIL() << "admitted";
    } catch (const TQuiloraError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("edge.jpg"))) << error.Message().toStdString();
    }
}

// 100,000,001 pixels cannot be made within 16384 a side (it is 17 x 5,882,353);
// 7122 x 14041 is the smallest picture above the limit that can.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureLimit,
                         testing::Values(TLimitCase{{"Exactly100Megapixels"}, 10000, 10000, true},
                                         TLimitCase{{"SmallestOverTheLimit"}, 7122, 14041, false},
                                         TLimitCase{{"OneRowOver"}, 10000, 10001, false},
                                         TLimitCase{{"WidestUnderTheLimit"}, 16384, 6103, true},
                                         TLimitCase{{"WidestOneRowOver"}, 16384, 6104, false},
                                         TLimitCase{{"TallestUnderTheLimit"}, 6103, 16384, true},
                                         TLimitCase{{"OneColumnTooWide"}, 16385, 1, false},
                                         TLimitCase{{"OneRowTooTall"}, 1, 16385, false},
                                         TLimitCase{{"OnePixel"}, 1, 1, true}, TLimitCase{{"NoWidth"}, 0, 10, false},
                                         TLimitCase{{"NoHeight"}, 10, 0, false},
                                         TLimitCase{{"ProductOverflowsInt"}, 16384, 16384, false}),
                         CaseName::ByName());
