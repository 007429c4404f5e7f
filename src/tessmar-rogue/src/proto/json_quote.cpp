#include "tessmar/rogue/proto/json_quote.hpp"

#include <fmt/format.h>

namespace tessmar::rogue::proto {

std::string json_quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (char c : text) {
        auto u = static_cast<unsigned char>(c);
        if (c == '"') out.append("\\\"");
        else if (c == '\\') out.append("\\\\");
        else if (c == '\n') out.append("\\n");
        else if (u < 0x20) out.append(fmt::format("\\u{:04x}", u));
        else out.push_back(c);
    }
    out.push_back('"');
    return out;
}

}  // namespace tessmar::rogue::proto
