#include "ui_text/engine/font_files.hpp"

#include <cstdlib>
#include <string>

#include "korvath/core/log.hpp"
#include "korvath/ui/text_readings.hpp"
#include "ui_text/engine/face_cmap.hpp"
#include "ui_text/engine/sfnt_bytes.hpp"
#include "ui_text/engine/sfnt_directory.hpp"

namespace korvath::app::ui_text::engine {
namespace {

spdlog::logger& text_log() { return log::logger("korvath_app::ui_text::engine"); }

float ascender_ratio(std::span<const uint8_t> bytes) {
    if (auto hhea = sfnt_table_offset(bytes, "hhea")) {
        auto ascender = sfnt_i16(bytes, *hhea + 4);
        auto descender = sfnt_i16(bytes, *hhea + 6);
        if (ascender && descender && *ascender > 0) {
            const int total = *ascender + std::abs(int{*descender});
            if (total > 0) return static_cast<float>(*ascender) / static_cast<float>(total);
        }
    }
    return 0.794f;
}

}  // namespace

std::optional<uint64_t> font_load_bytes(UiTextEngine& engine, std::string_view path, std::vector<uint8_t> bytes) {
    const UnicodeCmap cmap = face_unicode_cmap(bytes);
    if (!cmap.found) {
        text_log().warn("ui_text: {} has no Unicode charmap, so it does not open", path);
        return std::nullopt;
    }
    FontRecord record;
    record.path = std::string(path);
    record.cmap_subtable = cmap.subtable;
    record.ascender_ratio = ascender_ratio(bytes);
    if (auto own = sfnt_face_parse(bytes)) record.own_face = std::make_shared<const SfntFace>(std::move(*own));
    auto registered = engine.shaping.register_font(std::move(bytes));
    if (!registered) {
        text_log().warn("ui_text: failed to register {}: {}", path, registered.error());
        return std::nullopt;
    }
    record.family = registered->family;
    record.face_id = registered->face_id;
    record.weight = registered->weight;
    record.style = registered->style;
    record.stretch = registered->stretch;
    engine.fonts.push_back(std::move(record));
    return engine.fonts.size() - 1;
}

uint64_t font_for_path(UiTextEngine& engine, std::string_view path) {
    if (path.empty()) return engine.default_font;
    const std::string key = ui::ascii_lower_text(path);
    if (auto it = engine.path_index.find(key); it != engine.path_index.end()) return it->second;
    if (engine.files && engine.files->loose_files_generation) {
        const uint64_t marker = engine.files->loose_files_generation();
        if (marker != engine.loose_files_marker) {
            engine.loose_files_marker = marker;
            engine.missing_paths.clear();
        }
    }
    if (engine.missing_paths.contains(key)) return engine.default_font;
    std::optional<std::vector<uint8_t>> bytes;
    if (engine.files && engine.files->read) bytes = engine.files->read(path);
    if (bytes) {
        if (auto index = font_load_bytes(engine, path, std::move(*bytes))) {
            engine.path_index.emplace(key, *index);
            text_log().info("ui_text: loaded font face {}", path);
            return *index;
        }
    }
    text_log().warn("ui_text: font miss: '{}' does not load from the loose files or the patch chain — falling back to {}",
                    path, kDefaultFontPath);
    engine.missing_paths.insert(key);
    return engine.default_font;
}

}  // namespace korvath::app::ui_text::engine
