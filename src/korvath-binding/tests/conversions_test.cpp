#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "binding_harness.hpp"

namespace korvath::binding {
namespace {

using testing::Harness;

std::string err(const LuaResult<auto>& r) { return r ? std::string("ok") : r.error().text(); }

TEST(ValueFromRaw, IntegersOnlyWhenExact) {
    Harness h;
    EXPECT_EQ(value_from_raw(h.lua, lua::vm_number(9007199254740992.0)).as_integer(), 9007199254740992LL);
    EXPECT_EQ(value_from_raw(h.lua, lua::vm_number(9223372036854775808.0)).kind(), Value::Kind::Number);
    EXPECT_EQ(value_from_raw(h.lua, lua::vm_number(-9223372036854775808.0)).as_integer(), INT64_MIN);
    EXPECT_EQ(value_from_raw(h.lua, lua::vm_number(3.0)).kind(), Value::Kind::Integer);
    EXPECT_EQ(value_from_raw(h.lua, lua::vm_number(3.5)).kind(), Value::Kind::Number);
    EXPECT_EQ(value_from_raw(h.lua, lua::vm_number(-0.0)).kind(), Value::Kind::Number);
    EXPECT_TRUE(value_equal(Value(int64_t(3)), Value(3.0)));
    const double nan = std::nan("");
    EXPECT_FALSE(value_equal(Value(nan), Value(nan)));
    EXPECT_FALSE(value_equal(Value(Thread{}), Value(Thread{})));
    const VmValue w = value_to_raw(h.lua, Value(std::bit_cast<double>(uint64_t(0xFFF8000000000123ULL))));
    EXPECT_EQ(w.bits, 0xFFF8000000000000ULL);
    EXPECT_EQ(value_to_raw(h.lua, Value(LightUserData{0xFFFF123456789ULL})).bits,
              0xFFFF000000000000ULL | (0xFFFF123456789ULL & 0x7FFFFFFFFFFFULL));
}

TEST(ValueConversions, RangeEdgesAndMessages) {
    Harness h;
    auto str = [&](const char* s) { return *lua_str_to_value(h.lua, s); };
    EXPECT_EQ(*u8_from_value(h.lua, Value(255.9)), 255);
    EXPECT_EQ(err(u8_from_value(h.lua, Value(256.0))), "error converting Lua number to u8 (out of range)");
    EXPECT_EQ(*u8_from_value(h.lua, Value(-0.5)), 0);
    EXPECT_EQ(err(u8_from_value(h.lua, Value(int64_t(-1)))), "error converting Lua integer to u8 (out of range)");
    EXPECT_EQ(*u8_from_value(h.lua, str("12")), 12);
    EXPECT_EQ(err(u8_from_value(h.lua, str("300"))), "error converting Lua string to u8 (out of range)");
    EXPECT_EQ(err(u8_from_value(h.lua, str("abc"))),
              "error converting Lua string to u8 (expected number or string coercible to number)");
    EXPECT_EQ(err(u8_from_value(h.lua, Value(true))),
              "error converting Lua boolean to u8 (expected number or string coercible to number)");
    EXPECT_EQ(err(i64_from_value(h.lua, Value(9.3e18))), "error converting Lua number to i64 (out of range)");
    EXPECT_EQ(err(i64_from_value(h.lua, Value(std::numeric_limits<double>::infinity()))),
              "error converting Lua number to i64 (out of range)");
    EXPECT_EQ(err(u32_from_value(h.lua, Value(4294967296.0))), "error converting Lua number to u32 (out of range)");
    EXPECT_EQ(*u32_from_value(h.lua, Value(4294967295.0)), 4294967295u);
    EXPECT_EQ(err(size_from_value(h.lua, Value(std::nan("")))), "error converting Lua number to usize (out of range)");
    EXPECT_EQ(*f32_from_value(h.lua, str("0.5")), 0.5f);
    EXPECT_TRUE(std::isinf(*f32_from_value(h.lua, Value(1e300))));
    EXPECT_EQ(err(f64_from_value(h.lua, Value())),
              "error converting Lua nil to f64 (expected number or string coercible to number)");
    EXPECT_TRUE(bool_from_value(Value(0.0)));
    EXPECT_FALSE(bool_from_value(Value()));
    EXPECT_EQ(err(lua_table_from_value(h.lua, Value(true))), "error converting Lua boolean to table");
    EXPECT_EQ(*string_from_value(h.lua, Value(int64_t(12))), "12");
    EXPECT_EQ(err(string_from_value(h.lua, Value(false))),
              "error converting Lua boolean to String (expected string or number)");
    EXPECT_EQ(err(string_from_value(h.lua, str("a\xFF"))),
              "error converting Lua string to &str (invalid utf-8 sequence of 1 bytes from index 1)");
    EXPECT_EQ(err(string_from_value(h.lua, str("a\xE2\x82"))),
              "error converting Lua string to &str (incomplete utf-8 byte sequence from index 1)");
}

TEST(LuaErrorText, KindsAndRootMessages) {
    const LuaError bad = LuaError::bad_argument(
        2, LuaError::from_script("nil", "usize", "expected number or string coercible to number"));
    EXPECT_EQ(bad.text(),
              "bad argument #2: error converting Lua nil to usize (expected number or string "
              "coercible to number)");
    EXPECT_EQ(LuaError::callback(LuaError::runtime("inner"), "trace").message(), "inner");
    EXPECT_EQ(LuaError::callback(LuaError::runtime("inner"), "trace").text(), "runtime error: inner\ntrace");
    EXPECT_EQ(LuaError::context(LuaError::memory(), "ctx").text(), "ctx\nmemory error: not enough memory");
    EXPECT_EQ(LuaError::stack().text(),
              "out of Lua stack, too many arguments to a Lua function or too many return values "
              "from a callback");
    EXPECT_EQ(LuaError::bad_argument(1, LuaError::runtime("x"), "F", "arg").text(),
              "bad argument `arg` to `F`: runtime error: x");
    EXPECT_EQ(LuaError::into_script("table", "Vec", "too long").text(),
              "error converting Vec to Lua table (too long)");
}

}  // namespace
}  // namespace korvath::binding
