#include "korvath/formats/creatures/pet_tables.hpp"

#include "tables/named_rows.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

constexpr detail::TableColumns kPersonalityColumns{
    "PetPersonality", 19,
    column<&PetPersonalityRecord::int_columns>(10),
    column<&PetPersonalityRecord::float_columns>(13),
};

}  // namespace

Result<std::unordered_map<uint32_t, std::string>> pet_loyalty_load(const GameData& data) {
    std::unordered_map<uint32_t, std::string> names;  // a row without a name is left out
    KORVATH_TRY(detail::named_rows_load(
        data, "PetLoyalty", [&](uint32_t id, std::string name) { names.insert_or_assign(id, std::move(name)); },
        detail::ParseLabel::FileName));
    return names;
}

Result<PetPersonalities> pet_personalities_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kPersonalityColumns, detail::ReadContext::FullPath));
    return detail::records_by_id(kPersonalityColumns, table);
}

const PetPersonalityRecord* pet_personality_get(const PetPersonalities& map, std::optional<uint32_t> id) {
    if (id)
        if (auto r = detail::find_or_null(map, *id)) return r;
    return detail::find_or_null(map, 1u);
}

PetHappiness pet_happiness(const PetPersonalityRecord& p, uint32_t v) {
    if (v < p.int_columns[0]) return {0, 100.0f, 0.0f};
    const uint32_t level = v < p.int_columns[1] ? 1 : v < p.int_columns[2] ? 2 : 3;
    return {level, p.float_columns[level - 1] * 100.0f, p.float_columns[level + 2]};
}

}  // namespace korvath::formats
