// Conversions between values and the plain program types of script API functions.

#include <cmath>

#include "korvath/binding/value.hpp"

namespace korvath::binding {
namespace {

constexpr const char* kNotNumber = "expected number or string coercible to number";
constexpr const char* kOutOfRange = "out of range";

template <typename T>
struct Range;
template <> struct Range<uint64_t> {
    static constexpr const char* name = kTargetSize;
    static bool fits_double(double t) { return t >= 0 && t < 18446744073709551616.0; }
    static bool fits_int(int64_t i) { return i >= 0; }
};
template <> struct Range<uint8_t> {
    static constexpr const char* name = kTargetU8;
    static bool fits_double(double t) { return t >= 0 && t <= 255; }
    static bool fits_int(int64_t i) { return i >= 0 && i <= 255; }
};
template <> struct Range<uint32_t> {
    static constexpr const char* name = kTargetU32;
    static bool fits_double(double t) { return t >= 0 && t <= 4294967295.0; }
    static bool fits_int(int64_t i) { return i >= 0 && i <= 4294967295LL; }
};
template <> struct Range<int64_t> {
    static constexpr const char* name = kTargetI64;
    static bool fits_double(double t) { return t >= -9223372036854775808.0 && t < 9223372036854775808.0; }
    static bool fits_int(int64_t) { return true; }
};

template <typename T>
bool from_double(double x, T& out) {
    if (!std::isfinite(x)) return false;
    const double t = std::trunc(x);
    if (!Range<T>::fits_double(t)) return false;
    out = static_cast<T>(t);
    return true;
}

template <typename T>
LuaResult<T> integer_from_value(const Lua& lua, const Value& v) {
    T out{};
    if (v.kind() == Value::Kind::Integer) {
        if (!Range<T>::fits_int(v.as_integer())) {
            return std::unexpected(conversion_error_new("integer", Range<T>::name, kOutOfRange));
        }
        return static_cast<T>(v.as_integer());
    }
    if (v.kind() == Value::Kind::Number) {
        if (!from_double(v.as_number(), out)) {
            return std::unexpected(conversion_error_new("number", Range<T>::name, kOutOfRange));
        }
        return out;
    }
    const std::optional<double> n = lua_value_coerce_number(lua, v);
    if (!n) return std::unexpected(conversion_error_new(v.type_name(), Range<T>::name, kNotNumber));
    if (!from_double(*n, out)) {
        return std::unexpected(conversion_error_new(v.type_name(), Range<T>::name, kOutOfRange));
    }
    return out;
}

template <typename T>
LuaResult<T> integer_from_word(const Lua& lua, VmValue w) {
    if (w.is_number()) {
        T out{};
        if (from_double(w.as_number(), out)) return out;
    }
    return integer_from_value<T>(lua, value_from_raw(lua, w));
}

}  // namespace

LuaError conversion_error_new(std::string_view from, std::string to, std::optional<std::string> message) {
    return LuaError::from_script(from, std::move(to), std::move(message));
}

LuaResult<LuaTable> lua_table_from_value(const Lua&, Value v) {
    if (v.kind() == Value::Kind::Table) return v.as_table();
    return std::unexpected(conversion_error_new(v.type_name(), "table"));
}

LuaResult<LuaFunction> lua_function_from_value(const Lua&, Value v) {
    if (v.kind() == Value::Kind::Function) return v.as_function();
    return std::unexpected(conversion_error_new(v.type_name(), "function"));
}

LuaResult<LuaString> lua_string_from_value(const Lua& lua, Value v) {
    if (auto s = lua_value_coerce_string(lua, v)) return std::move(*s);
    return std::unexpected(conversion_error_new(v.type_name(), "string", "expected string or number"));
}

LuaResult<std::string> string_from_value(const Lua& lua, Value v) {
    auto s = lua_value_coerce_string(lua, v);
    if (!s) {
        return std::unexpected(
            conversion_error_new(v.type_name(), kTargetString, "expected string or number"));
    }
    return lua_string_to_utf8(*s);
}

bool bool_from_value(const Value& v) {
    if (v.kind() == Value::Kind::Boolean) return v.as_bool();
    return v.kind() != Value::Kind::Nil;
}

LuaResult<uint64_t> size_from_value(const Lua& lua, const Value& v) { return integer_from_value<uint64_t>(lua, v); }
LuaResult<uint8_t> u8_from_value(const Lua& lua, const Value& v) { return integer_from_value<uint8_t>(lua, v); }
LuaResult<uint32_t> u32_from_value(const Lua& lua, const Value& v) { return integer_from_value<uint32_t>(lua, v); }
LuaResult<int64_t> i64_from_value(const Lua& lua, const Value& v) { return integer_from_value<int64_t>(lua, v); }

LuaResult<double> f64_from_value(const Lua& lua, const Value& v) {
    if (auto n = lua_value_coerce_number(lua, v)) return *n;
    return std::unexpected(conversion_error_new(v.type_name(), kTargetF64, kNotNumber));
}

LuaResult<float> f32_from_value(const Lua& lua, const Value& v) {
    if (auto n = lua_value_coerce_number(lua, v)) return static_cast<float>(*n);
    return std::unexpected(conversion_error_new(v.type_name(), kTargetF32, kNotNumber));
}

LuaResult<std::string> string_from_lua(const Lua& lua, VmValue w) {
    if (w.is_string()) {
        const std::string_view bytes = lua::vm_str(lua_vm(lua), w);
        if (!utf8_error(bytes)) return std::string(bytes);
    }
    return string_from_value(lua, value_from_raw(lua, w));
}

LuaResult<uint64_t> lua_value_to_size(const Lua& lua, VmValue w) { return integer_from_word<uint64_t>(lua, w); }
LuaResult<uint8_t> lua_value_to_u8(const Lua& lua, VmValue w) { return integer_from_word<uint8_t>(lua, w); }
LuaResult<uint32_t> lua_value_to_u32(const Lua& lua, VmValue w) { return integer_from_word<uint32_t>(lua, w); }
LuaResult<int64_t> lua_value_to_i64(const Lua& lua, VmValue w) { return integer_from_word<int64_t>(lua, w); }

LuaResult<float> lua_value_to_f32(const Lua& lua, VmValue w) {
    if (w.is_number()) return static_cast<float>(w.as_number());
    return f32_from_value(lua, value_from_raw(lua, w));
}

LuaResult<double> lua_value_to_f64(const Lua& lua, VmValue w) {
    if (w.is_number()) return w.as_number();
    return f64_from_value(lua, value_from_raw(lua, w));
}

}  // namespace korvath::binding
