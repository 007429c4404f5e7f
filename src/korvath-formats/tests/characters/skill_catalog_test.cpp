#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/characters/skill_catalog.hpp"
#include "korvath/formats/characters/talent_catalog.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

void put_icons() {
    WdbcBuilder icons(2);
    icons.row({7u, "Interface\\Icons\\Sword"});
    game_data_override_put("DBFilesClient\\SpellIcon.dbc", icons.build());
}

std::vector<testing::WdbcCell> row_of(size_t n, std::initializer_list<std::pair<size_t, testing::WdbcCell>> set) {
    std::vector<testing::WdbcCell> r(n, 0u);
    for (auto& [k, v] : set) r[k] = v;
    return r;
}

TEST(SkillCatalog, AbilitiesRulesAndRankChains) {
    ScopedOverrideTable overrides;
    put_icons();
    WdbcBuilder lines(22), abilities(15);
    lines.row(row_of(22, {{0, 43u}, {1, 6u}, {3, "Swords"}, {21, 7u}})).row(row_of(22, {{0, 44u}, {21, 9u}}));
    // Spell 100 taught by 43 then 44; rank chain 100 -> 101 -> 102.
    abilities.row(row_of(15, {{1, 43u}, {2, 100u}, {8, 0u}}))
        .row(row_of(15, {{1, 44u}, {2, 100u}, {8, 101u}}))
        .row(row_of(15, {{1, 43u}, {2, 101u}, {8, 102u}, {10, 50u}, {11, 25u}}))
        .row(row_of(15, {{1, 43u}, {2, 102u}}));
    game_data_override_put("DBFilesClient\\SkillLine.dbc", lines.build());
    game_data_override_put("DBFilesClient\\SkillLineAbility.dbc", abilities.build());
    auto bare = skill_catalog_load(GameData{});
    ASSERT_TRUE(bare) << fmt::format("{:#}", bare.error());  // no rules, no categories: fine
    EXPECT_EQ(spell_skill_tab(*bare, 100, 1, 1), 43u);       // unfiltered without rules
    EXPECT_FALSE(skill_gains_announced(*bare, 43, 1, 1));

    WdbcBuilder rules(8), cats(11);
    rules.row({1u, 43u, 0u, 1u << 3, 0x80u, 10u}).row({2u, 43u, 0u, 0u, 0x2u, 1u});
    cats.row({6u, "Weapon Skills", 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 3u}).row({8u, ""});
    game_data_override_put("DBFilesClient\\SkillRaceClassInfo.dbc", rules.build());
    game_data_override_put("DBFilesClient\\SkillLineCategory.dbc", cats.build());
    auto c = skill_catalog_load(GameData{}).value();
    EXPECT_EQ(skill_line_get(c, 43)->name, "Swords");
    EXPECT_EQ(skill_line_get(c, 43)->icon, "Interface\\Icons\\Sword");
    EXPECT_EQ(skill_line_get(c, 44)->icon, std::nullopt);
    EXPECT_EQ(skill_line_for_spell(c, 100), 43u);
    EXPECT_EQ(spell_next_rank(c, 100), 101u);
    EXPECT_EQ(skill_ability_get(c, 101)->trivial_rank_high, 50u);
    EXPECT_EQ(skill_category_get(c, 6)->second, 3u);
    EXPECT_FALSE(skill_category_get(c, 8));
    // Class 4 meets the first row (flag 0x80: kept out of the tab); class 1 the second.
    EXPECT_EQ(spell_skill_tab(c, 100, 1, 4), 0u);
    EXPECT_EQ(spell_skill_tab(c, 100, 1, 1), 43u);
    EXPECT_EQ(skill_race_class_info(c, 43, 1, 4)->min_level, 10u);
    EXPECT_FALSE(skill_gains_announced(c, 43, 1, 1));  // flag 0x2
    EXPECT_FALSE(skill_race_class_row(c, 43, 0, 1));
    EXPECT_FALSE(skill_race_class_row(c, 43, 33, 1));
    EXPECT_TRUE(skill_race_class_row(c, 43, 32, 1));
    EXPECT_TRUE(spell_higher_rank_known(c, 100, {102}));
    EXPECT_FALSE(spell_higher_rank_known(c, 102, {102}));
    EXPECT_EQ(spell_highest_known_rank(c, 102, {101}), (std::pair<bool, uint32_t>{true, 101}));
    EXPECT_EQ(spell_highest_known_rank(c, 102, {}), (std::pair<bool, uint32_t>{false, 100}));
}

TEST(SkillCatalog, LoopingChainsEndAfterSixteenSteps) {
    ScopedOverrideTable overrides;
    SkillCatalog c;
    c.abilities[1] = {.skill_line = 5, .f7 = 0, .superseded_by = 2, .trivial_rank_low = 0, .trivial_rank_high = 0};
    c.abilities[2] = {.skill_line = 5, .f7 = 0, .superseded_by = 1, .trivial_rank_low = 0, .trivial_rank_high = 0};
    c.previous_ranks = {{2, 1}, {1, 2}};
    EXPECT_FALSE(spell_higher_rank_known(c, 1, {}));
    EXPECT_EQ(spell_highest_known_rank(c, 1, {}).first, false);
}

TEST(TalentCatalog, TabsInFileOrderAndTalentsByTab) {
    ScopedOverrideTable overrides;
    put_icons();
    WdbcBuilder tabs(15), talents(21);
    tabs.row(row_of(15, {{0, 161u}, {1, "Arms"}, {10, 7u}, {11, 0xFFu}, {12, 1u}, {13, 2u}, {14, "WarriorArms"}}))
        .row(row_of(15, {{0, 164u}, {1, "Fury"}, {10, 0u}, {11, 0xFFu}, {12, 1u}, {13, 0u}}))
        .row(row_of(15, {{0, 170u}, {11, 0u}, {12, 1u}}));
    talents.row(row_of(21, {{0, 1u}, {1, 161u}, {4, 10u}, {9, 99u}, {13, 5u}, {16, 2u}, {19, 3u}, {20, 77u}}))
        .row(row_of(21, {{0, 2u}, {1, 161u}, {19, 2u}}))
        .row(row_of(21, {{0, 3u}, {1, 999u}}));
    game_data_override_put("DBFilesClient\\TalentTab.dbc", tabs.build());
    game_data_override_put("DBFilesClient\\Talent.dbc", talents.build());
    auto c = talent_catalog_load(GameData{}).value();
    auto warrior = talent_tabs_for(c, 1, 1);
    ASSERT_EQ(warrior.size(), 2u);
    EXPECT_EQ(warrior[0]->name, "Arms");
    EXPECT_EQ(warrior[0]->icon, "Interface\\Icons\\Sword");
    EXPECT_EQ(warrior[1]->icon, std::nullopt);
    EXPECT_TRUE(talent_tabs_for(c, 0, 1).empty());
    EXPECT_TRUE(talent_tabs_for(c, 33, 1).empty());
    EXPECT_EQ(talent_count(c), 3u);
    auto* t = talent_find(c, 161, 1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rank_spells, (std::array<uint32_t, 5>{10, 0, 0, 0, 0}));
    EXPECT_EQ(t->prereq_talent, 5u);
    EXPECT_EQ(t->prereq_rank, 2u);
    EXPECT_TRUE(t->flag);
    EXPECT_EQ(t->required_spell, 77u);
    EXPECT_FALSE(talent_find(c, 161, 2)->flag);
    EXPECT_EQ(talent_find(c, 164, 1), nullptr);
    EXPECT_EQ(talent_tab_talents(c, 999).size(), 1u);
}

}  // namespace
}  // namespace korvath::formats
