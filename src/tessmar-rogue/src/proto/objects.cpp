#include "tessmar/rogue/proto/objects.hpp"

#include "korvath/protocol/opcodes.hpp"
#include "proto/packet_body.hpp"

namespace tessmar::rogue::proto {

namespace kp = korvath::protocol;

WorldPacket build_destroy_object(Guid guid) {
    auto w = packet_body();
    w.guid(guid);
    return packet_finish(kp::SMSG_DESTROY_OBJECT, w);
}

WorldPacket build_inventory_change_failure(uint8_t error, Guid item) {
    auto w = packet_body();
    w.u8(error).guid(item).u64(0).u8(0);
    return packet_finish(kp::SMSG_INVENTORY_CHANGE_FAILURE, w);
}

}  // namespace tessmar::rogue::proto
