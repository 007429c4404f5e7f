// Seeds for the world read loop: a busy stream, a pong, an undecodable body, and a logout
// followed by more traffic on the same link.
#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/world/packet.hpp"
#include "korvath/testing/protocol/server_bodies.hpp"
#include "korvath/testing/seed_corpus.hpp"
#include "session_link.hpp"

using namespace korvath::testing;
using namespace korvath::testing::protocol;
using namespace korvath::protocol;

using fuzz::server_stream;

int main(int argc, char** argv) {
    return write_seed_corpus(
        argc, argv,
        {{"busy", server_stream({{MSG_MOVE_HEARTBEAT, movement_relay_body()},
                          {SMSG_MONSTER_MOVE, monster_move_body()},
                          {SMSG_SPELL_GO, spell_go_body()},
                          {SMSG_PONG, {1, 0, 0, 0}}})},
         {"skips", server_stream({{SMSG_PONG, {1}}, {SMSG_PONG, {}}, {SMSG_MESSAGECHAT, chat_body("after")}})},
         {"logout", server_stream({{SMSG_MESSAGECHAT, chat_body("bye")},
                            {SMSG_LOGOUT_COMPLETE, {}},
                            {SMSG_PARTY_MEMBER_STATS, party_member_stats_body()}})}});
}
