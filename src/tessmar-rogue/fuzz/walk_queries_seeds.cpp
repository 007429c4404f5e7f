// Seeds for the walk queries: a 16-cell grid at the origin with a wall down its middle, then
// query records (from, to, radius) inside it, across the wall, and from far outside.

#include <array>
#include <initializer_list>
#include <vector>

#include "korvath/testing/byte_writer.hpp"
#include "korvath/testing/seed_corpus.hpp"

using korvath::testing::ByteWriter;

namespace {

std::vector<uint8_t> grid_with(std::initializer_list<std::array<float, 5>> queries) {
    ByteWriter w;
    w.u8(15).f32(0).f32(0);  // side 16
    for (int row = 0; row < 16; ++row) w.u8(0x00).u8(0x01);  // column 8 blocked in every row
    for (int i = 0; i < 32 * 32 / 7 + 1; ++i) w.u8(static_cast<uint8_t>(i));  // floor heights
    for (const auto& q : queries)
        for (float v : q) w.f32(v);
    return w.take();
}

}  // namespace

int main(int argc, char** argv) {
    return korvath::testing::write_seed_corpus(
        argc, argv,
        {{"inside", grid_with({{2.5f, 2.5f, 5.5f, 6.5f, 3.0f}})},
         {"across", grid_with({{2.5f, 2.5f, 12.5f, 2.5f, 20.0f}, {12.5f, 14.5f, 1.5f, 1.5f, 40.0f}})},
         {"far", grid_with({{-1e30f, 3.5f, 1e30f, 3.5f, 1e9f}, {3.5f, 3.5f, 3.5f, 1e30f, -2.0f}})}});
}
