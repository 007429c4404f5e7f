#include "server/client_messages.hpp"

namespace tessmar::rogue::server {

void handle_client_message(RogueServer&, size_t, uint32_t, std::span<const uint8_t>) {
    // No world request is served yet: each is dropped, as an unknown opcode is.
}

}  // namespace tessmar::rogue::server
