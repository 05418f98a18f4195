#include "imaging/QLDecoderProcess.h"

#include "common/QLPaths.h"
#include "imaging/QLDecodeBudget.h"
#include "imaging/QLDecodeChannel.h"
#include "imaging/QLPicture.h"

#include <QDeadlineTimer>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace
{
#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif
// The sanitizer reserves terabytes of address space, so there is no address
// space limit, and it runs code a few times slower.
constexpr int CpuFactor = AddressSanitizer ? 4 : 1;

// The wall clock allows for a machine busy with other work.
QDeadlineTimer WallDeadline(int cpuSeconds)
{
    return QDeadlineTimer(qint64(4 * cpuSeconds + 10) * 1000);
}

// The address space the process holds already: its program and libraries.
qint64 AddressSpaceInUse(pid_t pid)
{
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pages = statm.readLine(64).split(' ').value(0);
    bool ok = false;
    const qint64 count = pages.toLongLong(&ok);
    return ok ? count * qint64(::sysconf(_SC_PAGESIZE)) : -1;
}

class TDecoderChild
{
public:
    TDecoderChild(TPictureFormat format, const QString &source) : FSource(source)
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            Missing(errno);
        FSocket = ends[0];
        const QByteArray program = QFile::encodeName(DecoderProgram());
        posix_spawn_file_actions_t actions;
        posix_spawnattr_t attributes;
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
        // The socket is its input and output; it writes nowhere else.
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_RDWR, 0);
        // The limits end it by their default signals, whatever the game ignores.
        sigset_t defaults, none;
        sigemptyset(&defaults);
        for (const int signal : {SIGXCPU, SIGXFSZ, SIGPIPE, SIGSEGV, SIGBUS, SIGTERM})
            sigaddset(&defaults, signal);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        // The kind, so that it loads only the reader it needs before it is limited.
        QByteArray kind = QByteArray::number(int(format));
        char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>(DecoderServeArgument), kind.data(),
                        nullptr};
        const int error = ::posix_spawn(&FPid, program.constData(), &actions, &attributes, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        ::close(ends[1]);
        if (error != 0) {
            FPid = -1;
            ::close(FSocket);
            Missing(error);
        }
    }
    ~TDecoderChild()
    {
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            Reap();
        }
        ::close(FSocket);
    }
    TDecoderChild(const TDecoderChild &) = delete;
    TDecoderChild &operator=(const TDecoderChild &) = delete;

    int Socket() const { return FSocket; }

    // Holds the process to the budget of a picture of this many pixels, on
    // top of what it uses already and the file it is given. A limit cannot
    // be raised past its first hard limit, so that one allows the largest
    // picture, and only the soft limit follows the size until it is known.
    void Limit(qint64 pixels, qint64 fileBytes, bool sizeKnown)
    {
        const auto hard = [sizeKnown](qint64 known, qint64 largest) { return sizeKnown ? known : largest; };
        const int cpu = DecodeCpuSeconds(pixels) * CpuFactor;
        const int largestCpu = DecodeCpuSeconds(MaxPicturePixels) * CpuFactor;
        bool ok = SetLimit(RLIMIT_CPU, rlim_t(cpu), rlim_t(hard(cpu, largestCpu) + 1)) && SetLimit(RLIMIT_CORE, 0, 0) &&
                  SetLimit(RLIMIT_FSIZE, 0, 0);
        if (!AddressSanitizer) {
            if (FAddressSpace < 0)
                FAddressSpace = AddressSpaceInUse(FPid);
            const qint64 base = FAddressSpace + fileBytes;
            const qint64 bytes = base + DecodeBytes(pixels);
            ok = ok && FAddressSpace >= 0 &&
                 SetLimit(RLIMIT_AS, rlim_t(bytes), rlim_t(hard(bytes, base + DecodeBytes(MaxPicturePixels))));
        }
        if (!ok)
            Fail(TPictureFault::DecoderFailed);
    }

    // Stops the process and throws for what became of it.
    [[noreturn]] void Fail(TPictureFault fault = TPictureFault::DecoderFailed, bool timedOut = false)
    {
        // A process that closed the socket is ending; how it ended tells why.
        // One that still runs is stopped here.
        const int status = timedOut ? -1 : WaitForEnd(QDeadlineTimer(500));
        bool overTime = timedOut;
        if (status == -1) {
            ::kill(FPid, SIGKILL);
            Reap();
        } else {
            // Its processor-time limit ends it by SIGXCPU, then SIGKILL.
            overTime = WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL);
        }
        ThrowPictureFault(FSource, overTime ? TPictureFault::OverTime : fault);
    }

    // The process has answered and is ending. Its teardown (freeing its
    // memory) is waited for aside, so the game does not pay for it; one that
    // lingers is stopped. What it could still write into the shared memory
    // is pixels, never their size.
    void Release()
    {
        const pid_t pid = std::exchange(FPid, -1);
        std::thread([pid] {
            const QDeadlineTimer deadline(1000);
            int status = 0;
            while (::waitpid(pid, &status, WNOHANG) == 0) {
                if (deadline.hasExpired()) {
                    ::kill(pid, SIGKILL);
                    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                    }
                    return;
                }
                ::usleep(1000);
            }
        }).detach();
    }

