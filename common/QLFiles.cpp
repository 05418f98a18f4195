#include "common/QLFiles.h"

#include "common/LangChanger.h"
#include "common/QLError.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace
{
// Every message names what failed, the file, and why; the fixed parts are
// translated, the file's name never.
[[noreturn]] void Refuse(const char *format, const QString &what, const QString &path, const QString &why = QString())
{
    // Both values go in with one arg call, so a "%1" or "%2" inside a file name stays as it is
    // instead of being filled in.
    QString message = Translate(QLatin1String(format)).arg(Translate(what), ShownPath(path));
    if (!why.isEmpty())
        message += QStringLiteral(": ") + why;
    throw TQuiloraError(message);
}

QString LimitText(qint64 bytes)
{
    constexpr qint64 MB = 1024 * 1024;
    return bytes >= MB ? QString::number(bytes / MB) + QStringLiteral(" MB")
                       : QString::number(bytes) + QLatin1Char(' ') + TMessages::Translate("bytes");
}

// Why a file could not be read, kept apart from the message, so the language
// file itself can be read without composing one.
enum class TReadFault { None, Open, NotRegular, TooLarge, Read };

// The outcome of one read attempt. Error holds an errno value for Open and Read and stays 0
// otherwise; Size is the length seen at opening, which the file may outgrow.
struct TReadState {
    TReadFault Fault = TReadFault::None;
    int Error = 0;
    qint64 Size = 0;
};

// An owned file descriptor.
class TFd
{
public:
    explicit TFd(int fd) : FFd(fd) {}
    ~TFd()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFd(TFd &&other) noexcept : FFd(other.Release()) {}
    TFd(const TFd &) = delete;
    TFd &operator=(const TFd &) = delete;
    int Get() const { return FFd; }
    int Release() { return std::exchange(FFd, -1); }

private:
    int FFd;
};

int OpenRetrying(const QString &path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Opens without waiting, so a FIFO or a device is seen for what it is, then
// checks what was opened, not what the name pointed to a moment before.
TFd OpenForReading(const QString &path, qint64 maxBytes, TReadState &state)
{
    TFd fd(OpenRetrying(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {
    };
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0) {
        // errno is stored before fd is destroyed on return, since its close could overwrite the
        // value.
        state = {TReadFault::Open, errno, 0};
        return TFd(-1);
    }
    if (!S_ISREG(info.st_mode)) {
        state.Fault = TReadFault::NotRegular;
        return TFd(-1);
    }
    if (info.st_size > maxBytes) {
        state.Fault = TReadFault::TooLarge;
        return TFd(-1);
    }
    state.Size = info.st_size;
    return fd;
}

// Reads to the end, but never more than one byte past the limit: a file that
// grows while it is read is still refused.
QByteArray ReadRegular(const QString &path, qint64 maxBytes, TReadState &state)
{
    const TFd fd = OpenForReading(path, maxBytes, state);
    if (fd.Get() < 0)
        return {};
    QByteArray bytes;
    // The extra byte leaves room to see the end without growing: for a file of 10 bytes the buffer
    // is 11, the first read can bring 10 and the next returns 0. It also keeps the buffer from
    // being empty when the reported size is 0, so the doubling below works.
    bytes.resize(std::min(state.Size, maxBytes) + 1);
    qint64 got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > maxBytes)
                break;
            // There is more data than the size at opening promised. The buffer doubles, but stops
            // at one byte over the limit: with a limit of 100 and 60 bytes read it becomes 101,
            // not 120. Once that is full, got exceeds the limit and the loop ends.
            bytes.resize(std::min(maxBytes + 1, got * 2));
        }
        const ssize_t n = ::read(fd.Get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            state = {TReadFault::Read, errno, 0};
            return {};
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got > maxBytes) {
        state.Fault = TReadFault::TooLarge;
        return {};
    }
    bytes.resize(got);
    return bytes;
}

// A new file beside `target`, made for this write alone: it cannot be a link
// or an existing file. Its name starts with a dot, so a listing passes over a
// leftover one.
TFd CreateTemporaryBeside(const QByteArray &target, mode_t mode, QByteArray &temporary)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(slash + 1), file = target.mid(slash + 1);
    // The name is kept when it leaves room for the marks, so a leftover shows what it was for.
    constexpr qsizetype NameMax = 255, Marks = 1 + 1 + 12 + 4;
    const QByteArray stem = file.size() + Marks <= NameMax ? file : QByteArrayLiteral("save");
    for (int attempt = 0; attempt < 16; ++attempt) {
        temporary = folder + '.' + stem + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFull, 36) + ".tmp";
        int fd;
        do {
            fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0 || errno != EEXIST)
            return TFd(fd);
    }
    return TFd(-1); // errno is still EEXIST
}

