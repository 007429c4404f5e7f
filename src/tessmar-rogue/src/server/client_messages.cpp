#include "server/client_messages.hpp"

#include <chrono>

#include "korvath/protocol/opcodes.hpp"
#include "server/character_screen.hpp"
#include "server/player_actions.hpp"
#include "server/client_bodies.hpp"
#include "server/world_auth.hpp"
#include "server/world_entry.hpp"
#include "server/world_framing.hpp"
#include "server/world_queries.hpp"
#include "tessmar/rogue/proto/queries.hpp"

namespace tessmar::rogue::server {
namespace {

namespace protocol = korvath::protocol;

// The movement reports the hero's position is taken from (the teleport answer is not one).
bool is_hero_move(uint32_t opcode) {
    return (opcode >= protocol::MSG_MOVE_START_FORWARD && opcode <= protocol::MSG_MOVE_STOP_SWIM &&
            opcode != protocol::MSG_MOVE_TELEPORT_ACK) ||
           opcode == protocol::MSG_MOVE_SET_FACING || opcode == protocol::MSG_MOVE_SET_PITCH ||
           opcode == protocol::MSG_MOVE_HEARTBEAT;
}

WorldPacket u32_packet(uint16_t opcode, uint32_t value) {
    return {opcode, {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                     static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)}};
}

uint32_t wall_clock_seconds() {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    return s < 0 ? 0 : static_cast<uint32_t>(s);
}

void answer_name_query(RogueServer& server, size_t index, std::span<const uint8_t> body) {
    if (!server.player) return;
    const auto& hero = server.player->hero;
    connection_send(server.world_connections, index,
                    proto::build_name_query_response(body_u64(body, 0), hero.name, hero.race(),
                                                     hero.appearance[2], hero.hero_class()));
}

}  // namespace

void handle_client_message(RogueServer& server, size_t index, uint32_t opcode,
                           std::span<const uint8_t> body) {
    auto send = [&](const WorldPacket& p) { connection_send(server.world_connections, index, p); };
    if (is_hero_move(opcode)) {
        handle_hero_move(server, body);
        return;
    }
    switch (opcode) {
    case protocol::CMSG_CHAR_CREATE:
        handle_char_create(server, index, body);
        break;
    case protocol::CMSG_CHAR_ENUM:
        handle_char_enum(server, index);
        break;
    case protocol::CMSG_CHAR_DELETE:
        handle_char_delete(server, index, body);
        break;
    case protocol::CMSG_PLAYER_LOGIN:
        handle_player_login(server, index, body);
        break;
    case protocol::CMSG_LOGOUT_REQUEST:
        send({protocol::SMSG_LOGOUT_RESPONSE, {0, 0, 0, 0, 1}});
        logout_player(server);
        break;
    case protocol::CMSG_NAME_QUERY:
        answer_name_query(server, index, body);
        break;
    case protocol::CMSG_ITEM_QUERY_SINGLE:
        answer_item_query(server, index, body);
        break;
    case protocol::CMSG_GAMEOBJECT_QUERY:
        answer_gameobject_query(server, index, body);
        break;
    case protocol::CMSG_CREATURE_QUERY:
        answer_creature_query(server, index, body);
        break;
    case protocol::CMSG_AUTOEQUIP_ITEM:
    case protocol::CMSG_AUTOSTORE_BAG_ITEM:
    case protocol::CMSG_SWAP_ITEM:
    case protocol::CMSG_SWAP_INV_ITEM:
    case protocol::CMSG_DESTROYITEM:
        refuse_item_move(server, index, opcode, body);
        break;
    case protocol::CMSG_CAST_SPELL:
        refuse_cast(server, index, body);
        break;
    case protocol::CMSG_SET_SELECTION:
        server.selected_unit = body_u64(body, 0);
        break;
    case protocol::CMSG_GOSSIP_SELECT_OPTION:
        if (server.run) apply_player_action(server, gossip_option_action(body_u32(body, 8)));
        break;
    case protocol::CMSG_QUERY_TIME:
        send(u32_packet(protocol::SMSG_QUERY_TIME_RESPONSE, wall_clock_seconds()));
        break;
    case protocol::CMSG_PING:
        send(u32_packet(protocol::SMSG_PONG, body_u32(body, 0)));
        break;
    case protocol::CMSG_AUTH_SESSION:
        world_authenticate(server, index, body);
        break;
    default:
        break;  // not served: dropped without an answer
    }
}

}  // namespace tessmar::rogue::server
