#pragma once
// The walk grid as a run sees it: the ground face of the run over a shared grid, and the play
// area of a zone from its record.

#include <memory>

#include "tessmar/rogue/content/zones.hpp"
#include "tessmar/rogue/game/ground.hpp"
#include "tessmar/rogue/nav/play_area.hpp"
#include "tessmar/rogue/nav/walk_grid.hpp"

namespace tessmar::rogue::nav {

// Holds its share of the grid: the grid lives while a run or the server's cache holds it.
class WalkGridGround final : public game::Ground {
public:
    explicit WalkGridGround(std::shared_ptr<const WalkGrid> grid) : grid_(std::move(grid)) {}
    std::optional<float> height_at(float x, float y) const override;
    bool has_walk_cells() const override;
    bool blocked(float x, float y) const override;
    float default_height() const override;
    const WalkGrid& grid() const { return *grid_; }

private:
    std::shared_ptr<const WalkGrid> grid_;
};

// The zone's circle (radius + 10 around its centre), or for Warsong Gulch and the Scarlet
// Monastery their outline. An empty outline is no valid zone record; the circle stands in.
PlayArea zone_play_area(const content::ZoneDef& zone);

}  // namespace tessmar::rogue::nav
