#include "korvath/formats/game_data/install_ini.hpp"

#include "game_data/ascii_case.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using detail::equal_ignoring_ascii_case;

std::optional<std::string> install_ini_value(std::string_view text, std::string_view key) {
    if (auto zero = text.find('\0'); zero != std::string_view::npos) text = text.substr(0, zero);
    std::string_view section;
    bool have_section = false;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (line.empty() || line.starts_with("//")) continue;
        if (line.front() == '[') {
            if (auto close = line.find(']', 1); close != std::string_view::npos) {
                section = line.substr(1, close - 1);
                have_section = true;
            }
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        if (!have_section || !equal_ignoring_ascii_case(section, "zat config") ||
            !equal_ignoring_ascii_case(line.substr(0, eq), key))
            continue;
        std::string_view value = line.substr(eq + 1);
        if (value.empty()) continue;
        if (value.front() == '"') {
            value.remove_prefix(1);
            return std::string(value.substr(0, value.find('"')));
        }
        return std::string(value.substr(0, value.find(',')));
    }
    return std::nullopt;
}

uint32_t install_region(const GameData& data) {
    auto bytes = game_data_read_file(data, "Zat.ini");
    if (!bytes) return 0;
    auto v = install_ini_value(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                               "Region");
    if (!v || v->empty()) return 0;
    std::string_view s = *v;
    auto digits = [](std::string_view d) {
        uint32_t n = 0;
        for (char c : d) {
            if (c < '0' || c > '9') break;
            n = n * 10 + static_cast<uint32_t>(c - '0');
        }
        return n;
    };
    if (s.front() == '-') return 0u - digits(s.substr(1));
    if (s.front() == '\'') {
        uint32_t n = 0;
        for (size_t i = 1; i < s.size() && i <= 4 && s[i] != '\''; ++i)
            n = n << 8 | static_cast<uint8_t>(s[i]);
        return n;
    }
    return digits(s);
}

}  // namespace korvath::formats
