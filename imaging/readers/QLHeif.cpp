#include "imaging/readers/QLHeif.h"

#include "imaging/QLBitMap.h"
#include "imaging/QLPicture.h"
#include "imaging/readers/QLDeclaredCost.h"
#include "imaging/readers/QLImageReaders.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace
{
struct THeifDeleter {
    void operator()(heif_context *p) const { heif_context_free(p); }
    void operator()(heif_image_handle *p) const { heif_image_handle_release(p); }
    void operator()(heif_image *p) const { heif_image_release(p); }
    void operator()(heif_decoding_options *p) const { heif_decoding_options_free(p); }
};
template <typename T> using THeifPtr = std::unique_ptr<T, THeifDeleter>;

void Check(const heif_error &error, const QString &source)
{
    if (error.code == heif_error_Ok)
        return;
    // The reader's own words are in English and name its insides.
    if (error.subcode == heif_suberror_Security_limit_exceeded)
        ThrowPictureFault(source, TPictureFault::HeifOverLimit);
    if (error.code == heif_error_Memory_allocation_error)
        ThrowPictureFault(source, TPictureFault::OutOfMemory);
    ThrowPictureFault(source, TPictureFault::HeifUnreadable);
}
} // namespace

QImage ReadHeif(QByteArrayView bytes, const QString &source, const TForeignHooks &hooks)
{
    // libheif reads every item before it is asked anything, at a cost that
    // grows with the square of their number.
    const std::optional<QSize> grid = CheckHeifCost(bytes, source);
    const THeifPtr<heif_context> context(heif_context_alloc());
    if (!context)
        ThrowPictureFault(source, TPictureFault::OutOfMemory);
    // libheif refuses larger pictures (and grids of tiles) itself while reading the boxes.
    heif_context_set_maximum_image_size_limit(context.get(), MaxPictureSide);
    Check(heif_context_read_from_memory_without_copy(context.get(), bytes.data(), size_t(bytes.size()), nullptr),
          source);

    heif_image_handle *rawHandle = nullptr;
    Check(heif_context_get_primary_image_handle(context.get(), &rawHandle), source);
    const THeifPtr<heif_image_handle> handle(rawHandle);
    // The size after the file's rotation, from its boxes: nothing is decoded yet.
    const QSize declared(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    CheckPictureSize(declared.width(), declared.height(), source);
    // A grid is decoded to its own size, whatever the boxes declare.
    const QSize stored(heif_image_handle_get_ispe_width(handle.get()), heif_image_handle_get_ispe_height(handle.get()));
    if (grid && qint64(grid->width()) * grid->height() > qint64(stored.width()) * stored.height())
        ThrowPictureFault(source, TPictureFault::ExcessData, {QStringLiteral("HEIF")});
    hooks.Declare(declared);

    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    const THeifPtr<heif_decoding_options> options(heif_decoding_options_alloc());
    if (!options)
        ThrowPictureFault(source, TPictureFault::OutOfMemory);
    options->ignore_transformations = 0;
    options->convert_hdr_to_8bit = 1;
    heif_image *rawImage = nullptr;
    Check(heif_decode_image(handle.get(), &rawImage, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()),
          source);
    const THeifPtr<heif_image> image(rawImage);

    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    CheckPictureSize(width, height, source);
    // A grid or stream larger than the size its boxes declare was decoded
    // past what was checked; it is no picture of that size.
    if (qint64(width) * height > qint64(declared.width()) * declared.height())
        ThrowPictureFault(source, TPictureFault::ExcessData, {QStringLiteral("HEIF")});
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    if (!plane || heif_image_get_bits_per_pixel_range(image.get(), heif_channel_interleaved) != 8 ||
        stride < width * (alpha ? 4 : 3))
        ThrowPictureFault(source, TPictureFault::ColoursUnreadable);

    QImage out = hooks.Output(width, height);
    if (out.isNull())
        ThrowPictureFault(source, TPictureFault::OutOfMemory);
    const bool premultiplied = heif_image_handle_is_premultiplied_alpha(handle.get()) != 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t *in = plane + size_t(y) * size_t(stride);
        uchar *row = out.scanLine(y);
        if (alpha) {
            LayRowOverWhite(in, row, width, premultiplied);
            continue;
        }
        for (int x = 0; x < width; ++x, in += 3, row += 3) {
            row[0] = in[2];
            row[1] = in[1];
            row[2] = in[0];
        }
    }
    return out;
}
