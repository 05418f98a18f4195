#include "common/QLError.h"
#include "imaging/QLDecodeChannel.h"
#include "imaging/QLPicture.h"
#include "imaging/readers/QLForeignPicture.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>

#include <malloc.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

// The game's picture decoder: reads one PNG, WebP, TIFF, HEIC or AVIF file
// from the socket on its standard input and answers with its pixels (see
// QLDecodeChannel.h). The game holds it to the processor time and memory the
// file's declared size allows; here it only makes sure it can write nothing
// but its answer. It is not meant to be started by hand.

namespace
{
constexpr int Channel = STDIN_FILENO;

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
}

void Answer(TDecodeChannel &channel, const QImage &image)
{
    if (!channel.WriteTag(TDecodeTag::Pixels) || !channel.WriteValue(qint32(image.width())) ||
        !channel.WriteValue(qint32(image.height())))
        Quit(1);
    const size_t rowBytes = size_t(image.width()) * 3;
    for (int y = 0; y < image.height(); ++y)
        if (!channel.Write(image.constScanLine(y), rowBytes))
            Quit(1);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc != 2 || std::strcmp(argv[1], DecoderServeArgument) != 0) {
        std::fprintf(stderr, "quilora-decode: this is a part of Quilora, started by the game itself\n");
        return 2;
    }
    ShutOff();
    QCoreApplication application(argc, argv);
    PrepareForeignReaders();

    TDecodeChannel channel(Channel);
    if (!channel.WriteTag(TDecodeTag::Ready))
        Quit(1);
    const auto tag = channel.ReadTag();
    const auto format = channel.ReadValue<quint8>();
    const auto length = channel.ReadValue<quint64>();
    if (tag != TDecodeTag::File || !format || !length || *length > quint64(MaxPictureFileSize))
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

    // The game raises the limits to the declared size once it has checked it.
    const auto askToGoOn = [&channel](QSize size) {
        if (!channel.WriteTag(TDecodeTag::Size) || !channel.WriteValue(qint32(size.width())) ||
            !channel.WriteValue(qint32(size.height())) || channel.ReadTag() != TDecodeTag::Go)
            Quit(1);
    };
    try {
        const QImage image = DecodeForeignPicture(bytes, TPictureFormat(*format), QString(), askToGoOn);
        Answer(channel, image);
    } catch (const TPictureError &error) {
        channel.WriteFault(error.Fault(), error.Values());
    } catch (const std::bad_alloc &) {
        channel.WriteFault(TPictureFault::OutOfMemory, {});
    } catch (const TQuiloraError &) {
        channel.WriteFault(TPictureFault::DecoderFailed, {});
    }
    Quit(0);
}
