// Reads a stream of client packets as a server does once the session is accepted: each
// 6-byte header deciphered with the session's header cipher and the body read to its size,
// until the stream runs out.

#include <cstddef>
#include <cstdint>

#include "korvath/protocol/world/packet.hpp"
#include "session_link.hpp"

using namespace korvath::protocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Connection server = fuzz::reading({data, size});
    HeaderCipher cipher = fuzz::session_cipher();
    while (read_client_packet(server, &cipher)) {
    }
    return 0;
}
