#include "korvath/formats/items/lock_types.hpp"

#include "tables/table_rows.hpp"
#include "korvath/formats/tables/catalog_find.hpp"

namespace korvath::formats {

using K = DbcColumnKind;
using detail::f_table;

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

std::optional<std::string_view> lock_type_cursor_name(const LockTypeCatalog& c, uint32_t id) {
    return id_text_lookup(c.cursor_names, id);
}

std::optional<std::string_view> lock_type_name(const LockTypeCatalog& c, uint32_t id) {
    auto name = id_text_lookup(c.names, id);
    if (name && name->empty()) return std::nullopt;
    return name;
}

const std::unordered_map<uint32_t, std::string>& lock_type_names_iter(const LockTypeCatalog& c) {
    return c.names;
}

}  // namespace korvath::formats
