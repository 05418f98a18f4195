// The hand-over frames a running game reads from its local socket.
#include "app/QLSingleInstance.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Whole, then in the pieces a socket may deliver.
    THandOverReader whole;
    const THandOverReader::TState state = whole.Feed(bytes);
    if (state == THandOverReader::TState::Complete &&
        EncodeHandOver(whole.Argument(), whole.ActivationToken()) != bytes)
        __builtin_trap(); // frames read whole must be the frames of their argument and token
    THandOverReader pieces;
    const qsizetype step = size > 0 ? 1 + data[0] % 7 : 1;
    THandOverReader::TState last = THandOverReader::TState::NeedMore;
    for (qsizetype at = 0; at < bytes.size(); at += step)
        last = pieces.Feed(bytes.sliced(at, std::min(step, bytes.size() - at)));
    if (size > 0 && (last == THandOverReader::TState::Complete) != (state == THandOverReader::TState::Complete))
        __builtin_trap(); // the split must not change the outcome
    return 0;
}
