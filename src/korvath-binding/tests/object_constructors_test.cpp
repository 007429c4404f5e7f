#include <gtest/gtest.h>

#include "binding_harness.hpp"
#include "korvath/binding/object_constructors.hpp"

namespace korvath::binding {
namespace {

std::string g_seen;

LuaResult<LuaTable> fake_create_font(const Lua& lua, std::optional<std::string> name) {
    if (!name) return std::unexpected(LuaError::runtime("CreateFont: a font name is required (it becomes a global)"));
    g_seen = "font " + *name;
    LuaTable t = lua_create_table(lua);
    (void)lua_table_set(t, "name", *lua_str_to_value(lua, *name));
    return t;
}

std::string describe(const std::optional<Value>& v) {
    if (!v) return "none";
    switch (v->kind()) {
        case Value::Kind::String: return lua_string_to_string_lossy(v->as_string());
        case Value::Kind::Table: return "table";
        default: return "value";
    }
}

LuaResult<LuaTable> fake_create_frame(const Lua& lua, std::string kind, std::optional<Value> name,
                                      std::optional<Value> parent, std::optional<Value> inherits) {
    g_seen = kind + " " + describe(name) + " " + describe(parent) + " " + describe(inherits);
    return lua_create_table(lua);
}

struct ConstructorCase {
    const char* script;
    const char* output;
    const char* seen;
};

TEST(ObjectConstructors, ArgumentsReachTheProgramFunctionsAndOneTableComesBack) {
    const ConstructorCase cases[] = {
        {"local f = CreateFont('GameFontNormal') out(type(f), f.name)", "table\tGameFontNormal\n",
         "font GameFontNormal"},
        {"out(CreateFont(12, 'ignored').name)", "12\n", "font 12"},
        {"CreateFont()",
         "error: runtime error: t:1: CreateFont: a font name is required (it becomes a global)", ""},
        {"CreateFont(nil)",
         "error: runtime error: t:1: CreateFont: a font name is required (it becomes a global)", ""},
        {"CreateFont({})",
         "error: runtime error: t:1: bad argument #1 to `CreateFont' (string expected, got table)", ""},
        {"out(type(CreateFrame('Frame')))", "table\n", "Frame none none none"},
        {"CreateFrame('Button', 'B', {}, 'T')", "", "Button B table T"},
        {"CreateFrame()",
         "error: runtime error: t:1: bad argument #1 to `CreateFrame' (string expected, got no value)", ""},
    };
    for (const auto& c : cases) {
        testing::Harness h;
        auto font = lua_create_font_function<&fake_create_font>(h.lua);
        auto frame = lua_create_frame_function<&fake_create_frame>(h.lua);
        ASSERT_TRUE(font && frame);
        ASSERT_TRUE(lua_table_set_function(lua_globals(h.lua), "CreateFont", std::move(*font)));
        ASSERT_TRUE(lua_table_set_function(lua_globals(h.lua), "CreateFrame", std::move(*frame)));
        g_seen.clear();
        EXPECT_EQ(h.run(c.script), c.output) << c.script;
        EXPECT_EQ(g_seen, c.seen) << c.script;
    }
}

}  // namespace
}  // namespace korvath::binding
