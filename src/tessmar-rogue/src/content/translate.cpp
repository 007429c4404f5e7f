#include "tessmar/rogue/content/translate.hpp"

namespace tessmar::rogue::content {

std::string translated_or(const Translate& translate, std::string_view key, std::string_view fallback) {
    if (translate) {
        if (auto text = translate(key)) return std::move(*text);
    }
    return std::string(fallback);
}

}  // namespace tessmar::rogue::content
