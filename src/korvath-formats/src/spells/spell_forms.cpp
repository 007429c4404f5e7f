#include "korvath/formats/spells/spell_forms.hpp"

#include "tables/named_rows.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;

// SpellMechanic.dbc and SpellFocusObject.dbc: the names by id; a row without a name leaves an
// earlier row's in place.
Result<IdNameMap> localized_names(const GameData& data, std::string_view name) {
    IdNameMap names;
    KORVATH_TRY(detail::named_rows_load(
        data, name, [&](uint32_t id, std::string text) { names.insert_or_assign(id, std::move(text)); },
        detail::ParseLabel::FileName));
    return names;
}

using Form = SpellShapeshiftFormRecord;
constexpr detail::TableColumns kFormColumns{
    "SpellShapeshiftForm", 14,
    column<&Form::bonus_action_bar>(1),
    column<&Form::name, Localized>(2),
    column<&Form::flags>(11),
    column<&Form::creature_type>(12),
};
constexpr size_t kFormIcon = 13;  // the icon's id, looked up in the icon paths

}  // namespace

SpellShapeshiftForms spell_shapeshift_forms_from_table(const DbcTable& table, const SpellIconPaths& icons,
                                                       uint8_t locale) {
    SpellShapeshiftForms forms;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        Form f = detail::read_record(kFormColumns, table, r, locale);
        if (auto icon = r.u32(kFormIcon); icon && *icon != 0 && !icons.empty()) f.icon_path = detail::find_copy(icons, *icon);
        forms.insert_or_assign(*id, std::move(f));
    }
    return forms;
}

Result<SpellShapeshiftForms> spell_shapeshift_forms_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kFormColumns));
    auto icons = KORVATH_TRY(spell_icon_paths_load(data));
    return spell_shapeshift_forms_from_table(table, icons, data.locale_index);
}

Result<IdNameMap> spell_mechanic_names_load(const GameData& data) { return localized_names(data, "SpellMechanic"); }

Result<IdNameMap> spell_focus_object_names_load(const GameData& data) {
    return localized_names(data, "SpellFocusObject");
}

}  // namespace korvath::formats
