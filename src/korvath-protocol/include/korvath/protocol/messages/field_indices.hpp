#pragma once
// The update-field indices of the 1.12.1 object layout by name: the one table of them, read
// by the client's field accessors and written by a server's update blocks. A slot's field is
// the first index plus the slot times the stride the comment gives.

#include <cstdint>

namespace korvath::protocol::field_index {

// Every object.
inline constexpr uint16_t OBJECT_GUID = 0;  // 64-bit
inline constexpr uint16_t OBJECT_TYPE = 2;
inline constexpr uint16_t OBJECT_ENTRY = 3;
inline constexpr uint16_t OBJECT_SCALE_X = 4;

// Items and containers.
inline constexpr uint16_t ITEM_OWNER = 6;          // 64-bit
inline constexpr uint16_t ITEM_CONTAINED = 8;      // 64-bit
inline constexpr uint16_t ITEM_CREATOR = 10;       // 64-bit
inline constexpr uint16_t ITEM_GIFT_CREATOR = 12;  // 64-bit
inline constexpr uint16_t ITEM_STACK_COUNT = 14;
inline constexpr uint16_t ITEM_DURATION = 15;
inline constexpr uint16_t ITEM_SPELL_CHARGES = 16;  // 5 slots, stride 1
inline constexpr uint16_t ITEM_FLAGS = 21;
inline constexpr uint16_t ITEM_ENCHANTMENT = 22;    // 7 slots of (id, duration, charges), stride 3
inline constexpr uint16_t ITEM_PROPERTY_SEED = 43;
inline constexpr uint16_t ITEM_RANDOM_PROPERTIES_ID = 44;
inline constexpr uint16_t ITEM_TEXT_ID = 45;
inline constexpr uint16_t ITEM_DURABILITY = 46;
inline constexpr uint16_t ITEM_MAX_DURABILITY = 47;
inline constexpr uint16_t CONTAINER_NUM_SLOTS = 48;
inline constexpr uint16_t CONTAINER_SLOT_1 = 50;  // 36 slots, 64-bit, stride 2

// Units (players included).
inline constexpr uint16_t UNIT_CHARM = 6;          // 64-bit
inline constexpr uint16_t UNIT_SUMMON = 8;         // 64-bit
inline constexpr uint16_t UNIT_CHARMED_BY = 10;    // 64-bit
inline constexpr uint16_t UNIT_SUMMONED_BY = 12;   // 64-bit
inline constexpr uint16_t UNIT_CREATED_BY = 14;    // 64-bit
inline constexpr uint16_t UNIT_TARGET = 16;        // 64-bit
inline constexpr uint16_t UNIT_PERSUADED = 18;     // 64-bit
inline constexpr uint16_t UNIT_CHANNEL_OBJECT = 20;  // 64-bit
inline constexpr uint16_t UNIT_HEALTH = 22;
inline constexpr uint16_t UNIT_POWER1 = 23;  // 5 powers, stride 1
inline constexpr uint16_t UNIT_MAX_HEALTH = 28;
inline constexpr uint16_t UNIT_MAX_POWER1 = 29;  // 5 powers, stride 1
inline constexpr uint16_t UNIT_LEVEL = 34;
inline constexpr uint16_t UNIT_FACTION_TEMPLATE = 35;
inline constexpr uint16_t UNIT_BYTES_0 = 36;  // race, class, gender, power type
inline constexpr uint16_t UNIT_VIRTUAL_ITEM_SLOT_DISPLAY = 37;  // 3 slots, stride 1
inline constexpr uint16_t UNIT_VIRTUAL_ITEM_INFO = 40;          // 3 slots of 2 words, stride 2
inline constexpr uint16_t UNIT_FLAGS = 46;
inline constexpr uint16_t UNIT_AURA = 47;               // 48 slots, stride 1
inline constexpr uint16_t UNIT_AURA_FLAGS = 95;         // 4 bits a slot, 8 slots a word
inline constexpr uint16_t UNIT_AURA_LEVELS = 101;       // a byte a slot, 4 slots a word
inline constexpr uint16_t UNIT_AURA_APPLICATIONS = 113; // a byte a slot, 4 slots a word
inline constexpr uint16_t UNIT_AURA_STATE = 125;
inline constexpr uint16_t UNIT_BASE_ATTACK_TIME = 126;  // main hand, off hand
inline constexpr uint16_t UNIT_RANGED_ATTACK_TIME = 128;
inline constexpr uint16_t UNIT_BOUNDING_RADIUS = 129;
inline constexpr uint16_t UNIT_COMBAT_REACH = 130;
inline constexpr uint16_t UNIT_DISPLAY_ID = 131;
inline constexpr uint16_t UNIT_NATIVE_DISPLAY_ID = 132;
inline constexpr uint16_t UNIT_MOUNT_DISPLAY_ID = 133;
inline constexpr uint16_t UNIT_MIN_DAMAGE = 134;
inline constexpr uint16_t UNIT_MAX_DAMAGE = 135;
inline constexpr uint16_t UNIT_MIN_OFFHAND_DAMAGE = 136;
inline constexpr uint16_t UNIT_MAX_OFFHAND_DAMAGE = 137;
inline constexpr uint16_t UNIT_BYTES_1 = 138;  // stand state, pet loyalty, shapeshift form, flags
inline constexpr uint16_t UNIT_PET_NUMBER = 139;
inline constexpr uint16_t UNIT_PET_NAME_TIMESTAMP = 140;
inline constexpr uint16_t UNIT_PET_EXPERIENCE = 141;
inline constexpr uint16_t UNIT_PET_NEXT_LEVEL_EXP = 142;
inline constexpr uint16_t UNIT_DYNAMIC_FLAGS = 143;
inline constexpr uint16_t UNIT_CHANNEL_SPELL = 144;
inline constexpr uint16_t UNIT_MOD_CAST_SPEED = 145;
inline constexpr uint16_t UNIT_CREATED_BY_SPELL = 146;
inline constexpr uint16_t UNIT_NPC_FLAGS = 147;
inline constexpr uint16_t UNIT_NPC_EMOTE_STATE = 148;
inline constexpr uint16_t UNIT_TRAINING_POINTS = 149;
inline constexpr uint16_t UNIT_STAT0 = 150;        // 5 stats, stride 1
inline constexpr uint16_t UNIT_RESISTANCES = 155;  // 7 schools, stride 1
inline constexpr uint16_t UNIT_BASE_MANA = 162;
inline constexpr uint16_t UNIT_BASE_HEALTH = 163;
inline constexpr uint16_t UNIT_BYTES_2 = 164;  // sheath state, ...
inline constexpr uint16_t UNIT_ATTACK_POWER = 165;
inline constexpr uint16_t UNIT_ATTACK_POWER_MODS = 166;
inline constexpr uint16_t UNIT_ATTACK_POWER_MULTIPLIER = 167;
inline constexpr uint16_t UNIT_RANGED_ATTACK_POWER = 168;
inline constexpr uint16_t UNIT_RANGED_ATTACK_POWER_MODS = 169;
inline constexpr uint16_t UNIT_RANGED_ATTACK_POWER_MULTIPLIER = 170;
inline constexpr uint16_t UNIT_MIN_RANGED_DAMAGE = 171;
inline constexpr uint16_t UNIT_MAX_RANGED_DAMAGE = 172;

// Players.
inline constexpr uint16_t PLAYER_DUEL_ARBITER = 188;  // 64-bit
inline constexpr uint16_t PLAYER_FLAGS = 190;
inline constexpr uint16_t PLAYER_GUILD_ID = 191;
inline constexpr uint16_t PLAYER_GUILD_RANK = 192;
inline constexpr uint16_t PLAYER_BYTES = 193;    // skin, face, hair style, hair colour
inline constexpr uint16_t PLAYER_BYTES_2 = 194;  // facial hair, -, bank bag slots, rest state
inline constexpr uint16_t PLAYER_BYTES_3 = 195;  // gender, drunk, -, honour rank
inline constexpr uint16_t PLAYER_DUEL_TEAM = 196;
inline constexpr uint16_t PLAYER_QUEST_LOG_1 = 198;       // 20 slots of 3 words, stride 3
inline constexpr uint16_t PLAYER_VISIBLE_ITEM_1 = 260;    // 19 slots of 12 words: entry, 7 enchants, properties
inline constexpr uint16_t PLAYER_INVENTORY_SLOT_1 = 486;  // 23 slots, 64-bit, stride 2
inline constexpr uint16_t PLAYER_PACK_SLOT_1 = 532;       // 16 slots, 64-bit, stride 2
inline constexpr uint16_t PLAYER_BANK_SLOT_1 = 564;       // 24 slots, 64-bit, stride 2
inline constexpr uint16_t PLAYER_BANK_BAG_SLOT_1 = 612;   // 6 slots, 64-bit, stride 2
inline constexpr uint16_t PLAYER_BUYBACK_SLOT_1 = 624;    // 12 slots, 64-bit, stride 2
inline constexpr uint16_t PLAYER_KEYRING_SLOT_1 = 648;    // 32 slots, 64-bit, stride 2
inline constexpr uint16_t PLAYER_FARSIGHT = 712;          // 64-bit
inline constexpr uint16_t PLAYER_COMBO_TARGET = 714;      // 64-bit
inline constexpr uint16_t PLAYER_XP = 716;
inline constexpr uint16_t PLAYER_NEXT_LEVEL_XP = 717;
inline constexpr uint16_t PLAYER_SKILL_INFO_1 = 718;      // 128 slots of 3 words, stride 3
inline constexpr uint16_t PLAYER_CHARACTER_POINTS1 = 1102;  // talent points
inline constexpr uint16_t PLAYER_CHARACTER_POINTS2 = 1103;  // profession points
inline constexpr uint16_t PLAYER_TRACK_CREATURES = 1104;
inline constexpr uint16_t PLAYER_TRACK_RESOURCES = 1105;
inline constexpr uint16_t PLAYER_BLOCK_PERCENTAGE = 1106;
inline constexpr uint16_t PLAYER_DODGE_PERCENTAGE = 1107;
inline constexpr uint16_t PLAYER_PARRY_PERCENTAGE = 1108;
inline constexpr uint16_t PLAYER_CRIT_PERCENTAGE = 1109;
inline constexpr uint16_t PLAYER_EXPLORED_ZONES_1 = 1111;  // 64 words
inline constexpr uint16_t PLAYER_REST_STATE_EXPERIENCE = 1175;
inline constexpr uint16_t PLAYER_COINAGE = 1176;
inline constexpr uint16_t PLAYER_POS_STAT0 = 1177;              // 5 stats, stride 1
inline constexpr uint16_t PLAYER_NEG_STAT0 = 1182;              // 5 stats, stride 1
inline constexpr uint16_t PLAYER_RESISTANCE_BUFF_MODS_POS = 1187;  // 7 schools
inline constexpr uint16_t PLAYER_RESISTANCE_BUFF_MODS_NEG = 1194;  // 7 schools
inline constexpr uint16_t PLAYER_MOD_DAMAGE_DONE_POS = 1201;       // 7 schools
inline constexpr uint16_t PLAYER_MOD_DAMAGE_DONE_NEG = 1208;       // 7 schools
inline constexpr uint16_t PLAYER_MOD_DAMAGE_DONE_PCT = 1215;       // 7 schools
inline constexpr uint16_t PLAYER_FIELD_BYTES = 1222;
inline constexpr uint16_t PLAYER_AMMO_ID = 1223;
inline constexpr uint16_t PLAYER_SELF_RES_SPELL = 1224;
inline constexpr uint16_t PLAYER_BUYBACK_PRICE_1 = 1226;      // 12 slots, stride 1
inline constexpr uint16_t PLAYER_BUYBACK_TIMESTAMP_1 = 1238;  // 12 slots, stride 1
inline constexpr uint16_t PLAYER_SESSION_KILLS = 1250;
inline constexpr uint16_t PLAYER_YESTERDAY_KILLS = 1251;
inline constexpr uint16_t PLAYER_LAST_WEEK_KILLS = 1252;
inline constexpr uint16_t PLAYER_THIS_WEEK_KILLS = 1253;
inline constexpr uint16_t PLAYER_THIS_WEEK_CONTRIBUTION = 1254;
inline constexpr uint16_t PLAYER_LIFETIME_HONORABLE_KILLS = 1255;
inline constexpr uint16_t PLAYER_LIFETIME_DISHONORABLE_KILLS = 1256;
inline constexpr uint16_t PLAYER_YESTERDAY_CONTRIBUTION = 1257;
inline constexpr uint16_t PLAYER_LAST_WEEK_CONTRIBUTION = 1258;
inline constexpr uint16_t PLAYER_LAST_WEEK_RANK = 1259;
inline constexpr uint16_t PLAYER_BYTES2 = 1260;
inline constexpr uint16_t PLAYER_WATCHED_FACTION_INDEX = 1261;

// Game objects.
inline constexpr uint16_t GAMEOBJECT_CREATED_BY = 6;  // 64-bit
inline constexpr uint16_t GAMEOBJECT_DISPLAY_ID = 8;
inline constexpr uint16_t GAMEOBJECT_FLAGS = 9;
inline constexpr uint16_t GAMEOBJECT_ROTATION = 10;  // 4 floats
inline constexpr uint16_t GAMEOBJECT_STATE = 14;
inline constexpr uint16_t GAMEOBJECT_POS_X = 15;     // x, y, z, facing
inline constexpr uint16_t GAMEOBJECT_DYN_FLAGS = 19;
inline constexpr uint16_t GAMEOBJECT_FACTION = 20;
inline constexpr uint16_t GAMEOBJECT_TYPE_ID = 21;
inline constexpr uint16_t GAMEOBJECT_LEVEL = 22;

}  // namespace korvath::protocol::field_index
