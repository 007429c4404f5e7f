#include "korvath/formats/lookups/lock_pet_tables.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

namespace {

using K = DbcColumnKind;

// "F{}" columns: F0 integer, F1 string, then `rest` as given.
Result<DbcTable> f_table(const GameData& data, std::string_view name, uint32_t count,
                         std::initializer_list<std::pair<uint32_t, K>> kinds) {
    auto s = dbc_schema_numbered(std::string(name), count, "F{}", K::Uint);
    s.columns[1].kind = K::String;
    for (auto [k, kind] : kinds) s.columns[k].kind = kind;
    return dbc_read_table(data, dbc_table_path(name), std::move(s), fmt::format("{}.dbc", name));
}

}  // namespace

Result<LockTypeCatalog> lock_types_load(const GameData& data) {
    auto table = KORVATH_TRY(f_table(data, "LockType", 29, {{28, K::String}}));
    LockTypeCatalog c;
    for (auto row : table) {
        auto id = row.u32(0);
        if (!id) continue;
        if (auto cursor = dbc::dbc_record_string(table, row, 28)) c.cursor_names.insert_or_assign(*id, *cursor);
        if (auto name = dbc::dbc_record_localized_string(table, row, 1, data.locale_index))
            c.names.insert_or_assign(*id, *name);
    }
    return c;
}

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

}  // namespace korvath::formats
