#include <gtest/gtest.h>

#include "binding_harness.hpp"

namespace korvath::binding {
namespace {

using testing::Harness;

// The binding reaches the VM through its operations (korvath/lua/vm.hpp, vm_host.hpp) only: the
// VM's record is opaque here, so no field of it can be read or edited from this side.
template <typename T>
concept CompleteType = requires { sizeof(T); };
static_assert(!CompleteType<lua::LuaVm>);

TEST(LuaState, IdsHandlesAndStrings) {
    Harness a;
    Harness b;
    EXPECT_LT(a.lua->id, b.lua->id);
    EXPECT_EQ(callback_context().id, 0u);

    LuaTable t1 = lua_create_table(a.lua);
    LuaTable t2 = lua_create_table(a.lua);
    EXPECT_FALSE(lua_ref_raw_equal(t1.ref, t2.ref));
    LuaTable t1b = t1;
    EXPECT_TRUE(lua_ref_raw_equal(t1.ref, t1b.ref));

    const uint32_t slot = t2.ref.slot();
    const uint64_t generation = t2.ref.generation();
    t2 = LuaTable{};
    LuaTable t3 = lua_create_table(a.lua);
    EXPECT_EQ(t3.ref.slot(), slot);
    EXPECT_NE(t3.ref.generation(), generation);

    auto s = lua_create_string(a.lua, std::string_view("a\0\xFF", 3));
    ASSERT_TRUE(s);
    EXPECT_EQ(lua_string_bytes(*s), std::string("a\0\xFF", 3));
    EXPECT_EQ(lua_string_to_string_lossy(*s), std::string("a\0\xEF\xBF\xBD", 5));

    lua::vm_mark_out_of_memory(lua_vm(a.lua));
    auto failed = lua_create_string(a.lua, "x");
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().text(), "memory error: not enough memory");
    EXPECT_TRUE(lua_create_string(a.lua, "x"));
}

TEST(LuaState, HandlesOutliveTheirState) {
    LuaTable kept;
    {
        Harness h;
        kept = lua_create_table(h.lua);
    }
    LuaTable copy = kept;  // copying and dropping need no VM
    copy = LuaTable{};
    EXPECT_DEATH((void)kept.ref.word(), "Lua instance is destroyed");
}

TEST(LuaState, ForeignHandlesStopTheProgram) {
    Harness a;
    Harness b;
    LuaTable t = lua_create_table(a.lua);
    EXPECT_DEATH((void)lua_table_set_table(lua_globals(b.lua), "t", t),
                 "Lua instance passed Value created from a different main Lua state");
}

TEST(Chunks, CompileErrorsAndNames) {
    Harness h;
    auto incomplete = lua_chunk_compile(lua_chunk(h.lua, "x = ", "=c"));
    ASSERT_FALSE(incomplete);
    EXPECT_TRUE(incomplete.error().incomplete_input());
    EXPECT_EQ(incomplete.error().text(), "syntax error: c:1: unexpected symbol near `<eof>'");
    auto stray = lua_chunk_compile(lua_chunk(h.lua, "x = = 1", "=c"));
    ASSERT_FALSE(stray);
    EXPECT_FALSE(stray.error().incomplete_input());
    auto named = lua_chunk_compile(lua_chunk(h.lua, "error('e')", std::string("=abcd\0efg", 9)));
    ASSERT_TRUE(named);
    auto run = lua_function_call_multi(h.lua, *named, {});
    ASSERT_FALSE(run);
    EXPECT_EQ(run.error().text(), "runtime error: abcd:1: e");
    EXPECT_EQ(lua_function_info(*named).what, "main");
    EXPECT_EQ(lua_function_info(*named).short_source, "abcd");
}

TEST(Chunks, EvalTriesExpressionThenStatements) {
    Harness h;
    auto sum = lua_chunk_eval(lua_chunk(h.lua, "1 + 2"));
    ASSERT_TRUE(sum);
    ASSERT_EQ(sum->size(), 1u);
    EXPECT_EQ(sum->front().as_integer(), 3);
    auto assign = lua_chunk_eval(lua_chunk(h.lua, "x = 4"));
    ASSERT_TRUE(assign);
    EXPECT_TRUE(assign->empty());
    auto ret = lua_chunk_eval(lua_chunk(h.lua, "return x, 'y'"));
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->size(), 2u);
    EXPECT_EQ(h.run("n = 0"), "");
    auto fails = lua_chunk_eval(lua_chunk(h.lua, "(function() n = n + 1 error('once') end)()"));
    ASSERT_FALSE(fails);
    EXPECT_EQ(h.run("out(n)"), "1\n");
    auto both = lua_chunk_eval(lua_chunk(h.lua, "x = = 1", "=e"));
    ASSERT_FALSE(both);
    EXPECT_EQ(both.error().text(), "syntax error: e:1: unexpected symbol near `='");
}

TEST(ScriptErrors, KeepTheThrownValue) {
    Harness h;
    auto r = lua_chunk_exec(lua_chunk(h.lua, "error('boom')", "=t"));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "runtime error: t:1: boom");
    auto v = lua_error_value(h.lua, r.error());
    ASSERT_TRUE(v);
    EXPECT_EQ(lua_string_bytes(v->as_string()), "t:1: boom");

    auto t = lua_chunk_exec(lua_chunk(h.lua, "err = {} error(err)", "=t"));
    ASSERT_FALSE(t);
    EXPECT_EQ(t.error().message(), "table");
    const LuaError copy = t.error().clone();
    h.define("Rethrow", [&](const Lua&, ArgSlots) -> HostResult { return std::unexpected(copy.clone()); });
    EXPECT_EQ(h.run("local ok, e = pcall(Rethrow) out(ok, e == err)"), "false\ttrue\n");
}

