#include "korvath/formats/interface/macro_icons.hpp"

#include <algorithm>
#include "game_data/ascii_case.hpp"

namespace korvath::formats {

namespace {

bool starts_with_ci(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && detail::ascii_lower(s.substr(0, prefix.size())) == prefix;
}

}  // namespace

MacroIconList macro_icon_list_from(const std::vector<std::string_view>& paths) {
    constexpr std::string_view kFolder = "interface\\icons\\";
    std::vector<std::pair<std::string, std::string>> stems;  // (lower-cased, as stored)
    for (std::string_view raw : paths) {
        std::string path(raw);
        std::replace(path.begin(), path.end(), '/', '\\');
        if (path.size() <= kFolder.size() || !starts_with_ci(path, kFolder)) continue;
        const std::string_view rest = std::string_view(path).substr(kFolder.size());
        if (rest.find('\\') != std::string_view::npos) continue;
        const size_t dot = rest.rfind('.');
        if (dot == std::string_view::npos) continue;
        const std::string ext = detail::ascii_lower(rest.substr(dot + 1));
        if (ext != "tga" && ext != "blp") continue;
        const std::string_view stem = rest.substr(0, dot);
        if (!starts_with_ci(stem, "spell_") && !starts_with_ci(stem, "ability_")) continue;
        stems.emplace_back(detail::ascii_lower(stem), std::string(stem));
    }
    std::stable_sort(stems.begin(), stems.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    MacroIconList out;
    const std::string* previous = nullptr;
    for (auto& [key, stem] : stems) {
        if (previous && *previous == key) continue;
        previous = &key;
        out.push_back(std::move(stem));
    }
    return out;
}

Result<MacroIconList> macro_icon_list(const GameData& data) {
    const auto entries = game_data_list_files(data);
    std::vector<std::string_view> paths;
    paths.reserve(entries.size());
    for (const auto& e : entries) paths.push_back(e.name);
    return macro_icon_list_from(paths);
}

}  // namespace korvath::formats
