#include "game/offers/offer_text.hpp"

namespace tessmar::rogue::game::offers {

std::string join_lines(const std::vector<std::string>& lines, std::string_view separator) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += separator;
        out += lines[i];
    }
    return out;
}

}  // namespace tessmar::rogue::game::offers
