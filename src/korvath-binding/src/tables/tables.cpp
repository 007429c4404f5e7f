// Table access through handles, with or without metamethods.

#include "korvath/binding/tables.hpp"

namespace korvath::binding {
namespace {

// Runs a VM step that may run script code; on failure the VM's stack and call records are
// put back as they were and the error value becomes a LuaError.
template <typename T, typename Op>
LuaResult<T> protected_step(const Lua& lua, Op op) {
    LuaVm& vm = lua_vm(lua);
    if constexpr (std::is_void_v<T>) {
        const lua::VmResult<void> r = lua::vm_protected_run(vm, [&] { return op(vm); });
        if (!r) return std::unexpected(lua_error_from_vm(lua, r.error()));
        return {};
    } else {
        T out{};
        const lua::VmResult<void> r = lua::vm_protected_run(vm, [&]() -> lua::VmResult<void> {
            lua::VmResult<T> v = op(vm);
            if (!v) return lua::VmError(v.error());
            out = std::move(*v);
            return {};
        });
        if (!r) return std::unexpected(lua_error_from_vm(lua, r.error()));
        return out;
    }
}

}  // namespace

LuaResult<VmValue> TableKey::lower(const Lua& lua) const {
    switch (kind_) {
        case Text: return lua_create_string_raw(lua, text_);
        case Number: return lua::vm_number(number_);
        default: return value_to_raw(*lua, *value_);
    }
}

LuaResult<Value> lua_table_get(const LuaTable& t, const TableKey& key) {
    const Lua lua = t.ref.owner();
    auto k = key.lower(lua);
    if (!k) return std::unexpected(std::move(k.error()));
    const VmValue tw = t.ref.word();
    auto r = protected_step<VmValue>(lua, [&](LuaVm& vm) { return lua::vm_get_table(vm, tw, *k); });
    if (!r) return std::unexpected(std::move(r.error()));
    return value_from_raw(lua, *r);
}

LuaResult<void> lua_table_set(const LuaTable& t, const TableKey& key, const Value& value) {
    const Lua lua = t.ref.owner();
    auto k = key.lower(lua);
    if (!k) return std::unexpected(std::move(k.error()));
    const VmValue vw = value_to_raw(*lua, value);
    const VmValue tw = t.ref.word();
    return protected_step<void>(lua, [&](LuaVm& vm) { return lua::vm_set_table(vm, tw, *k, vw); });
}

LuaResult<Value> lua_table_raw_get(const LuaTable& t, const TableKey& key) {
    const Lua lua = t.ref.owner();
    auto k = key.lower(lua);
    if (!k) return std::unexpected(std::move(k.error()));
    return value_from_raw(lua, lua::vm_table_raw_get(lua_vm(lua), lua_table_index(t), *k));
}

LuaResult<void> lua_table_raw_set(const LuaTable& t, const TableKey& key, const Value& value) {
    const Lua lua = t.ref.owner();
    auto k = key.lower(lua);
    if (!k) return std::unexpected(std::move(k.error()));
    const VmValue vw = value_to_raw(*lua, value);
    if (auto e = lua::vm_table_raw_set(lua_vm(lua), lua_table_index(t), *k, vw)) {
        return std::unexpected(LuaError::runtime(lua::table_set_error_text(*e)));
    }
    return {};
}

LuaResult<LuaTable> lua_table_get_table(const LuaTable& t, std::string_view key) {
    auto v = lua_table_get(t, key);
    if (!v) return std::unexpected(std::move(v.error()));
    return lua_table_from_value(t.ref.owner(), std::move(*v));
}

LuaResult<std::optional<LuaTable>> lua_table_get_opt_table(const LuaTable& t, std::string_view key) {
    auto v = lua_table_get(t, key);
    if (!v) return std::unexpected(std::move(v.error()));
    if (v->is_nil()) return std::optional<LuaTable>();
    auto r = lua_table_from_value(t.ref.owner(), std::move(*v));
    if (!r) return std::unexpected(std::move(r.error()));
    return std::optional<LuaTable>(std::move(*r));
}

LuaResult<LuaFunction> lua_table_get_function(const LuaTable& t, std::string_view key) {
    auto v = lua_table_get(t, key);
    if (!v) return std::unexpected(std::move(v.error()));
    return lua_function_from_value(t.ref.owner(), std::move(*v));
}

LuaResult<std::string> lua_table_get_string(const LuaTable& t, std::string_view key) {
    auto v = lua_table_get(t, key);
    if (!v) return std::unexpected(std::move(v.error()));
    return string_from_value(t.ref.owner(), std::move(*v));
}

LuaResult<std::optional<std::string>> lua_table_get_opt_string(const LuaTable& t, std::string_view key) {
    auto v = lua_table_get(t, key);
    if (!v) return std::unexpected(std::move(v.error()));
    if (v->is_nil()) return std::optional<std::string>();
    auto r = string_from_value(t.ref.owner(), std::move(*v));
    if (!r) return std::unexpected(std::move(r.error()));
    return std::optional<std::string>(std::move(*r));
}

LuaResult<MultiValue> lua_method_call_multi(const LuaTable& obj, std::string_view name, MultiValue args) {
    auto fn = lua_table_get_function(obj, name);
    if (!fn) return std::unexpected(std::move(fn.error()));
    const Lua lua = obj.ref.owner();
    args.push_front(Value(obj));
    return lua_function_call_multi(lua, *fn, std::move(args));
}

void push_word(const Lua& lua, VmValue w) { lua::vm_push_value(lua_vm(lua), w); }

LuaResult<uint64_t> arg_to_u64(const Value& v, const Lua& lua) {
    const std::optional<double> n = lua_value_coerce_number(lua, v);
    if (!n) return std::unexpected(LuaError::runtime("bad argument: number expected"));
    int64_t t = 0;
    if (*n >= -9223372036854775808.0 && *n < 9223372036854775808.0) t = static_cast<int64_t>(*n);
    return static_cast<uint64_t>(static_cast<uint32_t>(t));
}

LuaResult<uint32_t> arg_to_u32(const Value& v, const Lua& lua) {
    auto r = arg_to_u64(v, lua);
    if (!r) return std::unexpected(std::move(r.error()));
    return static_cast<uint32_t>(*r);
}

}  // namespace korvath::binding
