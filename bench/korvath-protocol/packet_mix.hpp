#pragma once
// The mix of server packets a busy zone sends, shared by the decode and read-loop benchmarks.

#include <cstdint>
#include <vector>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/testing/protocol/server_bodies.hpp"

namespace korvath::bench {

struct Packet {
    uint16_t opcode;
    std::vector<uint8_t> body;
};

inline std::vector<Packet> packet_mix() {
    using namespace korvath::protocol;
    using namespace korvath::testing::protocol;
    std::vector<Packet> mix;
    for (int i = 0; i < 4; ++i) mix.push_back({MSG_MOVE_HEARTBEAT, movement_relay_body()});
    mix.push_back({SMSG_MONSTER_MOVE, monster_move_body()});
    mix.push_back({SMSG_SPELL_GO, spell_go_body()});
    mix.push_back({SMSG_MESSAGECHAT, chat_body("hello there")});
    mix.push_back({SMSG_PARTY_MEMBER_STATS, party_member_stats_body()});
    return mix;
}

}  // namespace korvath::bench