TEST(ScriptErrors, StoredValueLivesWithTheLastCopy) {
    Harness h;
    ASSERT_EQ(h.run("weak = setmetatable({}, {__mode = 'v'})"), "");
    auto e = lua_chunk_exec(lua_chunk(h.lua, "local t = {} weak[1] = t error(t)", "=t"));
    ASSERT_FALSE(e);
    std::optional<LuaError> copy = e.error().clone();
    e = LuaResult<void>();
    EXPECT_EQ(h.run("collectgarbage() out(type(weak[1]))"), "table\n");
    EXPECT_EQ(lua_error_value(h.lua, *copy)->kind(), Value::Kind::Table);
    copy.reset();
    EXPECT_EQ(h.run("collectgarbage() out(type(weak[1]))"), "nil\n");
}

TEST(TableAccess, MetamethodsRawAccessAndMethods) {
    Harness h;
    ASSERT_EQ(h.run("obj = setmetatable({}, {__index = {SetWidth = function(self, w) self.w = w end, "
                    "GetName = function() end, Num = function() return 5 end}, "
                    "__newindex = function(t, k, v) rawset(t, k .. '!', v) end})"),
              "");
    LuaTable obj = *lua_table_get_table(lua_globals(h.lua), "obj");
    auto fn = lua_table_get_value(obj, "SetWidth");
    EXPECT_EQ(fn->kind(), Value::Kind::Function);
    EXPECT_TRUE(lua_table_raw_get(obj, "SetWidth")->is_nil());
    ASSERT_TRUE(lua_call_method(obj, "SetWidth", 100.0));
    EXPECT_EQ(lua_table_raw_get(obj, "w!")->as_integer(), 100);
    EXPECT_TRUE(lua_table_raw_set(obj, "raw", Value(int64_t(1))));
    EXPECT_EQ(lua_table_get_value(obj, "raw")->as_integer(), 1);

    auto missing = lua_call_method(obj, "Nope");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().text(), "error converting Lua nil to function");
    auto name = lua_call_method(obj, "GetName");
    EXPECT_FALSE(first_of_results<std::string>(std::move(*name), h.lua)->has_value());
    auto num = lua_call_method(obj, "Num");
    EXPECT_EQ(**first_of_results<std::string>(std::move(*num), h.lua), "5");
    auto num2 = lua_call_method(obj, "Num");
    EXPECT_EQ(first_of_results<LuaTable>(std::move(*num2), h.lua).error().text(),
              "error converting Lua integer to table");

    ASSERT_EQ(h.run("bad = setmetatable({}, {__index = function() error('no') end})"), "");
    auto e = lua_table_get_value(*lua_table_get_table(lua_globals(h.lua), "bad"), "x");
    ASSERT_FALSE(e);
    EXPECT_EQ(e.error().text(), "runtime error: t:1: no");
    EXPECT_EQ(h.run("out('still fine')"), "still fine\n");
}

TEST(TableWalk, PairsInTableOrder) {
    Harness h;
    ASSERT_EQ(h.run("walk = {10, 20, x = 1} keys = {5, a = true, [true] = 1}"), "");
    TableWalk walk(*lua_table_get_table(lua_globals(h.lua), "walk"));
    std::string seen;
    while (auto item = walk.next_pair()) {
        ASSERT_TRUE(*item);
        const auto& [k, v] = **item;
        seen += (k.kind() == Value::Kind::Integer ? std::to_string(k.as_integer())
                                                  : lua_string_bytes(k.as_string())) +
                "=" + std::to_string(v.as_integer()) + " ";
    }
    EXPECT_EQ(seen, "1=10 2=20 x=1 ");
    EXPECT_FALSE(walk.next_pair());

    TableWalk text(*lua_table_get_table(lua_globals(h.lua), "keys"));
    int pairs = 0;
    int errors = 0;
    while (auto item = text.next_text_pair()) {
        if (*item) ++pairs;
        else {
            ++errors;
            EXPECT_EQ(item->error().text(), "error converting Lua boolean to String (expected string or number)");
        }
    }
    EXPECT_EQ(pairs, 2);
    EXPECT_EQ(errors, 1);
}

TEST(AppData, OneValuePerTypeWithBorrowRules) {
    Harness h;
    EXPECT_FALSE(lua_set_app_data<int>(h.lua, 1));
    EXPECT_EQ(*lua_set_app_data<int>(h.lua, 2), 1);
    {
        auto held = lua_app_data<int>(h.lua);
        EXPECT_FALSE(lua_set_app_data<int>(h.lua, 3));
        EXPECT_EQ(held->value, 2);
    }
    EXPECT_FALSE(lua_app_data<double>(h.lua));
    auto r1 = lua_app_data_ref<int>(h.lua);
    auto r2 = lua_app_data_ref<int>(h.lua);
    EXPECT_EQ(**r1, 3);
    EXPECT_DEATH((void)lua_app_data_mut<int>(h.lua), "already borrowed");
}

}  // namespace
}  // namespace korvath::binding
