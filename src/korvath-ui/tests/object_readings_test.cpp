#include "korvath/ui/anchor_point.hpp"
#include "korvath/ui/object/value_readings.hpp"
#include "korvath/ui/widgets/widget_ops.hpp"
#include "ui_test_state.hpp"

namespace korvath::ui {
namespace {

using testing::UiTestState;

TEST(ObjectReadings, FlagsFromScriptValues) {
    UiTestState s;
    const struct {
        const char* expression;  // none: no argument
        uint32_t expected;
    } cases[] = {
        {nullptr, 7},   {"nil", 0},      {"false", 0},     {"true", 1},          {"0", 0},
        {"1", 1},       {"2", 2},        {"-1", 4294967295u}, {"2^70", 0},      {"-2^70", 0},
        {"4294967297", 1}, {"-2.9", 4294967294u}, {"3.7", 3},  {"0/0", 0},       {"'on'", 1},
        {"'ENABLED'", 1}, {"'off'", 0},  {"'Disabled'", 0}, {"'maybe'", 7},      {"'ON!'", 7},
        {"''", 7},      {"'Yellow'", 1}, {"'0.5'", 0},     {"'10'", 1},          {"{}", 7},
        {"type", 7},
    };
    for (const auto& c : cases) {
        const std::optional<binding::Value> v = c.expression ? std::optional(s.value(c.expression)) : std::nullopt;
        EXPECT_EQ(lua_value_to_flag(v, 7), c.expected) << (c.expression ? c.expression : "(none)");
    }
}

TEST(ObjectReadings, OptionalTexts) {
    UiTestState s;
    const struct {
        const char* expression;
        std::optional<std::string> expected;
    } cases[] = {
        {"'name'", "name"}, {"12", "12"},   {"0.5", "0.5"}, {"'a\\255b'", "a\xEF\xBF\xBD" "b"},
        {"nil", {}},        {"true", {}},   {"{}", {}},     {"type", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(lua_value_to_opt_string(s.lua, s.value(c.expression)), c.expected) << c.expression;
}

TEST(ObjectReadings, AnchorPointsAndDrawLayers) {
    EXPECT_EQ(anchor_point_parse("bottomright"), AnchorPoint::BottomRight);
    EXPECT_EQ(anchor_point_parse(" TOP"), AnchorPoint::Invalid);
    const struct {
        const char* text;
        std::optional<DrawLayer> expected;
    } cases[] = {
        {"BACKGROUND", DrawLayer::Background}, {"border", DrawLayer::Border},   {" Artwork\t", DrawLayer::Artwork},
        {"\xE3\x80\x80OVERLAY", DrawLayer::Overlay}, {"HighLight", DrawLayer::Highlight}, {"", {}},
        {"  ", {}},                            {"ARTWORKS", {}},                {"BACK GROUND", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(draw_layer_from_name(c.text), c.expected) << c.text;
}

TEST(ObjectReadings, ParentNames) {
    UiModel m;
    const FrameHandle root = widget_add_frame(m, {.name = "Root", .kind = FrameKind::Frame, .parent = {}});
    const FrameHandle empty = widget_add_frame(m, {.name = "", .kind = FrameKind::Frame, .parent = root});
    const FrameHandle unnamed = widget_add_frame(m, {.name = {}, .kind = FrameKind::Frame, .parent = empty});
    const FrameHandle orphan = widget_add_frame(m, {.name = {}, .kind = FrameKind::Frame, .parent = {}});
    const FrameHandle gone = widget_add_frame(m, {.name = "Gone", .kind = FrameKind::Frame, .parent = {}});
    const FrameHandle child_of_gone = widget_add_frame(m, {.name = {}, .kind = FrameKind::Frame, .parent = gone});
    widget_free_frame(m, gone);

    EXPECT_EQ(frame_name_for_parent(m, root), "Root");
    EXPECT_EQ(frame_name_for_parent(m, unnamed), "Root");  // the empty name counts as none
    EXPECT_EQ(frame_name_for_parent(m, orphan), "Top");
    EXPECT_EQ(frame_name_for_parent(m, std::nullopt), "Top");
    EXPECT_EQ(frame_name_for_parent(m, gone), "Top");
    EXPECT_EQ(frame_name_for_parent(m, child_of_gone), "Top");

    // A parent loop of unnamed frames ends instead of hanging.
    frame_record(m, orphan)->parent = orphan;
    EXPECT_EQ(frame_name_for_parent(m, orphan), "Top");
}

}  // namespace
}  // namespace korvath::ui
