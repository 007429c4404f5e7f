#include "korvath/formats/creatures/creature_tables.hpp"

#include <algorithm>

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;
using detail::Or;

using Family = CreatureFamilyRecord;
constexpr detail::TableColumns kFamilyColumns{
    "CreatureFamily", 18,
    column<&Family::min_scale, Or<1>>(1),
    column<&Family::min_scale_level>(2),
    column<&Family::max_scale, Or<1>>(3),
    column<&Family::max_scale_level>(4),
    column<&Family::pet_food_mask>(7),
    column<&Family::name, Localized>(8),
    column<&Family::icon>(17),
};

constexpr detail::TableColumns kTypeColumns{
    "CreatureType", 11,
    column<&CreatureTypeRecord::name, Localized>(1),
    column<&CreatureTypeRecord::flags>(10),
};

}  // namespace

CreatureFamilyCatalog creature_family_from_table(const DbcTable& table, uint8_t locale) {
    CreatureFamilyCatalog c;
    c.reserve(table.record_count());
    detail::for_each_record(kFamilyColumns, table, locale, [&](uint32_t id, Family f) {
        if (!f.name.empty()) c.insert_or_assign(id, std::move(f));
    });
    return c;
}

Result<CreatureFamilyCatalog> creature_family_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kFamilyColumns, detail::ReadContext::FullPath,
                                                detail::ParseLabel::Bare));
    return creature_family_from_table(table, data.locale_index);
}

CreatureTypeCatalog creature_type_from_table(const DbcTable& table, uint8_t locale) {
    return detail::records_by_id(kTypeColumns, table, locale);
}

Result<CreatureTypeCatalog> creature_type_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kTypeColumns, detail::ReadContext::FullPath,
                                                detail::ParseLabel::Bare));
    return creature_type_from_table(table, data.locale_index);
}

const CreatureFamilyRecord* creature_family_get(const CreatureFamilyCatalog& c, uint32_t id) {
    return detail::find_or_null(c, id);
}

std::optional<std::string> creature_family_icon(const CreatureFamilyCatalog& c, uint32_t id) {
    const auto* f = creature_family_get(c, id);
    if (!f || f->icon.empty()) return std::nullopt;
    return f->icon;
}

std::optional<float> creature_family_scale_at_level(const CreatureFamilyCatalog& c, uint32_t id, uint32_t level) {
    const auto* f = creature_family_get(c, id);
    if (!f || f->max_scale_level <= f->min_scale_level) return std::nullopt;
    const uint32_t range = f->max_scale_level - f->min_scale_level;
    const uint32_t steps = level < f->min_scale_level ? 0 : std::min(range, level - f->min_scale_level);
    return f->min_scale + (f->max_scale - f->min_scale) * (static_cast<float>(steps) / static_cast<float>(range));
}

}  // namespace korvath::formats
