// Seeds for the server message decoder, one per route of the target: whole messages with
// their opcode (a movement relay, a monster move, a spell go, a chat line, party stats), an
// update-object body, the records of a compressed-moves message and an update-object body
// to be compressed.
#include <map>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/testing/protocol/server_bodies.hpp"
#include "korvath/testing/protocol/update_builder.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;
using namespace korvath::testing::protocol;
using namespace korvath::protocol;

namespace {

// Route 0: the opcode, then the body.
Seed message(std::string name, uint16_t opcode, const std::vector<uint8_t>& body) {
    return {std::move(name), ByteWriter().u8(0).u16(opcode).bytes(body).take()};
}

std::vector<uint8_t> update_body() {
    UpdateBodyBuilder b;
    b.create(0xF130000000000001ULL, 3, {{0, 1}, {22, 100}, {23, 120}});
    b.values(0x42, {{22, 90}});
    b.movement(0xF130000000000001ULL, 1, 2, 3);
    const uint64_t gone[] = {0xF130000000000002ULL};
    b.out_of_range(gone);
    return b.build();
}

}  // namespace

int main(int argc, char** argv) {
    // A compressed-moves record: size (body + 2), opcode, body.
    auto relay = movement_relay_body();
    ByteWriter records;
    records.u8(static_cast<uint8_t>(relay.size() + 2)).u16(MSG_MOVE_HEARTBEAT).bytes(relay);
    auto monster = monster_move_body();
    records.u8(static_cast<uint8_t>(monster.size() + 2)).u16(SMSG_MONSTER_MOVE).bytes(monster);

    return write_seed_corpus(argc, argv,
                             {message("relay", MSG_MOVE_HEARTBEAT, relay),
                              message("monster_move", SMSG_MONSTER_MOVE, monster),
                              message("spell_go", SMSG_SPELL_GO, spell_go_body()),
                              message("chat", SMSG_MESSAGECHAT, chat_body("hello there")),
                              message("party_stats", SMSG_PARTY_MEMBER_STATS, party_member_stats_body()),
                              {"update_object", ByteWriter().u8(1).bytes(update_body()).take()},
                              {"compressed_moves", ByteWriter().u8(2).bytes(records.take()).take()},
                              {"compressed_update", ByteWriter().u8(3).bytes(update_body()).take()}});
}
