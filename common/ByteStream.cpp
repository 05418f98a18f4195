/*
 * Moves a cursor through a byte view and turns 32-bit integers into four bytes, lowest first, and
 * back. The fixed-size reads call Need before touching the data and move the cursor afterwards, so
 * a read that throws leaves it where it was. Returned views point into the caller's buffer, which
 * must outlive them.
 */
#include "common/ByteStream.h"
#include "common/LangChanger.h"

#include "common/QLError.h"

void TByteReader::Need(qsizetype count) const
{
    // Comparing with what remains, instead of adding count to FPos, keeps a huge count from
    // overflowing.
    if (count < 0 || count > Remaining())
        throw TQuiloraError(TMessages::Translate("unexpected end of data at byte %1").arg(FPos));
}

std::int32_t TByteReader::ReadInt32()
{
    Need(4);
    const std::int32_t value = GetInt32(FData.data() + FPos);
    FPos += 4;
    return value;
}

std::uint8_t TByteReader::ReadByte()
{
    Need(1);
    return static_cast<std::uint8_t>(FData[FPos++]);
}

QByteArrayView TByteReader::ReadBytes(qsizetype count)
{
    Need(count);
    const QByteArrayView bytes = FData.sliced(FPos, count);
    FPos += count;
    return bytes;
}

QByteArrayView TByteReader::ReadZeroTerminated()
{
    const qsizetype zero = FData.indexOf('\0', FPos);
    if (zero < 0)
        throw TQuiloraError(TMessages::Translate("unterminated text at byte %1").arg(FPos));
    const QByteArrayView text = FData.sliced(FPos, zero - FPos);
    FPos = zero + 1;
    return text;
}

void TByteReader::Seek(qsizetype pos)
{
    if (pos < 0 || pos > FData.size())
        throw TQuiloraError(TMessages::Translate("offset %1 lies outside the data").arg(pos));
    FPos = pos;
}

void PutInt32(char *at, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

std::int32_t GetInt32(const char *at)
{
    std::uint32_t u = 0;
    // Without the step through unsigned char, a byte such as 0xFF could be sign-extended over the
    // higher ones. FE FF FF FF gives 0xFFFFFFFE, which is -2.
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(static_cast<unsigned char>(at[i])) << (8 * i);
    return static_cast<std::int32_t>(u);
}

void AppendInt32(QByteArray &out, std::int32_t value)
{
    char bytes[4];
    PutInt32(bytes, value);
    out.append(bytes, 4);
}

void AppendByte(QByteArray &out, std::uint8_t value)
{
    out.append(static_cast<char>(value));
}
