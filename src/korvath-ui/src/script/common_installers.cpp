#include "script/common_installers.hpp"

#include <cmath>

#include "korvath/binding/create_function.hpp"
#include "korvath/binding/lists.hpp"
#include "korvath/binding/registry.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/core/error.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

namespace {

using binding::ArgSlots;
using binding::HostResult;
using binding::LuaResult;

// IEEE power, except that NaN in, or a base of +-1 with an infinite exponent, gives NaN.
double ui_pow(double base, double exponent) {
    if (std::isnan(base) || std::isnan(exponent)) return std::nan("");
    if (std::isinf(exponent) && std::fabs(base) == 1.0) return std::nan("");
    return std::pow(base, exponent);
}

}  // namespace

LuaResult<void> ui_install_pow(const Lua& lua) {
    return set_global_function(lua, "__pow", [](const Lua& l, ArgSlots args) -> HostResult {
        const auto [base, exponent] = KORVATH_TRY((binding::read_args<double, double>(args, l)));
        return binding::push_results(l, ui_pow(base, exponent));
    });
}

LuaResult<void> ui_install_fn_context(const Lua& lua) {
    binding::LuaTable context = binding::lua_create_table(lua);
    binding::LuaTable meta = binding::lua_create_table(lua);
    binding::LuaString weak_keys = KORVATH_TRY(binding::lua_create_string(lua, "k"));
    KORVATH_TRY(binding::lua_table_raw_set(meta, "__mode", binding::Value(std::move(weak_keys))));
    binding::lua_table_set_metatable(context, meta);
    return binding::lua_set_named_registry_value(lua, "__korvath_fn_context", std::move(context));
}

LuaResult<void> ui_install_clock(const Lua& lua) {
    KORVATH_TRY(set_global_function(lua, "GetTime", [](const Lua& l, ArgSlots) -> HostResult {
        const double clock = lua_ui_model_ref(l)->clock;
        return binding::push_results(l, clock);
    }));
    return set_global_function(lua, "GetGameTime", [](const Lua& l, ArgSlots) -> HostResult {
        const GameTime time = lua_ui_model_ref(l)->game_time;
        return binding::push_results(l, time.hours, time.minutes);
    });
}

LuaResult<void> ui_install_screen_api(const Lua& lua) {
    KORVATH_TRY(set_global_function(lua, "GetScreenWidth", [](const Lua& l, ArgSlots) -> HostResult {
        const auto model = lua_ui_model_ref(l);
        const float width = model->screen_right - model->screen_left;
        return binding::push_results(l, width);
    }));
    KORVATH_TRY(set_global_function(lua, "GetScreenHeight", [](const Lua& l, ArgSlots) -> HostResult {
        const auto model = lua_ui_model_ref(l);
        const float height = model->screen_top - model->screen_bottom;
        return binding::push_results(l, height);
    }));
    return set_global_function(lua, "GetCursorPosition", [](const Lua& l, ArgSlots) -> HostResult {
        const UiPoint at = lua_ui_model_ref(l)->cursor_position;
        return binding::push_results(l, at.x, at.y);
    });
}

}  // namespace korvath::ui
