#include "korvath/formats/world/map/minimap_translation.hpp"

#include "game_data/ascii_case.hpp"
#include "game_data/ascii_space.hpp"
#include "korvath/dbc/utf8.hpp"

namespace korvath::formats {

MinimapTranslation minimap_translation_parse(std::string_view text) {
    MinimapTranslation out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = detail::ascii_trimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.starts_with("dir:")) continue;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        out[detail::ascii_lower(line.substr(0, tab))] = std::string(line.substr(tab + 1));
    }
    return out;
}

Result<MinimapTranslation> minimap_translation_read(const GameData& data) {
    const auto bytes = KORVATH_TRY_CTX(game_data_read_file(data, "textures\\Minimap\\md5translate.trs"),
                                       std::string("reading md5translate.trs"));
    return minimap_translation_parse(dbc::utf8_lossy(std::span<const uint8_t>(bytes)));
}

std::optional<std::string> minimap_translate_lookup(const MinimapTranslation& map, std::string_view path) {
    const auto it = map.find(detail::ascii_lower(path));
    if (it == map.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> minimap_tile_file(const MinimapTranslation& map, std::string_view folder,
                                             int32_t x, int32_t y) {
    return minimap_translate_lookup(map, fmt::format("{}\\map{}_{}.blp", folder, x, y));
}

}  // namespace korvath::formats
