#include <cmath>
#include <limits>

#include "korvath/ui/api/arg_readers.hpp"
#include "ui_test_state.hpp"

namespace korvath::ui {
namespace {

using testing::UiTestState;

TEST(ArgReaders, NumericValues) {
    UiTestState s;
    const struct {
        const char* expression;
        bool numeric;
        bool numeric_trimmed;
    } cases[] = {
        {"12", true, true},          {"0.5", true, true},        {"'12'", true, true},
        {"' 12'", false, true},      {"'12\\t'", false, true},   {"'1e3'", true, true},
        {"'inf'", true, true},       {"'-NaN'", true, true},     {"'0x10'", false, false},
        {"''", false, false},        {"'12a'", false, false},    {"'\\255'", false, false},
        {"{}", false, false},        {"nil", false, false},      {"true", false, false},
        {"'\\194\\160 7'", false, true},
    };
    for (const auto& c : cases) {
        const binding::Value v = s.value(c.expression);
        EXPECT_EQ(value_is_numeric(v), c.numeric) << c.expression;
        EXPECT_EQ(value_is_numeric_trimmed(v), c.numeric_trimmed) << c.expression;
    }
}

TEST(ArgReaders, OptionalUnsigned32) {
    UiTestState s;
    const struct {
        const char* expression;
        std::optional<uint32_t> expected;
    } cases[] = {
        {"12.9", 12u},           {"5000000000.5", 4294967295u}, {"-0.5", {}},     {"0/0", {}},
        {"1/0", 4294967295u},    {"4294967295", 4294967295u},   {"4294967296", {}}, {"-1", {}},
        {"' +7 '", 7u},          {"'007'", 7u},                 {"'-0'", {}},      {"'4294967296'", {}},
        {"'1.5'", {}},           {"true", {}},                  {"{}", {}},        {"nil", {}},
    };
    for (const auto& c : cases) {
        const binding::MultiValue args = s.values(c.expression);
        EXPECT_EQ(arg_opt_u32(args, args.size(), 0), c.expected) << c.expression;
    }
    // An index at or beyond the count is none whatever the list holds.
    const binding::MultiValue two = s.values("1, 2, 3");
    EXPECT_EQ(arg_opt_u32(two, 2, 1), 2u);
    EXPECT_EQ(arg_opt_u32(two, 2, 2), std::nullopt);
    EXPECT_EQ(arg_opt_u32(two, 9, 5), std::nullopt);
}

TEST(ArgReaders, OptionalFloat32) {
    UiTestState s;
    EXPECT_EQ(value_to_opt_f32(s.value("'0.1'")), 0.1f);
    EXPECT_EQ(value_to_opt_f32(s.value("' 2.5\\n'")), 2.5f);
    EXPECT_EQ(value_to_opt_f32(s.value("0.1")), 0.1f);
    EXPECT_EQ(value_to_opt_f32(s.value("16777217")), 16777216.0f);
    EXPECT_EQ(value_to_opt_f32(s.value("1e300")), std::numeric_limits<float>::infinity());
    EXPECT_EQ(value_to_opt_f32(s.value("'-inf'")), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(value_to_opt_f32(s.value("'x'")), std::nullopt);
    EXPECT_EQ(value_to_opt_f32(s.value("{}")), std::nullopt);
    EXPECT_EQ(value_to_opt_f32(s.value("false")), std::nullopt);
}

TEST(ArgReaders, AnchorPoints) {
    const struct {
        const char* text;
        AnchorPoint expected;
    } cases[] = {
        {"TOPLEFT", AnchorPoint::TopLeft},       {"top", AnchorPoint::Top},
        {"TopRight", AnchorPoint::TopRight},     {"LEFT", AnchorPoint::Left},
        {"center", AnchorPoint::Center},         {"RIGHT", AnchorPoint::Right},
        {"bottomLeft", AnchorPoint::BottomLeft}, {"BOTTOM", AnchorPoint::Bottom},
        {"BOTTOMRIGHT", AnchorPoint::BottomRight}, {"", AnchorPoint::Invalid},
        {"TOP LEFT", AnchorPoint::Invalid},      {"CENTRE", AnchorPoint::Invalid},
        {"TOPLEFT ", AnchorPoint::Invalid},      {"BOTTOMRIGHTBOTTOMRIGHTX", AnchorPoint::Invalid},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lua_string_anchor_point(lua::CompactStr(c.text)), c.expected) << c.text;
    }
    EXPECT_EQ(anchor_point_name(AnchorPoint::BottomLeft), "BOTTOMLEFT");
    EXPECT_EQ(anchor_point_name(AnchorPoint::Invalid), std::nullopt);
}

}  // namespace
}  // namespace korvath::ui
