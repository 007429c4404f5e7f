#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

#include "korvath/binding/calls.hpp"
#include "korvath/binding/lists.hpp"
#include "korvath/binding/registry.hpp"
#include "korvath/binding/stack_levels.hpp"
#include "korvath/core/error.hpp"
#include "korvath/ui/events/script_errors.hpp"
#include "korvath/ui/model.hpp"
#include "script/common_installers.hpp"
#include "script/stdlib/civil_date.hpp"
#include "script/stdlib/library_chunk.hpp"

namespace korvath::ui {

namespace {

using binding::ArgSlots;
using binding::HostResult;
using binding::LuaError;
using binding::LuaResult;
using binding::Value;

// Whole seconds since the Unix epoch by the wall clock; 0 before it.
int64_t unix_seconds_now() {
    const auto since = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return std::max<int64_t>(since.count(), 0);
}

void set_registry_entry(const Lua& lua, std::string_view name, const Value& value) {
    binding::LuaVm& vm = binding::lua_vm(lua);
    lua::vm_table_raw_set(vm, lua::vm_registry(vm), binding::lua_intern_string(lua, name),
                          binding::value_to_raw(lua, value));
}

HostResult seterrorhandler(const Lua& l, ArgSlots args) {
    Value handler = binding::value_from_raw(l, args[1]);
    if (handler.kind() != Value::Kind::Function) return std::unexpected(LuaError::runtime("Usage: seterrorhandler(errfunc)"));
    set_registry_entry(l, kErrorHandlerRegistryKey, handler);
    return 0u;
}

HostResult geterrorhandler(const Lua& l, ArgSlots) {
    auto handler = binding::lua_named_registry_function(l, kErrorHandlerRegistryKey);
    if (!handler || !*handler) return binding::push_results(l, Value());
    return binding::push_results(l, std::move(**handler));
}

LuaResult<Value> civil_time_table(const Lua& l, const CivilTime& t) {
    binding::LuaTable table = binding::lua_create_table(l);
    const std::pair<const char*, Value> fields[] = {
        {"sec", Value(int64_t(t.second))},  {"min", Value(int64_t(t.minute))},  {"hour", Value(int64_t(t.hour))},
        {"day", Value(int64_t(t.day))},     {"month", Value(int64_t(t.month))}, {"year", Value(t.year)},
        {"wday", Value(int64_t(t.weekday + 1))}, {"yday", Value(int64_t(t.year_day))}, {"isdst", Value(false)},
    };
    for (const auto& [key, value] : fields) KORVATH_TRY(binding::lua_table_set(table, key, value));
    return Value(std::move(table));
}

HostResult date(const Lua& l, ArgSlots args) {
    std::string format = "%c";
    if (!args[1].is_nil()) {
        auto text = binding::string_from_lua(l, args[1]);
        if (!text) return std::unexpected(binding::lua_bad_argument_error(1, std::move(text.error())));
        format = std::move(*text);
    }
    int64_t seconds = unix_seconds_now();
    if (!args[2].is_nil()) {
        auto number = binding::lua_value_to_f64(l, args[2]);
        if (!number) return std::unexpected(binding::lua_bad_argument_error(2, std::move(number.error())));
        seconds = whole_seconds_from_number(*number);
    }
    std::string_view rest = format;
    if (rest.starts_with('!')) rest.remove_prefix(1);  // always UTC
    const CivilTime t = civil_time_from_seconds(seconds);
    if (rest == "*t") return binding::push_results(l, KORVATH_TRY(civil_time_table(l, t)));
    return binding::push_results(l, civil_time_format(rest, t));
}

// debugstack's count arguments: whole numbers count as themselves (negative ones as 0),
// non-negative fractions as their integer part; anything else leaves the default.
uint64_t stack_count(const Value& v, uint64_t fallback) {
    if (v.kind() == Value::Kind::Integer) return v.as_integer() < 0 ? 0 : uint64_t(v.as_integer());
    if (v.kind() != Value::Kind::Number) return fallback;
    const double d = v.as_number();
    if (std::isnan(d)) return fallback;
    if (d < 0) return std::floor(d) == d ? 0 : fallback;
    constexpr double kLimit = 18446744073709551616.0;  // 2^64
    return d >= kLimit ? std::numeric_limits<uint64_t>::max() : uint64_t(d);
}

uint64_t saturating_add(uint64_t a, uint64_t b) {
    return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max() : a + b;
}

}  // namespace

std::string ui_debugstack_text(const Lua& lua, uint64_t start, uint64_t count1, uint64_t count2) {
    std::string out;
    const uint64_t elide_from = saturating_add(start, count1);
    bool elision_checked = false;
    uint64_t level = start;
    while (binding::stack_level_exists(lua, level)) {
        if (!elision_checked && level >= elide_from) {
            elision_checked = true;
            if (binding::stack_level_exists(lua, saturating_add(saturating_add(level, count2), 1))) {
                out += "...\n";
                uint64_t k = level + 1;
                while (binding::stack_level_exists(lua, saturating_add(k, count2))) ++k;
                level = k;
                continue;
            }
        }
        out += binding::stack_level_line(lua, level).value_or("?");
        out += '\n';
        ++level;
    }
    return out;
}

LuaResult<void> ui_install_extras(const Lua& lua) {
    KORVATH_TRY(set_global_function(lua, "seterrorhandler", seterrorhandler));
    KORVATH_TRY(set_global_function(lua, "geterrorhandler", geterrorhandler));
    KORVATH_TRY(set_global_function(lua, "time", [](const Lua& l, ArgSlots) -> HostResult {
        return binding::push_results(l, unix_seconds_now());
    }));
    KORVATH_TRY(set_global_function(lua, "date", date));
    auto profile_start = std::make_shared<double>(0.0);  // the UI clock at the last debugprofilestart
    KORVATH_TRY(set_global_function(lua, "debugprofilestart", [profile_start](const Lua& l, ArgSlots) -> HostResult {
        *profile_start = lua_ui_model_ref(l)->clock;
        return 0u;
    }));
    KORVATH_TRY(set_global_function(lua, "debugprofilestop", [profile_start](const Lua& l, ArgSlots) -> HostResult {
        const double clock = lua_ui_model_ref(l)->clock;
        return binding::push_results(l, (clock - *profile_start) * 1000.0);
    }));
    return binding::lua_chunk_exec(binding::lua_chunk(lua, std::string(kLibraryChunk), std::string(kLibraryChunkName)));
}

LuaResult<void> ui_install_debugstack(const Lua& lua) {
    return set_global_function(lua, "debugstack", [](const Lua& l, ArgSlots args) -> HostResult {
        const uint64_t start = stack_count(binding::value_from_raw(l, args[1]), 1);
        const uint64_t count1 = stack_count(binding::value_from_raw(l, args[2]), 12);
        const uint64_t count2 = stack_count(binding::value_from_raw(l, args[3]), 10);
        return binding::push_results(l, ui_debugstack_text(l, start, count1, count2));
    });
}

}  // namespace korvath::ui
