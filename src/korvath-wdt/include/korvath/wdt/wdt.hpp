#pragma once
// The WDT map index: which of a map's 64 x 64 terrain tiles exist and, for maps made of one
// world model, that model and its placement.

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "korvath/core/error.hpp"

namespace korvath::wdt {

// Error kind "WdtError" with these codes.
inline constexpr std::string_view kWdtError = "WdtError";
enum class WdtErrorCode : int { UnexpectedEof = 1, InvalidInput = 2, InvalidData = 3 };

struct WdtGlobalWmo {
    std::string name;
    std::array<float, 3> position{};
    std::array<float, 3> rotation{};
    uint16_t doodad_set = 0;
    uint16_t name_set = 0;
};

struct WdtMap {
    std::bitset<4096> tiles;  // row * 64 + column
    bool wmo_only = false;
    std::optional<WdtGlobalWmo> global_wmo;

    bool has_tile(uint32_t row, uint32_t column) const {
        return row < 64 && column < 64 && tiles[row * 64 + column];
    }
};

// Errors: "truncated WDT chunk header", "WDT chunk runs past the end of the stream", "failed to
// fill whole buffer", "invalid seek to a negative or overflowing position", "WDT missing MAIN
// chunk".
Result<WdtMap> wdt_parse(std::span<const uint8_t> bytes);

}  // namespace korvath::wdt
