#pragma once
// Update fields every creature the run shows shares: type, entry, scale, display and cast speed,
// and the movement speeds of a creature's create block.

#include <bit>
#include <numbers>

#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::game {

inline proto::FieldValues creature_fields(uint32_t entry, uint32_t display, float scale) {
    proto::FieldValues f;
    proto::update_fields_set(f, 2, 9);
    proto::update_fields_set(f, 3, entry);
    proto::update_fields_set(f, 4, std::bit_cast<uint32_t>(scale));
    proto::update_fields_set(f, 131, display);
    proto::update_fields_set(f, 132, display);
    proto::update_fields_set(f, 145, std::bit_cast<uint32_t>(1.0f));
    return f;
}

inline proto::Speeds creature_speeds(float run_speed) {
    return {2.5f, run_speed, 4.5f, 4.722222f, 2.5f, std::numbers::pi_v<float>};
}

}  // namespace tessmar::rogue::game
