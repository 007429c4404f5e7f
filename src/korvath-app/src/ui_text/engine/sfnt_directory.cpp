#include "ui_text/engine/sfnt_directory.hpp"

#include <cstring>

#include "ui_text/engine/sfnt_bytes.hpp"

namespace korvath::app::ui_text::engine {

std::optional<uint64_t> sfnt_table_offset(std::span<const uint8_t> font, const char (&tag)[5]) {
    uint64_t face = 0;
    if (font.size() >= 4 && std::memcmp(font.data(), "ttcf", 4) == 0) {
        auto first = sfnt_u32(font, 12);
        if (!first) return std::nullopt;
        face = *first;
    }
    auto tables = sfnt_u16(font, face + 4);
    if (!tables) return std::nullopt;
    std::optional<uint64_t> found;
    for (uint32_t i = 0; i < *tables; ++i) {
        const uint64_t rec = face + 12 + 16 * uint64_t{i};
        if (!sfnt_fits(font, rec, 16)) return std::nullopt;
        if (std::memcmp(&font[rec], tag, 4) == 0) found = sfnt_u32(font, rec + 8);
    }
    return found;
}

}  // namespace korvath::app::ui_text::engine
