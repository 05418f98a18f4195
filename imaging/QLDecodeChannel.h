#pragma once

#include "imaging/QLPicture.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QStringList>

#include <cstddef>
#include <optional>

// The game and its decoder process speak over one socket, in messages of a
// tag byte and fields in the machine's byte order:
//   decoder: Ready                                started, waiting for a file
//   game:    File   format:u8 length:u64 bytes
//   decoder: Size   width:i32 height:i32          as declared, before any pixel
//   game:    Go     with the descriptor of shared memory for the pixels
//   decoder: Pixels width:i32 height:i32          in the shared memory, rows of
//                                                 3 bytes a pixel padded to 4
//       or   Fault  fault:u8 count:u8 (length:u32 UTF-8)*count
enum class TDecodeTag : quint8 { Ready = 1, File, Size, Go, Pixels, Fault };

// The name the decoder process is started with, so that it knows its part.
constexpr const char *DecoderServeArgument = "--serve";

// The bytes of a row of 24-bit pixels in the shared memory, as QImage lays
// them out.
constexpr qsizetype SharedRowBytes(int width)
{
    return (qsizetype(width) * 3 + 3) & ~qsizetype(3);
}

// A fault's values are short texts; anything longer is no answer of ours.
constexpr int MaxFaultValues = 4;
constexpr quint32 MaxFaultValueBytes = 4096;

// One end of the socket. Every read and write gives up at the deadline.
class TDecodeChannel
{
public:
    explicit TDecodeChannel(int fd, QDeadlineTimer deadline = QDeadlineTimer::Forever) : FFd(fd), FDeadline(deadline) {}
    void SetDeadline(QDeadlineTimer deadline) { FDeadline = deadline; }
    bool TimedOut() const { return FTimedOut; }

    // Whether all the bytes went or came; false at an error, the other end's
    // close or the deadline.
    bool Write(const void *data, size_t size);
    bool Read(void *data, size_t size);

    template <typename T> bool WriteValue(T value) { return Write(&value, sizeof value); }
    template <typename T> std::optional<T> ReadValue()
    {
        T value{};
        return Read(&value, sizeof value) ? std::optional<T>(value) : std::nullopt;
    }
    bool WriteTag(TDecodeTag tag) { return WriteValue(quint8(tag)); }
    std::optional<TDecodeTag> ReadTag();

    // A tag with a descriptor passed along, and its receipt: -1 for none.
    bool WriteTagWithDescriptor(TDecodeTag tag, int fd);
    std::optional<TDecodeTag> ReadTagWithDescriptor(int &fd);

    bool WriteFault(TPictureFault fault, const QStringList &values);
    // The fault and values after a Fault tag; nothing for a malformed one.
    std::optional<std::pair<TPictureFault, QStringList>> ReadFault();

private:
    bool Wait(short events);
    bool Transfer(char *bytes, size_t size, bool sending);

    int FFd;
    QDeadlineTimer FDeadline;
    bool FTimedOut = false;
};
