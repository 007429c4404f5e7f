#include "tessmar/rogue/jewelry/template_fill.hpp"

namespace tessmar::rogue::jewelry {

std::string fill_placeholder(std::string text, std::string_view name, std::string_view value) {
    const std::string token = "{" + std::string(name) + "}";
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

std::string translated_filled(const content::Translate& translate, std::string_view english, std::string_view name,
                              std::string_view value) {
    return fill_placeholder(content::translated_or(translate, english, english), name, value);
}

}  // namespace tessmar::rogue::jewelry
