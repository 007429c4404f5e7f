#pragma once
// Readers of the small values written in markup attributes and TOC directives.

#include <optional>
#include <string_view>

namespace korvath::ui::loader {

// "" unset; a first character 0 F N f n false, 1-9 T Y t y true; otherwise the whole text
// (ASCII case ignored) "on"/"enabled" true, "off"/"disabled" false, anything else unset.
std::optional<bool> parse_flag_char(std::string_view text);

}  // namespace korvath::ui::loader
