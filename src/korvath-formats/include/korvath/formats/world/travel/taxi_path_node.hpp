#pragma once
// One way point of a flight path or a ship's route (TaxiPathNode.dbc).

#include <cstdint>

namespace korvath::formats {

struct TaxiPathNodeRecord {
    uint32_t id = 0;
    uint32_t path_id = 0;
    uint32_t node_index = 0;
    uint32_t map_id = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    uint32_t flags = 0;  // 0x1: the path jumps after this node; 0x2: a stop
    uint32_t delay = 0;  // whole seconds waited at a stop
};

inline constexpr uint32_t kTaxiNodeJumpAfter = 0x1;
inline constexpr uint32_t kTaxiNodeStop = 0x2;

}  // namespace korvath::formats
