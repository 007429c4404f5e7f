#include "tessmar/rogue/proto/queries.hpp"

#include "korvath/protocol/opcodes.hpp"
#include "proto/packet_body.hpp"
#include "tessmar/rogue/proto/spell_texts.hpp"

namespace tessmar::rogue::proto {

namespace kp = korvath::protocol;

namespace {

constexpr uint32_t kNotFound = 0x80000000;
constexpr size_t kItemSpells = 5;
constexpr size_t kNpcTextSlots = 8;

// The five spell texts of an item: the first four lines, then the rest joined as the fifth.
std::vector<std::string> item_spell_texts(const std::vector<std::string>& lines) {
    std::vector<std::string> texts(lines.begin(), lines.begin() + std::min<size_t>(lines.size(), kItemSpells - 1));
    if (lines.size() >= kItemSpells) {
        std::string joined = lines[kItemSpells - 1];
        for (size_t i = kItemSpells; i < lines.size(); ++i) joined.append("\nEquip: ").append(lines[i]);
        texts.push_back(std::move(joined));
    }
    return texts;
}

}  // namespace

WorldPacket build_name_query_response(Guid guid, std::string_view name, uint8_t race, uint8_t gender,
                                      uint8_t class_id) {
    auto w = packet_body();
    w.guid(guid).text(name).u8(0).u32(race).u32(gender).u32(class_id);
    return packet_finish(kp::SMSG_NAME_QUERY_RESPONSE, w);
}

WorldPacket build_creature_query_response(uint32_t entry, std::string_view name, std::string_view subname,
                                          uint32_t creature_type, uint32_t rank, uint32_t display_id) {
    auto w = packet_body();
    w.u32(entry).text(name).u8(0).u8(0).u8(0).text(subname);
    w.u32(0).u32(creature_type).u32(0).u32(rank).u32(0).u32(0).u32(display_id).u8(0).u8(0);
    return packet_finish(kp::SMSG_CREATURE_QUERY_RESPONSE, w);
}

WorldPacket build_creature_query_not_found(uint32_t entry) {
    auto w = packet_body();
    w.u32(entry | kNotFound);
    return packet_finish(kp::SMSG_CREATURE_QUERY_RESPONSE, w);
}

WorldPacket build_gameobject_query_response(uint32_t entry, uint32_t type, uint32_t display_id,
                                            std::string_view name) {
    auto w = packet_body();
    w.u32(entry).u32(type).u32(display_id).text(name).zeros(4).zeros(24 * 4);
    return packet_finish(kp::SMSG_GAMEOBJECT_QUERY_RESPONSE, w);
}

WorldPacket build_item_query_response(const ItemQueryInfo& item) {
    auto w = packet_body();
    w.u32(item.entry).u32(item.class_id).u32(item.subclass);
    w.text(item.name).u8(0).u8(0).u8(0);
    w.u32(item.display_id).u32(item.quality).u32(0).u32(0).u32(0).u32(item.inventory_type);
    w.i32(-1).i32(-1).u32(60);
    w.zeros(9 * 4);          // requirements and max count
    w.u32(1).u32(0);         // stackable, container slots
    w.u32(1).u32(item.health_bonus);
    for (int i = 0; i < 9; ++i) w.u32(0).i32(0);
    w.zeros(5 * 12);         // damages
    w.u32(item.armor).zeros(6 * 4);
    w.u32(2000).u32(0).f32(0.0f);
    auto texts = item_spell_texts(item.effect_lines);
    for (size_t i = 0; i < kItemSpells; ++i) {
        bool has = i < texts.size();
        w.u32(has ? effect_text_spell_id(texts[i]) : 0).u32(has ? 1 : 0);
        w.i32(0).i32(-1).u32(0).i32(-1);
    }
    w.u32(item.effect_lines.empty() ? 0 : 1);
    w.text(item.description);
    w.zeros(6 * 4);
    w.u32(item.sheath);
    w.zeros(7 * 4);
    return packet_finish(kp::SMSG_ITEM_QUERY_SINGLE_RESPONSE, w);
}

WorldPacket build_item_query_not_found(uint32_t entry) {
    auto w = packet_body();
    w.u32(entry | kNotFound);
    return packet_finish(kp::SMSG_ITEM_QUERY_SINGLE_RESPONSE, w);
}

WorldPacket build_npc_text_update(uint32_t text_id, std::string_view text) {
    auto w = packet_body();
    w.u32(text_id);
    w.f32(1.0f).text(text).text(text).u32(0).zeros(6 * 4);
    for (size_t slot = 1; slot < kNpcTextSlots; ++slot) w.f32(0.0f).u8(0).u8(0).u32(0).zeros(6 * 4);
    return packet_finish(kp::SMSG_NPC_TEXT_UPDATE, w);
}

}  // namespace tessmar::rogue::proto
