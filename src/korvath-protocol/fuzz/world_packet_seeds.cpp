// Seeds for the client's reading of server packets: streams framed and enciphered with the
// fuzz session key, from one packet to a burst of several, one of them empty.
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
        {{"chat", server_stream({{SMSG_MESSAGECHAT, chat_body("hello there")}})},
         {"burst", server_stream({{MSG_MOVE_HEARTBEAT, movement_relay_body()},
                           {SMSG_MONSTER_MOVE, monster_move_body()},
                           {SMSG_LOGOUT_CANCEL_ACK, {}},
                           {SMSG_SPELL_GO, spell_go_body()},
                           {SMSG_PARTY_MEMBER_STATS, party_member_stats_body()}})}});
}
