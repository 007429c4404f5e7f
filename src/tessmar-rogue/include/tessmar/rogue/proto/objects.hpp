#pragma once
// Removing an object from the client and refusing an inventory change.

#include <cstdint>

#include "tessmar/rogue/proto/world_packet.hpp"

namespace tessmar::rogue::proto {

WorldPacket build_destroy_object(Guid guid);
WorldPacket build_inventory_change_failure(uint8_t error, Guid item);

}  // namespace tessmar::rogue::proto
