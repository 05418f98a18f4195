/*
 * Moves tagged messages over one socket and gives up once a shared deadline has passed. Plain
 * reads and writes go through Transfer, which calls Wait before each attempt; the two descriptor
 * calls use Wait directly, then a single sendmsg or recvmsg. A failure may leave a message half
 * sent or half read, and nothing here finds the start of the next one. What arrives is
 * range-checked before it becomes an enum value or a buffer size.
 */
#include "imaging/QLDecodeChannel.h"

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

bool TDecodeChannel::Wait(short events)
{
    for (;;) {
        const qint64 left = FDeadline.remainingTime();
        if (left == 0) {
            FTimedOut = true;
            return false;
        }
        // A deadline that never expires reports -1, which poll takes as no limit. Others are
        // waited for in slices that fit an int: 150 s left gives polls of 60, 60 and 30 s.
        pollfd entry{FFd, events, 0};
        const int ready = ::poll(&entry, 1, left < 0 ? -1 : int(std::min<qint64>(left, 60'000)));
        if (ready > 0)
            return true;
        // A slice that ran out (0) or a signal goes round again, and the time left is worked out
        // afresh.
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

bool TDecodeChannel::Transfer(char *bytes, size_t size, bool sending)
{
    while (size > 0) {
        if (!Wait(sending ? POLLOUT : POLLIN))
            return false;
        // A closed other end is an answer, not a signal that ends the game.
        const ssize_t done =
            sending ? ::send(FFd, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT) : ::recv(FFd, bytes, size, MSG_DONTWAIT);
        if (done < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Zero from recv means the other end has closed.
        if (done <= 0)
            return false;
        bytes += done;
        size -= size_t(done);
    }
    return true;
}

bool TDecodeChannel::Write(const void *data, size_t size)
{
    return Transfer(const_cast<char *>(static_cast<const char *>(data)), size, true);
}

bool TDecodeChannel::Read(void *data, size_t size)
{
    return Transfer(static_cast<char *>(data), size, false);
}

std::optional<TDecodeTag> TDecodeChannel::ReadTag()
{
    const auto tag = ReadValue<quint8>();
    // Relies on the tags being numbered without gaps from Ready to Fault.
    if (!tag || *tag < quint8(TDecodeTag::Ready) || *tag > quint8(TDecodeTag::Fault))
        return std::nullopt;
    return TDecodeTag(*tag);
}

namespace
{
// A message of one tag byte with room for one descriptor beside it.
struct TTagMessage {
    quint8 Tag = 0;
    iovec Data{&Tag, 1};
    alignas(cmsghdr) char Control[CMSG_SPACE(sizeof(int))] = {};
    msghdr Header{};

    TTagMessage()
    {
        Header.msg_iov = &Data;
        Header.msg_iovlen = 1;
        Header.msg_control = Control;
        Header.msg_controllen = sizeof Control;
    }
    // Header and Data point into this very object, so a copy would point at the original's bytes.
    TTagMessage(const TTagMessage &) = delete;
    TTagMessage &operator=(const TTagMessage &) = delete;
};
} // namespace

// The kernel gives the receiver its own duplicate, so the caller still owns fd.
bool TDecodeChannel::WriteTagWithDescriptor(TDecodeTag tag, int fd)
{
    if (!Wait(POLLOUT))
        return false;
    TTagMessage message;
    message.Tag = quint8(tag);
    cmsghdr *header = CMSG_FIRSTHDR(&message.Header);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &fd, sizeof(int));
    ssize_t sent;
    do
        sent = ::sendmsg(FFd, &message.Header, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent == 1;
}

// A descriptor that arrives belongs to the caller, and fd may hold one even when the tag is
// refused. Reading this message with ReadTag would lose the descriptor.
std::optional<TDecodeTag> TDecodeChannel::ReadTagWithDescriptor(int &fd)
{
    fd = -1;
    if (!Wait(POLLIN))
        return std::nullopt;
    TTagMessage message;
    ssize_t got;
    do
        got = ::recvmsg(FFd, &message.Header, MSG_CMSG_CLOEXEC);
    while (got < 0 && errno == EINTR);
    if (got != 1)
        return std::nullopt;
    for (cmsghdr *header = CMSG_FIRSTHDR(&message.Header); header; header = CMSG_NXTHDR(&message.Header, header))
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS &&
            header->cmsg_len == CMSG_LEN(sizeof(int)))
            std::memcpy(&fd, CMSG_DATA(header), sizeof(int));
    if (message.Tag < quint8(TDecodeTag::Ready) || message.Tag > quint8(TDecodeTag::Fault))
        return std::nullopt;
    return TDecodeTag(message.Tag);
}

bool TDecodeChannel::WriteFault(TPictureFault fault, const QStringList &values)
{
    const int count = std::min<int>(values.size(), MaxFaultValues);
    if (!WriteTag(TDecodeTag::Fault) || !WriteValue(quint8(fault)) || !WriteValue(quint8(count)))
        return false;
    for (int i = 0; i < count; ++i) {
        // The cut counts bytes, so it can split a character, which then decodes as a replacement
        // character.
        const QByteArray text = values[i].toUtf8().left(MaxFaultValueBytes);
        if (!WriteValue(quint32(text.size())) || !Write(text.constData(), size_t(text.size())))
            return false;
    }
    return true;
}

// Expects the Fault tag to have been read already, though WriteFault sends it itself.
std::optional<std::pair<TPictureFault, QStringList>> TDecodeChannel::ReadFault()
{
    const auto fault = ReadValue<quint8>();
    const auto count = ReadValue<quint8>();
    if (!fault || !count || *fault >= PictureFaultCount || *count > MaxFaultValues)
        return std::nullopt;
    QStringList values;
    for (int i = 0; i < *count; ++i) {
        const auto length = ReadValue<quint32>();
        // Checked before allocating, as the length field could ask for up to 4 GB.
        if (!length || *length > MaxFaultValueBytes)
            return std::nullopt;
        QByteArray text(qsizetype(*length), Qt::Uninitialized);
        if (!Read(text.data(), size_t(text.size())))
            return std::nullopt;
        values << QString::fromUtf8(text);
    }
    return std::pair(TPictureFault(*fault), values);
}
