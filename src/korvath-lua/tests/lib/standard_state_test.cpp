#include <gtest/gtest.h>

#include "support/script_harness.hpp"

namespace korvath::lua {
namespace {

using testing::run_script;
using testing::ScriptCase;

TEST(StandardState, PreludeRecreatesTheOldNames) {
    const ScriptCase cases[] = {
        {"out(sin(90), cos(180), tan(45), acos(0), asin(1), atan(1), atan2(1, 0))",
         "1\t-1\t1\t90\t90\t45\t90\n"},
        {"out(PI == math.pi, strfind == string.find, tinsert == table.insert, getn == table.getn)",
         "true\ttrue\ttrue\ttrue\n"},
        {"out(setn, concat, gfind, pow, type(__pow), type(bit))", "nil\tnil\tnil\tnil\tfunction\ttable\n"},
        {"math.deg = function() return 'replaced' end out(acos(0))", "replaced\n"},
        {"local d, p = math.deg, math.pi math = {deg = function() return 'other' end} out(acos(0) == d(p / 2))", "true\n"},
        {"acos('x')",
         "error: [korvath-lua compat]:10: bad argument #1 to `acos' (number expected, got string)"},
        {"out(type(__framescript_meta), next(__framescript_meta))", "table\tnil\n"},
        {"out(format('%d', 3), strlen('ab'), strupper('a'), strlower('B'), strrep('a', 2), strsub('abc', 2))",
         "3\t2\tA\tb\taa\tbc\n"},
        {"out(mod(7, 3), floor(1.5), ceil(1.5), abs(-1), min(1, 2), max(1, 2), sqrt(4), deg(0), rad(0))",
         "1\t1\t2\t1\t1\t2\t2\t0\t0\n"},
        {"out(type(foreach), type(foreachi), type(tremove), type(sort), type(gsub), type(strbyte), type(strchar))",
         "function\tfunction\tfunction\tfunction\tfunction\tfunction\tfunction\n"},
        {"out(type(exp), type(log), type(log10), type(frexp), type(ldexp), type(random), type(randomseed))",
         "function\tfunction\tfunction\tfunction\tfunction\tfunction\tfunction\n"},
    };
    for (const ScriptCase& c : cases) EXPECT_EQ(run_script(c.source), c.expected) << c.source;
}

}  // namespace
}  // namespace korvath::lua
