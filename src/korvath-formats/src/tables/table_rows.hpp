#pragma once
// Loading and lookups shared by the typed table readers (tables are declared with
// table_columns.hpp).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "korvath/dbc/schema.hpp"
#include "korvath/dbc/table.hpp"
#include "korvath/formats/tables/typed_table.hpp"

namespace korvath::formats::detail {

using dbc::DbcColumnKind;
using dbc::DbcRecord;
using dbc::DbcSchema;
using dbc::DbcTable;

// How a table reader words its failures: the read failure's context ("reading {name}.dbc",
// "reading DBFilesClient\{name}.dbc" or none) and the name parse failures carry ("{name}.dbc"
// or the bare name).
enum class ReadContext { FileName, FullPath, None };
enum class ParseLabel { FileName, Bare };

// Reads and parses "DBFilesClient\{name}.dbc"; table readers reach it through load_table.
inline Result<DbcTable> load_named_table(const GameData& data, std::string_view name,
                                         DbcSchema schema,
                                         ReadContext context = ReadContext::FileName,
                                         ParseLabel label = ParseLabel::FileName) {
    const std::string path = dbc_table_path(name);
    const std::string file = fmt::format("{}.dbc", name);
    const std::string_view parse_name = label == ParseLabel::FileName ? std::string_view(file) : name;
    if (context == ReadContext::None) {
        auto bytes = KORVATH_TRY(game_data_read_file(data, path));
        return dbc_parse_table(std::move(bytes), std::move(schema), parse_name);
    }
    return dbc_load_table_at(data, path, "reading " + (context == ReadContext::FileName ? file : path),
                             std::move(schema), parse_name);
}

// A localized text, none when absent or empty.
inline std::optional<std::string> localized_non_empty(const DbcTable& t, const DbcRecord& r,
                                                      size_t column, uint8_t locale) {
    auto s = dbc::dbc_record_localized_string(t, r, column, locale);
    if (s && s->empty()) return std::nullopt;
    return s;
}

template <typename Map, typename Key>
auto find_or_null(const Map& map, const Key& key) -> const typename Map::mapped_type* {
    const auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

template <typename Map, typename Key>
auto find_copy(const Map& map, const Key& key) -> std::optional<typename Map::mapped_type> {
    const auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

}  // namespace korvath::formats::detail
