// Feeds arbitrary bodies to the server message decoder. The first byte picks the route:
// any opcode (taken from the next two bytes), the update-object body, or the rest of the
// input compressed into a compressed-moves or compressed update-object message, so the
// nested readers see arbitrary inflated bytes.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/server_message.hpp"

using namespace korvath::protocol;

namespace {

std::vector<uint8_t> compressed(const uint8_t* data, size_t size) {
    uLongf len = compressBound(static_cast<uLong>(size));
    std::vector<uint8_t> out(4 + len, 0);
    compress2(out.data() + 4, &len, data, static_cast<uLong>(size), 1);
    out.resize(4 + len);
    return out;
}

void decode(uint16_t opcode, std::span<const uint8_t> body) {
    auto m = server_message_decode_counted(opcode, body);
    if (m) {
        (void)server_message_index(m->message);
        (void)server_message_name(m->message);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    uint8_t route = data[0] % 4;
    ++data;
    --size;
    switch (route) {
    case 0:
        if (size < 2) return 0;
        decode(static_cast<uint16_t>(data[0] | data[1] << 8), {data + 2, size - 2});
        break;
    case 1: decode(SMSG_UPDATE_OBJECT, {data, size}); break;
    case 2: {
        auto body = compressed(data, size);
        decode(SMSG_COMPRESSED_MOVES, body);
        break;
    }
    default: {
        auto body = compressed(data, size);
        decode(SMSG_COMPRESSED_UPDATE_OBJECT, body);
        break;
    }
    }
    return 0;
}
