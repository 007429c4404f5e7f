#include "korvath/formats/creatures/pet_tables.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

using K = DbcColumnKind;
using detail::f_table;

Result<std::unordered_map<uint32_t, std::string>> pet_loyalty_load(const GameData& data) {
    auto table = KORVATH_TRY(f_table(data, "PetLoyalty", 10, {}));
    std::unordered_map<uint32_t, std::string> names;
    for (auto row : table) {
        auto id = row.u32(0);
        auto name = detail::localized_non_empty(table, row, 1, data.locale_index);
        if (id && name) names.insert_or_assign(*id, *name);
    }
    return names;
}

Result<PetPersonalities> pet_personalities_load(const GameData& data) {
    auto table = KORVATH_TRY(f_table(data, "PetPersonality", 19,
                                     {{13, K::Float}, {14, K::Float}, {15, K::Float}, {16, K::Float},
                                      {17, K::Float}, {18, K::Float}}));
    PetPersonalities map;
    for (auto row : table) {
        auto id = row.u32(0);
        if (!id) continue;
        PetPersonalityRecord r;
        for (size_t k = 0; k < 3; ++k) r.int_columns[k] = detail::u32_or(row, 10 + k);
        for (size_t k = 0; k < 6; ++k) r.float_columns[k] = detail::f32_or(row, 13 + k);
        map.insert_or_assign(*id, r);
    }
    return map;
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
