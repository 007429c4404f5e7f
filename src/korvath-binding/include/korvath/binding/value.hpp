#pragma once
// Value: the binding's dynamic value, its conversions to and from VM words, and the
// conversions between values and the plain program types of script API functions.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "korvath/binding/handles.hpp"

namespace korvath::binding {

struct Nil {};
struct LightUserData {
    uint64_t payload = 0;
};
struct Thread {};

class Value {
public:
    enum class Kind : uint8_t {
        Nil, Boolean, LightUserData, Integer, Number, String, Table, Function, Thread, Error
    };

    Value() = default;
    Value(Nil) {}
    Value(bool b) : v_(b) {}
    Value(const char*) = delete;  // texts become VM strings through lua_str_to_value
    Value(int i) : v_(int64_t(i)) {}
    Value(LightUserData p) : v_(p) {}
    Value(int64_t i) : v_(i) {}
    Value(double d) : v_(d) {}
    Value(LuaString s) : v_(std::move(s)) {}
    Value(LuaTable t) : v_(std::move(t)) {}
    Value(LuaFunction f) : v_(std::move(f)) {}
    Value(Thread t) : v_(t) {}
    Value(LuaError e) : v_(std::make_shared<LuaError>(std::move(e))) {}
    Value(const Value& o);
    Value& operator=(const Value& o);
    Value(Value&&) noexcept = default;
    Value& operator=(Value&&) noexcept = default;

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool is_nil() const { return kind() == Kind::Nil; }
    const char* type_name() const;

    bool as_bool() const { return std::get<bool>(v_); }
    uint64_t as_light() const { return std::get<LightUserData>(v_).payload; }
    int64_t as_integer() const { return std::get<int64_t>(v_); }
    double as_number() const { return std::get<double>(v_); }
    const LuaString& as_string() const { return std::get<LuaString>(v_); }
    const LuaTable& as_table() const { return std::get<LuaTable>(v_); }
    const LuaFunction& as_function() const { return std::get<LuaFunction>(v_); }
    const LuaError& as_error() const { return *std::get<std::shared_ptr<LuaError>>(v_); }

private:
    std::variant<Nil, bool, LightUserData, int64_t, double, LuaString, LuaTable, LuaFunction,
                 Thread, std::shared_ptr<LuaError>>
        v_;
};

using MultiValue = std::deque<Value>;

const char* value_type_name(const Value& v);
Value value_from_raw(const Lua& lua, VmValue word);
VmValue value_to_raw(const LuaInner& lua, const Value& v);
inline VmValue value_to_raw(const Lua& lua, const Value& v) { return value_to_raw(*lua, v); }
void push_raw(const Lua& lua, const Value& v, std::vector<VmValue>& out);
bool value_equal(const Value& a, const Value& b);

std::optional<double> lua_value_coerce_number(const Lua& lua, const Value& v);
std::optional<LuaString> lua_value_coerce_string(const Lua& lua, const Value& v);

// Target names written into conversion errors.
inline constexpr const char* kTargetString = "String";
inline constexpr const char* kTargetStr = "&str";
inline constexpr const char* kTargetSize = "usize";
inline constexpr const char* kTargetU8 = "u8";
inline constexpr const char* kTargetU32 = "u32";
inline constexpr const char* kTargetI64 = "i64";
inline constexpr const char* kTargetF32 = "f32";
inline constexpr const char* kTargetF64 = "f64";

LuaError conversion_error_new(std::string_view from, std::string to,
                              std::optional<std::string> message = std::nullopt);

LuaResult<LuaTable> lua_table_from_value(const Lua& lua, Value v);
LuaResult<LuaFunction> lua_function_from_value(const Lua& lua, Value v);
LuaResult<LuaString> lua_string_from_value(const Lua& lua, Value v);
LuaResult<std::string> string_from_value(const Lua& lua, Value v);
bool bool_from_value(const Value& v);
LuaResult<uint64_t> size_from_value(const Lua& lua, const Value& v);
LuaResult<uint8_t> u8_from_value(const Lua& lua, const Value& v);
LuaResult<uint32_t> u32_from_value(const Lua& lua, const Value& v);
LuaResult<int64_t> i64_from_value(const Lua& lua, const Value& v);
LuaResult<float> f32_from_value(const Lua& lua, const Value& v);
LuaResult<double> f64_from_value(const Lua& lua, const Value& v);

// Fast paths from a word.
LuaResult<std::string> string_from_lua(const Lua& lua, VmValue w);
LuaResult<uint64_t> lua_value_to_size(const Lua& lua, VmValue w);
LuaResult<uint8_t> lua_value_to_u8(const Lua& lua, VmValue w);
LuaResult<uint32_t> lua_value_to_u32(const Lua& lua, VmValue w);
LuaResult<int64_t> lua_value_to_i64(const Lua& lua, VmValue w);
LuaResult<float> lua_value_to_f32(const Lua& lua, VmValue w);
LuaResult<double> lua_value_to_f64(const Lua& lua, VmValue w);

// Into values.
LuaResult<Value> lua_str_to_value(const Lua& lua, std::string_view text);
inline Value lua_table_to_value(const LuaTable& t) { return Value(t); }

// Lists.
inline MultiValue multi_from_value(Value v) {
    MultiValue m;
    m.push_back(std::move(v));
    return m;
}
inline MultiValue multi_from_f64(double d) { return multi_from_value(Value(d)); }
inline MultiValue multi_from_f32(float f) { return multi_from_value(Value(double(f))); }
// Pushes every value on the VM stack; returns the count.
uint32_t push_multi_value(MultiValue values, const Lua& lua);

}  // namespace korvath::binding
