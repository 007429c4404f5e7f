#include "korvath/formats/models/catalog_find.hpp"

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

bool name_order_nocase(std::string_view a, std::string_view b) { return name_less_ignoring_case(a, b); }

}  // namespace korvath::formats
