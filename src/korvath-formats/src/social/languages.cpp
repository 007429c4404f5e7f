#include "korvath/formats/social/languages.hpp"

#include "tables/named_rows.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;
using detail::ReadContext;

constexpr auto kLanguageColumns = detail::named_row_columns("Languages");

struct RaceRow {
    uint32_t id = 0;
    uint32_t language = 0;
    std::string client_file;
    std::string name;
};

constexpr detail::TableColumns kRaceColumns{
    "ChrRaces", 29,
    column<&RaceRow::id>(0),
    column<&RaceRow::language>(8),
    column<&RaceRow::client_file>(15),
    column<&RaceRow::name, Localized>(17),
};

struct WordRow {
    uint32_t language = 0;
    std::string word;
};

// Field 0, the word's id, is not read.
constexpr detail::TableColumns kWordColumns{
    "LanguageWords", 3,
    column<&WordRow::language>(1),
    column<&WordRow::word>(2),
};

}  // namespace

Result<std::vector<LanguageRecord>> languages_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kLanguageColumns, ReadContext::FullPath));
    std::vector<LanguageRecord> list;
    for (const auto& row : table) {
        if (!row.u32(0)) continue;
        auto language = detail::read_record(kLanguageColumns, table, row, data.locale_index);
        std::optional<std::string> name;
        if (!language.name.empty()) name = std::move(language.name);
        list.push_back({language.id, std::move(name)});
    }
    return list;
}

Result<std::vector<LanguageRecord>> languages_list(const GameData& data) { return languages_load(data); }

Result<RaceLanguageNames> race_language_names_load(const GameData& data) {
    const auto list = KORVATH_TRY(languages_load(data));
    std::unordered_map<uint32_t, std::optional<std::string>> by_id;
    for (const auto& l : list) by_id.insert_or_assign(l.id, l.name);
    auto table = KORVATH_TRY(detail::load_table(data, kRaceColumns, ReadContext::FullPath));
    RaceLanguageNames names;
    for (const auto& row : table) {
        if (!row.u32(0)) continue;
        const auto race = detail::read_record(kRaceColumns, table, row);
        if (const auto* name = detail::find_or_null(by_id, race.language)) names.insert_or_assign(race.id, *name);
    }
    return names;
}

Result<ChrRacesNames> chr_races_names_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kRaceColumns, ReadContext::FullPath));
    ChrRacesNames names;
    for (const auto& row : table) {
        if (!row.u32(0)) continue;
        auto race = detail::read_record(kRaceColumns, table, row, data.locale_index);
        names.insert_or_assign(race.id, ChrRacesRecord{std::move(race.name), std::move(race.client_file)});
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
    for (const auto& row : table) {
        // Keyed by the language (field 1), not the row's id.
        if (!row.u32(1)) continue;
        auto w = detail::read_record(kWordColumns, table, row);
        if (w.word.empty()) continue;
        pools[w.language].add(std::move(w.word));
    }
    return pools;
}

Result<LanguageWordPools> language_word_pools_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kWordColumns, ReadContext::FullPath));
    return language_word_pools_from_table(table);
}

std::optional<std::string_view> race_language_name(const RaceLanguageNames& names, uint32_t race) {
    auto it = names.find(race);
    if (it == names.end() || !it->second) return std::nullopt;
    return std::string_view(*it->second);
}

}  // namespace korvath::formats
