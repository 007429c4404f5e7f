#include "server/client_messages.hpp"

#include "korvath/protocol/opcodes.hpp"
#include "server/world_auth.hpp"

namespace tessmar::rogue::server {

void handle_client_message(RogueServer& server, size_t index, uint32_t opcode,
                           std::span<const uint8_t> body) {
    switch (opcode) {
    case korvath::protocol::CMSG_AUTH_SESSION:
        world_authenticate(server, index, body);
        break;
    default:
        break;  // not served: dropped without an answer
    }
}

}  // namespace tessmar::rogue::server
