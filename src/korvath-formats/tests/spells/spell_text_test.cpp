#include <gtest/gtest.h>

#include <map>

#include "korvath/formats/spells/spell_text.hpp"

namespace korvath::formats {
namespace {

// A stand-in for the interface's formatter: "%d" and "%.1f" in order.
std::optional<std::string> test_format(std::string_view tmpl, std::span<const FormatArg> args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < tmpl.size(); ++i) {
        if (tmpl.substr(i, 2) == "%d" || tmpl.substr(i, 4) == "%.1f") {
            if (next >= args.size()) return std::nullopt;
            const auto& a = args[next++];
            const bool integer = tmpl[i + 1] == 'd';
            out += integer ? std::to_string(a.tag == FormatArg::Tag::Integer ? a.integer : int64_t(a.number))
                           : fmt::format("{:.1f}", a.tag == FormatArg::Tag::Number ? a.number : double(a.integer));
            i += integer ? 1 : 3;
        } else {
            out.push_back(tmpl[i]);
        }
    }
    return out;
}

struct Fixture {
    std::map<std::string, std::string, std::less<>> globals = {
        {"SPELL_DURATION_UNTIL_CANCELLED", "until cancelled"},
        {"SPELL_DURATION_SEC", "%.1f sec"},
        {"SPELL_DURATION_MIN", "%.1f min"},
        {"SPELL_DURATION_DAYS", "%.1f days"},
        {"INT_SPELL_DURATION_SEC", "%d sec"},
        {"INT_SPELL_DURATION_MIN", "%d min"},
        {"INT_SPELL_DURATION_MIN_P1", "%d mins"},
        {"INT_SPELL_DURATION_HOURS_P1", "%d hrs"},
        {"INT_SPELL_POINTS_SPREAD_TEMPLATE", "%d to %d"},
        {"SPELL_POINTS_SPREAD_TEMPLATE", "%.1f to %.1f"},
    };
    SpellLevelScaledTable durations;
    SpellRadiusCatalog radii{{4, {8.5f, 0, 0}}};
    SpellRangeTable ranges{{1, {0.0f, 30.0f, 0}}};
    std::map<uint32_t, SpellRecord> others;
    bool female = false;
    TokenContext ctx;

    Fixture() {
        ctx.durations = &durations;
        ctx.radii = &radii;
        ctx.ranges = &ranges;
        ctx.level_source = [](uint32_t) { return 60u * 5; };
        ctx.spell_lookup = [this](uint32_t id) -> const SpellRecord* {
            auto it = others.find(id);
            return it == others.end() ? nullptr : &it->second;
        };
        ctx.gender = [this] { return female; };
        ctx.place_name = [] { return std::optional<std::string>("Goldshire"); };
        ctx.global_string = [this](std::string_view key) -> std::optional<std::string> {
            auto it = globals.find(key);
            if (it == globals.end()) return std::nullopt;
            return it->second;
        };
        ctx.format = test_format;
    }

