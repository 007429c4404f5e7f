#include "korvath/ui/object/region_map.hpp"

#include <optional>

#include <fmt/format.h>

#include "korvath/binding/create_function.hpp"
#include "korvath/binding/lists.hpp"
#include "korvath/binding/registry.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/core/error.hpp"
#include "korvath/ui/object/arg_checks.hpp"
#include "korvath/ui/object/registry_names.hpp"

namespace korvath::ui {

namespace {

using binding::LuaError;
using binding::LuaResult;
using binding::LuaTable;
using binding::MultiValue;
using binding::SharedCallback;
using binding::Value;

// The five tables that receive every dispatcher, in storing order.
constexpr std::array<std::string_view, 5> kDispatchTables = {
    kFrameMethodsTable, kRegionMethodsTable, kTextureMethodsTable, kFontStringMethodsTable, kTitleMethodsTable,
};

LuaResult<MultiValue> dispatch(const Lua& lua, MultiValue args, const SharedCallback& frame_arm,
                               const SharedCallback& region_arm) {
    if (args.empty() || args.front().kind() != Value::Kind::Table) {
        return std::unexpected(LuaError::runtime("expected a frame or region as the first argument"));
    }
    const LuaTable object = args.front().as_table();
    switch (KORVATH_TRY(ui_object_side(lua, object))) {
        case ObjectSide::Frame: return (*frame_arm)(lua, std::move(args));
        case ObjectSide::Region: return (*region_arm)(lua, std::move(args));
        case ObjectSide::Stale: break;
    }
    return std::unexpected(LuaError::runtime("stale or invalid widget handle"));
}

LuaResult<binding::LuaFunction> make_dispatcher(const Lua& lua, SharedCallback frame_arm, SharedCallback region_arm) {
    return binding::create_function(
        lua, [frame_arm = std::move(frame_arm), region_arm = std::move(region_arm)](
                 const Lua& l, binding::ArgSlots args) -> binding::HostResult {
            auto out = dispatch(l, binding::read_rest_values(args, l), frame_arm, region_arm);
            if (!out) return std::unexpected(std::move(out.error()));
            if (uint64_t(args.count()) + out->size() > 7999) return std::unexpected(LuaError::stack());
            return binding::push_multi_value(std::move(*out), l);
        });
}

}  // namespace

std::string_view arm_side_name(ArmSide side) { return side == ArmSide::Frame ? "FRAME" : "REGION"; }

void open_arms(const Lua& lua) { binding::lua_set_app_data(lua, RegionMapArms{}); }

std::optional<RegionMapArms> lua_take_region_arms(const Lua& lua) {
    return binding::lua_take_app_data<RegionMapArms>(lua);
}

void set_shared(const Lua& lua, ArmSide side, std::string_view name, SharedCallback arm) {
    auto arms = binding::lua_app_data_mut<RegionMapArms>(lua);
    if (!arms) binding::binding_fatal("Region-map arms — installed by `super::object::install`");
    (*arms)->arms.insert_or_assign(std::pair(side, std::string(name)), std::move(arm));
}

LuaResult<void> close_arms(const Lua& lua) {
    std::vector<LuaTable> tables;
    for (const std::string_view name : kDispatchTables) {
        tables.push_back(KORVATH_TRY(binding::lua_named_registry_table(lua, name)));
    }
    std::optional<RegionMapArms> arms = lua_take_region_arms(lua);
    if (!arms) binding::binding_fatal("Region-map arms — opened by `open_arms`");

    for (const std::string_view name : kSharedMethodNames) {
        SharedCallback side_arms[2];
        for (const ArmSide side : {ArmSide::Frame, ArmSide::Region}) {
            const auto it = arms->arms.find(std::pair(side, std::string(name)));
            if (it == arms->arms.end()) {
                return std::unexpected(LuaError::runtime(fmt::format(
                    "Region map: the {} side never registered {} through `set_shared`", arm_side_name(side), name)));
            }
            side_arms[size_t(side)] = it->second;
        }
        const binding::LuaFunction dispatcher =
            KORVATH_TRY(make_dispatcher(lua, std::move(side_arms[0]), std::move(side_arms[1])));
        for (const LuaTable& table : tables) {
            KORVATH_TRY(binding::lua_table_set_function(table, name,
                                                        binding::LuaFunction{binding::lua_ref_clone(dispatcher.ref)}));
        }
    }
    return {};
}

LuaResult<void> register_shared_method(const Lua& lua, const LuaTable& methods, ArmSide side, std::string_view name,
                                       SharedCallback arm) {
    const binding::LuaFunction adapter = KORVATH_TRY(binding::shared_callback_adapter(lua, arm));
    KORVATH_TRY(binding::lua_table_set_function(methods, name, adapter));
    set_shared(lua, side, name, std::move(arm));
    return {};
}

}  // namespace korvath::ui
