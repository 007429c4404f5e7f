// The chunk name shown in positions: "=name" as is, "@file" shortened from the front, any
// other source as a quoted excerpt of its first line.

#include <string>

#include "korvath/lua/vm.hpp"

namespace korvath::lua {

std::string chunk_id(std::string_view source, size_t limit) {
    if (const auto nul = source.find('\0'); nul != std::string_view::npos) {
        source = source.substr(0, nul);
    }
    if (!source.empty() && source[0] == '=') {
        return std::string(source.substr(1, limit > 0 ? limit - 1 : 0));
    }
    if (!source.empty() && source[0] == '@') {
        std::string_view rest = source.substr(1);
        const size_t keep = limit > 8 ? limit - 8 : 0;
        if (rest.size() > keep) return "..." + std::string(rest.substr(rest.size() - keep));
        return std::string(rest);
    }
    const size_t keep = limit > 17 ? limit - 17 : 0;
    const size_t line_end = source.find('\n');
    std::string_view first = source.substr(0, line_end);
    bool cut = line_end != std::string_view::npos;
    if (first.size() > keep) {
        first = first.substr(0, keep);
        cut = true;
    }
    std::string out = "[string \"";
    out.append(first);
    if (cut) out.append("...");
    out.append("\"]");
    return out;
}

}  // namespace korvath::lua
