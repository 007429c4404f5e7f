// Value and its conversions to and from VM words.

#include <bit>
#include <cmath>

#include "korvath/binding/value.hpp"
#include "korvath/lua/stdlib/number_text.hpp"

namespace korvath::binding {

Value::Value(const Value& o) {
    if (o.kind() == Kind::Error) {
        v_ = std::make_shared<LuaError>(o.as_error().clone());
    } else {
        v_ = o.v_;
    }
}

Value& Value::operator=(const Value& o) {
    if (this != &o) {
        Value copy(o);
        *this = std::move(copy);
    }
    return *this;
}

const char* Value::type_name() const {
    static constexpr const char* kNames[] = {"nil",    "boolean", "lightuserdata", "integer",
                                             "number", "string",  "table",         "function",
                                             "thread", "error"};
    return kNames[static_cast<int>(kind())];
}

const char* value_type_name(const Value& v) { return v.type_name(); }

Value value_from_raw(const Lua& lua, VmValue w) {
    if (!w.is_number()) {
        switch (w.tag()) {
            case 0: return Value();
            case 1: return Value(w.as_bool());
            case 2: return Value(LuaString{LuaRef(lua, w)});
            case 3: return Value(LuaTable{LuaRef(lua, w)});
            case 4: return Value(LuaFunction{LuaRef(lua, w)});
            case 5: return Value(LightUserData{w.bits & 0xFFFFFFFFULL});
            default: return Value(LightUserData{w.light_payload()});
        }
    }
    const double x = w.as_number();
    if (x >= -9223372036854775808.0 && x < 9223372036854775808.0) {
        const auto i = static_cast<int64_t>(x);
        if (std::bit_cast<uint64_t>(static_cast<double>(i)) == w.bits) return Value(i);
    }
    return Value(x);
}

VmValue value_to_raw(const LuaInner& lua, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Boolean: return lua::vm_bool(v.as_bool());
        case Value::Kind::LightUserData: return lua::vm_light_value(v.as_light());
        case Value::Kind::Integer: return lua::vm_number(static_cast<double>(v.as_integer()));
        case Value::Kind::Number: return lua::vm_number(v.as_number());
        case Value::Kind::String: return v.as_string().ref.to_raw(lua);
        case Value::Kind::Table: return v.as_table().ref.to_raw(lua);
        case Value::Kind::Function: return v.as_function().ref.to_raw(lua);
        default: return lua::kNil;
    }
}

void push_raw(const Lua& lua, const Value& v, std::vector<VmValue>& out) {
    out.push_back(value_to_raw(*lua, v));
}

bool value_equal(const Value& a, const Value& b) {
    using K = Value::Kind;
    const K ka = a.kind();
    const K kb = b.kind();
    if (ka == K::Integer && kb == K::Number) return static_cast<double>(a.as_integer()) == b.as_number();
    if (ka == K::Number && kb == K::Integer) return a.as_number() == static_cast<double>(b.as_integer());
    if (ka != kb) return false;
    switch (ka) {
        case K::Nil: return true;
        case K::Boolean: return a.as_bool() == b.as_bool();
        case K::LightUserData: return a.as_light() == b.as_light();
        case K::Integer: return a.as_integer() == b.as_integer();
        case K::Number: return a.as_number() == b.as_number();
        case K::String: return lua_ref_raw_equal(a.as_string().ref, b.as_string().ref);
        case K::Table: return lua_ref_raw_equal(a.as_table().ref, b.as_table().ref);
        case K::Function: return lua_ref_raw_equal(a.as_function().ref, b.as_function().ref);
        default: return false;
    }
}

std::optional<double> lua_value_coerce_number(const Lua& lua, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::Integer: return static_cast<double>(v.as_integer());
        case Value::Kind::Number: return v.as_number();
        case Value::Kind::String: {
            LuaVm& vm = lua_vm(lua);
            const lua::ParsedNumber n = lua::text_to_number(lua::vm_str(vm, v.as_string().ref.to_raw(*lua)));
            if (!n.ok) return std::nullopt;
            return n.value;
        }
        default: return std::nullopt;
    }
}

std::optional<LuaString> lua_value_coerce_string(const Lua& lua, const Value& v) {
    switch (v.kind()) {
        case Value::Kind::String: return v.as_string();
        case Value::Kind::Integer:
        case Value::Kind::Number: {
            const double d = v.kind() == Value::Kind::Integer ? static_cast<double>(v.as_integer())
                                                              : v.as_number();
            LuaVm& vm = lua_vm(lua);
            const VmValue s = lua::vm_intern(vm, lua::number_to_text(lua::vm_number(d).as_number()).view());
            return LuaString{LuaRef(lua, s)};
        }
        default: return std::nullopt;
    }
}

LuaResult<Value> lua_str_to_value(const Lua& lua, std::string_view text) {
    auto w = lua_create_string_raw(lua, text);
    if (!w) return std::unexpected(std::move(w.error()));
    return Value(LuaString{LuaRef(lua, *w)});
}

uint32_t push_multi_value(MultiValue values, const Lua& lua) {
    LuaVm& vm = lua_vm(lua);
    const auto n = static_cast<uint32_t>(values.size());
    lua::vm_reserve_stack(vm, n);
    for (const Value& v : values) lua::vm_push_value(vm, value_to_raw(*lua, v));
    return n;
}

}  // namespace korvath::binding
