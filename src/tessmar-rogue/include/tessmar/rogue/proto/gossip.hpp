#pragma once
// The run's menus shown as gossip, and the point of interest that marks a lair on the map.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::proto {

struct GossipOption {
    uint32_t index = 0;
    uint8_t icon = 0;
    std::string text;
};

WorldPacket build_gossip_message(Guid npc, uint32_t text_id, std::span<const GossipOption> options);
WorldPacket build_gossip_complete();
WorldPacket build_gossip_poi(std::string_view name, float x, float y);

}  // namespace tessmar::rogue::proto
