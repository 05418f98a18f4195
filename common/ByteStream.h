#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

// Little-endian reading of untrusted bytes: every read is checked against the
// end of the data and throws TQuiloraError instead of reading past it.
class TByteReader {
public:
    explicit TByteReader(QByteArrayView data) : FData(data) {}

    std::int32_t ReadInt32();
    std::uint8_t ReadByte();
    QByteArrayView ReadBytes(qsizetype count);
    // Bytes up to the next zero byte, which is consumed but not returned.
    QByteArrayView ReadZeroTerminated();

    qsizetype Pos() const { return FPos; }
    qsizetype Size() const { return FData.size(); }
    qsizetype Remaining() const { return FData.size() - FPos; }
    bool AtEnd() const { return FPos >= FData.size(); }
    void Seek(qsizetype pos);

private:
    void Need(qsizetype count) const;

    QByteArrayView FData;
    qsizetype FPos = 0;
};

void AppendInt32(QByteArray &out, std::int32_t value);
void AppendByte(QByteArray &out, std::uint8_t value);
void PutInt32(char *at, std::int32_t value);
std::int32_t GetInt32(const char *at);
