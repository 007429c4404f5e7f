#pragma once
// Builds WMO world-model pieces for tests: the root's MOHD data, a group's MOGP chunk and the
// data of its liquid (MLIQ). Chunks are framed with chunk() (adt/adt_writer.hpp).

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace korvath::testing {

// 64 bytes of MOHD data with the group count at 4.
std::vector<uint8_t> wmo_mohd(uint32_t groups);

// One 64-byte MOMT material entry: flags at 0, blend mode at 8, texture name offset at 12, the
// colours (B, G, R, A) at 16 and 28, the word at 32; the rest zero.
struct WmoMaterialSpec {
    uint32_t flags = 0;
    uint32_t blend_mode = 0;
    uint32_t texture_offset = 0;
    std::array<uint8_t, 4> colour1{};
    std::array<uint8_t, 4> colour2{};
    uint32_t word = 0;
};
std::vector<uint8_t> wmo_material(const WmoMaterialSpec& m);

// A MOGP chunk: the 68-byte group header (flags at 8, liquid type at 52), then the sub-chunks
// as given (framed).
std::vector<uint8_t> wmo_mogp(std::initializer_list<std::vector<uint8_t>> subs, uint32_t flags,
                              uint32_t liquid_type);

// MLIQ data: the four counts, corner (1, 2, 3), material 6, then x_verts * y_verts vertex
// records (byte i, three zero bytes, height i) and x_tiles * y_tiles tile flags 0x0F.
std::vector<uint8_t> wmo_mliq(uint32_t x_verts, uint32_t y_verts, uint32_t x_tiles,
                              uint32_t y_tiles);

}  // namespace korvath::testing
