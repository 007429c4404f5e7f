#pragma once
// Row reads and schema building shared by the typed table readers.

#include <algorithm>
#include <initializer_list>
#include <array>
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


// The first N fields of a record read once, for readers that take most of a wide row; the reads
// follow the record's own rules (absent past the row, integer and float kinds checked).
template <size_t N>
class RowSnapshot {
public:
    explicit RowSnapshot(const DbcRecord& r) : n_(std::min(r.size(), N)) {
        for (size_t k = 0; k < n_; ++k) fields_[k] = r[k];
    }
    size_t size() const { return n_; }
    std::optional<uint32_t> u32(size_t k) const {
        if (k >= n_ || !fields_[k].is_int()) return std::nullopt;
        return fields_[k].value;
    }
    std::optional<int32_t> i32(size_t k) const {
        const auto v = u32(k);
        if (!v) return std::nullopt;
        return static_cast<int32_t>(*v);
    }
    std::optional<float> f32(size_t k) const {
        if (k >= n_ || fields_[k].kind != DbcColumnKind::Float) return std::nullopt;
        return fields_[k].as_float();
    }

private:
    std::array<dbc::DbcField, N> fields_{};
    size_t n_;
};

template <typename Row>
uint32_t u32_or(const Row& r, size_t k, uint32_t fallback = 0) {
    return r.u32(k).value_or(fallback);
}
template <typename Row>
int32_t i32_or(const Row& r, size_t k, int32_t fallback = 0) {
    return r.i32(k).value_or(fallback);
}
template <typename Row>
float f32_or(const Row& r, size_t k, float fallback = 0.0f) {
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
        for (uint32_t i = 0; i < count; ++i) col(fmt::format("{}{}", stem, first + i), kind);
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

// Reads "DBFilesClient\{name}.dbc" with "F{}" columns: F0 integer, F1 string, then the kinds
// given by column index; the rest integer.
inline Result<DbcTable> f_table(const GameData& data, std::string_view name, uint32_t count,
                                std::initializer_list<std::pair<uint32_t, DbcColumnKind>> kinds) {
    auto s = dbc_schema_numbered(std::string(name), count, "F{}", DbcColumnKind::Uint);
    s.columns[1].kind = DbcColumnKind::String;
    for (auto [k, kind] : kinds) s.columns[k].kind = kind;
    return dbc_read_table(data, dbc_table_path(name), std::move(s), fmt::format("{}.dbc", name));
}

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
