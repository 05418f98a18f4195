#include "imaging/QLPixelDraws.h"

#include "common/QLRandom.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QL_PIXEL_DRAWS_X86 1
#include <immintrin.h>
#endif

namespace
{
constexpr std::uint32_t Half = 0x80000000u; // draw / 2^32 < 0.5 exactly when the top bit is clear

inline std::uint32_t RotateLeft(std::uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

// For each pattern of eight "number at least 0.5" bits, the 24 mask bytes of
// its eight pixels, padded to 32 so a block is one whole-vector store.
using TMaskTable = std::array<std::array<uchar, 32>, 256>;

const TMaskTable &MaskTable()
{
    static const TMaskTable table = [] {
        TMaskTable t{};
        for (int bits = 0; bits < 256; ++bits)
            for (int lane = 0; lane < 8; ++lane) {
                const uchar mask = (bits >> lane) & 1 ? 0 : 0xFF;
                for (int channel = 0; channel < 3; ++channel)
                    t[size_t(bits)][size_t(3 * lane + channel)] = mask;
            }
        return t;
    }();
    return table;
}

#ifdef QL_PIXEL_DRAWS_X86
// Eight generators in one 256-bit register each: the outputs' sign bits are
// the eight pixels' coin flips.
__attribute__((target("avx2"))) void FillBlocksAvx2(std::uint32_t *s0, std::uint32_t *s1, std::uint32_t *s2,
                                                     std::uint32_t *s3, uchar *masks, size_t blocks)
{
    const TMaskTable &table = MaskTable();
    __m256i a = _mm256_load_si256(reinterpret_cast<const __m256i *>(s0));
    __m256i b = _mm256_load_si256(reinterpret_cast<const __m256i *>(s1));
    __m256i c = _mm256_load_si256(reinterpret_cast<const __m256i *>(s2));
    __m256i d = _mm256_load_si256(reinterpret_cast<const __m256i *>(s3));
    for (size_t i = 0; i < blocks; ++i) {
        const __m256i result = _mm256_add_epi32(a, d);
        const __m256i t = _mm256_slli_epi32(b, 9);
        c = _mm256_xor_si256(c, a);
        d = _mm256_xor_si256(d, b);
        b = _mm256_xor_si256(b, c);
        a = _mm256_xor_si256(a, d);
        c = _mm256_xor_si256(c, t);
        d = _mm256_or_si256(_mm256_slli_epi32(d, 11), _mm256_srli_epi32(d, 21));
        const int bits = _mm256_movemask_ps(_mm256_castsi256_ps(result));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(masks + 24 * i),
                            _mm256_loadu_si256(reinterpret_cast<const __m256i *>(table[size_t(bits)].data())));
    }
    _mm256_store_si256(reinterpret_cast<__m256i *>(s0), a);
    _mm256_store_si256(reinterpret_cast<__m256i *>(s1), b);
    _mm256_store_si256(reinterpret_cast<__m256i *>(s2), c);
    _mm256_store_si256(reinterpret_cast<__m256i *>(s3), d);
}

// The same on the SSE2 every x86-64 has: each generator word in two halves.
void FillBlocksSse2(std::uint32_t *s0, std::uint32_t *s1, std::uint32_t *s2, std::uint32_t *s3, uchar *masks,
                    size_t blocks)
{
    const TMaskTable &table = MaskTable();
    __m128i a[2], b[2], c[2], d[2];
    for (int h = 0; h < 2; ++h) {
        a[h] = _mm_load_si128(reinterpret_cast<const __m128i *>(s0 + 4 * h));
        b[h] = _mm_load_si128(reinterpret_cast<const __m128i *>(s1 + 4 * h));
        c[h] = _mm_load_si128(reinterpret_cast<const __m128i *>(s2 + 4 * h));
        d[h] = _mm_load_si128(reinterpret_cast<const __m128i *>(s3 + 4 * h));
    }
    for (size_t i = 0; i < blocks; ++i) {
        int bits = 0;
        for (int h = 0; h < 2; ++h) {
            const __m128i result = _mm_add_epi32(a[h], d[h]);
            const __m128i t = _mm_slli_epi32(b[h], 9);
            c[h] = _mm_xor_si128(c[h], a[h]);
            d[h] = _mm_xor_si128(d[h], b[h]);
            b[h] = _mm_xor_si128(b[h], c[h]);
            a[h] = _mm_xor_si128(a[h], d[h]);
            c[h] = _mm_xor_si128(c[h], t);
            d[h] = _mm_or_si128(_mm_slli_epi32(d[h], 11), _mm_srli_epi32(d[h], 21));
            bits |= _mm_movemask_ps(_mm_castsi128_ps(result)) << (4 * h);
        }
        const uchar *entry = table[size_t(bits)].data();
        _mm_storeu_si128(reinterpret_cast<__m128i *>(masks + 24 * i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i *>(entry)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(masks + 24 * i + 16),
                         _mm_loadu_si128(reinterpret_cast<const __m128i *>(entry + 16)));
    }
    for (int h = 0; h < 2; ++h) {
        _mm_store_si128(reinterpret_cast<__m128i *>(s0 + 4 * h), a[h]);
        _mm_store_si128(reinterpret_cast<__m128i *>(s1 + 4 * h), b[h]);
        _mm_store_si128(reinterpret_cast<__m128i *>(s2 + 4 * h), c[h]);
        _mm_store_si128(reinterpret_cast<__m128i *>(s3 + 4 * h), d[h]);
    }
}

bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

void WriteMask(uchar *masks, std::uint32_t draw)
{
    const uchar mask = draw < Half ? 0xFF : 0;
    masks[0] = masks[1] = masks[2] = mask;
}
} // namespace

TPixelDraws::TPixelDraws()
{
    for (int lane = 0; lane < Lanes; ++lane) {
        S0[lane] = QLRandom::Draw32();
        S1[lane] = QLRandom::Draw32();
        S2[lane] = QLRandom::Draw32();
        S3[lane] = QLRandom::Draw32();
        // An all-zero state would only ever give zeros.
        if ((S0[lane] | S1[lane] | S2[lane] | S3[lane]) == 0)
            S0[lane] = 1;
    }
}

void TPixelDraws::Step()
{
    for (int l = 0; l < Lanes; ++l) {
        Pending[l] = S0[l] + S3[l];
        const std::uint32_t t = S1[l] << 9;
        S2[l] ^= S0[l];
        S3[l] ^= S1[l];
        S1[l] ^= S2[l];
        S0[l] ^= S3[l];
        S2[l] ^= t;
        S3[l] = RotateLeft(S3[l], 11);
    }
    PendingNext = 0;
}

std::uint32_t TPixelDraws::Next()
{
    if (PendingNext == Lanes)
        Step();
    return Pending[PendingNext++];
}

void TPixelDraws::FillHalfMasks(uchar *masks, std::size_t count)
{
    // Draws left over from the last call come first, then whole blocks of eight.
    for (; count > 0 && PendingNext < Lanes; --count, masks += 3)
        WriteMask(masks, Pending[PendingNext++]);
    const size_t blocks = count / Lanes;
#ifdef QL_PIXEL_DRAWS_X86
    if (HasAvx2())
        FillBlocksAvx2(S0, S1, S2, S3, masks, blocks);
    else
        FillBlocksSse2(S0, S1, S2, S3, masks, blocks);
    masks += 3 * Lanes * blocks;
#else
    for (size_t i = 0; i < blocks * Lanes; ++i, masks += 3)
        WriteMask(masks, Next());
#endif
    for (size_t i = blocks * Lanes; i < count; ++i, masks += 3)
        WriteMask(masks, Next());
}
