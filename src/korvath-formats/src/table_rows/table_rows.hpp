#pragma once
// Row reads and schema building shared by the typed table readers.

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

inline uint32_t u32_or(const DbcRecord& r, size_t k, uint32_t fallback = 0) {
    return r.u32(k).value_or(fallback);
}
inline int32_t i32_or(const DbcRecord& r, size_t k, int32_t fallback = 0) {
    return r.i32(k).value_or(fallback);
}
inline float f32_or(const DbcRecord& r, size_t k, float fallback = 0.0f) {
    return r.f32(k).value_or(fallback);
}

// Builds a schema column by column, in order.
class SchemaBuilder {
public:
    explicit SchemaBuilder(std::string name) { schema_.name = std::move(name); }
    SchemaBuilder& col(std::string name, DbcColumnKind kind = DbcColumnKind::Uint,
                       uint32_t count = 1) {
        dbc::dbc_schema_push_column(schema_, {std::move(name), count, kind});
        return *this;
    }
    // Columns named by a template ("F{}", "c{}") numbered from `first`, `count` of them.
    SchemaBuilder& numbered(std::string_view stem, uint32_t first, uint32_t count,
                            DbcColumnKind kind = DbcColumnKind::Uint) {
        for (uint32_t i = 0; i < count; ++i) col(std::string(stem) + std::to_string(first + i), kind);
        return *this;
    }
    DbcSchema build() { return std::move(schema_); }

private:
    DbcSchema schema_;
};

// How a table reader words its failures: the read failure's context ("reading {name}.dbc",
// "reading DBFilesClient\{name}.dbc" or none) and the name parse failures carry ("{name}.dbc"
// or the bare name).
enum class ReadContext { FileName, FullPath, None };
enum class ParseLabel { FileName, Bare };

// Reads and parses "DBFilesClient\{name}.dbc".
inline Result<DbcTable> load_dbc(const GameData& data, std::string_view name, DbcSchema schema,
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

// A localized text, empty when absent.
inline std::string localized_or_empty(const DbcTable& t, const DbcRecord& r, size_t column,
                                      uint8_t locale) {
    return dbc::dbc_record_localized_string(t, r, column, locale).value_or("");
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
