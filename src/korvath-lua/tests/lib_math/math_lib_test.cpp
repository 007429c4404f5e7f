#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "support/script_harness.hpp"

namespace korvath::lua {
namespace {

using testing::expect_cases;
using testing::run_script;

TEST(MathLibrary, NaNRulesAndEdges) {
    expect_cases({
        {"out(math.sqrt(-1), 1 / math.sqrt(-0), math.abs(-(0/0)))", "-1.#IND\t-1.#INF\t1.#QNAN\n"},
        {"out(math.exp(1/0), math.exp(-1/0))", "-1.#IND\t-1.#IND\n"},
        {"out(math.pow(1, 0/0), math.pow(1, 1/0), math.pow(2, 10), 2^0.5 == math.sqrt(2))",
         "-1.#IND\t-1.#IND\t1024\ttrue\n"},
        {"out(math.mod(7, 3), math.mod(-7, 3), math.mod(5, 0), math.mod(5, 1/0), 1 / math.mod(-0, 3))",
         "1\t-1\t-1.#IND\t-1.#IND\t1.#INF\n"},
        {"out(math.frexp(8)) out(math.frexp(0)) out(math.frexp(1/0))", "0.5\t4\n0\t0\n-1.#IND\t-1\n"},
        {"out(math.ldexp(1, 1024), math.ldexp(1, -1074) == 2^-1074)", "1.#INF\ttrue\n"},
        {"math.ldexp()", "error: t:1: bad argument #2 to `ldexp' (number expected, got no value)"},
        {"out(math.max(0/0, 1), math.max(1, 0/0), math.min(3, 1, 2), math.max('5', 2))",
         "-1.#IND\t1\t1\t5\n"},
        {"math.min()", "error: t:1: bad argument #1 to `min' (number expected, got no value)"},
        {"out(math.pi, math.floor(-2.5), math.ceil(2.1), math.deg(math.pi), math.rad(180) == math.pi)",
         "3.1415926535898\t-3\t3\t180\ttrue\n"},
        {"out(math.log(0), math.log10(1000), math.sin(0/0))", "-1.#INF\t3\t-1.#IND\n"},
    });
}

TEST(MathLibrary, RandomIntervalsAndErrors) {
    expect_cases({
        {"out(math.random() == 1804289383 / 2147483647)", "true\n"},
        {"math.randomseed(1) local a = math.random() math.randomseed(0) out(a == math.random())", "true\n"},
        {"math.random(0)", "error: t:1: bad argument #1 to `random' (interval is empty)"},
        {"math.random(3, 2)", "error: t:1: bad argument #2 to `random' (interval is empty)"},
        {"math.random(1, 2, 3)", "error: t:1: wrong number of arguments"},
        {"out(math.random(3, 3))", "3\n"},
        {"local ok = true for i = 1, 1000 do local r = random(6) "
         "if r < 1 or r > 6 or r ~= floor(r) then ok = false end end out(ok)",
         "true\n"},
    });
}

// The generator repeats the C library's random() after srandom(seed).
TEST(MathLibrary, RandomRepeatsTheReferenceSequence) {
    for (const unsigned seed : {1u, 7u, 12345u, 4000000000u}) {
        std::string expected;
        srandom(seed);
        for (int i = 0; i < 50; ++i) expected += std::to_string(random()) + "\n";
        const std::string script = "math.randomseed(" + std::to_string(seed) +
                                   ") for i = 1, 50 do out(math.random() * 2147483647) end";
        EXPECT_EQ(run_script(script), expected) << seed;
    }
}

TEST(BitLibrary, ThirtyTwoBitOperations) {
    expect_cases({
        {"out(bit.band(255, 15), bit.bnot(0), bit.bor(-1), bit.lshift(1, 31), bit.lshift(1, 32))",
         "15\t4294967295\t4294967295\t2147483648\t1\n"},
        {"out(bit.rshift(-1, 28), bit.arshift(-16, 2), bit.mod(-7, 3), bit.mod(7, 0), bit.mod(5, -1))",
         "15\t-4\t-1\t1.#INF\t0\n"},
        {"out(bit.bxor(5, 3, 1), bit.bnot(0/0))", "7\t4294967295\n"},
        {"bit.mod({}, -1)", "error: t:1: bad argument #1 to `mod' (number expected, got table)"},
    });
}

}  // namespace
}  // namespace korvath::lua
