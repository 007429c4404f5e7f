#include <gtest/gtest.h>

#include "tessmar/rogue/jewelry/amulets.hpp"

namespace tessmar::rogue::jewelry {
namespace {

const AmuletDef& row(std::string_view key) {
    for (const AmuletDef& r : amulet_table())
        if (r.key == key) return r;
    ADD_FAILURE() << key;
    return amulet_table()[0];
}

TEST(JewelryAmulets, RanksGrowMoreSlowly) {
    struct Case {
        uint32_t tier, rank;
        float factor;
    };
    for (auto [tier, rank, factor] : {Case{0, 1, 1}, {0, 2, 1.6f}, {0, 3, 2.02f}, {4, 2, 1.2f}, {9, 2, 1.2f}, {0, 0, 1}}) {
        EXPECT_NEAR(amulet_rank_factor(tier, rank), factor, 1e-5f) << tier << " " << rank;
    }
    EXPECT_LT(amulet_rank_factor(0, 10), 3.0f);

    Amulet fordring = amulet_from_row(row("mark_of_fordring"), {});
    EXPECT_EQ(fordring.name, "Mark of Fordring");
    EXPECT_EQ(fordring.rank, 1u);
    EXPECT_EQ(amulet_effect_lines(fordring, {}), std::vector<std::string>{"+15% damage"});
    EXPECT_EQ(amulet_rank_up_lines(fordring, {}), std::vector<std::string>{"+15% » +24% damage"});
    fordring.rank = 2;
    EXPECT_EQ(amulet_effect_lines(fordring, {}), std::vector<std::string>{"+24% damage"});

    const Amulet fire_lord = amulet_from_row(row("fire_lord"), {});
    EXPECT_EQ(amulet_effect_lines(fire_lord, {}),
              std::vector<std::string>{"Enemies you kill explode for 15% of their max health, at most 4 times a second"});
}

TEST(JewelryAmulets, LegendaryAmuletOfEveryAbility) {
    for (const content::AbilityDef& def : content::ability_table()) {
        const Amulet a = legendary_amulet_for_ability(def, {});
        EXPECT_EQ(a.key, "legendary:" + std::string(def.key));
        EXPECT_EQ(a.rarity, 4u);
        EXPECT_FALSE(a.effects.empty()) << def.key;
        EXPECT_EQ(amulet_effect_lines(a, {}).size(), a.effects.size());
    }
    const Amulet renew = legendary_amulet_for_ability(content::ability_by_name("renew"), {});
    EXPECT_EQ(renew.name, "The Eternal Talisman: Vampiric Renew");
    EXPECT_EQ(std::get<LegendaryEffect>(renew.effects.back()).kind, 18);

    content::AbilityDef mend = content::ability_by_name("renew");  // a heal over time
    mend.duration = 6;
    const Amulet lasting = legendary_amulet_for_ability(mend, {});
    const auto& link = std::get<LegendaryEffect>(lasting.effects.back());
    EXPECT_EQ(link.kind, 15);
    EXPECT_EQ(legendary_effect_line(link, {}), "While Renew heals you, 5% of the damage you deal heals you too");

    const Amulet nova = legendary_amulet_for_ability(content::ability_by_name("frost_nova"), {});
    EXPECT_EQ(amulet_effect_lines(nova, {}),
              (std::vector<std::string>{"Frost Nova: +60% area", "Frost Nova: +35% damage", "Frost Nova's hits stun for 1.5 sec"}));
}

TEST(JewelryAmulets, BuildAndAbilityFactors) {
    JewelryBuild build;
    for (const AmuletDef* r : {&row("mark_of_fordring"), &row("prestor")}) {
        for (const JewelEffect& e : r->effects) jewelry_build_add(build, e, r->name);
    }
    jewelry_build_add(build, row("fire_lord").effects[0], "Choker of the Fire Lord");
    ASSERT_EQ(build.stats.size(), 2u);
    EXPECT_FLOAT_EQ(build.stats[0].value, 0.31f);
    EXPECT_EQ(build.legendary_sources, std::vector<std::string>{"Choker of the Fire Lord"});

    const content::AbilityDef& bolt = content::ability_by_name("fireball");
    const std::vector<SpellModifier> mods{{{}, 0.25f, ModifierDim::cooldown},
                                          {"fireball", 0.25f, ModifierDim::cooldown},
                                          {{}, 0.25f, ModifierDim::cooldown},
                                          {"fireball", 2.5f, ModifierDim::targets},
                                          {"frostbolt", 9, ModifierDim::power},
                                          {{}, 0.1f, ModifierDim::power}};
    const content::AbilityJewelryFactors f = apply_jewelry_to_instance(mods, bolt);
    EXPECT_FLOAT_EQ(f.cooldown, 0.4f);
    EXPECT_EQ(f.extra_targets, 3u);
    EXPECT_FLOAT_EQ(f.power, 1.1f);
    EXPECT_FLOAT_EQ(f.area, 1);
}

}  // namespace
}  // namespace tessmar::rogue::jewelry
