#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "binding_harness.hpp"
#include "korvath/binding/registry.hpp"

namespace korvath::binding {
namespace {

using testing::Harness;

// A state with a status-bar method table and its metatable stored the way the UI stores its
// own, and script functions that read registry entries by name from inside a callback.
struct RegistryState : Harness {
    RegistryState() {
        LuaTable methods = lua_create_table(lua);
        for (const auto& [name, step] : {std::pair{"GetValue", 0}, {"StepValue", 1}}) {
            auto f = create_function(lua, [step](const Lua& l, ArgSlots args) -> HostResult {
                auto self = read_args<LuaTable>(args, l);
                if (!self) return std::unexpected(std::move(self.error()));
                auto v = lua_table_get_value(std::get<0>(*self), "v");
                if (!v) return std::unexpected(std::move(v.error()));
                return push_results(l, v->as_integer() + step);
            });
            EXPECT_TRUE(lua_table_set_function(methods, name, std::move(*f)));
        }
        EXPECT_TRUE(lua_set_named_registry_value(lua, "__korvath_statusbar_methods", std::move(methods)));
        LuaTable meta = lua_create_table(lua);
        EXPECT_TRUE(lua_table_raw_set(meta, "__index",
                                      Value(lua_named_registry_table(lua, "__korvath_statusbar_methods").value())));
        EXPECT_TRUE(lua_set_named_registry_value(lua, "__korvath_statusbar_meta", std::move(meta)));

        define("RegistryTable", [](const Lua& l, ArgSlots args) -> HostResult {
            auto name = read_args<std::string>(args, l);
            if (!name) return std::unexpected(std::move(name.error()));
            auto t = lua_named_registry_table(l, std::get<0>(*name));
            if (!t) return std::unexpected(std::move(t.error()));
            return push_results(l, std::move(*t));
        });
        define("RegistryFunction", [](const Lua& l, ArgSlots args) -> HostResult {
            auto name = read_args<std::string>(args, l);
            if (!name) return std::unexpected(std::move(name.error()));
            auto f = lua_named_registry_function(l, std::get<0>(*name));
            if (!f) return std::unexpected(std::move(f.error()));
            if (!*f) return push_results(l, "none");
            return push_results(l, std::move(**f));
        });
    }
};

TEST(NamedRegistry, MethodTablesByNameAndMetatableIndex) {
    RegistryState s;
    const testing::ScriptCase cases[] = {
        {"local bar = setmetatable({v = 3}, RegistryTable('__korvath_statusbar_meta')) "
         "out(bar:GetValue(), bar:StepValue())",
         "3\t4\n"},
        {"out(rawequal(RegistryTable('__korvath_statusbar_meta').__index, "
         "RegistryTable('__korvath_statusbar_methods')))",
         "true\n"},
        {"out(type(RegistryTable('__korvath_statusbar_methods').GetValue), __korvath_statusbar_methods)",
         "function\tnil\n"},
        {"out(pcall(RegistryTable, '__korvath_button_methods'))", "false\terror converting Lua nil to table\n"},
        {"out(pcall(RegistryTable, '__KORVATH_STATUSBAR_METHODS'))", "false\terror converting Lua nil to table\n"},
        {"out(RegistryFunction('__korvath_errorhandler'))", "none\n"},
        {"out(pcall(RegistryFunction, '__korvath_statusbar_methods'))",
         "false\terror converting Lua table to function\n"},
    };
    testing::expect_outputs(s, cases);
}

TEST(NamedRegistry, StoringReplacesAndTheRegistryKeepsTheTable) {
    RegistryState s;
    LuaTable first = lua_create_table(s.lua);
    ASSERT_TRUE(lua_table_raw_set(first, "tag", Value(1.0)));
    const LuaTable kept = first;
    ASSERT_TRUE(lua_set_named_registry_value(s.lua, "__korvath_scripts", std::move(first)));
    EXPECT_TRUE(lua_ref_raw_equal(lua_named_registry_table(s.lua, "__korvath_scripts").value().ref, kept.ref));
    EXPECT_EQ(s.run("collectgarbage() out(RegistryTable('__korvath_scripts').tag)"), "1\n");

    LuaTable second = lua_create_table(s.lua);
    ASSERT_TRUE(lua_table_raw_set(second, "tag", Value(2.0)));
    ASSERT_TRUE(lua_set_named_registry_value(s.lua, "__korvath_scripts", std::move(second)));
    EXPECT_EQ(s.run("out(RegistryTable('__korvath_scripts').tag)"), "2\n");

    // A function stored by other means reads back through the function read.
    ASSERT_TRUE(s.run("").empty());
    LuaVm& vm = lua_vm(s.lua);
    const LuaFunction handler = lua_table_get_function(lua_globals(s.lua), "RegistryTable").value();
    lua::vm_table_raw_set(vm, lua::vm_registry(vm), lua_intern_string(s.lua, "__korvath_errorhandler"),
                          handler.ref.word());
    auto read = lua_named_registry_function(s.lua, "__korvath_errorhandler");
    ASSERT_TRUE(read && *read);
    EXPECT_TRUE(lua_ref_raw_equal((*read)->ref, handler.ref));
}

// The arms map as the UI keeps it: one take hands it over; a second take, or a take while
// another holder shares the cell, gives none, and the entry is gone either way.
TEST(StateOperations, TakingAppData) {
    struct Arms {
        int n = 0;
    };
    const Lua lua = lua_new();
    lua_set_app_data(lua, Arms{7});
    const auto taken = lua_take_app_data<Arms>(lua);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->n, 7);
    EXPECT_FALSE(lua_take_app_data<Arms>(lua));

    lua_set_app_data(lua, Arms{8});
    {
        const auto reading = lua_app_data_ref<Arms>(lua);
        EXPECT_FALSE(lua_take_app_data<Arms>(lua));
        EXPECT_EQ((*reading)->n, 8);
    }
    EXPECT_EQ(lua_app_data<Arms>(lua), nullptr);
    EXPECT_FALSE(lua_take_app_data<int>(lua));
}

TEST(StateOperations, LoadedChunksAreNamedAfterTheirCaller) {
    Harness h;
    const int line = __LINE__ + 1;
    LuaChunk chunk = lua_load_chunk(h.lua, "error('from the chunk')");
    EXPECT_EQ(chunk.name, fmt::format("@{}:{}", __FILE__, line));
    EXPECT_EQ(chunk.source, "error('from the chunk')");
    EXPECT_FALSE(chunk.env);
    lua_chunk_set_name(chunk, "=stdlib");
    auto r = lua_chunk_exec(std::move(chunk));
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().text(), "runtime error: stdlib:1: from the chunk");
}

}  // namespace
}  // namespace korvath::binding
