#pragma once
// The authentication answer, the character list and the messages of the login burst.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "korvath/protocol/messages/character.hpp"
#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::proto {

using korvath::protocol::CharEquipment;

struct CharEnumEntry {
    Guid guid = 0;
    std::string name;
    uint8_t race = 0, class_id = 0, gender = 0;
    std::array<uint8_t, 5> appearance{};  // skin, face, hair style, hair colour, facial hair
    uint8_t level = 0;
    uint32_t zone = 0;
    uint32_t map = 0;
    Position position;
    std::array<CharEquipment, 19> equipment{};  // one per equipment slot, in slot order
};

WorldPacket build_auth_response();
// The count byte holds the list length cut to 8 bits; callers pass at most 255 heroes.
WorldPacket build_char_enum(std::span<const CharEnumEntry> heroes);
WorldPacket build_login_verify_world(uint32_t map, Position position, float facing);
WorldPacket build_account_data_md5();
WorldPacket build_tutorial_flags();
WorldPacket build_bind_point_update(Position position, uint32_t map, uint32_t area);
// The count holds the list length cut to 16 bits; callers pass at most 65535 spells.
WorldPacket build_initial_spells(std::span<const uint32_t> spells);
WorldPacket build_initialize_factions();
// The hour below 24 and the minute below 60; neither is masked.
WorldPacket build_login_set_time_speed(uint32_t hour, uint32_t minute);
WorldPacket build_init_world_states(uint32_t map, uint32_t area);
WorldPacket build_weather(uint32_t type, float grade);
// 120 buttons; a later pair for a slot wins, slots of 120 and more are dropped.
WorldPacket build_action_buttons(std::span<const std::pair<uint32_t, uint32_t>> buttons);

}  // namespace tessmar::rogue::proto
