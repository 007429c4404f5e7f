#include "korvath/formats/tables/catalog_find.hpp"

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

bool name_order_nocase(std::string_view a, std::string_view b) { return name_less_ignoring_case(a, b); }

std::optional<std::string_view> id_text_lookup(const IdTextMap& map, uint32_t id) {
    auto it = map.find(id);
    if (it == map.end()) return std::nullopt;
    return std::string_view(it->second);
}

std::optional<std::string_view> nonzero_id_text_lookup(const IdTextMap& map, uint32_t id) {
    if (id == 0) return std::nullopt;
    return id_text_lookup(map, id);
}

}  // namespace korvath::formats
