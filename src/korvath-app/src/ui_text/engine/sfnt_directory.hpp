#pragma once
// Table lookup in the directory of a font file's first face (a collection's first member).

#include <cstdint>
#include <optional>
#include <span>

namespace korvath::app::ui_text::engine {

// The offset of the last table record with this tag; none when the directory cannot be read.
std::optional<uint64_t> sfnt_table_offset(std::span<const uint8_t> font, const char (&tag)[5]);

}  // namespace korvath::app::ui_text::engine
