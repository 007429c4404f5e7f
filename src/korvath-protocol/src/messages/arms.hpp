#pragma once
// The arm table of the server message decoder: one entry per opcode from SMSG_CHAR_CREATE to
// SMSG_DEFENSE_MESSAGE.

#include <array>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/server_message.hpp"

namespace korvath::protocol::detail {

inline constexpr uint16_t FIRST_ARM_OPCODE = SMSG_CHAR_CREATE;
inline constexpr size_t ARM_COUNT = SMSG_DEFENSE_MESSAGE - FIRST_ARM_OPCODE + 1;

// An arm reads its message's fields in order; a failed read is recorded in the reader.
using ArmFn = ServerMessage (*)(Reader& r, uint16_t opcode);

struct ArmTable {
    std::array<ArmFn, ARM_COUNT> arms{};
    void add(uint16_t opcode, ArmFn arm) { arms[opcode - FIRST_ARM_OPCODE] = arm; }
};

void register_battleground_arms(ArmTable& t);
void register_character_arms(ArmTable& t);
void register_chat_arms(ArmTable& t);
void register_combat_arms(ArmTable& t);
void register_duel_petition_arms(ArmTable& t);
void register_group_arms(ArmTable& t);
void register_guild_arms(ArmTable& t);
void register_inventory_arms(ArmTable& t);
void register_loot_arms(ArmTable& t);
void register_mail_arms(ArmTable& t);
void register_movement_arms(ArmTable& t);
void register_notice_arms(ArmTable& t);
void register_npc_arms(ArmTable& t);
void register_object_arms(ArmTable& t);
void register_query_arms(ArmTable& t);
void register_quest_arms(ArmTable& t);
void register_session_arms(ArmTable& t);
void register_social_arms(ArmTable& t);
void register_spell_arms(ArmTable& t);
void register_spell_log_arms(ArmTable& t);

const ArmTable& arm_table();

// The add-on info list of the default path; never fails.
AddonInfo read_addon_info(Reader& r);

}  // namespace korvath::protocol::detail