private:
    // The process's end status, or -1 when it still runs at the deadline.
    int WaitForEnd(QDeadlineTimer deadline)
    {
        for (;;) {
            int status = 0;
            const pid_t done = ::waitpid(FPid, &status, WNOHANG);
            if (done == FPid) {
                FPid = -1;
                return status;
            }
            if (done < 0 && errno != EINTR)
                return -1;
            if (deadline.hasExpired())
                return -1;
            ::usleep(500);
        }
    }
    // Within the limits the game itself was started with, which no process
    // below it may raise.
    bool SetLimit(__rlimit_resource resource, rlim_t soft, rlim_t hard)
    {
        rlimit inherited{};
        if (::prlimit(FPid, resource, nullptr, &inherited) != 0)
            return false;
        hard = std::min(hard, inherited.rlim_max);
        const rlimit limit{std::min(soft, hard), hard};
        return ::prlimit(FPid, resource, &limit, nullptr) == 0;
    }
    int Reap()
    {
        int status = 0;
        while (::waitpid(FPid, &status, 0) < 0 && errno == EINTR) {
        }
        FPid = -1;
        return status;
    }
    [[noreturn]] void Missing(int error)
    {
        ThrowPictureFault(FSource, TPictureFault::DecoderMissing, {QString::fromLocal8Bit(std::strerror(error))});
    }

    QString FSource;
    int FSocket = -1;
    pid_t FPid = -1;
    qint64 FAddressSpace = -1;
};
// The memory the decoder writes the pixels into, shared with the game: sealed
// to its size, so the decoder can neither shrink it under the game's
// mapping nor grow it.
class TSharedPixels
{
public:
    TSharedPixels(qint64 bytes, const QString &source)
        : FFd(::memfd_create("quilora-pixels", MFD_CLOEXEC | MFD_ALLOW_SEALING)), FBytes(bytes)
    {
        if (FFd < 0 || ::ftruncate(FFd, off_t(bytes)) != 0 ||
            ::fcntl(FFd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0)
            ThrowPictureFault(source, TPictureFault::OutOfMemory);
    }
    ~TSharedPixels() { ::close(FFd); }
    TSharedPixels(const TSharedPixels &) = delete;
    TSharedPixels &operator=(const TSharedPixels &) = delete;

    int Fd() const { return FFd; }
    // Lays out the pages while the decoder decodes, so that it need not.
    void Prepare() const { (void)::fallocate(FFd, 0, 0, off_t(FBytes)); }

    // The picture as the decoder left it; a null image when it cannot be mapped.
    QImage Image(int width, int height) const
    {
        void *data = ::mmap(nullptr, size_t(FBytes), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, FFd, 0);
        if (data == MAP_FAILED)
            return QImage();
        auto *mapping = new TMapping{data, size_t(FBytes)};
        return QImage(
            static_cast<uchar *>(data), width, height, SharedRowBytes(width), QImage::Format_BGR888,
            [](void *info) {
                const auto *mapping = static_cast<TMapping *>(info);
                ::munmap(mapping->Data, mapping->Bytes);
                delete mapping;
            },
            mapping);
    }

private:
    struct TMapping {
        void *Data;
        size_t Bytes;
    };
    int FFd;
    qint64 FBytes;
};
} // namespace

QImage DecodeInDecoderProcess(QByteArrayView bytes, TPictureFormat format, const QString &source)
{
    TDecoderChild child(format, source);
    TDecodeChannel channel(child.Socket(), WallDeadline(DecodeCpuSeconds(0) * CpuFactor));
    const auto expect = [&](TDecodeTag tag) {
        const auto got = channel.ReadTag();
        if (got == TDecodeTag::Fault) {
            if (const auto fault = channel.ReadFault())
                ThrowPictureFault(source, fault->first, fault->second);
        }
        if (got != tag)
            child.Fail(TPictureFault::DecoderFailed, channel.TimedOut());
    };

    expect(TDecodeTag::Ready);
    // Until the size is known, no more than reading a header may cost.
    child.Limit(0, bytes.size(), false);
    if (!channel.WriteTag(TDecodeTag::File) || !channel.WriteValue(quint8(format)) ||
        !channel.WriteValue(quint64(bytes.size())) || !channel.Write(bytes.data(), size_t(bytes.size())))
        child.Fail(TPictureFault::DecoderFailed, channel.TimedOut());

    expect(TDecodeTag::Size);
    const auto width = channel.ReadValue<qint32>(), height = channel.ReadValue<qint32>();
    if (!width || !height)
        child.Fail(TPictureFault::DecoderFailed, channel.TimedOut());
    CheckPictureSize(*width, *height, source);
    const qint64 pixels = qint64(*width) * *height;
    child.Limit(pixels, bytes.size(), true);
    channel.SetDeadline(WallDeadline(DecodeCpuSeconds(pixels) * CpuFactor));
    // Room for the picture either way round, as it may be turned upright.
    const TSharedPixels shared(std::max(SharedRowBytes(*width) * *height, SharedRowBytes(*height) * *width), source);
    if (!channel.WriteTagWithDescriptor(TDecodeTag::Go, shared.Fd()))
        child.Fail(TPictureFault::DecoderFailed, channel.TimedOut());
    shared.Prepare();

    expect(TDecodeTag::Pixels);
    const auto outWidth = channel.ReadValue<qint32>(), outHeight = channel.ReadValue<qint32>();
    if (!outWidth || !outHeight)
        child.Fail(TPictureFault::DecoderFailed, channel.TimedOut());
    // Turned upright, the picture may be the other way round, never larger.
    if (qint64(*outWidth) * *outHeight != pixels || (*outWidth != *width && *outWidth != *height))
        child.Fail(TPictureFault::DecoderFailed);
    CheckPictureSize(*outWidth, *outHeight, source);
    child.Release();
    QImage image = shared.Image(*outWidth, *outHeight);
    if (image.isNull())
        ThrowPictureFault(source, TPictureFault::OutOfMemory);
    return image;
}
