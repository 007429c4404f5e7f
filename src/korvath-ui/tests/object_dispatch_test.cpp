#include "korvath/binding/registry.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/core/error.hpp"
#include "korvath/ui/object/arg_checks.hpp"
#include "korvath/ui/object/region_map.hpp"
#include "korvath/ui/object/registry_names.hpp"
#include "object_fixture.hpp"

namespace korvath::ui {
namespace {

using binding::LuaResult;
using binding::MultiValue;
using binding::SharedCallback;
using testing::ObjectTestState;

// An arm that answers "<side> <name>" and the number of arguments it was given.
SharedCallback tag_arm(ArmSide side, std::string_view name) {
    return std::make_shared<binding::SharedCallbackFn>(
        [tag = fmt::format("{} {}", arm_side_name(side), name)](const Lua& lua, MultiValue args) -> LuaResult<MultiValue> {
            return binding::to_multi(lua, tag, int64_t(args.size()));
        });
}

// The region arm of GetName: the region's name or nil.
SharedCallback region_name_arm() {
    return std::make_shared<binding::SharedCallbackFn>([](const Lua& lua, MultiValue args) -> LuaResult<MultiValue> {
        const RegionHandle h = KORVATH_TRY(ui_arg_region(lua, args.front().as_table()));
        std::optional<std::string> name;
        {
            const auto model = lua_ui_model_ref(lua);
            if (const RegionRecord* r = region_record(*model, h)) name = r->name;
        }
        return binding::to_multi(lua, name);
    });
}

// The installed state with every arm the frame identity methods leave out registered as a
// tag arm, and the frame arms of GetName, GetObjectType and IsObjectType kept.
struct DispatchState : ObjectTestState {
    explicit DispatchState(bool close = true) {
        for (const std::string_view name : kSharedMethodNames) {
            if (name != "GetName" && name != "GetObjectType" && name != "IsObjectType") {
                set_shared(lua, ArmSide::Frame, name, tag_arm(ArmSide::Frame, name));
            }
            set_shared(lua, ArmSide::Region, name, name == "GetName" ? region_name_arm() : tag_arm(ArmSide::Region, name));
        }
        if (close) {
            EXPECT_TRUE(close_arms(lua));
        }
        for (const std::string_view t : {kFrameMethodsTable, kRegionMethodsTable, kTextureMethodsTable,
                                         kFontStringMethodsTable, kTitleMethodsTable}) {
            expose(std::string(t.substr(10)).c_str(), binding::lua_named_registry_table(lua, t));
        }
        const auto [f, fid] = add_frame({.name = "Framed", .kind = FrameKind::Frame, .parent = {}});
        const auto [r, rid] = add_region({.name = "Tex", .owner = f, .kind = RegionKind::Texture});
        const auto [fs, fsid] = add_region({.name = {}, .owner = f, .kind = RegionKind::FontString});
        const auto [t, tid] = add_region({.name = {}, .owner = f, .kind = RegionKind::Title});
        const auto [gone, gone_id] = add_region({.name = "Gone", .owner = f, .kind = RegionKind::Texture});
        expose_frame("frame", fid);
        expose_region("tex", rid);
        expose_region("fs", fsid);
        expose_region("title", tid);
        expose_region("released", gone_id);
        widget_release_region(*lua_ui_model_mut(lua), gone);
    }
};

TEST(SharedDispatch, OneFunctionPerNameInAllFiveTables) {
    DispatchState s;
    for (const std::string_view name : kSharedMethodNames) {
        const std::string n(name);
        EXPECT_EQ(s.text(fmt::format("type(frame_methods.{0}), rawequal(frame_methods.{0}, region_methods.{0}), "
                                     "rawequal(frame_methods.{0}, texture_methods.{0}), "
                                     "rawequal(frame_methods.{0}, fontstring_methods.{0}), "
                                     "rawequal(frame_methods.{0}, title_methods.{0})",
                                     n)),
                  "function,true,true,true,true")
            << name;
    }
    // Objects reach the dispatchers through their metatables.
    EXPECT_EQ(s.text("rawequal(frame.GetName, tex.GetName), rawequal(fs.GetPoint, title.GetPoint)"), "true,true");
}

TEST(SharedDispatch, TheFirstArgumentChoosesTheArm) {
    DispatchState s;
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"frame_methods.GetName(frame), region_methods.GetName(frame)", "Framed,Framed"},
        {"frame_methods.GetName(tex), tex:GetName(), fs:GetName()", "Tex,Tex,nil"},
        {"pcall(frame_methods.GetName, released)", "false,stale or invalid widget handle"},
        {"pcall(frame_methods.GetName, 5)", "false,expected a frame or region as the first argument"},
        {"pcall(frame_methods.GetName)", "false,expected a frame or region as the first argument"},
        {"pcall(frame_methods.GetName, {})", "false,not a korvath frame/region object (missing T[0] identity)"},
        {"tex:GetPoint(), texture_methods.GetPoint(frame), frame:GetPoint(1, 2)", "REGION GetPoint,FRAME GetPoint,FRAME GetPoint,3"},
        {"pcall(tex.GetPoint, released)", "false,stale or invalid widget handle"},
        {"pcall(tex.GetPoint, nil, frame)", "false,expected a frame or region as the first argument"},
        {"frame:GetObjectType(), title:ClearAllPoints()", "Frame,REGION ClearAllPoints,1"},
    };
    for (const auto& c : cases) EXPECT_EQ(s.text(c.expression), c.expected) << c.expression;
}