// Removes the temporary file of a write that did not finish.
class TTemporaryFile
{
public:
    explicit TTemporaryFile(const QByteArray &name) : FName(name) {}
    ~TTemporaryFile()
    {
        if (!FName.isEmpty())
            ::unlink(FName.constData());
    }
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;
    void Keep() { FName.clear(); }

private:
    QByteArray FName;
};

// Every byte from the offset on, or the error number of the failure (a short
// write is a full disk).
int WriteAllAt(int fd, qint64 offset, QByteArrayView bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

// An existing regular file opened for writing (`access` is O_RDWR or
// O_WRONLY), never through a link and never waiting on a FIFO or a device;
// its size goes to `size`. Where nothing is at the path the descriptor is
// invalid; every other failure throws.
TFd OpenRegularForWriting(const QString &path, const QString &what, int access, qint64 &size)
{
    TFd fd(OpenRetrying(path, access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        const int error = errno;
        if (error == ENOENT)
            return fd;
        if (error == ELOOP)
            Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot write the %1 %2"), what, path,
                   TMessages::Translate("it is a symbolic link"));
        Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot open the %1 %2 for writing"), what, path, FileErrorText(error));
    }
    struct stat info {
    };
    if (::fstat(fd.Get(), &info) != 0)
        Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot open the %1 %2 for writing"), what, path, FileErrorText(errno));
    if (!S_ISREG(info.st_mode))
        Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot write the %1 %2"), what, path,
               TMessages::Translate("it is not a regular file"));
    size = info.st_size;
    return fd;
}

[[noreturn]] void RefuseRead(const TReadState &state, const QString &path, const QString &what, qint64 maxBytes)
{
    switch (state.Fault) {
    case TReadFault::NotRegular:
        Refuse(QT_TRANSLATE_NOOP("TMessages", "The %1 %2 is not a regular file"), what, path);
    case TReadFault::TooLarge:
        throw TQuiloraError(TMessages::Translate("The %1 %2 is larger than %3")
                                .arg(Translate(what), ShownPath(path), LimitText(maxBytes)));
    case TReadFault::Read:
        Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot read the %1 %2"), what, path, FileErrorText(state.Error));
    case TReadFault::Open:
    case TReadFault::None:
        break;
    }
    Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot open the %1 %2"), what, path, FileErrorText(state.Error));
}
} // namespace

QString ShownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString FileErrorText(int error, const QFileDevice *device)
{
    switch (error) {
    case 0:
        break;
    case ENOSPC:
        return TMessages::Translate("No space left on the device");
    case EDQUOT:
        return TMessages::Translate("The disk quota is used up");
    case EROFS:
        return TMessages::Translate("The disk is read-only");
    case EACCES:
    case EPERM:
        return TMessages::Translate("Permission denied");
    case ENOENT:
        return TMessages::Translate("No such file or folder");
    default:
        return QString::fromStdString(std::generic_category().message(error));
    }
    if (device && device->error() != QFileDevice::NoError && !device->errorString().isEmpty())
        return device->errorString();
    return TMessages::Translate("Unknown error");
}

