#include "korvath/binding/registry.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/ui/object/registry_names.hpp"
#include "object_fixture.hpp"

namespace korvath::ui {
namespace {

using binding::LuaTable;
using binding::Value;
using testing::ObjectTestState;

// Stores a new empty table in the registry under each name.
void make_kind_tables(ObjectTestState& s, std::initializer_list<std::string_view> names) {
    for (const auto name : names) {
        ASSERT_TRUE(binding::lua_set_named_registry_value(s.lua, name, binding::lua_create_table(s.lua)));
    }
}

TEST(ObjectWrapper, OneFrameHasOneObjectWithItsIdentity) {
    ObjectTestState s;
    const auto [h, id] = s.add_frame({.name = "Alpha", .kind = FrameKind::Frame, .parent = {}});
    s.expose_frame("a1", id);
    ASSERT_EQ(s.exec("a1.note = 'kept'"), "");
    s.expose_frame("a2", id);
    EXPECT_EQ(s.text("rawequal(a1, a2), a2.note, rawequal(Alpha, a1), type(a1[0])"), "true,kept,true,userdata");
    const LuaTable reg = binding::lua_named_registry_table(s.lua, kWrappersTable).value();
    EXPECT_TRUE(binding::lua_table_raw_get(reg, id).value().kind() == Value::Kind::Table);
}

TEST(ObjectWrapper, ANamedFramesGlobalIsBoundOnlyWhenFree) {
    ObjectTestState s;
    ASSERT_EQ(s.exec("Taken = 'old value'"), "");
    const auto [h1, id1] = s.add_frame({.name = "Taken", .kind = FrameKind::Frame, .parent = {}});
    s.expose_frame("t", id1);
    EXPECT_EQ(s.text("Taken"), "old value");
    // Cleared later, the global stays unbound: the cached object is not made again.
    ASSERT_EQ(s.exec("Taken = nil"), "");
    s.expose_frame("t2", id1);
    EXPECT_EQ(s.text("Taken, rawequal(t, t2)"), "nil,true");

    // The first object of a name keeps the global.
    const auto [h2, id2] = s.add_frame({.name = "Twin", .kind = FrameKind::Frame, .parent = {}});
    const auto [h3, id3] = s.add_frame({.name = "Twin", .kind = FrameKind::Frame, .parent = {}});
    s.expose_frame("first", id2);
    s.expose_frame("second", id3);
    EXPECT_EQ(s.text("rawequal(Twin, first), rawequal(Twin, second)"), "true,false");
}

TEST(ObjectWrapper, MethodLookupWalksTheKindsChain) {
    ObjectTestState s;
    make_kind_tables(s, {"__korvath_button_methods", "__korvath_lootbutton_methods"});
    const LuaTable frame_methods = binding::lua_named_registry_table(s.lua, kFrameMethodsTable).value();
    const LuaTable button = binding::lua_named_registry_table(s.lua, "__korvath_button_methods").value();
    const LuaTable loot = binding::lua_named_registry_table(s.lua, "__korvath_lootbutton_methods").value();
    ASSERT_TRUE(binding::lua_table_raw_set(frame_methods, "Which", Value(1)));
    ASSERT_TRUE(binding::lua_table_raw_set(frame_methods, "FrameOnly", Value(1)));
    ASSERT_TRUE(binding::lua_table_raw_set(button, "Which", Value(2)));
    ASSERT_TRUE(binding::lua_table_raw_set(loot, "LootOnly", Value(3)));

    const auto [f, fid] = s.add_frame({.name = {}, .kind = FrameKind::Frame, .parent = {}});
    const auto [w, wid] = s.add_frame({.name = {}, .kind = FrameKind::WorldFrame, .parent = {}});
    const auto [b, bid] = s.add_frame({.name = {}, .kind = FrameKind::Button, .parent = {}});
    const auto [l, lid] = s.add_frame({.name = {}, .kind = FrameKind::LootButton, .parent = {}});
    const auto [l2, lid2] = s.add_frame({.name = {}, .kind = FrameKind::LootButton, .parent = {}});
    s.expose_frame("f", fid);
    s.expose_frame("w", wid);
    s.expose_frame("b", bid);
    s.expose_frame("l", lid);
    s.expose_frame("l2", lid2);
    EXPECT_EQ(s.text("f.Which, b.Which, l.Which, l.LootOnly, b.LootOnly, l.FrameOnly, l.Nowhere"),
              "1,2,2,3,nil,1,nil");
    EXPECT_EQ(s.text("rawequal(getmetatable(l), getmetatable(l2)), rawequal(getmetatable(f), getmetatable(w)), "
                     "rawequal(getmetatable(f), __framescript_meta), rawequal(getmetatable(b), getmetatable(l))"),
              "true,true,true,false");
    // A frame that is gone when its object is made gets the plain frame metatable.
    const auto [gone, gone_id] = s.add_frame({.name = {}, .kind = FrameKind::Button, .parent = {}});
    widget_free_frame(*lua_ui_model_mut(s.lua), gone);
    s.expose_frame("g", gone_id);
    EXPECT_EQ(s.text("rawequal(getmetatable(g), __framescript_meta)"), "true");
}

TEST(ObjectWrapper, AMissingKindTableFailsWithTheConversionError) {
    ObjectTestState s;
    const auto [h, id] = s.add_frame({.name = {}, .kind = FrameKind::Slider, .parent = {}});
    const auto r = ui_object_wrapper(s.lua, id);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().text().find("table"), std::string::npos) << r.error().text();
}

TEST(ObjectWrapper, RegionObjectsTakeTheMetatableOfTheirKind) {
    ObjectTestState s;
    const auto [owner, owner_id] = s.add_frame({});
    const struct {
        RegionKind kind;
        std::string_view meta;
    } cases[] = {{RegionKind::Texture, kTextureMetaTable},
                 {RegionKind::FontString, kFontStringMetaTable},
                 {RegionKind::Title, kTitleMetaTable}};
    for (const auto& c : cases) {
        const auto [r, id] = s.add_region({.name = {}, .owner = owner, .kind = c.kind});
        const LuaTable object = ui_region_wrapper(s.lua, id).value();
        const LuaTable meta = binding::lua_named_registry_table(s.lua, c.meta).value();
        s.expose("o", object);
        s.expose("m", meta);
        EXPECT_EQ(s.text("rawequal(getmetatable(o), m)"), "true") << c.meta;
    }
    const auto [dead, dead_id] = s.add_region({.name = {}, .owner = owner, .kind = RegionKind::Texture});
    widget_release_region(*lua_ui_model_mut(s.lua), dead);
    s.expose_region("o", dead_id);
    s.expose("m", binding::lua_named_registry_table(s.lua, kRegionMetaTable));
    EXPECT_EQ(s.text("rawequal(getmetatable(o), m)"), "true");
}

}  // namespace
}  // namespace korvath::ui
