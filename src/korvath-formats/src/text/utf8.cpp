#include "korvath/formats/text/utf8.hpp"

namespace korvath::formats {

std::string_view utf8_cut(std::string_view text, size_t limit) {
    if (text.size() <= limit) return text;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace korvath::formats
