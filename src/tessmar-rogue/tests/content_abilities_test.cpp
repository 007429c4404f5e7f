#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tessmar/rogue/content/abilities.hpp"
#include "tessmar/rogue/content/ability_instance.hpp"

namespace tessmar::rogue::content {
namespace {

TEST(ContentAbilities, TableHoldsTheKindMixAndStaysInBounds) {
    std::map<AbilityKind, int> kinds;
    std::set<std::string_view> keys;
    for (const AbilityDef& d : ability_table()) {
        SCOPED_TRACE(std::string(d.key));
        EXPECT_TRUE(keys.insert(d.key).second) << "duplicate key";
        ++kinds[d.kind];
        EXPECT_TRUE(d.damage == 0 || (d.damage >= 5.5f && d.damage <= 600));
        EXPECT_TRUE(d.cooldown >= 0.36f && d.cooldown <= 75);
        EXPECT_TRUE(d.range == 0 || (d.range >= 7 && d.range <= 35));
        EXPECT_TRUE(d.radius == 0 || (d.radius >= 7 && d.radius <= 14));
        EXPECT_LE(d.targets, 5u);
        EXPECT_TRUE(d.duration == 0 || (d.duration >= 3 && d.duration <= 20));
        EXPECT_TRUE(d.ticks == 0 || (d.ticks >= 3 && d.ticks <= 10));
        EXPECT_TRUE(d.speed == 0 || (d.speed >= 20 && d.speed <= 40));
        EXPECT_TRUE(d.evalue >= 0 && d.evalue <= 30.5f);
        EXPECT_TRUE(d.edur == 0 || (d.edur >= 1.5f && d.edur <= 12));
        EXPECT_LE(d.dims.size(), 4u);
        for (size_t i = 0; i < d.dims.size(); ++i) (void)d.dims[i];  // every letter names a dimension
        if (d.kind == AbilityKind::self) {
            const bool powered = d.effect == EffectKind::heal || d.effect == EffectKind::shield ||
                                 d.effect == EffectKind::thorns;
            EXPECT_EQ(d.dims.contains(UpgradeDim::power), powered);
        }
    }
    using K = AbilityKind;
    const std::map<AbilityKind, int> want{{K::bolt, 24},  {K::self, 21},    {K::nova, 16},
                                          {K::affliction, 12}, {K::strike, 9}, {K::special, 9},
                                          {K::ground, 8}, {K::missiles, 5}, {K::execute, 3},
                                          {K::cone, 2},   {K::totem, 2},   {K::chain, 1}};
    EXPECT_EQ(kinds, want);
}

TEST(ContentAbilities, LookupsByKey) {
    EXPECT_EQ(&ability_by_name("cleave"), &ability_table()[0]);
    EXPECT_EQ(&ability_by_name("arcane_power"), &ability_table()[ability_count - 1]);
    EXPECT_EQ(find_ability("Cleave"), nullptr);
    EXPECT_EQ(ability_by_name("holy_shock").spell, ability_by_name("penance").spell);
    EXPECT_DEATH((void)ability_by_name("nope"), "no ability nope");

    const auto& nova = ability_by_name("frost_nova");
    EXPECT_EQ(ability_display_name(nova, {}), "Frost Nova");
    const Translate de = [](std::string_view key) -> std::optional<std::string> {
        if (key == "ability.frost_nova.name") return "Frostnova";
        return std::nullopt;
    };
    EXPECT_EQ(ability_display_name(nova, de), "Frostnova");
}

TEST(ContentAbilities, DimensionRules) {
    struct Case {
        std::string_view key;
        UpgradeDim dim;
        bool applies;
    };
    const Case cases[] = {
        {"cleave", UpgradeDim::targets, true},         {"whirlwind", UpgradeDim::targets, false},
        {"whirlwind", UpgradeDim::area, true},         {"magma_totem", UpgradeDim::area, true},
        {"magma_totem", UpgradeDim::targets, false},   {"searing_totem", UpgradeDim::targets, true},
        {"searing_totem", UpgradeDim::area, false},    {"holy_light", UpgradeDim::power, true},
        {"holy_light", UpgradeDim::duration, false},   {"pw_shield", UpgradeDim::duration, false},
        {"battle_shout", UpgradeDim::power, false},    {"battle_shout", UpgradeDim::duration, true},
        // A thorns buff that lasts as long as its cooldown is up all the time.
        {"lightning_shield", UpgradeDim::cooldown, false}, {"lightning_shield", UpgradeDim::duration, false},
        {"lightning_shield", UpgradeDim::power, true}, {"divine_shield", UpgradeDim::duration, true},
        {"bloodrage", UpgradeDim::area, true},         {"bloodrage", UpgradeDim::targets, false},
        {"polymorph", UpgradeDim::power, false},       {"rend", UpgradeDim::duration, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(upgrade_dimension_applies(ability_by_name(c.key), c.dim), c.applies)
            << c.key << " dim " << static_cast<int>(c.dim);
    }
}

TEST(ContentAbilities, StepsAndOpenDimensions) {
    AbilityInstance bolt = fresh_ability_instance(ability_by_name("auto_shot"));
    EXPECT_FLOAT_EQ(upgrade_step_value(bolt, UpgradeDim::power, 4), 0.65f);
    bolt.upgrades[0] = 2;
    EXPECT_FLOAT_EQ(upgrade_step_value(bolt, UpgradeDim::power, 0), 0.09f);
    bolt.cooldown = 0.2f;
    EXPECT_EQ(upgrade_step_value(bolt, UpgradeDim::cooldown, 4), 0.0f);
    bolt.extra_targets = 12;
    EXPECT_EQ(upgrade_step_value(bolt, UpgradeDim::targets, 0), 0.0f);
    bolt.extra_targets = 11;
    EXPECT_EQ(upgrade_step_value(bolt, UpgradeDim::targets, 3), 1.0f);

    // Power, then cooldown (spent), then targets; with targets barred the list runs out.
    UpgradeContext ctx{&bolt, 1, true, 3, true};
    size_t cursor = 0;
    EXPECT_EQ(next_upgrade_dimension(cursor, ctx), static_cast<uint8_t>(UpgradeDim::power));
    EXPECT_EQ(next_upgrade_dimension(cursor, ctx), static_cast<uint8_t>(UpgradeDim::targets));
    EXPECT_EQ(next_upgrade_dimension(cursor, ctx), no_upgrade_dim);
    ctx.allow_targets = false;
    cursor = 1;
    EXPECT_EQ(next_upgrade_dimension(cursor, ctx), no_upgrade_dim);

    // A buff stretched to cover its whole cooldown offers neither cooldown nor duration.
    AbilityInstance shout = fresh_ability_instance(ability_by_name("battle_shout"));
    UpgradeContext sctx{&shout, 1, true, 0, true};
    cursor = 0;
    EXPECT_EQ(next_upgrade_dimension(cursor, sctx), static_cast<uint8_t>(UpgradeDim::cooldown));
    shout.duration = 2;
    cursor = 0;
    EXPECT_EQ(next_upgrade_dimension(cursor, sctx), no_upgrade_dim);

    EXPECT_DEATH((void)upgrade_step_value(bolt, UpgradeDim::power, 5), "rarity 5");
}

TEST(ContentAbilities, RankBonuses) {
    struct Case {
        std::string_view key;
        uint32_t n;
        std::string_view text;
        float power;
        float cooldown;
    };
    const Case cases[] = {
        {"holy_light", 1, "+9% healing", 1.18f, 1},
        {"pw_shield", 1, "+9% absorb", 1.18f, 1},
        {"fireball", 1, "+18% damage", 1.18f, 1},
        {"holy_shield", 2, "+25% damage", 1.25f, 1},
        {"battle_shout", 5, "-23% cooldown", 1, 0.77f},
        {"fireball", 0, "", 1, 1},
    };
    for (const Case& c : cases) {
        AbilityInstance inst = fresh_ability_instance(ability_by_name(c.key));
        EXPECT_EQ(rank_up_ability(inst, c.n, {}), c.text) << c.key;
        EXPECT_FLOAT_EQ(inst.power, c.power) << c.key;
        EXPECT_FLOAT_EQ(inst.cooldown, c.cooldown) << c.key;
    }
}

}  // namespace
}  // namespace tessmar::rogue::content
