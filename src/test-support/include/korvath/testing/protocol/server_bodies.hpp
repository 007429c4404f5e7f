#pragma once
// Bodies of the server messages a busy zone sends most, for benchmarks and seed corpora: a
// movement relay, a monster move along a linear path, a spell go with two hits, a chat
// message and a party member's stats. Each caller pairs a body with its opcode.

#include <cstdint>
#include <string_view>
#include <vector>

namespace korvath::testing::protocol {

// A packed GUID, then a movement block standing still at (1, 2, 3).
std::vector<uint8_t> movement_relay_body();
// A monster walking from (1, 2, 3) to (10, 20, 30) with one packed offset.
std::vector<uint8_t> monster_move_body();
// Spell 133 cast by one unit, hitting two.
std::vector<uint8_t> spell_go_body();
// A say message from a player.
std::vector<uint8_t> chat_body(std::string_view text);
// Health, maximum health and level of one party member.
std::vector<uint8_t> party_member_stats_body();

}  // namespace korvath::testing::protocol
