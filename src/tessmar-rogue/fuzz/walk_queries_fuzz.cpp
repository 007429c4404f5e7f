// Walk-cell, path and floor queries with positions and radii straight from the input (NaN,
// infinities and 1e30 included) over a small grid the input also draws: no query may hang,
// read outside its grid or convert an out-of-range float to a cell index.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "tessmar/rogue/nav/paths.hpp"
#include "tessmar/rogue/nav/walk_cells.hpp"
#include "tessmar/rogue/terrain/floor_samples.hpp"
#include "tessmar/rogue/terrain/height_field.hpp"

using namespace tessmar::rogue;

namespace {

class Input {
public:
    Input(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    uint8_t byte() { return p_ < end_ ? *p_++ : 0; }
    float f32() {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= uint32_t{byte()} << (8 * i);
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    bool more() const { return p_ < end_; }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input in(data, size);
    nav::WalkCells cells;
    cells.side = in.byte() % 24 + 1;
    cells.origin_x = in.f32();
    cells.origin_y = in.f32();
    for (size_t i = 0; i < size_t{cells.side} * cells.side; i += 8) {
        const uint8_t bits = in.byte();
        for (size_t k = 0; k < 8 && i + k < size_t{cells.side} * cells.side; ++k) cells.cells.push_back(bits >> k & 1);
    }
    terrain::HeightField field;
    field.side = cells.side * 2;
    field.origin_x = cells.origin_x;
    field.origin_y = cells.origin_y;
    field.heights.assign(size_t{field.side} * field.side, std::numeric_limits<float>::quiet_NaN());
    for (size_t i = 0; i < field.heights.size(); i += 7) field.heights[i] = static_cast<float>(in.byte());

    nav::DistanceField distances;
    bool have_field = false;
    for (int query = 0; query < 32 && in.more(); ++query) {
        const nav::Point2 a{in.f32(), in.f32()}, b{in.f32(), in.f32()};
        const float radius = in.f32();
        (void)nav::grid_cell_blocked(cells, a[0], a[1]);
        (void)nav::grid_block_enclosed(cells, a[0], a[1]);
        (void)nav::grid_nearest_open_point(cells, a[0], a[1], radius);
        (void)nav::grid_walk_fraction(cells, a, b);
        // One field an input (as a run keeps one toward the hero), built at the first target inside.
        if (!have_field) have_field = nav::path_distance_field_into(distances, cells, b);
        if (have_field) {
            (void)nav::path_distance_at(distances, cells, a[0], a[1]);
            (void)nav::path_next_waypoint(distances, cells, a, b, radius);
        }
        (void)terrain::grid_nearest_floor(field, a[0], a[1]);
        (void)terrain::grid_lowest_floor_near(field, a[0], a[1]);
        std::vector<terrain::FloorSample> samples;
        terrain::rasterize_walk_triangle(samples, {cells.origin_x, cells.origin_y, field.side}, {a[0], a[1], radius},
                                         {b[0], b[1], 0}, {a[1], b[0], 1}, radius);
        for (const auto& s : samples)
            if (s.cell >= field.heights.size()) __builtin_trap();
    }
    return 0;
}
