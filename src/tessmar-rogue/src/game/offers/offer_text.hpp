#pragma once
// Filling the placeholders of translated offer texts.

#include <string>
#include <string_view>
#include <vector>

#include "tessmar/rogue/content/translate.hpp"

namespace tessmar::rogue::game::offers {

// Every "{name}" of the text replaced by the value.
[[nodiscard]] std::string fill_placeholder(std::string text, std::string_view name, std::string_view value);

// The translation of an English template (its own key) with one placeholder filled.
[[nodiscard]] std::string translated_filled(const content::Translate& translate, std::string_view english,
                                            std::string_view name, std::string_view value);

// The lines joined with the separator.
[[nodiscard]] std::string join_lines(const std::vector<std::string>& lines, std::string_view separator);

}  // namespace tessmar::rogue::game::offers
