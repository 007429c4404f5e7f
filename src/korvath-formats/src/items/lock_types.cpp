#include "korvath/formats/items/lock_types.hpp"

#include "korvath/formats/tables/catalog_find.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

struct LockTypeRow {
    std::optional<std::string> name;    // kept when present, even empty
    std::optional<std::string> cursor;  // kept when not empty
};
constexpr detail::TableColumns kLockTypeColumns{
    "LockType", 29,
    detail::column<&LockTypeRow::name, detail::LocalizedPresent>(1),
    detail::column<&LockTypeRow::cursor>(28),
};

}  // namespace

Result<LockTypeCatalog> lock_types_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kLockTypeColumns, detail::ReadContext::FullPath));
    LockTypeCatalog c;
    detail::for_each_record(kLockTypeColumns, table, data.locale_index, [&](uint32_t id, LockTypeRow r) {
        detail::assign_or_erase(c.cursor_names, id, r.cursor.has_value(), std::move(r.cursor).value_or(""));
        detail::assign_or_erase(c.names, id, r.name.has_value(), std::move(r.name).value_or(""));
    });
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
