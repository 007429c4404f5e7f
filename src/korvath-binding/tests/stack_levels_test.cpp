#include <algorithm>

#include <gtest/gtest.h>

#include "binding_harness.hpp"
#include "korvath/binding/stack_levels.hpp"

namespace korvath::binding {
namespace {

using testing::Harness;

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The add-on list of a UI: ("MyAddon", insecure), ("Safe", secure).
std::optional<std::string> addon_lookup(std::string_view source) {
    const auto folder = addon_folder_of_source(source);
    if (!folder) return std::nullopt;
    if (same_ignoring_case(*folder, "MyAddon")) return std::string("MyAddon");
    return std::nullopt;
}

TEST(StackLevels, OwnersByContextTableAndSource) {
    Harness h;
    h.define("Owner", [](const Lua& l, ArgSlots args) -> HostResult {
        const auto level = static_cast<uint64_t>(args[1].as_number());
        auto ctx = lua_table_get_opt_table(lua_globals(l), "ctx");
        const CodeOwner owner = code_owner_at_level(l, level, *ctx, &addon_lookup);
        static constexpr const char* kNames[] = {"end", "undecided", "macro", "addon "};
        std::string text = kNames[owner.kind];
        text += owner.addon;
        if (!stack_level_exists(l, level)) text += " (no level)";
        return push_results(l, text);
    });
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"ctx = setmetatable({}, {__mode = 'k'}) function f() return Owner(1) end ctx[f] = 1 out(f())", "macro\n"},
        {"ctx = {} function f() return Owner(1) end ctx[f] = 'Named' out(f())", "addon Named\n"},
        {"out(loadstring('return Owner(1)', '@Interface\\\\AddOns\\\\myaddon\\\\x.lua')())", "addon MyAddon\n"},
        {"ctx = {} local f = loadstring('return Owner(1)', '@Interface\\\\AddOns\\\\myaddon\\\\x.lua') ctx[f] = 1 "
         "out(f())",
         "macro\n"},
        {"out(loadstring('return Owner(1)', '@Interface\\\\AddOns\\\\Safe\\\\x.lua')())", "undecided\n"},
        {"out(loadstring('return Owner(1)', '@interface\\\\addons\\\\myaddon\\\\x.lua')())", "undecided\n"},
        {"out(loadstring('return Owner(1)', '@Interface\\\\AddOns\\\\myaddon')())", "undecided\n"},
        {"out(Owner(0))", "undecided\n"},
        {"out(Owner(50))", "end (no level)\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(h.run(c.source), c.expected) << c.source;
}

TEST(StackLevels, LinesOfEachKindOfLevel) {
    Harness h;
    h.define("Line", [](const Lua& l, ArgSlots args) -> HostResult {
        return push_results(l, stack_level_line(l, static_cast<uint64_t>(args[1].as_number())));
    });
    EXPECT_EQ(h.run("out(Line(0))\nout(Line(1))\nout(Line(40))\nout(Line(2^40))"),
              "[C]: in function `Line'\nt:2: in main chunk\nnil\nnil\n");
    EXPECT_EQ(h.run("function inner()\n  return Line(1)\nend\nfunction Outer() local x = inner() return x end\n"
                    "out(Outer())\nout((function() return Line(1) end)())\n"
                    "out(pcall(Line, 0))"),
              "t:2: in function `inner'\nt:6: in function <t:6>\ntrue\t[C]: ?\n");
}

}  // namespace
}  // namespace korvath::binding
