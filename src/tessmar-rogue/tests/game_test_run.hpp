#pragma once
// Start values for run tests.

#include "tessmar/rogue/game/ground.hpp"
#include "tessmar/rogue/game/run_create.hpp"

namespace tessmar::rogue::game::testing {

using game::FlatGround;

inline StartValues start_values(uint8_t class_id = 1, std::string zone = "elwynn", uint64_t seed = 7) {
    StartValues s;
    s.hero_guid = 0x10;
    s.class_id = class_id;
    s.zone_key = std::move(zone);
    s.seed = seed;
    return s;
}

}  // namespace tessmar::rogue::game::testing
