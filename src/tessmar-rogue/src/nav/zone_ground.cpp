#include "tessmar/rogue/nav/zone_ground.hpp"

#include <algorithm>

namespace tessmar::rogue::nav {

namespace {

// The zones whose play area is their outline.
constexpr size_t kOutlinedZones[] = {2, 7};

}  // namespace

std::optional<float> WalkGridGround::height_at(float x, float y) const { return grid_ground_height_at(*grid_, x, y); }

bool WalkGridGround::has_walk_cells() const { return grid_->walk_cells.has_value(); }

bool WalkGridGround::blocked(float x, float y) const {
    return grid_->walk_cells && grid_cell_blocked(*grid_->walk_cells, x, y);
}

float WalkGridGround::default_height() const { return grid_->default_height; }

PlayArea zone_play_area(const content::ZoneDef& zone) {
    PlayArea area{{zone.start_x, zone.start_y}, zone.radius, std::nullopt};
    const size_t index = content::zone_index_by_key(zone.key);
    const bool outlined = std::find(std::begin(kOutlinedZones), std::end(kOutlinedZones), index) != std::end(kOutlinedZones);
    if (outlined && !zone.outline.empty()) {
        area.polygon.emplace();
        for (const auto& p : zone.outline) area.polygon->push_back({p.x, p.y});
    }
    return area;
}

}  // namespace tessmar::rogue::nav
