#include "korvath/ui/addon_owner.hpp"

#include "korvath/ui/text_readings.hpp"

namespace korvath::ui {

std::optional<std::string> addon_for_source(std::span<const AddonRecord> addons, std::string_view source) {
    const auto folder = binding::addon_folder_of_source(source);
    if (!folder) return std::nullopt;
    for (const AddonRecord& addon : addons) {
        if (!equal_ignoring_ascii_case(addon.name, *folder)) continue;
        if (addon.security == AddonSecurity::Secure) return std::nullopt;
        return addon.name;
    }
    return std::nullopt;
}

binding::CodeOwner code_owner_at_level(const Lua& lua, uint64_t level,
                                       const std::optional<binding::LuaTable>& context_table,
                                       const Lua& model_lua) {
    return binding::code_owner_at_level(lua, level, context_table,
                                        [&model_lua](std::string_view source) -> std::optional<std::string> {
                                            auto cell = lua_ui_model_app_data(model_lua);
                                            if (!cell) return std::nullopt;
                                            const UiModelRef model(std::move(cell));
                                            return addon_for_source(model->addon_tables.addons, source);
                                        });
}

}  // namespace korvath::ui
