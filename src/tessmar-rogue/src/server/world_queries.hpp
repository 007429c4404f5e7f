#pragma once
// The client's questions about the world's things (creatures, game objects, items), and the
// in-world requests the server refuses: casts and bag moves.

#include <cstdint>
#include <span>

#include "server/rogue_server.hpp"

namespace tessmar::rogue::server {

void answer_creature_query(RogueServer& server, size_t index, std::span<const uint8_t> body);
void answer_gameobject_query(RogueServer& server, size_t index, std::span<const uint8_t> body);
void answer_item_query(RogueServer& server, size_t index, std::span<const uint8_t> body);
// Bag moves and destroys: the hero's equipment never changes through the client's bags.
void refuse_item_move(RogueServer& server, size_t index, uint32_t opcode, std::span<const uint8_t> body);
// A cast is always refused.
void refuse_cast(RogueServer& server, size_t index, std::span<const uint8_t> body);

}  // namespace tessmar::rogue::server
