#include <limits>

#include <gtest/gtest.h>

#include "binding_harness.hpp"

namespace korvath::binding {
namespace {

using testing::Harness;

TEST(ResultLists, PushAndToMulti) {
    Harness h;
    h.define("Results", [](const Lua& l, ArgSlots) -> HostResult {
        return push_results(l, uint32_t(4294967295u), int32_t(-1), std::optional<double>(),
                            std::string("text"), uint64_t(18446744073709551615ull),
                            int64_t(9007199254740993LL));
    });
    EXPECT_EQ(h.run("out(Results())"),
              "4294967295\t-1\tnil\ttext\t1.844674407371e+019\t9.007199254741e+015\n");

    auto list = to_multi(h.lua, std::string("Frame"), std::optional<std::string>(), std::optional<LuaTable>());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_TRUE((*list)[1].is_nil());
    EXPECT_TRUE((*list)[2].is_nil());
    EXPECT_EQ(push_multi_value(MultiValue{}, h.lua), 0u);
}

TEST(ArgumentLists, OptionalsAndRest) {
    Harness h;
    h.define("Opt", [](const Lua& l, ArgSlots args) -> HostResult {
        auto a = read_args<std::string, std::optional<Value>>(args, l);
        if (!a) return std::unexpected(std::move(a.error()));
        auto rest = read_rest_optional<float>(args.rest(2), l);
        if (!rest) return std::unexpected(lua_bad_argument_error(3, std::move(rest.error())));
        return push_results(l, std::get<1>(*a).has_value(), rest->value_or(-1.0f),
                            uint32_t(read_rest_values(args.rest(1), l).size()));
    });
    h.define("Wide", [](const Lua& l, ArgSlots args) -> HostResult {
        auto a = read_args<WideNumber, Number32>(args, l);
        if (!a) return std::unexpected(std::move(a.error()));
        return push_results(l, std::get<0>(*a).value, std::get<1>(*a).value);
    });
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"out(Opt('a'))", "false\t-1\t0\n"},
        {"out(Opt('a', nil, '0.5'))", "false\t0.5\t2\n"},
        {"out(Opt(12, false))", "true\t-1\t1\n"},
        {"Opt({})", "error: runtime error: t:1: bad argument #1 to `Opt' (string expected, got table)"},
        {"Opt('a', 1, {})", "error: runtime error: t:1: bad argument #3 to `Opt' (number expected, got table)"},
        {"Opt('\\255')",
         "error: runtime error: t:1: bad argument #1 to `Opt' (error converting Lua string to &str "
         "(invalid utf-8 sequence of 1 bytes from index 0))"},
        {"out(Wide(-1, 4294967297))", "4294967295\t1\n"},
        {"Wide('x', 1)", "error: runtime error: t:1: bad argument #1 to `Wide' (bad argument: number expected)"},
    };
    for (const auto& c : cases) EXPECT_EQ(h.run(c.source), c.expected) << c.source;

    EXPECT_FALSE(first_of_results<LuaTable>(MultiValue{}, h.lua)->has_value());
    EXPECT_EQ(first_of_results<LuaTable>(multi_from_value(Value(int64_t(1))), h.lua).error().text(),
              "error converting Lua integer to table");
}

TEST(StateOperations, MemoryLimitEnvironmentsAndGlobals) {
    Harness h;
    auto counter = std::make_shared<std::atomic<uint64_t>>(0);
    lua_set_instruction_budget(h.lua, {}, counter, 100);
    EXPECT_FALSE(lua_remove_hook(h.lua));
    EXPECT_EQ(h.run("for i = 1, 3000000 do end out('unbounded')"), "unbounded\n");
    lua_set_memory_limit(h.lua, 0x3FFFFF);
    EXPECT_EQ(lua::vm_heap(lua_vm(h.lua)).threshold, 0xFFFFFC00ull);
    EXPECT_GT(lua_used_memory(h.lua), 0u);

    ASSERT_EQ(h.run("function f() return g end"), "");
    LuaFunction f = *lua_table_get_function(lua_globals(h.lua), "f");
    LuaTable env = lua_create_table(h.lua);
    ASSERT_TRUE(lua_table_set(env, "g", Value(int64_t(7))));
    EXPECT_TRUE(lua_function_set_env(f, env));
    EXPECT_EQ(lua_function_call_multi(h.lua, f, {})->front().as_integer(), 7);
    LuaFunction type = *lua_table_get_function(lua_globals(h.lua), "type");
    EXPECT_FALSE(lua_function_set_env(type, env));
    EXPECT_EQ(lua_function_info(type).what, "C");
    EXPECT_EQ(lua_function_info(type).source, "=[C]");
    EXPECT_EQ(lua_function_info(f).what, "Lua");

    ASSERT_EQ(h.run("function show() out(arg1, this) end arg1 = 'kept'"), "");
    LuaFunction show = *lua_table_get_function(lua_globals(h.lua), "show");
    std::vector<std::pair<std::string, Value>> globals;
    globals.emplace_back("arg1", Value(int64_t(5)));
    globals.emplace_back("this", Value(true));
    ASSERT_TRUE(lua_function_call_with_globals(h.lua, show, std::move(globals)));
    EXPECT_EQ(h.out, "5\ttrue\n");
    EXPECT_EQ(h.run("out(arg1, this)"), "kept\tnil\n");

    auto compact = lua_string_to_compact(*lua_create_string(h.lua, std::string(22, 'x')));
    EXPECT_FALSE(compact.is_heap());
    EXPECT_TRUE(lua_string_to_compact(*lua_create_string(h.lua, std::string(23, 'x'))).is_heap());
}

}  // namespace
}  // namespace korvath::binding