void OpenRegularFile(QFile &file, const QString &path, const QString &what, qint64 maxBytes)
{
    TReadState state;
    TFd fd = OpenForReading(path, maxBytes, state);
    if (fd.Get() < 0)
        RefuseRead(state, path, what, maxBytes);
    // Cleared first, so that a failure Qt finds by itself shows the device's text and not a stale
    // system error.
    errno = 0;
    if (!file.open(fd.Get(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
        Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot open the %1 %2"), what, path, FileErrorText(errno, &file));
    // Without this, both fd and file would close the descriptor, the second time perhaps one that
    // another thread has opened since.
    fd.Release(); // the file owns it now
}

QByteArray ReadWholeFile(const QString &path, const QString &what, qint64 maxBytes)
{
    TReadState state;
    QByteArray bytes = ReadRegular(path, maxBytes, state);
    if (state.Fault != TReadFault::None)
        RefuseRead(state, path, what, maxBytes);
    return bytes;
}

std::optional<QByteArray> TryReadWholeFile(const QString &path, qint64 maxBytes)
{
    TReadState state;
    QByteArray bytes = ReadRegular(path, maxBytes, state);
    if (state.Fault != TReadFault::None)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> ReadWholeFileIfAny(const QString &path, const QString &what, qint64 maxBytes)
{
    TReadState state;
    QByteArray bytes = ReadRegular(path, maxBytes, state);
    if (state.Fault == TReadFault::Open && state.Error == ENOENT)
        return std::nullopt;
    if (state.Fault != TReadFault::None)
        RefuseRead(state, path, what, maxBytes);
    return bytes;
}

bool EntryExists(const QString &path)
{
    struct stat info {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

void CheckWriteTarget(const QString &path, const QString &what)
{
    struct stat info {
    };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT)
            return; // a new file; a missing folder is reported by the write itself
        Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot write the %1 %2"), what, path, FileErrorText(error));
    }
    if (S_ISLNK(info.st_mode))
        Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot write the %1 %2"), what, path,
               TMessages::Translate("it is a symbolic link"));
    if (!S_ISREG(info.st_mode))
        Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot write the %1 %2"), what, path,
               TMessages::Translate("it is not a regular file"));
}

void WriteWholeFile(const QString &path, QByteArrayView bytes, const QString &what)
{
    CheckWriteTarget(path, what);
    const auto fail = [&](int error) {
        Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot write the %1 %2"), what, path, FileErrorText(error));
    };
    // A file that is replaced keeps its permissions; a new one gets what the
    // umask allows, as any file the player makes.
    struct stat old {
    };
    const QByteArray name = QFile::encodeName(path);
    const bool replacing = ::lstat(name.constData(), &old) == 0 && S_ISREG(old.st_mode);
    QByteArray temporary;
    TFd fd = CreateTemporaryBeside(name, replacing ? 0600 : 0666, temporary);
    if (fd.Get() < 0)
        fail(errno);
    TTemporaryFile pending(temporary);
    if (const int error = WriteAllAt(fd.Get(), 0, bytes))
        fail(error);
    if (replacing && ::fchmod(fd.Get(), old.st_mode & 07777) != 0)
        fail(errno);
    if (::fdatasync(fd.Get()) != 0)
        fail(errno);
    if (::close(fd.Release()) != 0 && errno != EINTR)
        fail(errno);
    // A rename replaces whatever has the name now, a link too, and never
    // follows one: nothing outside this name can change.
    if (::rename(temporary.constData(), name.constData()) != 0)
        fail(errno);
    pending.Keep();
}

TInPlaceFile::TInPlaceFile(const QString &path, const QString &what) : FPath(path), FWhat(what)
{
    TFd fd = OpenRegularForWriting(path, what, O_RDWR, FSize);
    if (fd.Get() < 0)
        Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot open the %1 %2 for writing"), what, path, FileErrorText(ENOENT));
    FFd = fd.Release();
}

TInPlaceFile::~TInPlaceFile()
{
    // An error from this close is dropped, since a destructor must not throw; call Close first to
    // hear of it.
    if (FFd >= 0)
        ::close(FFd);
}

void TInPlaceFile::WriteAt(qint64 offset, QByteArrayView bytes)
{
    if (const int error = WriteAllAt(FFd, offset, bytes))
        Fail(error);
}

void TInPlaceFile::Close()
{
    // Emptied before closing, so a second Close or the destructor does nothing, even after Fail
    // has thrown.
    const int fd = std::exchange(FFd, -1);
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR)
        Fail(errno);
}

void TInPlaceFile::Fail(int error) const
{
    Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot write the %1 %2"), FWhat, FPath, FileErrorText(error));
}

void WriteFileInPlaceOrWhole(const QString &path, QByteArrayView bytes, const QString &what)
{
    qint64 size = 0;
    TFd fd = OpenRegularForWriting(path, what, O_WRONLY, size);
    if (fd.Get() < 0) {
        WriteWholeFile(path, bytes, what); // nothing there yet: whole or not at all
        return;
    }
    const auto fail = [&](int error) {
        Refuse(QT_TRANSLATE_NOOP("TMessages", "Cannot write the %1 %2"), what, path, FileErrorText(error));
    };
    int result;
    do {
        result = ::ftruncate(fd.Get(), 0);
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        fail(errno);
    if (const int error = WriteAllAt(fd.Get(), 0, bytes))
        fail(error);
    if (::close(fd.Release()) != 0 && errno != EINTR)
        fail(errno);
}
