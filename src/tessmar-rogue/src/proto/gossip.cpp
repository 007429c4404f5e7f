#include "tessmar/rogue/proto/gossip.hpp"

#include "korvath/protocol/opcodes.hpp"
#include "proto/packet_body.hpp"

namespace tessmar::rogue::proto {

namespace kp = korvath::protocol;

namespace {

constexpr uint32_t kPoiFlags = 99;
constexpr uint32_t kPoiIcon = 6;

}  // namespace

WorldPacket build_gossip_message(Guid npc, uint32_t text_id, std::span<const GossipOption> options) {
    auto w = packet_body();
    w.guid(npc).u32(text_id).u32(static_cast<uint32_t>(options.size()));
    for (const auto& o : options) w.u32(o.index).u8(o.icon).u8(0).text(o.text);
    w.u32(0);
    return packet_finish(kp::SMSG_GOSSIP_MESSAGE, w);
}

WorldPacket build_gossip_complete() { return {kp::SMSG_GOSSIP_COMPLETE, {}}; }

WorldPacket build_gossip_poi(std::string_view name, float x, float y) {
    auto w = packet_body();
    w.u32(kPoiFlags).f32(x).f32(y).u32(kPoiIcon).u32(0).text(name);
    return packet_finish(kp::SMSG_GOSSIP_POI, w);
}

}  // namespace tessmar::rogue::proto
