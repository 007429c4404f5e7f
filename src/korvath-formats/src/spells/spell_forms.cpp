#include "korvath/formats/spells/spell_forms.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {
namespace {

Result<IdNameMap> localized_names(const GameData& data, const char* name) {
    auto schema = dbc_schema_numbered(name, 10, "F{}", DbcFieldKind::Uint);
    schema.columns[1].kind = DbcFieldKind::Str;
    auto table = KORVATH_TRY(detail::load_dbc(data, name, std::move(schema), detail::ReadContext::FullPath));
    IdNameMap names;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        if (auto text = detail::localized_non_empty(table, r, 1, data.locale_index)) names.insert_or_assign(*id, std::move(*text));
    }
    return names;
}

}  // namespace

SpellShapeshiftForms spell_shapeshift_forms_from_table(const DbcTable& table, const SpellIconPaths& icons,
                                                       uint8_t locale) {
    SpellShapeshiftForms forms;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        SpellShapeshiftFormRecord f;
        f.name = detail::localized_or_empty(table, r, 2, locale);
        f.bonus_action_bar = detail::u32_or(r, 1);
        f.flags = detail::u32_or(r, 11);
        f.creature_type = detail::u32_or(r, 12);
        if (auto icon = r.u32(13); icon && *icon != 0 && !icons.empty()) f.icon_path = detail::find_copy(icons, *icon);
        forms.insert_or_assign(*id, std::move(f));
    }
    return forms;
}

Result<SpellShapeshiftForms> spell_shapeshift_forms_load(const GameData& data) {
    auto schema = dbc_schema_numbered("SpellShapeshiftForm", 14, "F{}", DbcFieldKind::Uint);
    schema.columns[2] = {"Name", 1, DbcFieldKind::Str};
    auto table = KORVATH_TRY(detail::load_dbc(data, "SpellShapeshiftForm", std::move(schema)));
    auto icons = KORVATH_TRY(spell_icon_paths_load(data));
    return spell_shapeshift_forms_from_table(table, icons, data.locale_index);
}

Result<IdNameMap> spell_mechanic_names_load(const GameData& data) { return localized_names(data, "SpellMechanic"); }

Result<IdNameMap> spell_focus_object_names_load(const GameData& data) {
    return localized_names(data, "SpellFocusObject");
}

}  // namespace korvath::formats
