#pragma once
// The table list of one TrueType font, as the font patching reads and adjusts it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "korvath/core/error.hpp"

namespace tessmar::rogue::fonts {

struct FontTable {
    std::array<uint8_t, 4> tag;
    std::vector<uint8_t> bytes;
};

// The bytes of the first table with `tag`; else the error "no {tag} table".
korvath::Result<std::span<const uint8_t>> font_table_by_tag(std::span<const FontTable> tables,
                                                            std::array<uint8_t, 4> tag);

// Raises the big-endian 16-bit value at `offset` to at least `minimum`. An offset whose two
// bytes are not inside `bytes` changes nothing.
void font_raise_u16_be(std::span<uint8_t> bytes, size_t offset, uint16_t minimum);

}  // namespace tessmar::rogue::fonts
