#pragma once
// Answers to the client's name, creature, game object, item and NPC text queries.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::proto {

struct ItemQueryInfo {
    std::string name;
    std::vector<std::string> effect_lines;
    std::string description;
    uint32_t entry = 0;
    uint32_t class_id = 0;
    uint32_t subclass = 0;
    uint32_t display_id = 0;
    uint32_t quality = 0;
    uint32_t inventory_type = 0;
    uint32_t sheath = 0;
    uint32_t armor = 0;
    uint32_t health_bonus = 0;
};

WorldPacket build_name_query_response(Guid guid, std::string_view name, uint8_t race, uint8_t gender,
                                      uint8_t class_id);
WorldPacket build_creature_query_response(uint32_t entry, std::string_view name, std::string_view subname,
                                          uint32_t creature_type, uint32_t rank, uint32_t display_id);
WorldPacket build_creature_query_not_found(uint32_t entry);
WorldPacket build_gameobject_query_response(uint32_t entry, uint32_t type, uint32_t display_id,
                                            std::string_view name);
// Each effect line (the fifth and later joined) gets its spell id from the effect text
// registry, so the client's tooltip can show it.
WorldPacket build_item_query_response(const ItemQueryInfo& item);
WorldPacket build_item_query_not_found(uint32_t entry);
WorldPacket build_npc_text_update(uint32_t text_id, std::string_view text);

}  // namespace tessmar::rogue::proto
