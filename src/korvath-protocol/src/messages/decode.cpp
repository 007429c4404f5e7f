// The decoding frame: dispatch by opcode, the default path and the consumption rules.

#include <algorithm>

#include "messages/arms.hpp"

namespace korvath::protocol {
namespace {

constexpr uint16_t kAddonInfo = 0x2EF;

constexpr std::array<uint16_t, 28> kRelayOpcodes = {
    0x0B5, 0x0B6, 0x0B7, 0x0B8, 0x0B9, 0x0BA, 0x0BB, 0x0BC, 0x0BD, 0x0BE,
    0x0BF, 0x0C0, 0x0C1, 0x0C2, 0x0C3, 0x0C5, 0x0C9, 0x0CA, 0x0CB, 0x0DA,
    0x0DB, 0x0EC, 0x0ED, 0x0EE, 0x0F1, 0x0F7, 0x2B0, 0x2B1,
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
    if (opcode == kAddonInfo) return {detail::read_addon_info(r), true};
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
