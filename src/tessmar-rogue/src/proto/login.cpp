#include "tessmar/rogue/proto/login.hpp"

#include "korvath/protocol/opcodes.hpp"
#include "proto/packet_body.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::proto {

namespace kp = korvath::protocol;

namespace {

constexpr uint8_t kAuthAccepted = 12;
constexpr uint32_t kPackedDate = 0x6539800;  // year 6, month 5, day 14, weekday 3
constexpr float kGameSpeed = 0.016666668f;
constexpr uint32_t kFactionCount = 64;
constexpr uint32_t kActionButtons = 120;

}  // namespace

WorldPacket build_auth_response() {
    auto w = packet_body();
    w.u8(kAuthAccepted).u32(0).u8(0).u32(0);
    return packet_finish(kp::SMSG_AUTH_RESPONSE, w);
}

WorldPacket build_char_enum(std::span<const CharEnumEntry> heroes) {
    auto w = packet_body();
    w.u8(static_cast<uint8_t>(heroes.size()));
    for (const auto& h : heroes) {
        w.guid(h.guid).text(h.name).u8(h.race).u8(h.class_id).u8(h.gender);
        for (uint8_t a : h.appearance) w.u8(a);
        w.u8(h.level).u32(h.zone).u32(h.map);
        server_write_vec3(w, h.position);
        w.u32(0).u32(0).u8(0);     // guild, character flags, first login
        w.u32(0).u32(0).u32(0);    // pet display, level, family
        for (const auto& e : h.equipment) w.u32(e.display_id).u8(e.inventory_type);
        w.u32(0).u8(0);            // bag slot
    }
    return packet_finish(kp::SMSG_CHAR_ENUM, w);
}

WorldPacket build_login_verify_world(uint32_t map, Position position, float facing) {
    auto w = packet_body();
    server_write_vec3(w.u32(map), position).f32(facing);
    return packet_finish(kp::SMSG_LOGIN_VERIFY_WORLD, w);
}

WorldPacket build_account_data_md5() {
    auto w = packet_body();
    w.zeros(128);
    return packet_finish(kp::SMSG_ACCOUNT_DATA_MD5, w);
}

WorldPacket build_tutorial_flags() {
    auto w = packet_body();
    for (int i = 0; i < 8; ++i) w.u32(0xFFFFFFFF);
    return packet_finish(kp::SMSG_TUTORIAL_FLAGS, w);
}

WorldPacket build_bind_point_update(Position position, uint32_t map, uint32_t area) {
    auto w = packet_body();
    server_write_vec3(w, position).u32(map).u32(area);
    return packet_finish(kp::SMSG_BINDPOINTUPDATE, w);
}

WorldPacket build_initial_spells(std::span<const uint32_t> spells) {
    auto w = packet_body();
    w.u8(0).u16(static_cast<uint16_t>(spells.size()));
    for (uint32_t s : spells) w.u16(static_cast<uint16_t>(s)).u16(0);
    w.u16(0);
    return packet_finish(kp::SMSG_INITIAL_SPELLS, w);
}

WorldPacket build_initialize_factions() {
    auto w = packet_body();
    w.u32(kFactionCount);
    for (uint32_t i = 0; i < kFactionCount; ++i) w.u8(0).u32(0);
    return packet_finish(kp::SMSG_INITIALIZE_FACTIONS, w);
}

WorldPacket build_login_set_time_speed(uint32_t hour, uint32_t minute) {
    auto w = packet_body();
    w.u32(minute | hour << 6 | kPackedDate).f32(kGameSpeed);
    return packet_finish(kp::SMSG_LOGIN_SETTIMESPEED, w);
}

WorldPacket build_init_world_states(uint32_t map, uint32_t area) {
    auto w = packet_body();
    w.u32(map).u32(area).u16(0);
    return packet_finish(kp::SMSG_INIT_WORLD_STATES, w);
}

WorldPacket build_weather(uint32_t type, float grade) {
    auto w = packet_body();
    w.u32(type).f32(grade).u32(0).u8(0);
    return packet_finish(kp::SMSG_WEATHER, w);
}

WorldPacket build_action_buttons(std::span<const std::pair<uint32_t, uint32_t>> buttons) {
    std::array<uint32_t, kActionButtons> words{};
    for (auto [slot, value] : buttons)
        if (slot < kActionButtons) words[slot] = value;
    BodyWriter w(kActionButtons * 4);
    for (uint32_t v : words) w.u32(v);
    return packet_finish(kp::SMSG_ACTION_BUTTONS, w);
}

}  // namespace tessmar::rogue::proto
