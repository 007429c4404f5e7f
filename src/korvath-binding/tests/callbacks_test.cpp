#include <stdexcept>

#include <gtest/gtest.h>

#include "binding_harness.hpp"

namespace korvath::binding {
namespace {

using testing::Harness;

TEST(HostCallbacks, ArgumentErrorsInScriptWording) {
    Harness h;
    h.define("Byte", [](const Lua& l, ArgSlots args) -> HostResult {
        auto a = read_args<uint8_t>(args, l);
        if (!a) return std::unexpected(std::move(a.error()));
        return push_results(l, uint32_t(std::get<0>(*a)));
    });
    h.define("UnitBuff", [](const Lua& l, ArgSlots args) -> HostResult {
        auto a = read_args<std::optional<std::string>, int64_t, std::optional<Value>>(args, l);
        if (!a) return std::unexpected(std::move(a.error()));
        return push_results(l, std::get<0>(*a).value_or("none"), std::get<1>(*a),
                            std::get<2>(*a).has_value());
    });
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"out(Byte(2.7))", "2\n"},
        {"Byte(300)",
         "error: runtime error: t:1: bad argument #1 to `Byte' (error converting Lua integer to u8 (out of range))"},
        {"Byte('abc')", "error: runtime error: t:1: bad argument #1 to `Byte' (number expected, got string)"},
        {"Byte()", "error: runtime error: t:1: bad argument #1 to `Byte' (number expected, got no value)"},
        {"UnitBuff('player')",
         "error: runtime error: t:1: bad argument #2 to `UnitBuff' (number expected, got no value)"},
        {"out(UnitBuff(nil, '3', nil))", "none\t3\tfalse\n"},
        {"out(UnitBuff('x', 1, false, 'extra'))", "x\t1\ttrue\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(h.run(c.source), c.expected) << c.source;
}

TEST(HostCallbacks, ReturnedErrorsAndStackLimit) {
    Harness h;
    h.define("Fail", [](const Lua&, ArgSlots) -> HostResult {
        return std::unexpected(LuaError::runtime("Usage: Fail()"));
    });
    h.define("Many", [](const Lua& l, ArgSlots args) -> HostResult {
        MultiValue values(static_cast<size_t>(args[1].as_number()), Value(1.0));
        return push_multi_value(std::move(values), l);
    });
    h.define("Count", [](const Lua& l, ArgSlots args) -> HostResult { return push_results(l, args.count()); });
    h.define("Mem", [](const Lua&, ArgSlots) -> HostResult { return std::unexpected(LuaError::memory()); });
    EXPECT_EQ(h.run("Fail()"), "error: runtime error: t:1: Usage: Fail()");
    EXPECT_EQ(h.run("out(pcall(Fail))"), "false\tUsage: Fail()\n");
    EXPECT_EQ(h.run("out(Count(Many(7998)))"), "7998\n");
    EXPECT_EQ(h.run("local ok, e = pcall(Many, 7999) out(ok, e)"),
              "false\tout of Lua stack, too many arguments to a Lua function or too many return "
              "values from a callback\n");
    EXPECT_EQ(h.run("local called = false local ok, e = xpcall(Mem, function() called = true end) out(ok, e, called)"),
              "false\tnot enough memory\tfalse\n");
}

TEST(HostCallbacks, PanicsCrossTheVmAsMarkers) {
    Harness h;
    h.define("Panic", [](const Lua&, ArgSlots) -> HostResult { throw std::runtime_error("exploded"); });
    h.define("Odd", [](const Lua&, ArgSlots) -> HostResult { throw 42; });
    EXPECT_EQ(h.run("local ok, e = pcall(Panic) out(ok, type(e), tostring(e))"), "false\tuserdata\texploded\n");
    EXPECT_EQ(h.run("local ok, e = pcall(Odd) out(tostring(e))"), "<panic>\n");
    auto panic = lua_table_get_function(lua_globals(h.lua), "Panic");
    ASSERT_TRUE(panic);
    EXPECT_THROW((void)lua_function_call_multi(h.lua, *panic, {}), std::runtime_error);
}

TEST(HostCallbacks, NestedCallbacksRestoreTheLend) {
    Harness h;
    Harness other;
    h.define("Outer", [&](const Lua& l, ArgSlots) -> HostResult {
        EXPECT_EQ(callback_context().id, l->id);
        auto r = lua_chunk_exec(lua_chunk(l, "Inner()", "=inner"));
        EXPECT_TRUE(r);
        EXPECT_EQ(callback_context().id, l->id);
        auto o = lua_chunk_eval(lua_chunk(other.lua, "1 + 1"));
        EXPECT_EQ(o->front().as_integer(), 2);
        return 0u;
    });
    h.define("Inner", [&](const Lua& l, ArgSlots) -> HostResult {
        EXPECT_EQ(callback_context().id, l->id);
        return 0u;
    });
    EXPECT_EQ(h.run("Outer() out('done')"), "done\n");
    EXPECT_EQ(callback_context().id, 0u);
    EXPECT_EQ(callback_context().vm, nullptr);
}

TEST(InstructionBudget, StopsScriptsThatNeverEnd) {
    Harness h;
    auto counter = std::make_shared<std::atomic<uint64_t>>(0);
    lua_set_instruction_budget(h.lua, {1, 1000000}, counter, 20000000);
    const std::string r = h.run("while true do end");
    EXPECT_EQ(r.rfind("error: runtime error: korvath: instruction budget exhausted after ", 0), 0u) << r;
    EXPECT_NE(r.find(" VM instructions — treating this as a non-terminating loop"), std::string::npos);
}

// The pattern matcher's steps count against the budget: a pattern that backtracks
// exponentially, or quadratically over a long subject, ends with the budget's error, even
// inside pcall; patterns that end give their results as before, and a plain search (which has
// no steps to count) takes linear time.
TEST(InstructionBudget, StopsPatternsThatNeverEnd) {
    const std::string exhausted =
        "error: runtime error: korvath: instruction budget exhausted after 3000000 VM "
        "instructions — treating this as a non-terminating loop";
    const struct {
        const char* source;
        std::string under_budget;
        const char* unbounded;  // nullptr: not run without a budget
    } cases[] = {
        {"out(string.find(string.rep('a', 40), string.rep('a*', 30) .. 'b'))", exhausted, nullptr},
        {"out(string.find(string.rep('a', 2^20), '.-b'))", exhausted, nullptr},
        {"out(pcall(string.find, string.rep('a', 2^20), '.-b'))", exhausted, nullptr},
        {"out(string.gsub(string.rep('a', 2^20), '.-b', 'x'))", exhausted, nullptr},
        {"out(string.gsub(string.rep('(', 2^20), '%b()', 'x'))", exhausted, nullptr},
        {"out(string.gsub(string.rep('ab', 2^19), '(a)(.-)c', function(a) return a end))", exhausted,
         nullptr},
        {"for w in string.gfind(string.rep('a', 2^20), '(.-)b') do out(w) end", exhausted, nullptr},
        {"out(string.find(string.rep('a', 2^19) .. 'x' .. string.rep('a', 2^19), '(a+)%1x'))",
         exhausted, nullptr},
        {"out(string.find(string.rep('a', 2^20), string.rep('a', 2^19) .. 'b'))", "nil\n", "nil\n"},
        {"out(string.find(string.rep('a', 2^20) .. 'b', string.rep('a', 2^19) .. 'b', 1, 1))",
         "524289\t1048577\n", "524289\t1048577\n"},
        {"out(string.find(string.rep('a', 8), string.rep('a*', 3) .. 'b'))", "nil\n", "nil\n"},
        {"out(string.find(string.rep('a', 8) .. 'b', string.rep('a*', 3) .. 'b'))", "1\t9\n",
         "1\t9\n"},
        {"out(string.find(string.rep('a', 1000) .. 'b', '.-b'))", "1\t1001\n", "1\t1001\n"},
        {"out(string.gsub('hello world', '(o)(.-)(o)', '%3%2%1'))", "hello world\t1\n",
         "hello world\t1\n"},
        {"out(string.gsub('abc', '%w', function(c) return c .. c end))", "aabbcc\t3\n",
         "aabbcc\t3\n"},
        {"local n = 0 for i = 1, 2000 do n = n + string.len(string.gsub('abc', '(%w)', '%1%1')) end "
         "out(n)",
         "12000\n", "12000\n"},
    };
    for (const auto& c : cases) {
        Harness h;
        auto counter = std::make_shared<std::atomic<uint64_t>>(0);
        lua_set_instruction_budget(h.lua, {1, 100000}, counter, 2000000);
        EXPECT_EQ(h.run(c.source), c.under_budget) << c.source;
        if (c.unbounded != nullptr) {
            EXPECT_EQ(Harness().run(c.source), c.unbounded) << c.source;
        }
    }
}

}  // namespace
}  // namespace korvath::binding
