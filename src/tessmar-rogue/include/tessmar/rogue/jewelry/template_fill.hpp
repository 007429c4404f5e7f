#pragma once
// Filling the placeholders of translated templates: every English template is its own key.

#include <string>
#include <string_view>

#include "tessmar/rogue/content/translate.hpp"

namespace tessmar::rogue::jewelry {

// Every "{name}" of the text replaced by the value.
[[nodiscard]] std::string fill_placeholder(std::string text, std::string_view name, std::string_view value);

// The translation of an English template (its own key) with one placeholder filled.
[[nodiscard]] std::string translated_filled(const content::Translate& translate, std::string_view english,
                                            std::string_view name, std::string_view value);

}  // namespace tessmar::rogue::jewelry
