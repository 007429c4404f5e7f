#pragma once
// Builds WDT map index files for tests.

#include <cstdint>
#include <utility>
#include <vector>

namespace korvath::testing {

// MVER, then MAIN with the given (row, column) tiles present (entry flags 0x1).
std::vector<uint8_t> wdt_file(const std::vector<std::pair<uint32_t, uint32_t>>& present);

// The 32768-byte MAIN data alone.
std::vector<uint8_t> wdt_main(const std::vector<std::pair<uint32_t, uint32_t>>& present, uint32_t flags = 1);

}  // namespace korvath::testing
