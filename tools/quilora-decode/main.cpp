#include "common/QLError.h"
#include "imaging/QLDecodeChannel.h"
#include "imaging/QLPicture.h"
#include "imaging/readers/QLForeignPicture.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>

#include <malloc.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// The game's picture decoder: reads one PNG, WebP, TIFF, HEIC or AVIF file
// from the socket on its standard input and answers with its pixels (see
// QLDecodeChannel.h). The game holds it to the processor time and memory the
// file's declared size allows; here it only makes sure it can write nothing
// but its answer. It is not meant to be started by hand.

namespace
{
constexpr int Channel = STDIN_FILENO;
constexpr int DecoderCores = 4;

// Ends the process as it stands: the answer is given or cannot be.
[[noreturn]] void Quit(int code)
{
    std::fflush(nullptr);
    ::_exit(code);
}

void ShutOff()
{
    // Ends with the game, writes no core file, holds no folder, and keeps no
    // descriptor but the socket and a sink for the libraries' chatter.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    if (::chdir("/") != 0)
        Quit(1);
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
    // One heap: each further arena would reserve 64 MB of address space.
    ::mallopt(M_ARENA_MAX, 1);
    // The AV1 and HEVC decoders start a thread for each core they see, each
    // with its stack and buffers; a few cores decode a picture about as fast.
    cpu_set_t cores;
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > DecoderCores) {
        cpu_set_t few;
        CPU_ZERO(&few);
        for (int core = 0, kept = 0; core < CPU_SETSIZE && kept < DecoderCores; ++core)
            if (CPU_ISSET(core, &cores)) {
                CPU_SET(core, &few);
                ++kept;
            }
        ::sched_setaffinity(0, sizeof few, &few);
    }
}

// The shared memory the game handed over, and the pictures laid out in it.
// It is mapped when the pixels are ready to go there; the game lays out its
// pages beside the decoding, and faulting them in as they are written is
// cheaper than populating the mapping first.
class TSharedOutput
{
public:
    explicit TSharedOutput(int fd) : FFd(fd)
    {
        struct stat info {
        };
        if (fd < 0 || ::fstat(fd, &info) != 0 || info.st_size <= 0)
            Quit(1);
        FBytes = size_t(info.st_size);
    }
    QImage Image(int width, int height)
    {
        if (width <= 0 || height <= 0 || size_t(SharedRowBytes(width)) * size_t(height) > FBytes)
            return QImage();
        if (!FData) {
            FData = ::mmap(nullptr, FBytes, PROT_READ | PROT_WRITE, MAP_SHARED, FFd, 0);
            if (FData == MAP_FAILED)
                Quit(1);
        }
        return QImage(static_cast<uchar *>(FData), width, height, SharedRowBytes(width), QImage::Format_BGR888);
    }
    // The picture in the shared memory, copied there if a reader made it elsewhere.
    bool Hold(const QImage &image)
    {
        if (image.constBits() == FData)
            return image.bytesPerLine() == SharedRowBytes(image.width());
        QImage shared = Image(image.width(), image.height());
        if (shared.isNull() || image.format() != QImage::Format_BGR888)
            return false;
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(shared.scanLine(y), image.constScanLine(y), size_t(image.width()) * 3);
        return true;
    }

private:
    int FFd;
    void *FData = nullptr;
    size_t FBytes = 0;
};
} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || std::strcmp(argv[1], DecoderServeArgument) != 0) {
        std::fprintf(stderr, "quilora-decode: this is a part of Quilora, started by the game itself\n");
        return 2;
    }
    const auto format = TPictureFormat(std::atoi(argv[2]));
    ShutOff();
    QCoreApplication application(argc, argv);
    PrepareForeignReader(format);

    TDecodeChannel channel(Channel);
    if (!channel.WriteTag(TDecodeTag::Ready))
        Quit(1);
    const auto tag = channel.ReadTag();
    const auto fileFormat = channel.ReadValue<quint8>();
    const auto length = channel.ReadValue<quint64>();
    if (tag != TDecodeTag::File || fileFormat != quint8(format) || !length || *length > quint64(MaxPictureFileSize))
        Quit(1);
    QByteArray bytes;
    try {
        bytes.resize(qsizetype(*length));
    } catch (const std::bad_alloc &) {
        channel.WriteFault(TPictureFault::OutOfMemory, {});
        Quit(1);
    }
    if (!channel.Read(bytes.data(), size_t(bytes.size())))
        Quit(1);

    // The game raises the limits to the declared size once it has checked
    // it, and hands over the memory the pixels go into.
    std::optional<TSharedOutput> output;
    TForeignHooks hooks;
    hooks.BeforePixels = [&channel, &output](QSize size) {
        int fd = -1;
        if (!channel.WriteTag(TDecodeTag::Size) || !channel.WriteValue(qint32(size.width())) ||
            !channel.WriteValue(qint32(size.height())) || channel.ReadTagWithDescriptor(fd) != TDecodeTag::Go)
            Quit(1);
        output.emplace(fd);
    };
    hooks.MakeOutput = [&output](int width, int height) { return output ? output->Image(width, height) : QImage(); };
    try {
        const QImage image = DecodeForeignPicture(bytes, format, QString(), hooks);
        if (!output || !output->Hold(image))
            Quit(1);
        if (!channel.WriteTag(TDecodeTag::Pixels) || !channel.WriteValue(qint32(image.width())) ||
            !channel.WriteValue(qint32(image.height())))
            Quit(1);
    } catch (const TPictureError &error) {
        channel.WriteFault(error.Fault(), error.Values());
    } catch (const std::bad_alloc &) {
        channel.WriteFault(TPictureFault::OutOfMemory, {});
    } catch (const TQuiloraError &) {
        channel.WriteFault(TPictureFault::DecoderFailed, {});
    }
    Quit(0);
}
