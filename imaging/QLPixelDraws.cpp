/*
 * Draws one random number per pixel and halves or paints the pixels whose number is below 0.5. The
 * constructor seeds eight generators; Step() advances them together into Pending, and Next() hands
 * those outputs out one by one. ChangeLine() uses up Pending first, then, where the processor has
 * AVX2, changes blocks of sixteen pixels straight from the generator states, and finishes the line
 * through Next(). The vector and scalar paths must consume the draws in the same order, or one
 * seed would give different pictures on different machines.
 */
#include "imaging/QLPixelDraws.h"

#include "common/QLRandom.h"

#include <array>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QL_PIXEL_DRAWS_X86 1
#include <immintrin.h>
#endif

namespace
{
constexpr std::uint32_t Half = 0x80000000u; // draw / 2^32 < 0.5 exactly when the top bit is clear

// k must be 1 to 31: with 0 the right shift would be by 32, which is undefined.
inline std::uint32_t RotateLeft(std::uint32_t x, int k)
{
    return (x << k) | (x >> (32 - k));
}

// The scalar form of the change; ChangeBlocksAvx2 must give the same bytes for the same draws.
void ChangePixel(const uchar *in, uchar *out, std::uint32_t draw, THalfChange change, const uchar paint[3])
{
    if (draw >= Half) {
        out[0] = in[0], out[1] = in[1], out[2] = in[2];
    } else if (change == THalfChange::Halve) {
        out[0] = uchar(in[0] >> 1), out[1] = uchar(in[1] >> 1), out[2] = uchar(in[2] >> 1);
    } else {
        out[0] = paint[0], out[1] = paint[1], out[2] = paint[2];
    }
}

#ifdef QL_PIXEL_DRAWS_X86
// Sixteen pixels are 48 bytes, three 16-byte vectors: vector v holds bytes of
// pixels 0-5, 5-10 or 10-15. For each vector, and each pattern of its six
// pixels' "number at least 0.5" bits, the byte mask of the pixels to change.
using TMaskTable = std::array<std::array<std::array<uchar, 16>, 64>, 3>;

const TMaskTable &MaskTable()
{
    alignas(16) static const TMaskTable table = [] {
        TMaskTable t{};
        for (int vector = 0; vector < 3; ++vector)
            for (int bits = 0; bits < 64; ++bits)
                for (int byte = 0; byte < 16; ++byte) {
                    // Pixel number within the vector, 0 to 5. Vector 1 starts at byte 16, the
                    // second byte of pixel 5, so its byte 0 gives 16 / 3 - 5 = 0 and its byte 15
                    // gives 31 / 3 - 5 = 5.
                    const int pixel = (16 * vector + byte) / 3 - 5 * vector;
                    // A set bit means a number of at least 0.5, so the pixel is kept and its mask
                    // bytes are 0.
                    t[size_t(vector)][size_t(bits)][size_t(byte)] = (bits >> pixel) & 1 ? 0 : 0xFF;
                }
        return t;
    }();
    return table;
}

// Blocks of sixteen pixels: the eight generators, one 256-bit register per
// state word, step twice; their outputs' sign bits pick the masks, and the
// pixels are changed in the same pass.
template <THalfChange Change>
__attribute__((target("avx2"))) void ChangeBlocksAvx2(std::uint32_t *s0, std::uint32_t *s1, std::uint32_t *s2,
                                                      std::uint32_t *s3, const uchar *in, uchar *out, size_t blocks,
                                                      const uchar paint[3])
{
    const TMaskTable &table = MaskTable();
    // The aligned loads and the stores at the end need 32-byte aligned state arrays, which the
    // class declares.
    __m256i a = _mm256_load_si256(reinterpret_cast<const __m256i *>(s0));
    __m256i b = _mm256_load_si256(reinterpret_cast<const __m256i *>(s1));
    __m256i c = _mm256_load_si256(reinterpret_cast<const __m256i *>(s2));
    __m256i d = _mm256_load_si256(reinterpret_cast<const __m256i *>(s3));
    const __m128i lowSeven = _mm_set1_epi8(0x7F);
    // 48 is a multiple of 3, so the colour pattern starts afresh with every block and the three
    // vectors can be reused. The second one begins with paint[1], as 16 % 3 is 1.
    alignas(16) uchar paintBytes[48];
    for (int i = 0; i < 48; ++i)
        paintBytes[i] = paint[i % 3];
    const __m128i paintVectors[3] = {_mm_load_si128(reinterpret_cast<const __m128i *>(paintBytes)),
                                     _mm_load_si128(reinterpret_cast<const __m128i *>(paintBytes + 16)),
                                     _mm_load_si128(reinterpret_cast<const __m128i *>(paintBytes + 32))};
    for (size_t i = 0; i < blocks; ++i, in += 48, out += 48) {
        int bits = 0;
        // The same update as TPixelDraws::Step(), in the same order; a change to one must be made
        // in the other.
        for (int step = 0; step < 2; ++step) {
            const __m256i result = _mm256_add_epi32(a, d);
            const __m256i t = _mm256_slli_epi32(b, 9);
            c = _mm256_xor_si256(c, a);
            d = _mm256_xor_si256(d, b);
            b = _mm256_xor_si256(b, c);
            a = _mm256_xor_si256(a, d);
            c = _mm256_xor_si256(c, t);
            d = _mm256_or_si256(_mm256_slli_epi32(d, 11), _mm256_srli_epi32(d, 21));
            // One sign bit per generator: the first step fills bits 0 to 7 for pixels 0 to 7, the
            // second bits 8 to 15.
            bits |= _mm256_movemask_ps(_mm256_castsi256_ps(result)) << (8 * step);
        }
        for (int v = 0; v < 3; ++v) {
            // Neighbouring vectors share a pixel, so the six-bit windows start at bits 0, 5 and 10
            // and overlap by one bit.
            const __m128i mask = _mm_load_si128(
                reinterpret_cast<const __m128i *>(table[size_t(v)][size_t((bits >> (5 * v)) & 63)].data()));
            const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 16 * v));
            // There is no 8-bit shift, so 16-bit units are shifted; the 0x7F mask clears the bit
            // that slips from the upper byte into the top of the lower one.
            const __m128i changed =
                Change == THalfChange::Halve ? _mm_and_si128(_mm_srli_epi16(pixels, 1), lowSeven) : paintVectors[v];
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 16 * v),
                             _mm_or_si128(_mm_andnot_si128(mask, pixels), _mm_and_si128(changed, mask)));
        }
    }
    _mm256_store_si256(reinterpret_cast<__m256i *>(s0), a);
    _mm256_store_si256(reinterpret_cast<__m256i *>(s1), b);
    _mm256_store_si256(reinterpret_cast<__m256i *>(s2), c);
    _mm256_store_si256(reinterpret_cast<__m256i *>(s3), d);
}

