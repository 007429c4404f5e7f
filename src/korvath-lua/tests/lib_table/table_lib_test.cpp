#include <gtest/gtest.h>

#include "support/script_harness.hpp"

namespace korvath::lua {
namespace {

using testing::expect_cases;

TEST(TableSize, GetnAndSetn) {
    expect_cases({
        {"out(getn({n = 3}), getn({1, 2, nil, 4}), getn({n = -1, 1, 2}), getn({n = '5'}))", "3\t2\t2\t5\n"},
        {"out(getn({n = 0/0, 1}), getn({}))", "0\t0\n"},
        {"local t = {1, 2, 3} table.setn(t, 10) out(getn(t), t.n)", "10\tnil\n"},
        {"local t = {n = 2} table.setn(t, 10) out(getn(t), t.n)", "10\t10\n"},
        {"local t = {n = 'x', 1} table.setn(t, 4) out(getn(t), t.n)", "4\tx\n"},
        {"table.getn(5)", "error: t:1: bad argument #1 to `getn' (table expected, got number)"},
    });
}

TEST(TableInsertRemove, MovesElementsAndKeepsTheSize) {
    expect_cases({
        {"local t = {} tinsert(t, 'a') tinsert(t, 'b') out(getn(t), t[1], t[2])", "2\ta\tb\n"},
        {"local t = {'a', 'b'} tinsert(t, 1, 'v') out(t[1], t[2], t[3], getn(t))", "v\ta\tb\t3\n"},
        {"local t = {'a', 'b'} tinsert(t, 5, 'v') out(getn(t), t[3], t[4], t[5])", "5\tnil\tnil\tv\n"},
        {"tinsert({})", "error: t:1: bad argument #2 to `tinsert' (number expected, got no value)"},
        {"tinsert({}, -1000000, 1)", "error: t:1: table too big to insert into"},
        {"local t = {} tinsert(t, 0, 'z') out(t[0], getn(t))", "z\t1\n"},
        {"out(tremove({}))", "\n"},
        {"local t = {'a', 'b', 'c'} out(tremove(t, 1), t[1], t[2], t[3], getn(t))", "a\tb\tc\tnil\t2\n"},
        {"out(tremove({'a', 'b'}))", "b\n"},
        {"local t = {n = 2000002} tremove(t, 1)", "error: t:1: table too big to remove from"},
    });
}

TEST(TableSort, OrdersAndReportsBadComparators) {
    expect_cases({
        {"local t = {3, 1, 2} sort(t) out(t[1], t[2], t[3])", "1\t2\t3\n"},
        {"local t = {'b', 'c', 'a'} sort(t, function(a, b) return a > b end) out(t[1], t[2], t[3])",
         "c\tb\ta\n"},
        {"sort({'b', 'a', 1})", "error: attempt to compare number with string"},
        {"local t = {} for i = 1, 20 do t[i] = i end sort(t, function(a, b) return true end)",
         "error: t:1: invalid order function for sorting"},
        {"sort({3, 2, 1}, function(a, b) error('cmp failed') end)", "error: t:1: cmp failed"},
        {"local n = 0 sort({}, function() n = n + 1 end) sort({5}, function() n = n + 1 end) out(n)", "0\n"},
        {"sort({1}, 2)", "error: t:1: bad argument #2 to `sort' (function expected, got number)"},
        {"local t = {} for i = 1, 200 do t[i] = math.mod(i * 37, 101) end sort(t) "
         "local ok = true for i = 2, 200 do if t[i - 1] > t[i] then ok = false end end out(ok)",
         "true\n"},
    });
}

TEST(TableConcatAndWalks, ConvertAndStopEarly) {
    expect_cases({
        {"out(table.concat({1, 'a', 2.5}, ','))", "1,a,2.5\n"},
        {"out(table.concat({'a', 'b'}, ',', 1, 0))", "a,b\n"},
        {"out(table.concat({}, ',') == '', table.concat({'a', 'b', 'c'}, '', 2, 3))", "true\tbc\n"},
        {"table.concat({true})",
         "error: t:1: bad argument #1 to `concat' (table contains non-strings)"},
        {"out(foreachi({10, 20}, function(i, v) if v == 20 then return i end end))", "2\n"},
        {"out(foreach({a = 1}, function(k, v) return false end))", "false\n"},
        {"local n = 0 foreach({1, 2, x = 3}, function() n = n + 1 end) out(n)", "3\n"},
        {"foreach({}, 1)", "error: t:1: bad argument #2 to `foreach' (function expected, got number)"},
    });
}

}  // namespace
}  // namespace korvath::lua
