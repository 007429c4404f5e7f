#pragma once
// A square field of floor heights on half-unit cells (NaN: no floor), its lookups, and the
// flood that follows one continuous floor from a start height through stacked floor samples.

#include <cmath>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tessmar/rogue/terrain/floor_samples.hpp"

namespace tessmar::rogue::terrain {

struct HeightField {
    std::vector<float> heights;  // row-major, side × side
    uint32_t side = 0;
    float origin_x = 0, origin_y = 0;
};

struct FloorPoint {
    float x = 0, y = 0, height = 0;
    friend bool operator==(const FloorPoint&, const FloorPoint&) = default;
};

// The cell under a point; none outside the field.
std::optional<size_t> height_field_cell(const HeightField& field, float x, float y);
// The height of the cell under a point; none outside or where the cell holds none.
std::optional<float> height_field_at(const HeightField& field, float x, float y);

// The centre and height of the nearest cell with a height, searched in square rings up to
// 20 cells (10 units) out; the first of equals.
std::optional<FloorPoint> grid_nearest_floor(const HeightField& field, float x, float y);
// The lowest height in the 5 × 5 cells around the point's cell, cut at the field's edges.
std::optional<float> grid_lowest_floor_near(const HeightField& field, float x, float y);

// The floor reached from the start: of the samples of the cells within 16 cells of the start
// point's cell, the nearest cell holding a sample within 1.6 of `start_height` starts a flood
// over the four neighbours, each taking its sample nearest to the cell it was reached from.
// An all-NaN field when no start cell qualifies. `samples` is sorted here.
HeightField height_field_flood(std::vector<FloorSample> samples, const HalfCellGrid& grid, float start_x,
                               float start_y, float start_height);

}  // namespace tessmar::rogue::terrain