// Must be true before ChangeBlocksAvx2 is called: that function alone is compiled for AVX2, and
// its instructions would fault on a processor without it.
bool HasAvx2()
{
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif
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

// Overwrites Pending, so it must run only when the earlier outputs are used up. Each output is
// taken from the state before that state is advanced.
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

// PendingNext starts at Lanes, so the first call steps the generators.
std::uint32_t TPixelDraws::Next()
{
    if (PendingNext == Lanes)
        Step();
    return Pending[PendingNext++];
}

void TPixelDraws::ChangeLine(const uchar *in, uchar *out, std::size_t pixels, THalfChange change, const uchar paint[3])
{
    // Draws left over from the last line come first, then whole blocks.
    for (; pixels > 0 && PendingNext < Lanes; --pixels, in += 3, out += 3)
        ChangePixel(in, out, Pending[PendingNext++], change, paint);
#ifdef QL_PIXEL_DRAWS_X86
    // If pixels remain here, Pending is used up and the next draw belongs to generator 0, as the
    // blocks require. A block takes 16 draws, two whole steps, so that still holds afterwards. A
    // first line of 20 pixels takes one block and four calls of Next(), leaving four draws for the
    // next line.
    if (HasAvx2()) {
        const size_t blocks = pixels / 16;
        if (change == THalfChange::Halve)
            ChangeBlocksAvx2<THalfChange::Halve>(S0, S1, S2, S3, in, out, blocks, paint);
        else
            ChangeBlocksAvx2<THalfChange::Paint>(S0, S1, S2, S3, in, out, blocks, paint);
        in += 48 * blocks, out += 48 * blocks, pixels -= 16 * blocks;
    }
#endif
    for (; pixels > 0; --pixels, in += 3, out += 3)
        ChangePixel(in, out, Next(), change, paint);
}