    std::string render(std::string_view t, const SpellRecord& s) { return spell_description_render(t, s, ctx); }
};

SpellRecord spell_with_points(int32_t base, int32_t die_sides, uint32_t effect = 6, uint32_t aura = 0) {
    SpellRecord s;
    s.id = 1;
    s.effects[0] = effect;
    s.effect_aura[0] = aura;
    s.effect_base_points[0] = base;
    s.effect_die_sides[0] = die_sides;
    s.effect_base_dice[0] = 1;
    s.duration_index = 9;
    return s;
}

TEST(SpellText, PlainTextAndTokensAsTyped) {
    Fixture f;
    auto s = spell_with_points(9, 1);
    EXPECT_EQ(f.render("", s), "");
    struct Case {
        const char* in;
        const char* out;
    };
    for (auto c : {Case{"cost $", "cost $"}, Case{"x $/10;", "x $"}, Case{"x $123", "x $"},
                   Case{"$$ $ $% $1%", "$$ $ $% $1%"}, Case{"a$\xC3\xA9z", "a$\xC3\xA9z"},
                   Case{"$c1 $k $w3", "$c1 $k $w3"}, Case{"$/10s1", "$/10s1"},
                   Case{"$lfoo;", "$lfoo;"}, Case{"$99s1", "$99s1"}})
        EXPECT_EQ(f.render(c.in, s), c.out) << c.in;
}

TEST(SpellText, PointsFactorsAndEffectDigits) {
    Fixture f;
    auto s = spell_with_points(9, 1);  // points 10
    s.effect_base_points[2] = 29;
    s.effect_base_dice[2] = 1;
    s.effect_die_sides[2] = 1;
    s.effects[2] = 6;
    struct Case {
        const char* in;
        const char* out;
    };
    for (auto c : {Case{"$s1", "10"}, Case{"$s0", "10"}, Case{"$s", "10"}, Case{"$S1", "10"}, Case{"$s9", "30"},
                   Case{"$*3;s1", "30"}, Case{"$*0;s1", "10"}, Case{"$*;s1", "10"}, Case{"$/10;s1", "1"},
                   Case{"$/-2;m1", "-5"}, Case{"$/1000;s1", "0"}, Case{"$/4;S1", "2.5"}})
        EXPECT_EQ(f.render(c.in, s), c.out) << c.in;
    f.others[12345] = spell_with_points(41, 1);
    EXPECT_EQ(f.render("$12345s1 and $4294967296s1", s), "42 and 10");
}

TEST(SpellText, SpreadsAndWholeNumbers) {
    Fixture f;
    auto damage = spell_with_points(8, 2, 2);  // 9 to 10 before per-level points
    damage.effect_real_points_per_level[0] = 0.25f;
    damage.base_level = 59;  // L = 1
    EXPECT_EQ(f.render("$s1", damage), "9 to 11");  // 9.25 to 10.25: floor and ceil
    auto plain = spell_with_points(1, 1);
    plain.effect_real_points_per_level[0] = 0.5f;
    plain.base_level = 59;  // 2.5 both
    EXPECT_EQ(f.render("$s1 $lpoint:points;", plain), "2 points");
    EXPECT_EQ(f.render("$S1", plain), "2.5");
}

TEST(SpellText, DurationsPickTheirKeys) {
    Fixture f;
    auto s = spell_with_points(0, 1);
    struct Case {
        int32_t ms;
        const char* out;
    };
    for (auto c : {Case{0, "until cancelled many"}, Case{-5, "until cancelled many"}, Case{1000, "1 sec one"},
                   Case{90000, "1.5 min many"}, Case{120000, "2 mins many"}, Case{60000, "1 min many"},
                   Case{5 * 3600000, "5 hrs many"}, Case{36 * 3600000, "1.5 days many"}}) {
        f.durations[9] = {c.ms, 0, c.ms};
        EXPECT_EQ(f.render("$d $lone:many;", s), c.out) << c.ms;
    }
    f.durations.clear();
    EXPECT_EQ(f.render("$d", s), "until cancelled");
    f.globals.erase("SPELL_DURATION_UNTIL_CANCELLED");
    EXPECT_EQ(f.render("$d", s), "$d");
}

TEST(SpellText, OtherTokens) {
    Fixture f;
    auto s = spell_with_points(0, 1);
    s.effect_radius_index[1] = 4;
    s.proc_chance = 35;
    s.proc_flags = 1;
    s.effect_amplitude[0] = 3000;
    EXPECT_EQ(f.render("$a2 $h% $t1 $z $r", s), "8 35% 5 Goldshire 30.0");
    s.proc_flags = 0;
    EXPECT_EQ(f.render("$t1", s), "3");
    f.ctx.ranges = nullptr;
    EXPECT_EQ(f.render("$r", s), "$r");
    f.female = true;
    EXPECT_EQ(f.render("$g him : her ;", s), "her");
    EXPECT_EQ(f.render("$l one : two ;", s), " two ");
}

// Records every call; points double, integers add one, floats add a half.
struct RecordingModifiers : SpellModifierSource {
    mutable std::vector<std::pair<char, int>> calls;
    int32_t modify_int(const SpellRecord&, uint8_t kind, int32_t v) const override {
        calls.emplace_back('i', kind);
        return v + 1;
    }
    float modify_float(const SpellRecord&, uint8_t kind, float v) const override {
        calls.emplace_back('f', kind);
        return v + 0.5f;
    }
    float modify_points(const SpellRecord&, uint8_t kind, float v) const override {
        calls.emplace_back('p', kind);
        return v * 2.0f;
    }
};

TEST(SpellText, ModifiersInTheirOrderAndNotOnAuraTexts) {
    Fixture f;
    RecordingModifiers mods;
    f.ctx.modifiers = &mods;
    auto dot = spell_with_points(4, 1, 6, 3);  // periodic damage aura: 5 points
    EXPECT_EQ(f.render("$s1", dot), "20");  // x2 by kind 8, then x2 by kind 22 (aura 3 damage)
    EXPECT_EQ(mods.calls, (std::vector<std::pair<char, int>>{{'p', 8}, {'p', 8}, {'p', 22}, {'p', 22}}));
    mods.calls.clear();
    f.durations[9] = {59500, 0, 59500};
    EXPECT_EQ(f.render("$d", dot), "59.5 sec");  // 59501 ms
    EXPECT_EQ(mods.calls, (std::vector<std::pair<char, int>>{{'i', 1}}));
    mods.calls.clear();
    f.ctx.aura_text = true;
    EXPECT_EQ(f.render("$s1 $d", dot), "5 59.5 sec");
    EXPECT_TRUE(mods.calls.empty());
}

TEST(SpellText, SnapToEighths) {
    EXPECT_EQ(det_f32_snap128(2.5f), 2.5f);
    EXPECT_EQ(det_f32_snap128(1.0f / 3.0f), 43.0f / 128.0f);
    EXPECT_EQ(det_f32_snap128(0.0f), 0.0f);
    EXPECT_EQ(i32_to_string(-12), "-12");
}

}  // namespace
}  // namespace korvath::formats
