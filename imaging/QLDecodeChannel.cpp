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
        pollfd entry{FFd, events, 0};
        const int ready = ::poll(&entry, 1, left < 0 ? -1 : int(std::min<qint64>(left, 60'000)));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

bool TDecodeChannel::Write(const void *data, size_t size)
{
    const auto *bytes = static_cast<const char *>(data);
    while (size > 0) {
        if (!Wait(POLLOUT))
            return false;
        // A closed other end is an answer, not a signal that ends the game.
        const ssize_t sent = ::send(FFd, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (sent <= 0)
            return false;
        bytes += sent;
        size -= size_t(sent);
    }
    return true;
}

bool TDecodeChannel::Read(void *data, size_t size)
{
    auto *bytes = static_cast<char *>(data);
    while (size > 0) {
        if (!Wait(POLLIN))
            return false;
        const ssize_t got = ::recv(FFd, bytes, size, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return false;
        bytes += got;
        size -= size_t(got);
    }
    return true;
}

std::optional<TDecodeTag> TDecodeChannel::ReadTag()
{
    const auto tag = ReadValue<quint8>();
    if (!tag || *tag < quint8(TDecodeTag::Ready) || *tag > quint8(TDecodeTag::Fault))
        return std::nullopt;
    return TDecodeTag(*tag);
}

bool TDecodeChannel::WriteTagWithDescriptor(TDecodeTag tag, int fd)
{
    if (!Wait(POLLOUT))
        return false;
    quint8 byte = quint8(tag);
    iovec data{&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr *header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &fd, sizeof(int));
    ssize_t sent;
    do
        sent = ::sendmsg(FFd, &message, MSG_NOSIGNAL);
    while (sent < 0 && errno == EINTR);
    return sent == 1;
}

std::optional<TDecodeTag> TDecodeChannel::ReadTagWithDescriptor(int &fd)
{
    fd = -1;
    if (!Wait(POLLIN))
        return std::nullopt;
    quint8 byte = 0;
    iovec data{&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t got;
    do
        got = ::recvmsg(FFd, &message, MSG_CMSG_CLOEXEC);
    while (got < 0 && errno == EINTR);
    if (got != 1)
        return std::nullopt;
    for (cmsghdr *header = CMSG_FIRSTHDR(&message); header; header = CMSG_NXTHDR(&message, header))
        if (header->cmsg_level == SOL_SOCKET && header->cmsg_type == SCM_RIGHTS &&
            header->cmsg_len == CMSG_LEN(sizeof(int)))
            std::memcpy(&fd, CMSG_DATA(header), sizeof(int));
    if (byte < quint8(TDecodeTag::Ready) || byte > quint8(TDecodeTag::Fault))
        return std::nullopt;
    return TDecodeTag(byte);
}

bool TDecodeChannel::WriteFault(TPictureFault fault, const QStringList &values)
{
    const int count = std::min<int>(values.size(), MaxFaultValues);
    if (!WriteTag(TDecodeTag::Fault) || !WriteValue(quint8(fault)) || !WriteValue(quint8(count)))
        return false;
    for (int i = 0; i < count; ++i) {
        const QByteArray text = values[i].toUtf8().left(MaxFaultValueBytes);
        if (!WriteValue(quint32(text.size())) || !Write(text.constData(), size_t(text.size())))
            return false;
    }
    return true;
}

std::optional<std::pair<TPictureFault, QStringList>> TDecodeChannel::ReadFault()
{
    const auto fault = ReadValue<quint8>();
    const auto count = ReadValue<quint8>();
    if (!fault || !count || *fault >= PictureFaultCount || *count > MaxFaultValues)
        return std::nullopt;
    QStringList values;
    for (int i = 0; i < *count; ++i) {
        const auto length = ReadValue<quint32>();
        if (!length || *length > MaxFaultValueBytes)
            return std::nullopt;
        QByteArray text(qsizetype(*length), Qt::Uninitialized);
        if (!Read(text.data(), size_t(text.size())))
            return std::nullopt;
        values << QString::fromUtf8(text);
    }
    return std::pair(TPictureFault(*fault), values);
}
