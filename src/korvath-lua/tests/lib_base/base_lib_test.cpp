#include <gtest/gtest.h>

#include "support/script_harness.hpp"

namespace korvath::lua {
namespace {

using testing::expect_cases;

TEST(BaseLibrary, GlobalsByName) {
    expect_cases({
        {"setglobal('x', 1, 2) out(x)", "2\n"},
        {"setglobal('x') out(x)", "x\n"},
        {"setglobal(5, true) out(getglobal('5'), getglobal())", "true\tnil\n"},
        {"setmetatable(getfenv(0), {__index = function(t, k) return k .. '!' end}) out(getglobal('zz'))",
         "zz!\n"},
    });
}

TEST(BaseLibrary, ErrorLevelsAndValues) {
    expect_cases({
        {"error('boom')", "error: t:1: boom"},
        {"\n\nerror('boom')", "error: t:3: boom"},
        {"error('boom', 0)", "error: boom"},
        {"error(12)", "error: t:1: 12"},
        {"local ok, e = pcall(error, {}) out(ok, type(e))", "false\ttable\n"},
        {"local ok, e = pcall(error) out(ok, e)", "false\tnil\n"},
        {"local function f() error('deep', 2) end\nf()", "error: t:2: deep"},
        {"out(pcall(function() return 1, 2 end))", "true\t1\t2\n"},
        {"out(xpcall(function() error('x') end, function(m) return 'handled: ' .. m end))",
         "false\thandled: t:1: x\n"},
        {"xpcall(print)", "error: t:1: bad argument #2 to `xpcall' (value expected)"},
        {"pcall()", "error: t:1: bad argument #1 to `pcall' (value expected)"},
        {"assert(false)", "error: t:1: assertion failed!"},
        {"assert(nil, 'why')", "error: t:1: why"},
        {"out(assert(1, 2))", "1\n"},
    });
}

TEST(BaseLibrary, Metatables) {
    expect_cases({
        {"setmetatable({})", "error: t:1: bad argument #2 to `setmetatable' (nil or table expected)"},
        {"setmetatable()", "error: t:1: bad argument #1 to `setmetatable' (table expected, got no value)"},
        {"local t = setmetatable({}, {__metatable = false}) out(getmetatable(t)) setmetatable(t, {})",
         "false\nerror: t:1: cannot change a protected metatable"},
        {"local m = {} out(getmetatable(setmetatable({}, m)) == m, getmetatable('x'), getmetatable(1))",
         "true\tnil\tnil\n"},
        {"getmetatable()", "error: t:1: bad argument #1 to `getmetatable' (value expected)"},
    });
}

TEST(BaseLibrary, TostringAndTonumberForms) {
    expect_cases({
        {"out(tostring(nil), tostring(true), tostring(1/0), tostring(0.1))", "nil\ttrue\t1.#INF\t0.1\n"},
        {"local z = 0 out(tostring(-z), tostring(-1/z))", "0\t-1.#INF\n"},
        {"out(string.sub(tostring({}), 1, 7), string.len(tostring(print or type)))", "table: \t18\n"},
        {"out(tostring(setmetatable({}, {__tostring = function() return 'me' end})))", "me\n"},
        {"out(tonumber('0x1F', 16), tonumber('z', 36), tonumber('8', 8), tonumber('  12  '))",
         "31\t35\tnil\t12\n"},
        {"out(tonumber('1e', 10), tonumber({}), tonumber('7', 10.9), tonumber('1e1'))", "nil\tnil\t7\t10\n"},
        {"tonumber('10', 1)", "error: t:1: bad argument #2 to `tonumber' (base out of range)"},
        {"out(tonumber('ff ', 16), tonumber('ff x', 16), tonumber('', 16))", "255\tnil\tnil\n"},
        {"tonumber()", "error: t:1: bad argument #1 to `tonumber' (value expected)"},
        {"out(type(1), type('a'), type({}), type(nil), type(type))", "number\tstring\ttable\tnil\tfunction\n"},
    });
}

TEST(BaseLibrary, UnpackRawAndIteration) {
    expect_cases({
        {"local t = {} for i = 1, 2047 do t[i] = i end out(getn({unpack(t)}))", "2047\n"},
        {"local t = {} for i = 1, 2048 do t[i] = i end unpack(t)",
         "error: t:1: stack overflow (table too big to unpack)"},
        {"out(unpack({n = 3}))", "nil\tnil\tnil\n"},
        {"out(rawequal(1, 1.0), rawequal('a', 'a'), rawequal({}, {}), rawequal(0/0, 0/0))",
         "true\ttrue\tfalse\tfalse\n"},
        {"rawequal(1)", "error: t:1: bad argument #2 to `rawequal' (value expected)"},
        {"local t = setmetatable({}, {__index = function() return 1 end}) out(t.x, rawget(t, 'x'))", "1\tnil\n"},
        {"rawset({}, nil, 1)", "error: table index is nil"},
        {"rawset({}, 0/0, 1)", "error: table index is NaN"},
        {"local n = 0 for k, v in pairs({1, 2, x = 3}) do n = n + v end out(n)", "6\n"},
        {"for i, v in ipairs({'a', 'b', nil, 'd'}) do out(i, v) end", "1\ta\n2\tb\n"},
        {"out(next({}), next({5}))", "nil\t1\t5\n"},
        {"next({}, 'nope')", "error: invalid key for `next'"},
        {"out(ipairs({7}, 0))", "1\t7\n"},
    });
}

TEST(BaseLibrary, EnvironmentsAndChunks) {
    expect_cases({
        {"local t = {} setfenv(0, t) loadstring('x = 5')() out(rawget(t, 'x'), getfenv(0) == t, x)",
         "5\ttrue\tnil\n"},
        {"local t = {out = out} setfenv('0', t) out(getfenv(0) == t)", "true\n"},
        {"setfenv(type, {})", "error: t:1: `setfenv' cannot change environment of given object"},
        {"setfenv(nil, {})", "error: t:1: bad argument #1 to `setfenv' (number expected, got nil)"},
        {"local function f() return y end setfenv(f, {y = 9}) out(f())", "9\n"},
        {"getfenv(-1)", "error: t:1: bad argument #1 to `getfenv' (level must be non-negative)"},
        {"getfenv(50)", "error: t:1: bad argument #1 to `getfenv' (invalid level)"},
        {"out(loadstring('#!x\\nreturn 1')())", "1\n"},
        {"out(loadstring('\\239\\187\\191return 2')())", "2\n"},
        {"out(loadstring('x =', '=c'))", "nil\tc:1: unexpected symbol near `<eof>'\n"},
        {"out(pcall(loadstring('#!x\\nerror(\"l\")', '=s')))",
         "false\ts:2: l\n"},
        {"time()", "error: not available in the script host"},
        {"debugprint('x') debugbreak() out('ok')", "ok\n"},
    });
}

TEST(BaseLibrary, GarbageCollectionThreshold) {
    expect_cases({
        {"collectgarbage(4194303) local a, b = gcinfo() out(b)", "4194303\n"},
        {"collectgarbage(-1) local a, b = gcinfo() out(b)", "4194303\n"},
        {"collectgarbage(4194304) local a, b = gcinfo() out(b)", "4194303\n"},
    });
}

TEST(ChunkId, ShortensSources) {
    EXPECT_EQ(chunk_id("=name", 60), "name");
    const std::string path(70, 'p');
    EXPECT_EQ(chunk_id("@" + path, 60), "..." + path.substr(70 - 52));
    EXPECT_EQ(chunk_id("a\nb", 60), "[string \"a...\"]");
    EXPECT_EQ(chunk_id("return 1", 60), "[string \"return 1\"]");
    EXPECT_EQ(chunk_id("", 60), "[string \"\"]");
}

}  // namespace
}  // namespace korvath::lua
