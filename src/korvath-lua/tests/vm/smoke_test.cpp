#include <gtest/gtest.h>

#include "support/script_harness.hpp"

using korvath::lua::testing::ScriptHost;

TEST(Smoke, RunsScripts) {
    ScriptHost h;
    EXPECT_EQ(h.run("print(1 + 2, 'a' .. 'b', 10 / 4)"), "3\tab\t2.5\n");
    EXPECT_EQ(h.run("local function fib(n) if n < 2 then return n end return fib(n-1) + fib(n-2) end print(fib(20))"),
              "6765\n");
    EXPECT_EQ(h.run("local t = {} for i = 1, 10 do t[i] = i * i end local s = 0 for k, v in pairs(t) do s = s + v end print(s)"),
              "385\n");
}
