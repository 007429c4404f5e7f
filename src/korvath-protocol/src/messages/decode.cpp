// The decoding frame: dispatch by opcode, the default path and the consumption rules.

#include <algorithm>

#include "messages/arms.hpp"

namespace korvath::protocol {
namespace {

constexpr std::array<uint16_t, 28> kRelayOpcodes = {
    MSG_MOVE_START_FORWARD,      MSG_MOVE_START_BACKWARD, MSG_MOVE_STOP,           MSG_MOVE_START_STRAFE_LEFT,
    MSG_MOVE_START_STRAFE_RIGHT, MSG_MOVE_STOP_STRAFE,    MSG_MOVE_JUMP,           MSG_MOVE_START_TURN_LEFT,
    MSG_MOVE_START_TURN_RIGHT,   MSG_MOVE_STOP_TURN,      MSG_MOVE_START_PITCH_UP, MSG_MOVE_START_PITCH_DOWN,
    MSG_MOVE_STOP_PITCH,         MSG_MOVE_SET_RUN_MODE,   MSG_MOVE_SET_WALK_MODE,  MSG_MOVE_TELEPORT,
    MSG_MOVE_FALL_LAND,          MSG_MOVE_START_SWIM,     MSG_MOVE_STOP_SWIM,      MSG_MOVE_SET_FACING,
    MSG_MOVE_SET_PITCH,          MSG_MOVE_ROOT,           MSG_MOVE_UNROOT,         MSG_MOVE_HEARTBEAT,
    MSG_MOVE_KNOCK_BACK,         MSG_MOVE_HOVER,          MSG_MOVE_FEATHER_FALL,   MSG_MOVE_WATER_WALK,
};

}  // namespace

const detail::ArmTable& detail::arm_table() {
    static const detail::ArmTable table = [] {
        detail::ArmTable t;
        detail::register_battleground_arms(t);
        detail::register_character_arms(t);
        detail::register_chat_arms(t);
        detail::register_combat_arms(t);
        detail::register_duel_petition_arms(t);
        detail::register_group_arms(t);
        detail::register_guild_arms(t);
        detail::register_inventory_arms(t);
        detail::register_loot_arms(t);
        detail::register_mail_arms(t);
        detail::register_movement_arms(t);
        detail::register_notice_arms(t);
        detail::register_npc_arms(t);
        detail::register_object_arms(t);
        detail::register_query_arms(t);
        detail::register_quest_arms(t);
        detail::register_session_arms(t);
        detail::register_social_arms(t);
        detail::register_spell_arms(t);
        detail::register_spell_log_arms(t);
        return t;
    }();
    return table;
}

namespace {

struct Outcome {
    ServerMessage message;
    bool handled;  // false for Unhandled: its body counts as read
};

Outcome dispatch(uint16_t opcode, Reader& r) {
    uint32_t d = static_cast<uint32_t>(opcode) - detail::FIRST_ARM_OPCODE;
    if (d < detail::ARM_COUNT) {
        if (auto arm = detail::arm_table().arms[d]) return {arm(r, opcode), true};
    }
    if (is_movement_relay_opcode(opcode)) {
        MoveRelay m;
        m.opcode = opcode;
        m.guid = r.packed_guid();
        m.movement = r.movement_info();
        return {std::move(m), true};
    }
    if (opcode == SMSG_ADDON_INFO) return {detail::read_addon_info(r), true};
    return {Unhandled{opcode}, false};
}

}  // namespace

bool is_movement_relay_opcode(uint16_t opcode) {
    return std::binary_search(kRelayOpcodes.begin(), kRelayOpcodes.end(), opcode);
}

Decoded<ServerMessage> server_message_decode_body(uint16_t opcode, std::span<const uint8_t>& cursor) {
    Reader r(cursor);
    auto out = dispatch(opcode, r);
    if (!r.ok()) return std::unexpected(*r.error());
    if (out.handled) cursor = r.rest();
    return std::move(out.message);
}

Decoded<ServerMessage> server_message_decode(uint16_t opcode, std::span<const uint8_t> body) {
    return server_message_decode_body(opcode, body);
}

Decoded<CountedMessage> server_message_decode_counted(uint16_t opcode, std::span<const uint8_t> body) {
    Reader r(body);
    auto out = dispatch(opcode, r);
    if (!r.ok()) return std::unexpected(*r.error());
    return CountedMessage{std::move(out.message), out.handled ? r.remaining() + r.extra_unread : 0};
}


}  // namespace korvath::protocol
