#pragma once
// What the run asks of the zone's walk grid: ground heights and walkable cells. The zone run
// setup hands the run the zone's grid behind this face.

#include <functional>
#include <optional>

namespace tessmar::rogue::game {

class Ground {
public:
    virtual ~Ground() = default;
    // The ground height at (x, y), none where the grid has no data.
    [[nodiscard]] virtual std::optional<float> height_at(float x, float y) const = 0;
    // Whether the grid has any walk cells at all.
    [[nodiscard]] virtual bool has_walk_cells() const = 0;
    // True when (x, y) lies inside the grid on a cell that is not walkable.
    [[nodiscard]] virtual bool blocked(float x, float y) const = 0;
    // The height used where the grid has none (the zone centre's height).
    [[nodiscard]] virtual float default_height() const = 0;

    [[nodiscard]] float height_or_default(float x, float y) const {
        return height_at(x, y).value_or(default_height());
    }
};

// A zone without terrain data: no heights, no cells, everything at one height.
class GroundWithoutData final : public Ground {
public:
    explicit GroundWithoutData(float height) : height_(height) {}
    std::optional<float> height_at(float, float) const override { return std::nullopt; }
    bool has_walk_cells() const override { return false; }
    bool blocked(float, float) const override { return false; }
    float default_height() const override { return height_; }

private:
    float height_;
};

// Level ground at one height everywhere, with optional walls: for test rigs and benchmarks.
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

}  // namespace tessmar::rogue::game
