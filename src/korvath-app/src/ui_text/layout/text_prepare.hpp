#pragma once
// What every layout operation does first: resolve the style's font and pixel size and shape
// (measure-only) every character of the text, so that measuring reads cached runs only.

#include <string_view>

#include "ui_text/engine/ui_text_engine.hpp"
#include "ui_text/layout/text_style.hpp"

namespace korvath::app::ui_text::layout {

// `extra` is shaped as well (the fitting's ".").
LayoutParams text_prepare(engine::UiTextEngine& engine, const TextStyle& style, std::string_view text,
                          std::string_view extra = {});

}  // namespace korvath::app::ui_text::layout
