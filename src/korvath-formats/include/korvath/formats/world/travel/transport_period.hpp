#pragma once
// The time a transport takes for one round of its route, from its way points alone.

#include <cstdint>
#include <optional>
#include <span>

#include "korvath/formats/world/travel/taxi_path_node.hpp"

namespace korvath::formats {

// Milliseconds; none for no nodes, an acceleration not above 0, or a sum past 32 bits.
std::optional<uint32_t> transport_path_period(std::span<const TaxiPathNodeRecord> nodes,
                                              float speed, float acceleration);

}  // namespace korvath::formats
