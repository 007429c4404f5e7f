// Every metamethod of the VM, through scripts.

#include <gtest/gtest.h>

#include "support/script_harness.hpp"

using korvath::lua::testing::NamedScriptCase;
using korvath::lua::testing::ScriptHost;
using korvath::lua::testing::case_name;

namespace {

class Metamethods : public ::testing::TestWithParam<NamedScriptCase> {};

TEST_P(Metamethods, Behave) {
    ScriptHost h;
    EXPECT_EQ(h.run(GetParam().source), GetParam().expected) << GetParam().source;
}

TEST_P(Metamethods, BehaveUnderCollection) {
    ScriptHost h;
    h.collect_at_every_checkpoint();
    EXPECT_EQ(h.run(GetParam().source), GetParam().expected) << GetParam().source;
}

const NamedScriptCase kCases[] = {
    {"index_table_chain",
     "local A = {x = 1} local B = setmetatable({y = 2}, {__index = A}) local C = setmetatable({}, {__index = B}) "
     "print(C.x, C.y, C.z)",
     "1\t2\tnil\n"},
    {"index_function", "local t = setmetatable({}, {__index = function(t, k) return k .. '!' end}) print(t.a, t[1])",
     "a!\t1!\n"},
    {"index_deep_chain",
     "local t = {} for i = 1, 10 do t = setmetatable({}, {__index = t}) end print(t.missing)", "nil\n"},
    {"index_loop",
     "local t = {} local m = {} m.__index = setmetatable({}, m) setmetatable(t, m) print(pcall(function() return t.x end))",
     "false\ttest:1: loop in gettable\n"},
    {"newindex_table",
     "local store = {} local t = setmetatable({}, {__newindex = store}) t.a = 1 print(rawget_absent, t.a, store.a)",
     "nil\tnil\t1\n"},
    {"newindex_function",
     "local t = setmetatable({}, {__newindex = function(t, k, v) print('set', k, v) end}) t.x = 5 t.x = 6",
     "set\tx\t5\nset\tx\t6\n"},
    {"newindex_existing_key",
     "local t = setmetatable({x = 1}, {__newindex = function() print('never') end}) t.x = 2 print(t.x)", "2\n"},
    {"call", "local t = setmetatable({}, {__call = function(self, a, b) return a + b end}) print(t(2, 3))", "5\n"},
    {"call_not_function",
     "local t = setmetatable({}, {__call = {}}) print(pcall(function() t() end))",
     "false\ttest:1: attempt to call a table value\n"},
    {"arith",
     "local mt = {__add = function(a, b) return 'add' end, __sub = function() return 'sub' end, "
     "__mul = function() return 'mul' end, __div = function() return 'div' end, __unm = function() return 'unm' end, "
     "__pow = function() return 'pow' end} local t = setmetatable({}, mt) "
     "print(t + 1, 1 - t, t * t, t / 2, -t, t ^ 2)",
     "add\tsub\tmul\tdiv\tunm\tpow\n"},
    {"concat", "local t = setmetatable({}, {__concat = function(a, b) return 'cat' end}) print(t .. 'x', 'x' .. t, 1 .. t)",
     "cat\tcat\tcat\n"},
    {"eq",
     "local mt = {__eq = function(a, b) return true end} local a, b = setmetatable({}, mt), setmetatable({}, mt) "
     "local c = setmetatable({}, {__eq = function() return true end}) print(a == b, a ~= b, a == c, a == 1)",
     "true\tfalse\tfalse\tfalse\n"},
    {"lt_le",
     "local mt = {__lt = function(a, b) return a.v < b.v end} local a, b = setmetatable({v = 1}, mt), setmetatable({v = 2}, mt) "
     "print(a < b, a > b, a <= b, b <= a)",
     "true\tfalse\ttrue\tfalse\n"},
    {"le", "local mt = {__le = function() return 'yes' end} local a, b = setmetatable({}, mt), setmetatable({}, mt) print(a <= b)",
     "true\n"},
    {"tostring", "local t = setmetatable({}, {__tostring = function() return 'T!' end}) print(t, tostring(t))",
     "T!\tT!\n"},
    {"global_env_metatable",
     "setmetatable(_G_proxy or {}, {}) local g = getmetatable('x') print(g)", "nil\n"},
};

INSTANTIATE_TEST_SUITE_P(Vm, Metamethods, ::testing::ValuesIn(kCases), case_name);

}  // namespace
