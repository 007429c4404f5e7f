#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "binding_harness.hpp"
#include "korvath/binding/registry.hpp"
#include "korvath/lua/heap.hpp"

namespace korvath::binding {
namespace {

using testing::Harness;

// Captured data that counts how often it is destroyed (moves do not count).
struct Tracked {
    std::shared_ptr<int> destroyed;
    int value = 0;
    Tracked(std::shared_ptr<int> d, int v) : destroyed(std::move(d)), value(v) {}
    Tracked(Tracked&& o) noexcept : destroyed(std::move(o.destroyed)), value(o.value) {}
    Tracked(const Tracked&) = delete;
    ~Tracked() {
        if (destroyed) ++*destroyed;
    }
};

uint32_t live_functions(const Lua& lua) {
    const auto& functions = lua::vm_heap(lua_vm(lua)).functions;
    uint32_t n = 0;
    for (uint32_t i = 0; i < functions.capacity(); ++i) n += functions.live(i) ? 1 : 0;
    return n;
}

// One closure type made under several names: each function sees only its own captured code,
// takes the script's arguments and gives back several results.
TEST(CreateFunction, OneClosureTypeUnderSeveralNames) {
    Harness h;
    const auto make = [](uint8_t code) {
        return [code](const Lua& l, ArgSlots args) -> HostResult {
            auto taken = read_args<std::string, std::optional<int64_t>>(args, l);
            if (!taken) return std::unexpected(std::move(taken.error()));
            auto& [text, n] = *taken;
            return push_results(l, uint32_t(code), text + "!", n.value_or(-1) * 2);
        };
    };
    const LuaTable globals = lua_globals(h.lua);
    for (const auto& [name, code] : {std::pair{"Quit", 1}, {"ReloadUI", 5}}) {
        auto f = create_function(h.lua, make(uint8_t(code)));
        ASSERT_TRUE(f);
        ASSERT_TRUE(lua_table_set_function(globals, name, std::move(*f)));
    }
    const testing::ScriptCase cases[] = {
        {"out(Quit('a', 4))", "1\ta!\t8\n"},
        {"out(ReloadUI('b'))", "5\tb!\t-2\n"},
        {"out(rawequal(Quit, ReloadUI), type(Quit))", "false\tfunction\n"},
        {"local t = {Quit(12, 3)} out(table.getn(t), t[2], t[3])", "3\t12!\t6\n"},
        {"Quit()", "error: runtime error: t:1: bad argument #1 to `Quit' (string expected, got no value)"},
        {"out(pcall(ReloadUI, {}))", "false\tbad argument #1 to `?' (string expected, got table)\n"},
    };
    testing::expect_outputs(h, cases);
}

// The program code's own error and the binding's stack error reach the script as its errors.
TEST(CreateFunction, ErrorsRaisedInTheClosure) {
    Harness h;
    h.define("Fail", [](const Lua&, ArgSlots args) -> HostResult {
        return std::unexpected(LuaError::runtime(fmt::format("Usage: Fail() ({} given)", args.count())));
    });
    h.define("Spread", [](const Lua& l, ArgSlots args) -> HostResult {
        return push_multi_value(MultiValue(size_t(args[1].as_number()), Value(true)), l);
    });
    const testing::ScriptCase cases[] = {
        {"Fail(1, 2)", "error: runtime error: t:1: Usage: Fail() (2 given)"},
        {"out(pcall(Fail))", "false\tUsage: Fail() (0 given)\n"},
        {"local t = {Spread(7998)} out(table.getn(t))", "7998\n"},
        {"out(pcall(Spread, 7999))",
         "false\tout of Lua stack, too many arguments to a Lua function or too many return values from a "
         "callback\n"},
    };
    testing::expect_outputs(h, cases);
}

// The table entry is the only owner: replacing it mid-call leaves the captured data intact for
// the rest of the call, and a collection after the call destroys it once.
TEST(CreateFunction, CapturedDataLivesWhileReachableOrRunning) {
    Harness h;
    auto destroyed = std::make_shared<int>(0);
    h.define("Self", [t = Tracked(destroyed, 42)](const Lua& l, ArgSlots) -> HostResult {
        auto r = lua_chunk_exec(lua_chunk(l, "Self = nil collectgarbage()", "=inner"));
        if (!r) return std::unexpected(std::move(r.error()));
        return push_results(l, int64_t(t.value), *t.destroyed);
    });
    EXPECT_EQ(h.run("out(Self())"), "42\t0\n");
    EXPECT_EQ(*destroyed, 0);
    EXPECT_EQ(h.run("collectgarbage() out(Self)"), "nil\n");
    EXPECT_EQ(*destroyed, 1);
}

// From inside a callback of the state the lent VM is the callback's: making a function and
// reading a registry table work.
TEST(CreateFunction, InsideACallbackWhileTheVmIsLentOut) {
    Harness h;
    ASSERT_TRUE(lua_set_named_registry_value(h.lua, "__korvath_frame_methods", lua_create_table(h.lua)));
    h.define("Make", [](const Lua& l, ArgSlots) -> HostResult {
        auto f = create_function(l, [](const Lua& l2, ArgSlots) -> HostResult { return push_results(l2, "made"); });
        if (!f) return std::unexpected(std::move(f.error()));
        auto methods = lua_named_registry_table(l, "__korvath_frame_methods");
        if (!methods) return std::unexpected(std::move(methods.error()));
        if (auto r = lua_table_set_function(*methods, "Made", std::move(*f)); !r) {
            return std::unexpected(std::move(r.error()));
        }
        return 0u;
    });
    const LuaFunction make = lua_table_get_function(lua_globals(h.lua), "Make").value();
    const VmValue word = make.ref.word();
    lua_with_vm(h.lua, [&](LuaVm& vm) { ASSERT_TRUE(lua::vm_call_results(vm, word, {}, 0)); });
    EXPECT_FALSE(h.lua->vm_lent_out);
    ASSERT_TRUE(lua_table_set_table(lua_globals(h.lua), "methods",
                                    lua_named_registry_table(h.lua, "__korvath_frame_methods").value()));
    EXPECT_EQ(h.run("out(methods.Made())"), "made\n");
}

// Lent out with none of its callbacks running: refused. From a callback of another state the
// refusal is that callback's script error; the captured data is destroyed once and no
// function object is made.
TEST(CreateFunction, LentOutFromAnotherStatesCallback) {
    Harness lent, other;
    auto destroyed = std::make_shared<int>(0);
    other.define("MakeThere", [&](const Lua&, ArgSlots) -> HostResult {
        (void)create_function(lent.lua, [t = Tracked(destroyed, 1)](const Lua&, ArgSlots) -> HostResult {
            return 0u;
        });
        return 0u;
    });
    const uint32_t before = live_functions(lent.lua);
    std::string out;
    lua_with_vm(lent.lua, [&](LuaVm&) { out = other.run("local ok, e = pcall(MakeThere) out(ok, tostring(e))"); });
    EXPECT_EQ(out, "false\tthe Lua state's VM is lent out (`Lua::with_vm`); reach it through that reference\n");
    EXPECT_EQ(*destroyed, 1);
    EXPECT_EQ(live_functions(lent.lua), before);
}

using CreateFunctionDeathTest = ::testing::Test;

TEST(CreateFunctionDeathTest, LentOutOutsideCallbacksStops) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto lent_call = [](auto op) {
        const Lua lua = lua_new();
        lua_with_vm(lua, [&](LuaVm&) { op(lua); });
    };
    const std::function<void(const Lua&)> operations[] = {
        [](const Lua& l) { (void)create_function(l, [](const Lua&, ArgSlots) -> HostResult { return 0u; }); },
        [](const Lua& l) { (void)lua_globals(l); },
        [](const Lua& l) { (void)lua_named_registry_table(l, "__korvath_frame_methods"); },
    };
    for (const auto& op : operations) EXPECT_DEATH(lent_call(op), "the Lua state's VM is lent out");
}

}  // namespace
}  // namespace korvath::binding
