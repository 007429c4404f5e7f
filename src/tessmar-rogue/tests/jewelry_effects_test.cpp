#include <gtest/gtest.h>

#include "tessmar/rogue/jewelry/jewel_effects.hpp"

namespace tessmar::rogue::jewelry {
namespace {

TEST(JewelryEffects, ModifierTexts) {
    struct Case {
        SpellModifier modifier;
        std::string sentence, line;
    };
    const Case cases[]{
        {{"kidney_shot", 0.034f, ModifierDim::power}, "Increases the damage of Kidney Shot by 3.4%.", "Kidney Shot: +3% damage"},
        {{"kidney_shot", 0.126f, ModifierDim::power}, "Increases the damage of Kidney Shot by 13%.", "Kidney Shot: +13% damage"},
        {{"kidney_shot", 0.099f, ModifierDim::power}, "Increases the damage of Kidney Shot by 9.9%.", "Kidney Shot: +10% damage"},
        {{"kidney_shot", 0.0999f, ModifierDim::power}, "Increases the damage of Kidney Shot by 10%.", "Kidney Shot: +10% damage"},
        {{std::nullopt, 1.0f, ModifierDim::targets}, "Your spells strike 1 more target.", "Your spells: +1 target"},
        {{std::nullopt, 2.7f, ModifierDim::targets}, "Your spells strike 2 more targets.", "Your spells: +2 targets"},
        {{"kidney_shot", 1.0f, ModifierDim::targets}, "Kidney Shot strikes 1 more target.", "Kidney Shot: +1 target"},
        {{std::nullopt, 0.2f, ModifierDim::power}, "Increases the damage of your spells by 20%.", "Your spells: +20% damage"},
        {{"healing_wave", 0.21f, ModifierDim::power}, "Increases the healing of Healing Wave by 10%.", "Healing Wave: +10% healing"},
        {{"pw_shield", 0.21f, ModifierDim::power}, "Increases the absorb of Power Word: Shield by 10%.",
         "Power Word: Shield: +10% absorb"},
        {{"bloodrage", 0.5f, ModifierDim::effect}, "Bloodrage procs 50% more often.", "Bloodrage: +50% proc rate"},
        {{"kidney_shot", 0.5f, ModifierDim::effect}, "Increases the stun duration of Kidney Shot by 50%.",
         "Kidney Shot: +50% stun duration"},
        {{std::nullopt, 0.05f, ModifierDim::health_damage}, "Your spells deal an extra 5% of your maximum health.",
         "Your spells: +5% of max health as damage"},
        {{std::nullopt, 0.1f, ModifierDim::cooldown}, "Reduces the cooldown of your spells by 10%.", "Your spells: -10% cooldown"},
    };
    for (const Case& c : cases) {
        const std::vector<JewelEffect> effects{c.modifier};
        EXPECT_EQ(jewel_effect_sentences(effects, {}), std::vector<std::string>{c.sentence});
        EXPECT_EQ(jewel_effect_lines(effects, {}), std::vector<std::string>{c.line});
    }
    const std::vector<JewelEffect> stat{StatBonusEffect{0, 0.15f}};
    EXPECT_EQ(jewel_effect_lines(stat, {}), std::vector<std::string>{"+15% damage"});
}

TEST(JewelryEffects, LegendaryLines) {
    const auto with = [](uint8_t kind, auto set) {
        LegendaryEffect e;
        e.kind = kind;
        set(e);
        return e;
    };
    struct Case {
        LegendaryEffect effect;
        std::string line;
    };
    const Case cases[]{
        {with(3, [](auto& e) { e.trigger.kind = 2; }), "A hidden power"},
        {with(3, [](auto& e) { e.frac = 0.5f, e.radius = 10, e.trigger.kind = 10; }),
         "A broken shield bursts for 50% of what it absorbed on enemies within 10 yd"},
        {with(4, [](auto& e) { e.frac = 0.3f, e.radius = 5, e.trigger.kind = 2, e.rate_cap = 6; }),
         "Your critical hits splash 30% on enemies within 5 yd, at most 6 times a second"},
        {with(6, [](auto& e) { e.n = 1, e.frac = 0.3f; }), "Your hits leap to 1 more enemy for 30%"},
        {with(6, [](auto& e) { e.n = 2, e.frac = 0.5f, e.trigger.spell = "kidney_shot"; }),
         "Kidney Shot's hits leap to 2 more enemies for 50%"},
        {with(7, [](auto& e) { e.chance = 1.5f, e.frac = 1; }), "100% chance for your hits to strike again for 100%"},
        {with(8, [](auto& e) { e.chance = 0.25f, e.effect = 3, e.s = 1.5f, e.trigger.kind = 8; }),
         "25% chance to stun a melee attacker for 1.5 sec"},
        {with(8, [](auto& e) { e.chance = 1, e.effect = 3, e.s = 1.5f; }), "Your hits stun for 1.5 sec"},
        {with(8, [](auto& e) { e.effect = -1, e.s = 0.2f, e.s2 = 4; }), "Your hits leave enemies taking 20% more damage for 4 sec"},
        {with(8, [](auto& e) { e.effect = 5; }), "Your hits hinder enemies"},
        {with(10, [](auto&) {}), "A kill with Your spells readies it again at once"},
        {with(11, [](auto& e) { e.frac = 0.15f, e.rate_cap = 4; }),
         "Enemies you kill explode for 15% of their max health, at most 4 times a second"},
        {with(12, [](auto& e) { e.spell_id = -5, e.frac = 0.2f; }), "Enemies you kill during ? explode for 20% of their max health"},
        {with(19, [](auto& e) { e.heal = 0.5f, e.cd = 60; }), "A killing blow leaves you at 50% health instead, once every 60 sec"},
        {with(23, [](auto&) {}), "Chains lose nothing on each jump"},
        {with(29, [](auto&) {}), "A hidden power"},
    };
    for (const Case& c : cases) EXPECT_EQ(legendary_effect_line(c.effect, {}), c.line);
    const std::vector<JewelEffect> legendary{cases[14].effect};
    EXPECT_EQ(jewel_effect_sentences(legendary, {}), std::vector<std::string>{"Chains lose nothing on each jump."});
}

TEST(JewelryEffects, Scaling) {
    LegendaryEffect leap;
    leap.kind = 6;
    leap.n = 2;
    leap.frac = 0.3f;
    leap.dur = 4;
    const std::vector<JewelEffect> effects{StatBonusEffect{0, 0.15f}, SpellModifier{std::nullopt, 0.3f, ModifierDim::cooldown},
                                           SpellModifier{std::nullopt, 1.0f, ModifierDim::targets}, leap};
    const auto scaled = jewel_effects_scaled(effects, 1.5f);
    EXPECT_FLOAT_EQ(std::get<StatBonusEffect>(scaled[0]).value, 0.225f);
    EXPECT_FLOAT_EQ(std::get<SpellModifier>(scaled[1]).value, 0.45f);
    EXPECT_FLOAT_EQ(std::get<SpellModifier>(scaled[2]).value, 1.0f);
    const auto& l = std::get<LegendaryEffect>(scaled[3]);
    EXPECT_EQ(l.n, 2u);
    EXPECT_FLOAT_EQ(l.frac, 0.45f);
    EXPECT_FLOAT_EQ(l.dur, 4);
    EXPECT_FLOAT_EQ(std::get<SpellModifier>(jewel_effects_scaled(effects, 2)[1]).value, 0.5f);
}

TEST(JewelryEffects, CapitalizeFirst) {
    const std::pair<std::string_view, std::string_view> cases[]{
        {"", ""}, {"your hits", "Your hits"}, {"ßtraße", "SStraße"}, {"élan", "Élan"}, {"щит", "Щит"}, {"7 up", "7 up"}, {"\xC3", "\xC3"}};
    for (auto [in, out] : cases) EXPECT_EQ(capitalize_first(in), out) << in;
}

}  // namespace
}  // namespace tessmar::rogue::jewelry
