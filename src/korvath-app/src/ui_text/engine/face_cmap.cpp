#include "ui_text/engine/face_cmap.hpp"

#include <cstring>

#include "ui_text/engine/sfnt_bytes.hpp"

namespace korvath::app::ui_text::engine {

UnicodeCmap face_unicode_cmap(std::span<const uint8_t> font) {
    uint64_t face = 0;
    if (font.size() >= 4 && std::memcmp(font.data(), "ttcf", 4) == 0) {
        auto first = sfnt_u32(font, 12);
        if (!first) return {};
        face = *first;
    }
    auto tables = sfnt_u16(font, face + 4);
    if (!tables) return {};
    std::optional<uint32_t> cmap;
    for (uint32_t i = 0; i < *tables; ++i) {
        const uint64_t rec = face + 12 + 16 * uint64_t{i};
        if (!sfnt_fits(font, rec, 16)) return {};
        if (std::memcmp(&font[rec], "cmap", 4) == 0) cmap = sfnt_u32(font, rec + 8);
    }
    if (!cmap) return {};
    auto records = sfnt_u16(font, *cmap + 2);
    if (!records) return {};
    for (uint32_t i = 0; i < *records; ++i) {
        auto platform = sfnt_u16(font, *cmap + 4 + 8 * uint64_t{i});
        auto encoding = sfnt_u16(font, *cmap + 6 + 8 * uint64_t{i});
        if (!platform || !encoding) return {};
        if (*platform == 0 || *platform == 2 || (*platform == 3 && *encoding == 1))
            return {true, static_cast<uint16_t>(i)};
    }
    return {};
}

}  // namespace korvath::app::ui_text::engine
