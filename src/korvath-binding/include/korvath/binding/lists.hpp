#pragma once
// Typed argument and result lists: read_args turns a callback's argument words into a tuple
// of program values, push_results pushes program values as results, to_multi builds the
// argument list of a call into script.

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "korvath/binding/callback.hpp"

namespace korvath::binding {

// Element kinds beside the plain types: a number truncated to its low 32 bits, zero-extended
// to 64 (wide) or kept at 32; any non-number fails "bad argument: number expected".
struct WideNumber {
    uint64_t value = 0;
};
struct Number32 {
    uint32_t value = 0;
};
LuaResult<uint64_t> arg_to_u64(const Value& v, const Lua& lua);
LuaResult<uint32_t> arg_to_u32(const Value& v, const Lua& lua);

template <typename K>
struct ArgKind;

template <> struct ArgKind<std::string> {
    static LuaResult<std::string> read(const Lua& l, VmValue w) { return string_from_lua(l, w); }
};
template <> struct ArgKind<double> {
    static LuaResult<double> read(const Lua& l, VmValue w) { return lua_value_to_f64(l, w); }
};
template <> struct ArgKind<float> {
    static LuaResult<float> read(const Lua& l, VmValue w) { return lua_value_to_f32(l, w); }
};
template <> struct ArgKind<int64_t> {
    static LuaResult<int64_t> read(const Lua& l, VmValue w) { return lua_value_to_i64(l, w); }
};
template <> struct ArgKind<uint32_t> {
    static LuaResult<uint32_t> read(const Lua& l, VmValue w) { return lua_value_to_u32(l, w); }
};
template <> struct ArgKind<uint64_t> {
    static LuaResult<uint64_t> read(const Lua& l, VmValue w) { return lua_value_to_size(l, w); }
};
template <> struct ArgKind<uint8_t> {
    static LuaResult<uint8_t> read(const Lua& l, VmValue w) { return lua_value_to_u8(l, w); }
};
template <> struct ArgKind<Value> {
    static LuaResult<Value> read(const Lua& l, VmValue w) { return value_from_raw(l, w); }
};
template <> struct ArgKind<WideNumber> {
    static LuaResult<WideNumber> read(const Lua& l, VmValue w) {
        auto r = arg_to_u64(value_from_raw(l, w), l);
        if (!r) return std::unexpected(std::move(r.error()));
        return WideNumber{*r};
    }
};
template <> struct ArgKind<Number32> {
    static LuaResult<Number32> read(const Lua& l, VmValue w) {
        auto r = arg_to_u32(value_from_raw(l, w), l);
        if (!r) return std::unexpected(std::move(r.error()));
        return Number32{*r};
    }
};
template <> struct ArgKind<LuaTable> {
    static LuaResult<LuaTable> read(const Lua& l, VmValue w) {
        return lua_table_from_value(l, value_from_raw(l, w));
    }
};
template <typename K> struct ArgKind<std::optional<K>> {
    static LuaResult<std::optional<K>> read(const Lua& l, VmValue w) {
        if (w.is_nil()) return std::optional<K>();
        auto r = ArgKind<K>::read(l, w);
        if (!r) return std::unexpected(std::move(r.error()));
        return std::optional<K>(std::move(*r));
    }
};

namespace detail {

template <typename... K, std::size_t... I>
LuaResult<std::tuple<K...>> read_args_impl(ArgSlots args, const Lua& lua,
                                           std::index_sequence<I...>) {
    std::tuple<std::optional<K>...> parts;
    std::optional<LuaError> failure;
    auto step = [&](auto index, auto& slot) {
        if (failure) return;
        using Kind = typename std::remove_reference_t<decltype(slot)>::value_type;
        auto r = ArgKind<Kind>::read(lua, args[uint32_t(index) + 1]);
        if (!r) {
            failure = lua_bad_argument_error(uint64_t(index) + 1, std::move(r.error()));
            return;
        }
        slot = std::move(*r);
    };
    (step(std::integral_constant<std::size_t, I>{}, std::get<I>(parts)), ...);
    if (failure) return std::unexpected(std::move(*failure));
    return std::tuple<K...>(std::move(*std::get<I>(parts))...);
}

}  // namespace detail

// Reads slots 1..k as K1..Kk; the first failure is a bad argument at its position.
template <typename... K>
LuaResult<std::tuple<K...>> read_args(ArgSlots args, const Lua& lua) {
    return detail::read_args_impl<K...>(args, lua, std::index_sequence_for<K...>{});
}

// The first of the remaining slots as an optional K; errors come back unwrapped.
template <typename K>
LuaResult<std::optional<K>> read_rest_optional(ArgSlots rest, const Lua& lua) {
    if (rest.count() == 0 || rest[1].is_nil()) return std::optional<K>();
    auto r = ArgKind<K>::read(lua, rest[1]);
    if (!r) return std::unexpected(std::move(r.error()));
    return std::optional<K>(std::move(*r));
}

// Every remaining slot as a Value, in order (the rest list of a parameter list).
inline MultiValue read_rest_values(ArgSlots rest, const Lua& lua) {
    MultiValue out;
    for (uint32_t i = 1; i <= rest.count(); ++i) out.push_back(value_from_raw(lua, rest[i]));
    return out;
}

template <typename K>
struct ResultKind;
template <> struct ResultKind<LuaTable> {
    static LuaResult<LuaTable> read(const Lua& l, Value v) { return lua_table_from_value(l, std::move(v)); }
};
template <> struct ResultKind<std::string> {
    static LuaResult<std::string> read(const Lua& l, Value v) { return string_from_value(l, std::move(v)); }
};

// The first result as an optional K (nil or no result: none).
template <typename K>
LuaResult<std::optional<K>> first_of_results(MultiValue results, const Lua& lua) {
    if (results.empty() || results.front().is_nil()) return std::optional<K>();
    auto r = ResultKind<K>::read(lua, std::move(results.front()));
    if (!r) return std::unexpected(std::move(r.error()));
    return std::optional<K>(std::move(*r));
}

// ---- program values to script values ----

template <typename K, typename = void>
struct PushKind;

template <> struct PushKind<Value> {
    static LuaResult<Value> to_value(const Lua&, Value v) { return v; }
};
template <> struct PushKind<bool> {
    static LuaResult<Value> to_value(const Lua&, bool b) { return Value(b); }
};
template <> struct PushKind<double> {
    static LuaResult<Value> to_value(const Lua&, double d) { return Value(d); }
};
template <> struct PushKind<float> {
    static LuaResult<Value> to_value(const Lua&, float f) { return Value(double(f)); }
};
template <typename I>
struct PushKind<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool> &&
                                    !std::is_same_v<I, uint64_t>>> {
    static LuaResult<Value> to_value(const Lua&, I i) { return Value(int64_t(i)); }
};
template <> struct PushKind<uint64_t> {
    static LuaResult<Value> to_value(const Lua&, uint64_t u) {
        if (u <= uint64_t(INT64_MAX)) return Value(int64_t(u));
        return Value(double(u));
    }
};
template <> struct PushKind<std::string> {
    static LuaResult<Value> to_value(const Lua& l, const std::string& s) { return lua_str_to_value(l, s); }
};
template <> struct PushKind<std::string_view> {
    static LuaResult<Value> to_value(const Lua& l, std::string_view s) { return lua_str_to_value(l, s); }
};
template <> struct PushKind<const char*> {
    static LuaResult<Value> to_value(const Lua& l, const char* s) { return lua_str_to_value(l, s); }
};
template <> struct PushKind<LuaTable> {
    static LuaResult<Value> to_value(const Lua&, LuaTable t) { return Value(std::move(t)); }
};
template <> struct PushKind<LuaFunction> {
    static LuaResult<Value> to_value(const Lua&, LuaFunction f) { return Value(std::move(f)); }
};
template <> struct PushKind<LuaString> {
    static LuaResult<Value> to_value(const Lua&, LuaString s) { return Value(std::move(s)); }
};
template <typename K> struct PushKind<std::optional<K>> {
    static LuaResult<Value> to_value(const Lua& l, std::optional<K> o) {
        if (!o) return Value();
        return PushKind<K>::to_value(l, std::move(*o));
    }
};

void push_word(const Lua& lua, VmValue w);

// Pushes the values as results; returns their count.
template <typename... K>
LuaResult<uint32_t> push_results(const Lua& lua, K... values) {
    std::optional<LuaError> failure;
    auto one = [&](auto v) {
        if (failure) return;
        using T = std::decay_t<decltype(v)>;
        auto r = PushKind<T>::to_value(lua, std::move(v));
        if (!r) {
            failure = std::move(r.error());
            return;
        }
        push_word(lua, value_to_raw(*lua, *r));
    };
    (one(std::move(values)), ...);
    (void)one;
    if (failure) return std::unexpected(std::move(*failure));
    return uint32_t(sizeof...(K));
}

// The values as a new argument list.
template <typename... K>
LuaResult<MultiValue> to_multi(const Lua& lua, K... values) {
    MultiValue out;
    std::optional<LuaError> failure;
    auto one = [&](auto v) {
        if (failure) return;
        using T = std::decay_t<decltype(v)>;
        auto r = PushKind<T>::to_value(lua, std::move(v));
        if (!r) {
            failure = std::move(r.error());
            return;
        }
        out.push_back(std::move(*r));
    };
    (one(std::move(values)), ...);
    (void)one;
    if (failure) return std::unexpected(std::move(*failure));
    return out;
}

}  // namespace korvath::binding
