#pragma once
// Builds TGA images for tests: the 18-byte header, an id field, a colour map and pixel bytes.

#include <cstdint>
#include <vector>

namespace korvath::testing {

struct TgaSpec {
    uint8_t type = 2;
    uint8_t map_type = 0;
    uint16_t map_first = 0;
    uint16_t map_length = 0;
    uint8_t entry_bits = 0;
    uint16_t width = 1;
    uint16_t height = 1;
    uint8_t depth = 24;
    uint8_t descriptor = 0;
    std::vector<uint8_t> id;
    std::vector<uint8_t> colour_map;  // written as given
    std::vector<uint8_t> pixels;      // stored pixel bytes or RLE packets
};

std::vector<uint8_t> tga_file(const TgaSpec& spec);

}  // namespace korvath::testing
