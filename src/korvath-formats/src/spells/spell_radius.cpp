#include "korvath/formats/spells/spell_radius.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

constexpr detail::TableColumns kRadiusColumns{
    "SpellRadius", 4,
    column<&SpellRadiusRecord::radius>(1),
    column<&SpellRadiusRecord::radius_per_level>(2),
    column<&SpellRadiusRecord::radius_max>(3),
};

}  // namespace

Result<SpellRadiusCatalog> spell_radius_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kRadiusColumns));
    return detail::records_by_id(kRadiusColumns, table);
}

std::optional<SpellRadiusRecord> spell_radius_get(const SpellRadiusCatalog& radii, uint32_t id) {
    return detail::find_copy(radii, id);
}

}  // namespace korvath::formats
