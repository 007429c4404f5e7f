#include "korvath/formats/social/languages.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {
namespace {

using detail::ReadContext;

}  // namespace

Result<std::vector<LanguageRecord>> languages_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("Languages")
                      .col("ID").numbered("Name", 0, 8, DbcColumnKind::String).col("NameFlags")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "Languages", std::move(schema), ReadContext::FullPath));
    std::vector<LanguageRecord> list;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        list.push_back({*id, detail::localized_non_empty(table, r, 1, data.locale_index)});
    }
    return list;
}

Result<std::vector<LanguageRecord>> languages_list(const GameData& data) { return languages_load(data); }

Result<RaceLanguageNames> race_language_names_load(const GameData& data) {
    const auto list = KORVATH_TRY(languages_load(data));
    std::unordered_map<uint32_t, std::optional<std::string>> by_id;
    for (const auto& l : list) by_id.insert_or_assign(l.id, l.name);
    auto table = KORVATH_TRY(detail::load_dbc(data, "ChrRaces", dbc_schema_numbered("ChrRaces", 29, "f{}", DbcFieldKind::Uint),
                                              ReadContext::FullPath));
    RaceLanguageNames names;
    for (const auto& r : table) {
        const auto race = r.u32(0), language = r.u32(8);
        if (!race || !language) continue;
        if (const auto* name = detail::find_or_null(by_id, *language)) names.insert_or_assign(*race, *name);
    }
    return names;
}

Result<ChrRacesNames> chr_races_names_load(const GameData& data) {
    auto schema = dbc_schema_numbered("ChrRaces", 29, "F{}", DbcFieldKind::Uint);
    for (size_t c : {15, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28}) schema.columns[c].kind = DbcFieldKind::Str;
    auto table = KORVATH_TRY(detail::load_dbc(data, "ChrRaces", std::move(schema), ReadContext::FullPath));
    ChrRacesNames names;
    for (const auto& r : table) {
        const auto race = r.u32(0);
        if (!race) continue;
        names.insert_or_assign(*race, ChrRacesRecord{detail::localized_or_empty(table, r, 17, data.locale_index),
                                                     dbc::dbc_record_string(table, r, 15).value_or("")});
    }
    return names;
}

std::optional<std::pair<std::string_view, std::string_view>> chr_races_names(const ChrRacesNames& names,
                                                                            uint32_t race) {
    const auto* r = detail::find_or_null(names, race);
    if (!r) return std::nullopt;
    return std::pair<std::string_view, std::string_view>{r->name, r->client_file};
}

LanguageWordPools language_word_pools_from_table(const DbcTable& table) {
    LanguageWordPools pools;
    for (const auto& r : table) {
        const auto language = r.u32(1);
        if (!language) continue;
        auto word = dbc::dbc_record_string(table, r, 2);
        if (!word) continue;
        pools[*language].add(std::move(*word));
    }
    return pools;
}

Result<LanguageWordPools> language_word_pools_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("LanguageWords")
                      .col("ID").col("LanguageID").col("Word", DbcColumnKind::String)
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "LanguageWords", std::move(schema), ReadContext::FullPath));
    return language_word_pools_from_table(table);
}

std::optional<std::string_view> race_language_name(const RaceLanguageNames& names, uint32_t race) {
    auto it = names.find(race);
    if (it == names.end() || !it->second) return std::nullopt;
    return std::string_view(*it->second);
}

}  // namespace korvath::formats
