// Reads a stream of server packets as the client does once the session is accepted: each
// 4-byte header deciphered with the session's header cipher, the body read to its size and
// decoded, until the stream runs out.

#include <cstddef>
#include <cstdint>
#include <span>

#include "korvath/protocol/world/packet.hpp"
#include "korvath/protocol/world/session.hpp"
#include "session_link.hpp"

using namespace korvath::protocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Connection client = fuzz::reading({data, size});
    HeaderCipher cipher = fuzz::session_cipher();
    for (;;) {
        auto packet = read_world_packet(client, &cipher);
        if (!packet) break;
        auto message = decode_world_packet(*packet);
        if (message) (void)server_message_name(*message);
    }
    return 0;
}
