#pragma once
// Font file paths of the UI to loaded faces.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui_text/engine/ui_text_engine.hpp"

namespace korvath::app::ui_text::engine {

inline constexpr std::string_view kDefaultFontPath = "Fonts\\FRIZQT__.TTF";

// The font index of a path, loading the file on first use; unknown, empty and unloadable
// paths give the default font.
uint64_t font_for_path(UiTextEngine& engine, std::string_view path);
// Registers font bytes as a new font record (no fallback on failure, warnings logged).
std::optional<uint64_t> font_load_bytes(UiTextEngine& engine, std::string_view path, std::vector<uint8_t> bytes);

}  // namespace korvath::app::ui_text::engine
