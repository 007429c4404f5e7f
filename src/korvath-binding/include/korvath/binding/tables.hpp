#pragma once
// Table access through handles: protected get and set (metamethods apply, script errors come
// back as LuaError) and raw get and set; calls of script methods by name.

#include <optional>
#include <string>
#include <string_view>

#include "korvath/binding/calls.hpp"
#include "korvath/binding/lists.hpp"

namespace korvath::binding {

// A key lowered straight to a VM word: text, an integer index or a Value.
class TableKey {
public:
    TableKey(std::string_view text) : kind_(Text), text_(text) {}
    TableKey(const char* text) : kind_(Text), text_(text) {}
    TableKey(const std::string& text) : kind_(Text), text_(text) {}
    TableKey(int32_t i) : kind_(Number), number_(i) {}
    TableKey(uint32_t i) : kind_(Number), number_(i) {}
    TableKey(int64_t i) : kind_(Number), number_(double(i)) {}
    TableKey(const Value& v) : kind_(ValueKey), value_(&v) {}

    LuaResult<VmValue> lower(const Lua& lua) const;

private:
    enum Kind { Text, Number, ValueKey } kind_;
    std::string_view text_;
    double number_ = 0;
    const Value* value_ = nullptr;
};

LuaResult<Value> lua_table_get(const LuaTable& t, const TableKey& key);
LuaResult<void> lua_table_set(const LuaTable& t, const TableKey& key, const Value& value);
LuaResult<Value> lua_table_raw_get(const LuaTable& t, const TableKey& key);
LuaResult<void> lua_table_raw_set(const LuaTable& t, const TableKey& key, const Value& value);

// Named members of the family.
inline LuaResult<Value> lua_table_get_value(const LuaTable& t, std::string_view key) {
    return lua_table_get(t, key);
}
LuaResult<LuaTable> lua_table_get_table(const LuaTable& t, std::string_view key);
LuaResult<std::optional<LuaTable>> lua_table_get_opt_table(const LuaTable& t, std::string_view key);
LuaResult<LuaFunction> lua_table_get_function(const LuaTable& t, std::string_view key);
LuaResult<std::string> lua_table_get_string(const LuaTable& t, std::string_view key);
LuaResult<std::optional<std::string>> lua_table_get_opt_string(const LuaTable& t,
                                                               std::string_view key);
inline LuaResult<void> lua_table_set_function(const LuaTable& t, std::string_view key,
                                              LuaFunction f) {
    return lua_table_set(t, key, Value(std::move(f)));
}
inline LuaResult<void> lua_table_set_function_owned_key(const LuaTable& t, std::string key,
                                                        LuaFunction f) {
    return lua_table_set(t, key, Value(std::move(f)));
}
inline LuaResult<void> lua_table_set_table(const LuaTable& t, std::string_view key, LuaTable v) {
    return lua_table_set(t, key, Value(std::move(v)));
}

// Calls obj[name](obj, args...) with all results.
LuaResult<MultiValue> lua_method_call_multi(const LuaTable& obj, std::string_view name,
                                            MultiValue args);

template <typename... K>
LuaResult<MultiValue> lua_call_method(const LuaTable& obj, std::string_view name, K... args) {
    auto fn = lua_table_get_function(obj, name);
    if (!fn) return std::unexpected(std::move(fn.error()));
    const Lua lua = obj.ref.owner();
    auto list = to_multi(lua, std::move(args)...);
    if (!list) return std::unexpected(std::move(list.error()));
    list->push_front(Value(obj));
    return lua_function_call_multi(lua, *fn, std::move(*list));
}

// Calls f with the typed arguments.
template <typename... K>
LuaResult<MultiValue> lua_function_call(const LuaFunction& f, K... args) {
    const Lua lua = f.ref.owner();
    auto list = to_multi(lua, std::move(args)...);
    if (!list) return std::unexpected(std::move(list.error()));
    return lua_function_call_multi(lua, f, std::move(*list));
}

}  // namespace korvath::binding
