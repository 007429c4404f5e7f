#include "korvath/formats/items/locks.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

// The table holds the slots by field: eight types, then eight indexes, skills and actions.
struct LockRow {
    std::array<uint32_t, 8> types{}, indexes{}, skills{}, actions{};
};
constexpr detail::TableColumns kLockColumns{
    "Lock", 33,
    column<&LockRow::types>(1),
    column<&LockRow::indexes>(9),
    column<&LockRow::skills>(17),
    column<&LockRow::actions>(25),
};

}  // namespace

LockCatalog lock_catalog_from_table(const DbcTable& table) {
    LockCatalog c;
    c.reserve(table.record_count());
    detail::for_each_record(kLockColumns, table, 0, [&](uint32_t id, const LockRow& r) {
        LockRecord lock;
        for (size_t i = 0; i < lock.slots.size(); ++i)
            lock.slots[i] = {r.types[i], r.indexes[i], r.skills[i], r.actions[i]};
        c.insert_or_assign(id, lock);
    });
    return c;
}

Result<LockCatalog> lock_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kLockColumns, detail::ReadContext::FullPath));
    return lock_catalog_from_table(table);
}

const LockRecord* lock_get(const LockCatalog& c, uint32_t id) { return detail::find_or_null(c, id); }

}  // namespace korvath::formats
