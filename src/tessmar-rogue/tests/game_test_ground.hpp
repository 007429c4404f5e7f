#pragma once
// In-memory ground for run tests: flat at one height, with optional walls.

#include <functional>

#include "tessmar/rogue/game/ground.hpp"
#include "tessmar/rogue/game/run_create.hpp"

namespace tessmar::rogue::game::testing {

class FlatGround final : public Ground {
public:
    explicit FlatGround(float height, std::function<bool(float, float)> wall = {})
        : height_(height), wall_(std::move(wall)) {}
    std::optional<float> height_at(float, float) const override { return height_; }
    bool has_walk_cells() const override { return true; }
    bool blocked(float x, float y) const override { return wall_ && wall_(x, y); }
    float default_height() const override { return height_; }

private:
    float height_;
    std::function<bool(float, float)> wall_;
};

inline StartValues start_values(uint8_t class_id = 1, std::string zone = "elwynn", uint64_t seed = 7) {
    StartValues s;
    s.hero_guid = 0x10;
    s.class_id = class_id;
    s.zone_key = std::move(zone);
    s.seed = seed;
    return s;
}

}  // namespace tessmar::rogue::game::testing
