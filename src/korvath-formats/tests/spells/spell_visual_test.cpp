#include "korvath/formats/spells/spell_visual.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/dbc/wdbc_builder.hpp"
#include "tables/game_data_fixture.hpp"
#include "korvath/formats/game_data/override_table.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;
using testing::WdbcCell;

std::vector<WdbcCell> kit_row(uint32_t id) {
    std::vector<WdbcCell> r(35, WdbcCell(0u));
    r[0] = id;
    for (size_t k = 19; k < 35; ++k) r[k] = 0.0f;
    for (size_t k = 15; k < 19; ++k) r[k] = -1;
    return r;
}

struct Tables {
    WdbcBuilder visuals{16}, kits{35}, names{5}, chains{8};
    Tables() {
        std::vector<WdbcCell> v(16, WdbcCell(0u));
        v[0] = 1u; v[2] = 7u; v[10] = 0xFFFFFFFFu; v[14] = 9u;
        visuals.row(v);
        auto k = kit_row(7);
        for (size_t s = 3; s <= 12; ++s) k[s] = static_cast<uint32_t>(100 + s);
        k[2] = 70000u;
        k[15] = 12; k[19] = 3.0f; k[23] = 7.0f; k[27] = 1.0f;   // proc slot 0
        k[16] = 8;  k[20] = 255.0f; k[28] = 5.0f; k[32] = 2.0f; // colour slot 1
        kits.row(k);
        auto k2 = kit_row(8);
        k2[3] = 0xFFFFFFFFu; k2[2] = 60u; k2[15] = 12; k2[19] = 0.5f;
        kits.row(k2);
        for (uint32_t s = 3; s <= 12; ++s) {
            if (s != 7) names.row({100 + s, "", "Spells\\Effect" + std::to_string(s) + ".mdx", 0u, 0u});
        }
        names.row({200u, "HARDCODED Loot Art", "Spells\\Loot.mdx", 0u, 0u})
            .row({201u, "HARDCODED loot art", "Spells\\Other.mdx", 0u, 0u})
            .row({202u, "HARDCODED", "x.mdx", 0u, 0u})
            .row({203u, "hardcoded Thing", "y.mdx", 0u, 0u})
            .row({204u, "HARDCODED Empty", "", 0u, 0u});
        chains.row({3u, 1.0f, 2.0f, 3.0f, 4.0f, 5u, 6u, "Bolt.blp"});
    }
};

TEST(SpellVisual, LoadsAndLooksUp) {
    ScopedOverrideTable overrides;
    Tables t;
    test::GameDataFixture fx({{"DBFilesClient\\SpellVisual.dbc", t.visuals.build()},
                              {"DBFilesClient\\SpellVisualKit.dbc", t.kits.build()},
                              {"DBFilesClient\\SpellVisualEffectName.dbc", t.names.build()},
                              {"DBFilesClient\\SpellChainEffects.dbc", t.chains.build()}});
    auto c = spell_visual_catalog_load(fx.data);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    const auto* v = spell_visual_get(*c, 1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->cast_kit, 7u);
    EXPECT_FALSE(v->missile_attachment);
    EXPECT_EQ(v->caster_impact_kit, 9u);

    const auto* kit = spell_visual_kit_get(*c, 7);
    ASSERT_NE(kit, nullptr);
    EXPECT_FALSE(kit->anim);  // 70000 is not an animation id
    const auto effects = spell_visual_kit_effects(*c, *kit);
    ASSERT_EQ(effects.size(), 9u);  // effect 107 has no path
    EXPECT_EQ(effects[0].attachment, 20);
    EXPECT_EQ(effects.back().attachment, 0xFFFF);
    EXPECT_EQ(effects.back().path, "Spells\\Effect12.mdx");
    const auto params = spell_visual_kit_proc_params(*kit);
    ASSERT_TRUE(params);
    EXPECT_EQ(params->value, 3u);
    EXPECT_EQ(params->level, 3u);
    EXPECT_TRUE(params->flag);
    EXPECT_EQ(spell_visual_kit_color_proc(*kit), (std::pair<uint32_t, int32_t>{255u | (2u << 24), 5}));

    const auto* other = spell_visual_kit_get(*c, 8);
    EXPECT_FALSE(other->head_effect);
    EXPECT_FALSE(spell_visual_kit_proc_params(*other));  // 0.5 carries byte 0
    EXPECT_EQ(spell_visual_kit_anim(*other), (std::pair<bool, uint16_t>{true, 60}));
    EXPECT_FALSE(other->procs[1].present);

    EXPECT_EQ(spell_visual_effect_by_name(*c, "hardcoded loot art"),
              (std::pair<uint32_t, std::string>{200, "Spells\\Loot.mdx"}));  // first in file order
    EXPECT_EQ(spell_visual_loot_art(*c)->first, 200u);
    EXPECT_FALSE(spell_visual_effect_by_name(*c, "HARDCODED"));
    EXPECT_FALSE(spell_visual_effect_by_name(*c, "hardcoded Thing"));
    EXPECT_FALSE(spell_visual_effect_by_name(*c, "HARDCODED Empty"));
    EXPECT_FALSE(spell_visual_effect_path(*c, 204));
    EXPECT_EQ(spell_chain_effect_get(*c, 3)->texture, "Bolt.blp");
    EXPECT_EQ(spell_chain_effect_get(*c, 3)->bolt_stagger, 6u);

    test::GameDataFixture no_chains({{"DBFilesClient\\SpellVisual.dbc", t.visuals.build()},
                                     {"DBFilesClient\\SpellVisualKit.dbc", t.kits.build()},
                                     {"DBFilesClient\\SpellVisualEffectName.dbc", t.names.build()}});
    auto failed = spell_visual_catalog_load(no_chains.data);
    ASSERT_FALSE(failed);
    EXPECT_EQ(fmt::format("{:#}", failed.error()),
              "reading SpellChainEffects.dbc: reading DBFilesClient\\SpellChainEffects.dbc: "
              "file not in patch chain: DBFilesClient\\SpellChainEffects.dbc");
}

}  // namespace
}  // namespace korvath::formats
