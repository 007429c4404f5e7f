#include "korvath/ui/object/install.hpp"

#include <array>
#include <span>
#include <string_view>

#include "korvath/binding/registry.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/core/error.hpp"
#include "korvath/ui/object/frame_identity.hpp"
#include "korvath/ui/object/region_map.hpp"
#include "korvath/ui/object/registry_names.hpp"
#include "korvath/ui/object/script_object.hpp"

namespace korvath::ui {

namespace {

using binding::LuaResult;
using binding::LuaTable;
using binding::Value;

using MethodInstaller = LuaResult<void> (*)(const Lua&, const LuaTable&);

// Installers of frame methods, in the order they run. The identity methods lead the frame
// state methods; the point and size, event, region-creation, movable and top-level installers
// follow them here.
constexpr std::array<MethodInstaller, 1> kFrameMethodInstallers = {
    install_frame_identity_methods,
};

// Installers of region methods (the region arms of the shared methods, visibility, paint and
// text), in the order they run.
constexpr std::array<MethodInstaller, 0> kRegionMethodInstallers = {};

constexpr std::array<std::string_view, 9> kCommonRegionMethods = {
    "SetDrawLayer", "GetDrawLayer", "SetVertexColor", "SetAlpha", "GetAlpha", "Show", "Hide", "IsVisible", "IsShown",
};

constexpr std::array<std::string_view, 12> kTextureMethods = {
    "SetGradient",  "SetGradientAlpha", "GetTexture",   "SetTexture",
    "GetTexCoord",  "SetTexCoord",      "SetBlendMode", "GetBlendMode",
    "SetTexCoordModifiesRect", "GetTexCoordModifiesRect", "SetDesaturated", "GetVertexColor",
};

constexpr std::array<std::string_view, 23> kFontStringMethods = {
    "SetFont",        "GetFont",        "SetFontObject",   "GetFontObject",   "SetTextColor",  "GetTextColor",
    "SetShadowColor", "GetShadowColor", "SetShadowOffset", "GetShadowOffset", "SetSpacing",    "GetSpacing",
    "SetJustifyH",    "GetJustifyH",    "SetJustifyV",     "GetJustifyV",     "SetText",       "GetText",
    "SetTextHeight",  "GetStringWidth", "SetNonSpaceWrap", "CanNonSpaceWrap", "SetAlphaGradient",
};

LuaResult<void> store_new_table(const Lua& lua, std::string_view name) {
    return binding::lua_set_named_registry_value(lua, name, binding::lua_create_table(lua));
}

// Copies the source's values of the listed names (absent names stay absent).
LuaResult<void> copy_names(const LuaTable& from, const LuaTable& to, std::span<const std::string_view> names) {
    for (const std::string_view name : names) {
        const Value v = KORVATH_TRY(binding::lua_table_raw_get(from, name));
        if (!v.is_nil()) KORVATH_TRY(binding::lua_table_raw_set(to, name, v));
    }
    return {};
}

// A table holding the region table's values of the shared names, then of each further list.
LuaResult<LuaTable> region_kind_table(const Lua& lua, const LuaTable& region,
                                      std::initializer_list<std::span<const std::string_view>> lists) {
    LuaTable table = binding::lua_create_table(lua);
    KORVATH_TRY(copy_names(region, table, kSharedMethodNames));
    for (const auto list : lists) KORVATH_TRY(copy_names(region, table, list));
    return table;
}

// Stores a metatable whose __index is the registry table `methods` (read back) as `meta`.
LuaResult<void> store_meta(const Lua& lua, std::string_view methods, std::string_view meta) {
    const LuaTable target = KORVATH_TRY(binding::lua_named_registry_table(lua, methods));
    LuaTable mt = binding::lua_create_table(lua);
    KORVATH_TRY(binding::lua_table_raw_set(mt, "__index", Value(target)));
    return binding::lua_set_named_registry_value(lua, meta, std::move(mt));
}

LuaResult<void> install_plain_frame_meta(const Lua& lua) {
    LuaTable meta = KORVATH_TRY(frame_meta_for_kind(lua, std::nullopt));
    KORVATH_TRY(binding::lua_set_named_registry_value(lua, kFrameMetaTable, meta));
    return binding::lua_table_set(binding::lua_globals(lua), kFrameMetaGlobal, Value(std::move(meta)));
}

using InstallStep = LuaResult<void> (*)(const Lua&);

// The install steps in order. The kind installers (StatusBar, Button, EditBox) run after the
// region methods, and `close_arms` after them, once both sides register all nineteen shared
// names; CreateFrame comes last.
constexpr std::array<InstallStep, 6> kInstallSteps = {
    [](const Lua& lua) { return store_new_table(lua, kWrappersTable); },
    [](const Lua& lua) { return store_new_table(lua, kScriptsTable); },
    [](const Lua& lua) -> LuaResult<void> {
        open_arms(lua);
        return {};
    },
    install_frame_methods,
    install_region_methods,
    [](const Lua& lua) -> LuaResult<void> {
        KORVATH_TRY(store_new_table(lua, kFrameMetaByKindTable));
        return install_plain_frame_meta(lua);
    },
};

}  // namespace

LuaResult<void> install(const Lua& lua) {
    for (const InstallStep step : kInstallSteps) KORVATH_TRY(step(lua));
    return {};
}

LuaResult<void> install_frame_methods(const Lua& lua) {
    LuaTable methods = binding::lua_create_table(lua);
    for (const MethodInstaller installer : kFrameMethodInstallers) KORVATH_TRY(installer(lua, methods));
    return binding::lua_set_named_registry_value(lua, kFrameMethodsTable, std::move(methods));
}

LuaResult<void> install_region_methods(const Lua& lua) {
    LuaTable region = binding::lua_create_table(lua);
    for (const MethodInstaller installer : kRegionMethodInstallers) KORVATH_TRY(installer(lua, region));

    LuaTable title = KORVATH_TRY(region_kind_table(lua, region, {}));
    LuaTable texture = KORVATH_TRY(region_kind_table(lua, region, {kCommonRegionMethods, kTextureMethods}));
    KORVATH_TRY(binding::lua_set_named_registry_value(lua, kTextureMethodsTable, std::move(texture)));
    LuaTable font_string = KORVATH_TRY(region_kind_table(lua, region, {kCommonRegionMethods, kFontStringMethods}));
    KORVATH_TRY(binding::lua_set_named_registry_value(lua, kFontStringMethodsTable, std::move(font_string)));

    KORVATH_TRY(store_meta(lua, kTextureMethodsTable, kTextureMetaTable));
    KORVATH_TRY(store_meta(lua, kFontStringMethodsTable, kFontStringMetaTable));
    KORVATH_TRY(binding::lua_set_named_registry_value(lua, kTitleMethodsTable, std::move(title)));
    KORVATH_TRY(store_meta(lua, kTitleMethodsTable, kTitleMetaTable));
    KORVATH_TRY(binding::lua_set_named_registry_value(lua, kRegionMethodsTable, std::move(region)));
    return store_meta(lua, kRegionMethodsTable, kRegionMetaTable);
}

}  // namespace korvath::ui
