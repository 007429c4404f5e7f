#pragma once
// Builds WDL low-resolution height files for tests.

#include <cstdint>
#include <map>
#include <vector>

namespace korvath::testing {

struct WdlTileSpec {
    std::vector<int16_t> outer = std::vector<int16_t>(289, 0);
    std::vector<int16_t> inner = std::vector<int16_t>(256, 0);
    uint32_t mare_size = 1090;  // the MARE size field
};

// MVER (version 18), an MWMO to skip, MAOF pointing at one MARE per given tile (row * 64 + column).
std::vector<uint8_t> wdl_file(const std::map<uint32_t, WdlTileSpec>& tiles, uint32_t version = 18);

}  // namespace korvath::testing
