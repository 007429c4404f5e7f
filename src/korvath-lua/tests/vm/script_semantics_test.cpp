// Scripts in, exact output out: the behaviours a toy VM gets wrong.

#include <gtest/gtest.h>

#include "support/script_harness.hpp"

using korvath::lua::testing::NamedScriptCase;
using korvath::lua::testing::ScriptHost;
using korvath::lua::testing::case_name;

namespace {

class Scripts : public ::testing::TestWithParam<NamedScriptCase> {};

TEST_P(Scripts, PrintExactly) {
    ScriptHost h;
    EXPECT_EQ(h.run(GetParam().source), GetParam().expected) << GetParam().source;
}

const NamedScriptCase kCases[] = {
    // Numeric for.
    {"for_up", "for i = 1, 3 do print(i) end", "1\n2\n3\n"},
    {"for_down", "for i = 3, 1, -1 do print(i) end", "3\n2\n1\n"},
    {"for_fraction", "for i = 0, 1, 0.25 do print(i) end", "0\n0.25\n0.5\n0.75\n1\n"},
    {"for_empty", "for i = 2, 1 do print(i) end print('done')", "done\n"},
    {"for_nan_limit", "for i = 1, 0/0 do print(i) end print('done')", "done\n"},
    // The loop variable is the loop's own index register, as in Lua 5.0.
    {"for_var_is_the_index", "for i = 1, 3 do local j = i i = 10 print(j) end", "1\n"},
    {"for_string_limit", "for i = 1, '2' do print(i) end", "1\n2\n"},
    {"for_step_var", "local s = 2 for i = 1, 6, s do print(i) end", "1\n3\n5\n"},
    {"for_bad_limit", "for i = 1, {} do end", "error: test:1: `for' limit must be a number"},
    {"for_bad_step", "local s = {} for i = 1, 2, s do end",
     "error: test:1: attempt to perform arithmetic on local `s' (a table value)"},
    {"for_string_step", "for i = 1, 2, '1' do print(i) end", "1\n2\n"},
    // Varargs and arg.
    {"vararg_arg", "local function f(a, ...) print(a, arg.n, arg[1], arg[2]) end f(1, 2, 3) f()",
     "1\t2\t2\t3\nnil\t0\tnil\tnil\n"},
    {"vararg_unpack", "local function f(...) return unpack(arg) end print(f(1, nil, 3))", "1\tnil\t3\n"},
    // Multiple results and truncation.
    {"multi_results",
     "local function f() return 1, 2, 3 end local a, b = f() print(a, b) print(f()) print((f())) print(f(), 10) "
     "local t = {f(), f()} print(table_len and 0 or t[1], t[2], t[3], t[4])",
     "1\t2\n1\t2\t3\n1\n1\t10\n1\t1\t2\t3\n"},
    {"multi_extra_nil", "local function f() return 1 end local a, b, c = f() print(a, b, c)", "1\tnil\tnil\n"},
    {"multi_assign_eval", "local a, b = 1 local x, y, z = 1, 2, 3, 4 print(a, b, x, y, z)", "1\tnil\t1\t2\t3\n"},
    {"swap", "local a, b = 1, 2 a, b = b, a print(a, b)", "2\t1\n"},
    {"assign_conflict", "local t = {} local i = 1 t[i], i = 'x', 2 print(t[1], t[2], i)", "x\tnil\t2\n"},
    {"tail_call_results", "local function g(...) return unpack(arg) end local function f() return g(1, 2) end print(f())",
     "1\t2\n"},
    // Closures capture loop variables per iteration.
    // Lua 5.0: the numeric loop variable lives in the for statement's block, so every closure
    // made in the body shares it; a local declared in the body is fresh per iteration.
    {"closures_numeric_for",
     "local fs = {} for i = 1, 3 do fs[i] = function() return i end end print(fs[1](), fs[2](), fs[3]())",
     "3\t3\t3\n"},
    {"closures_body_local",
     "local fs = {} for i = 1, 3 do local j = i fs[i] = function() return j end end print(fs[1](), fs[2](), fs[3]())",
     "1\t2\t3\n"},
    {"closures_while",
     "local fs = {} local i = 1 while i <= 3 do local j = i fs[i] = function() return j end i = i + 1 end "
     "print(fs[1](), fs[2](), fs[3]())",
     "1\t2\t3\n"},
    {"closures_shared_upvalue",
     "local function mk() local n = 0 return function() n = n + 1 return n end, function() return n end end "
     "local inc, get = mk() inc() inc() print(get())",
     "2\n"},
    {"closures_repeat",
     "local fs = {} local i = 0 repeat i = i + 1 local x = i fs[i] = function() return x end until x >= 3 "
     "print(fs[1](), fs[3]())",
     "1\t3\n"},
    {"recursive_local_function", "local function f(n) if n == 0 then return 0 end return n + f(n - 1) end print(f(10))",
     "55\n"},
    // Generic for.
    {"ipairs_stops_at_nil", "for i, v in ipairs({10, 20, nil, 40}) do print(i, v) end", "1\t10\n2\t20\n"},
    {"pairs_order", "local t = {1, 2, 3} for k, v in pairs(t) do print(k, v) end", "1\t1\n2\t2\n3\t3\n"},
    {"for_table_uses_next", "local n = 0 for k, v in {5, 6, 7} do n = n + v end print(n)", "18\n"},
    {"custom_iterator",
     "local function it(s, c) if c < s then return c + 1 end end for i in it, 3, 0 do print(i) end", "1\n2\n3\n"},
    // Numbers and strings.
    {"tostring_numbers",
     "print(1e15, 1e14, 123456789012345, 0.1, -0.5, 1/0, -1/0, 9007199254740992, 100, -7, 3.14159265358979)",
     "1e+015\t1e+014\t1.2345678901235e+014\t0.1\t-0.5\t1.#INF\t-1.#INF\t9.007199254741e+015\t100\t-7\t3.1415926535898\n"},
    {"concat_uses_the_same_text", "print(1e15 .. '', (1/0) .. '', 0.1 .. '')", "1e+015\t1.#INF\t0.1\n"},
    {"coercion", "print('10' + 1, '3' * '4', 10 .. 20, -'2')", "11\t12\t1020\t-2\n"},
    {"concat_numbers", "print(1 .. 2, 1.5 .. '', '' .. 5)", "12\t1.5\t5\n"},
    {"string_compare", "print('a' < 'b', 'a' < 'ab', 'b' < 'ab', 'abc' <= 'abc')", "true\ttrue\tfalse\ttrue\n"},
    {"equality", "print(1 == 1.0, '1' == 1, nil == false, {} == {})", "true\tfalse\tfalse\tfalse\n"},
    {"long_strings", "print([[a\nb]], [==[x]]y]==], [[\nz]])", "a\nb\tx]]y\tz\n"},
    {"escapes", "print('\\65\\066\\0677', 'a\\tb', \"q\\\"\")", "ABC7\ta\tb\tq\"\n"},
    {"nan_values", "local n = 0/0 local m = -(0/0) print(n ~= n, m == m, n + 1 ~= n + 1, type(n * 0), (1/0) - (1/0) ~= 0)",
     "true\tfalse\ttrue\tnumber\ttrue\n"},
    {"and_or", "print(nil or 1, false and 1, 1 and 2, nil and nil, false or nil, 0 or 1)",
     "1\tfalse\t2\tnil\tnil\t0\n"},
    {"not_folding", "print(not nil, not 1, not not 1, not (1 == 2))", "true\tfalse\ttrue\ttrue\n"},
    {"pow_needs_global", "print(pcall(function() return 2^3 end))",
     "false\ttest:1: `__pow' (`^' operator) is not a function\n"},
    {"pow_global",
     "__pow = function(a, b) local r = 1 for i = 1, b do r = r * a end return r end print(2^3, 2^3^2)",
     "8\t512\n"},
    {"length_border", "local t = {1, 2, nil, 4} print(t[4]) local u = {n = 1} print(u.n)", "4\n1\n"},
    {"nested_functions", "local function a() local function b() return 'b' end return b() .. 'a' end print(a())",
     "ba\n"},
    {"method_calls",
     "local obj = {v = 5} function obj:get(x) return self.v + x end function obj.static(x) return x end "
     "print(obj:get(1), obj.static(2))",
     "6\t2\n"},
    {"string_call_syntax", "local function f(s) return s .. '!' end print(f'hi', f[[x]])", "hi!\tx!\n"},
    {"table_constructors",
     "local t = {1, 2; x = 'a', ['y'] = 'b', [10] = 3, 4} print(t[1], t[2], t[3], t.x, t.y, t[10])",
     "1\t2\t4\ta\tb\t3\n"},
    {"constructor_open_call", "local function f() return 1, 2, 3 end local t = {f()} local u = {f(), 0} "
                              "print(t[3], u[2], u[3])",
     "3\t0\tnil\n"},
    {"big_constructor",
     "local t = {1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34} "
     "print(t[1], t[32], t[33], t[34])",
     "1\t32\t33\t34\n"},
    {"while_break", "local i = 0 while true do i = i + 1 if i > 5 then break end end print(i)", "6\n"},
    {"repeat_until_local", "local n = 0 repeat local x = n n = n + 1 until x >= 2 print(n)", "3\n"},
    {"if_chain",
     "for i = 1, 4 do if i == 1 then print('one') elseif i == 2 then print('two') elseif i == 3 then print('three') "
     "else print('other') end end",
     "one\ntwo\nthree\nother\n"},
    {"comparisons_in_values", "local a, b = 1, 2 local x = a < b local y = a > b print(x, y, a <= 1, b >= 3)",
     "true\tfalse\ttrue\tfalse\n"},
    {"globals", "x = 5 function g() return x * 2 end print(g()) x = nil print(x)", "10\nnil\n"},
    {"upvalue_of_upvalue",
     "local a = 1 local function f() return function() a = a + 1 return a end end local g = f() g() print(g(), a)",
     "3\t3\n"},
    {"semicolons", "local a = 1; local b = 2; print(a + b);", "3\n"},
    {"deep_concat", "local s = '' for i = 1, 10 do s = s .. i end print(s)", "12345678910\n"},
    {"comments", "-- line\nprint(1) --[[ long\ncomment ]] print(2) --[==[ x ]==] print(3)", "1\n2\n3\n"},
    {"negative_zero_key", "local t = {} t[0] = 'z' print(t[-0])", "z\n"},
    {"float_keys", "local t = {} t[1.5] = 'a' t['1'] = 'b' t[1] = 'c' print(t[1.5], t['1'], t[1], t[1.0])",
     "a\tb\tc\tc\n"},
};

INSTANTIATE_TEST_SUITE_P(Vm, Scripts, ::testing::ValuesIn(kCases), case_name);

// The same scripts with a full collection at every hook checkpoint (calls, backward jumps,
// returns): every value a running script still uses must be reachable from the roots.
class ScriptsUnderCollection : public ::testing::TestWithParam<NamedScriptCase> {};

TEST_P(ScriptsUnderCollection, PrintExactly) {
    ScriptHost h;
    h.collect_at_every_checkpoint();
    EXPECT_EQ(h.run(GetParam().source), GetParam().expected) << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(Vm, ScriptsUnderCollection, ::testing::ValuesIn(kCases), case_name);

}  // namespace
