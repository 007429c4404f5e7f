#include "korvath/binding/registry.hpp"
#include "korvath/binding/tables.hpp"
#include "korvath/ui/object/arg_checks.hpp"
#include "korvath/ui/object/registry_names.hpp"
#include "object_fixture.hpp"

namespace korvath::ui {
namespace {

using binding::LuaTable;
using testing::ObjectTestState;

// A state with the model tables of the kinds the cases use, a named frame F of each kind and
// their objects as the globals of those names.
struct IdentityState : ObjectTestState {
    IdentityState() {
        for (const char* t : {"__korvath_model_methods", "__korvath_playermodel_methods", "__korvath_dressupmodel_methods",
                              "__korvath_button_methods"}) {
            EXPECT_TRUE(binding::lua_set_named_registry_value(lua, t, binding::lua_create_table(lua)));
        }
        methods = binding::lua_named_registry_table(lua, kFrameMethodsTable).value();
        expose("M", methods);
        frame("Plain", FrameKind::Frame);
        frame("World", FrameKind::WorldFrame);
        frame("Dress", FrameKind::DressUpModel);
        frame("Btn", FrameKind::Button);
        frame({}, FrameKind::Frame, "anon");
    }
    FrameHandle frame(std::optional<std::string> name, FrameKind kind, const char* global = nullptr) {
        const auto [h, id] = add_frame({.name = name, .kind = kind, .parent = {}});
        if (global) {
            expose_frame(global, id);
        } else {
            EXPECT_TRUE(ui_object_wrapper(lua, id));
        }
        return h;
    }
    LuaTable methods;
};

TEST(FrameIdentity, NamesAndTypes) {
    IdentityState s;
    const struct {
        const char* expression;
        const char* expected;
    } cases[] = {
        {"Plain:GetName(), anon:GetName(), Plain:GetName('extra')", "Plain,nil,Plain"},
        {"Plain:GetObjectType(), World:GetObjectType(), Dress:GetObjectType(), Btn:GetObjectType()",
         "Frame,Frame,DressUpModel,Button"},
        {"Dress:IsObjectType('model'), Dress:IsObjectType('MODEL'), Dress:IsObjectType('PlayerModel'), "
         "Dress:IsObjectType('Button'), Dress:IsObjectType('Model ')",
         "1,1,1,nil,nil"},
        {"Plain:IsObjectType('region'), World:IsObjectType('REGION'), Dress:IsObjectType('Region'), "
         "Btn:IsObjectType('frame')",
         "1,1,1,1"},
        {"Plain:IsObjectType(5), Plain:IsObjectType(''), Btn:IsObjectType('Button', 'ignored')", "nil,nil,1"},
        {"pcall(M.IsObjectType, Plain)", "false,Usage: Plain:IsObjectType(\"TYPE\")"},
        {"pcall(M.IsObjectType, Dress, {})", "false,Usage: Dress:IsObjectType(\"TYPE\")"},
        {"pcall(M.IsObjectType, anon, true)", "false,Usage: <unnamed>:IsObjectType(\"TYPE\")"},
        {"pcall(M.IsObjectType, Plain, '\\255')", "false,error converting Lua string to &str (invalid utf-8 sequence of 1 bytes from index 0)"},
    };
    for (const auto& c : cases) EXPECT_EQ(s.text(c.expression), c.expected) << c.expression;
}

TEST(FrameIdentity, AFrameThatIsGoneAnswersNeutrally) {
    IdentityState s;
    const FrameHandle dress = s.frame("Gone", FrameKind::DressUpModel, "gone");
    ASSERT_TRUE(widget_free_frame(*lua_ui_model_mut(s.lua), dress));
    EXPECT_EQ(s.text("gone:GetName(), gone:GetObjectType(), gone:IsObjectType('Model'), gone:IsObjectType('Frame')"),
              "nil,Frame,nil,1");
    EXPECT_EQ(s.text("pcall(M.IsObjectType, gone)"), "false,Usage: <unnamed>:IsObjectType(\"TYPE\")");
}

TEST(FrameIdentity, ChecksRunInOrder) {
    IdentityState s;
    const auto [owner, owner_id] = s.add_frame({});
    const auto [tex, tex_id] = s.add_region({.name = "Tex", .owner = owner, .kind = RegionKind::Texture});
    s.expose_region("tex", tex_id);
    ASSERT_EQ(s.exec("Cleared = Plain Cleared[0] = nil "
                     "fake = {} fake[0] = 'not light'"),
              "");
    const char* identity = "false,not a korvath frame/region object (missing T[0] identity)";
    const struct {
        const char* expression;
        std::string expected;
    } cases[] = {
        {"pcall(M.GetName, Cleared)", identity},
        {"pcall(M.GetObjectType, {})", identity},
        {"pcall(M.IsObjectType, fake, 'Frame')", identity},
        {"pcall(M.GetName, tex)", "false,stale or invalid frame handle"},
        {"pcall(M.GetName, 5)", "false,bad argument #1 to `?' (table expected, got number)"},
        {"pcall(M.GetName)", "false,bad argument #1 to `?' (table expected, got no value)"},
    };
    for (const auto& c : cases) EXPECT_EQ(s.text(c.expression), c.expected) << c.expression;
}

TEST(ObjectArgChecks, HandlesSidesAndIds) {
    ObjectTestState s;
    const auto [f, fid] = s.add_frame({});
    const auto [r, rid] = s.add_region({.name = {}, .owner = f, .kind = RegionKind::Texture});
    const auto [gone, gone_id] = s.add_region({.name = {}, .owner = f, .kind = RegionKind::Texture});
    const LuaTable fo = ui_object_wrapper(s.lua, fid).value();
    const LuaTable ro = ui_region_wrapper(s.lua, rid).value();
    const LuaTable go = ui_region_wrapper(s.lua, gone_id).value();
    const LuaTable plain = binding::lua_create_table(s.lua);
    widget_release_region(*lua_ui_model_mut(s.lua), gone);

    EXPECT_EQ(ui_arg_object_handle(s.lua, fo).value(), fid);
    EXPECT_EQ(ui_arg_frame(s.lua, fo).value(), f);
    EXPECT_EQ(ui_arg_region(s.lua, ro).value(), r);
    EXPECT_EQ(ui_arg_region(s.lua, fo).error().message(), "stale or invalid region handle");
    EXPECT_EQ(ui_arg_region(s.lua, go).error().message(), "stale or invalid region handle");
    EXPECT_EQ(ui_arg_frame(s.lua, plain).error().message(),
              "not a korvath frame/region object (missing T[0] identity)");

    EXPECT_EQ(ui_opt_frame_arg(s.lua, fo), f);
    EXPECT_EQ(ui_opt_frame_arg(s.lua, ro), std::nullopt);
    EXPECT_EQ(ui_opt_frame_arg(s.lua, plain), std::nullopt);
    EXPECT_EQ(ui_opt_frame_arg(s.lua, std::nullopt), std::nullopt);

    {
        const auto model = lua_ui_model_ref(s.lua);
        EXPECT_EQ(ui_object_id_of_value(*model, fo), fid);
        EXPECT_EQ(ui_object_id_of_value(*model, ro), rid);
        EXPECT_EQ(ui_object_id_of_value(*model, go), std::nullopt);
        EXPECT_EQ(ui_object_id_of_value(*model, plain), std::nullopt);
        EXPECT_EQ(ui_object_id_of_value(*model, std::nullopt), std::nullopt);
    }
    EXPECT_EQ(ui_object_side(s.lua, fo).value(), ObjectSide::Frame);
    EXPECT_EQ(ui_object_side(s.lua, ro).value(), ObjectSide::Region);
    EXPECT_EQ(ui_object_side(s.lua, go).value(), ObjectSide::Stale);
    EXPECT_FALSE(ui_object_side(s.lua, plain));

    // A frame whose slot was freed still passes the frame check.
    widget_free_frame(*lua_ui_model_mut(s.lua), f);
    EXPECT_EQ(ui_arg_frame(s.lua, fo).value(), f);
    EXPECT_EQ(ui_object_side(s.lua, fo).value(), ObjectSide::Frame);
}

}  // namespace
}  // namespace korvath::ui