TEST(SharedDispatch, KindTablesHoldTheirOwnNamesOnly) {
    ObjectTestState s;
    const binding::LuaTable region = binding::lua_named_registry_table(s.lua, kRegionMethodsTable).value();
    for (const char* name : {"GetName", "Show", "SetTexture", "SetText", "Unlisted"}) {
        ASSERT_TRUE(binding::lua_table_raw_set(region, name, binding::Value(1)));
    }
    // The kind tables were filled at install, from the region table as it was then.
    s.expose("texture_methods", binding::lua_named_registry_table(s.lua, kTextureMethodsTable));
    EXPECT_EQ(s.text("next(texture_methods)"), "nil");

    ASSERT_TRUE(install_region_methods(s.lua));
    const binding::LuaTable fresh = binding::lua_named_registry_table(s.lua, kRegionMethodsTable).value();
    EXPECT_FALSE(binding::lua_ref_raw_equal(fresh.ref, region.ref));
}

TEST(SharedDispatch, AMissingArmFailsTheClose) {
    const struct {
        std::optional<ArmSide> skip_side;
        std::string_view skip_name;
        const char* expected;
    } cases[] = {
        {ArmSide::Region, "GetObjectType", "Region map: the REGION side never registered GetObjectType through `set_shared`"},
        {ArmSide::Frame, "ClearAllPoints", "Region map: the FRAME side never registered ClearAllPoints through `set_shared`"},
        {ArmSide::Region, "SetParent", "Region map: the REGION side never registered SetParent through `set_shared`"},
    };
    for (const auto& c : cases) {
        ObjectTestState s;
        open_arms(s.lua);  // drops the arms install registered
        for (const std::string_view name : kSharedMethodNames) {
            for (const ArmSide side : {ArmSide::Frame, ArmSide::Region}) {
                if (side != c.skip_side || name != c.skip_name) set_shared(s.lua, side, name, tag_arm(side, name));
            }
        }
        const auto r = close_arms(s.lua);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().message(), c.expected);
    }
}

TEST(SharedDispatch, ALaterArmReplacesAnEarlierOne) {
    DispatchState s(false);
    set_shared(s.lua, ArmSide::Region, "GetTop", tag_arm(ArmSide::Region, "GetTop again"));
    ASSERT_TRUE(close_arms(s.lua));
    EXPECT_EQ(s.text("tex:GetTop()"), "REGION GetTop again,1");
}

TEST(SharedDispatch, BeforeTheCloseTheFrameTableHoldsTheFrameArms) {
    DispatchState s(false);
    EXPECT_EQ(s.text("frame:GetName(), frame.GetLeft, region_methods.GetName"), "Framed,nil,nil");
    EXPECT_EQ(s.text("pcall(frame_methods.GetName, tex)"), "false,stale or invalid frame handle");
}

using SharedDispatchDeathTest = ::testing::Test;

TEST(SharedDispatchDeathTest, ArmsOutsideTheInstallStop) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ObjectTestState s;
            ASSERT_FALSE(close_arms(s.lua));  // an arm is missing; the arms are gone all the same
            set_shared(s.lua, ArmSide::Frame, "GetName", tag_arm(ArmSide::Frame, "GetName"));
        },
        "Region-map arms — installed by `super::object::install`");
    EXPECT_DEATH(
        {
            ObjectTestState s;
            ASSERT_FALSE(close_arms(s.lua));
            (void)close_arms(s.lua);
        },
        "Region-map arms — opened by `open_arms`");
}

}  // namespace
}  // namespace korvath::ui
