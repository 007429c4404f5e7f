#include <gtest/gtest.h>

#include "korvath/formats/characters/chr_classes.hpp"
#include "korvath/formats/characters/faction_catalog.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/spells/spell_radius.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(FactionReaction, HostileFromOneSideFriendlyFromBoth) {
    ScopedOverrideTable overrides;
    FactionTemplateRecord a{.enemies = {0, 7, 0, 0}, .friends = {}, .faction = 1, .faction_group = 0x1,
                            .friend_group = 0, .enemy_group = 0x2};
    FactionTemplateRecord b{.enemies = {}, .friends = {}, .faction = 7, .faction_group = 0x2,
                            .friend_group = 0, .enemy_group = 0};
    EXPECT_EQ(faction_reaction(a, b), 1);
    EXPECT_EQ(faction_reaction(b, a), 3);
    a.enemy_group = 0;  // the enemy list stops at its first 0
    EXPECT_EQ(faction_reaction(a, b), 3);
    b.friends = {1, 0, 0, 0};
    EXPECT_EQ(faction_reaction(a, b), 4);
}

TEST(FactionEntries, HighestIndexForBaseLowestForShown) {
    ScopedOverrideTable overrides;
    FactionRecord f;
    f.class_masks[0] = 1u << 3;  // race mask 0: every race of class 4
    f.race_masks[3] = 1u << 0;
    f.bases = {100, 0, 0, 300};
    f.rep_flags = {0, 0, 0, 4};
    EXPECT_EQ(faction_base_reputation(f, 1, 4), 300);
    EXPECT_TRUE(faction_shown_for(f, 1, 4));
    EXPECT_EQ(faction_base_reputation(f, 2, 4), 100);
    EXPECT_EQ(faction_reputation_entry(f, 2, 1), std::nullopt);
    EXPECT_EQ(faction_reputation_entry(f, 0, 0), 3u);  // race and class 0 count as 1
    EXPECT_FALSE(faction_shown_for(FactionRecord{}, 1, 1));
}

Result<FactionCatalog> load_factions(const WdbcBuilder& templates, const WdbcBuilder& factions,
                                     const WdbcBuilder& groups, const WdbcBuilder& races) {
    game_data_override_put("DBFilesClient\\FactionTemplate.dbc", templates.build());
    game_data_override_put("DBFilesClient\\Faction.dbc", factions.build());
    game_data_override_put("DBFilesClient\\FactionGroup.dbc", groups.build());
    game_data_override_put("DBFilesClient\\ChrRaces.dbc", races.build());
    return faction_catalog_load(GameData{});
}

TEST(FactionCatalog, LoadsTheFourTables) {
    ScopedOverrideTable overrides;
    WdbcBuilder templates(14), factions(37), groups(12), races(29);
    templates.row({11u, 72u, 0u, 0x3u, 0x2u, 0x8u});
    std::vector<testing::WdbcCell> f(37, 0u);
    f[0] = 72u;
    f[1] = 5;
    f[19] = "Stormwind";
    factions.row(f);
    f[0] = 73u;
    f[1] = -1;
    factions.row(f);
    groups.row({1u, 1u, "Player", "Players"}).row({2u, 2u, "Alliance", ""}).row({3u, 3u, "Horde", "Horde"});
    std::vector<testing::WdbcCell> r(29, 0u);
    r[0] = 1u;
    r[2] = 11u;
    races.row(r);
    r[0] = 300u;
    races.row(r);
    auto c = load_factions(templates, factions, groups, races);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(faction_template_for_race(*c, 1)->faction, 72u);
    EXPECT_EQ(c->race_templates.size(), 1u);
    EXPECT_EQ(faction_name(*c, 72), "Stormwind");
    EXPECT_EQ(faction_get(*c, 73), nullptr);
    EXPECT_EQ(faction_records_iter(*c).size(), 2u);
    EXPECT_EQ(c->groups.size(), 3u);
    EXPECT_EQ(faction_group_name(*c, 0x6), "Players");  // bit 0x4 has no name; bit 0x2 has
    EXPECT_EQ(faction_group_name(*c, 0x4), std::nullopt);
    EXPECT_EQ(faction_group_internal_name(*c, 0x8), "Horde");
}

TEST(FactionCatalog, NamesFollowTheLastRowOfAnId) {
    ScopedOverrideTable overrides;
    WdbcBuilder templates(14), factions(37), groups(12), races(29);
    std::vector<testing::WdbcCell> f(37, 0u);
    f[0] = 72u;
    f[19] = "Stormwind";
    f[28] = "The city";
    factions.row(f);
    f[1] = 4;
    f[19] = "";
    f[28] = "";
    factions.row(f);  // the same id again, without a name or a description
    auto c = load_factions(templates, factions, groups, races);
    ASSERT_TRUE(c) << fmt::format("{:#}", c.error());
    EXPECT_EQ(faction_get(*c, 72)->reputation_index, 4);
    EXPECT_EQ(faction_name(*c, 72), std::nullopt);
    EXPECT_FALSE(c->descriptions.contains(72));
}

TEST(ChrClasses, RowsAndDefaults) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(17);
    std::vector<testing::WdbcCell> row(17, 0u);
    row[0] = 9u;
    row[2] = 3u;
    row[4] = "DEMON";
    row[5] = "Warlock";
    row[14] = "WARLOCK";
    row[15] = 5u;
    row[16] = 1u;
    b.row(row);
    b.row({1u, 0u, 0u, 0u, ""});
    game_data_override_put("DBFilesClient\\ChrClasses.dbc", b.build());
    auto m = chr_classes_load(GameData{}).value();
    EXPECT_EQ(chr_classes_pet_name_token(m, 9), "DEMON");
    EXPECT_EQ(chr_classes_pet_name_token(m, 1), "PET");
    EXPECT_EQ(chr_classes_name(m, 9), "Warlock");
    EXPECT_EQ(chr_classes_file_name(m, 9), "WARLOCK");
    EXPECT_EQ(chr_classes_flag(m, 9), 1);
    EXPECT_EQ(chr_classes_f2(m, 9), 3u);
    EXPECT_EQ(chr_classes_spell_family(m, 9), 5u);
    EXPECT_TRUE(chr_classes_contains(m, 1));
    EXPECT_FALSE(chr_classes_contains(m, 0));
    EXPECT_EQ(chr_classes_pet_name_token(m, 0), "PET");
    EXPECT_EQ(chr_classes_f2(m, 0), std::nullopt);
}

TEST(SpellRadius, LaterRowsWinAndTheSchemaIsChecked) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(4);
    b.row({8u, 5.0f, 0.5f, 10.0f}).row({8u, 6.0f, 0.0f, 6.0f});
    game_data_override_put("DBFilesClient\\SpellRadius.dbc", b.build());
    auto radii = spell_radius_load(GameData{}).value();
    EXPECT_EQ(spell_radius_get(radii, 8)->radius, 6.0f);
    EXPECT_EQ(spell_radius_get(radii, 9), std::nullopt);
    game_data_override_put("DBFilesClient\\SpellRadius.dbc", WdbcBuilder(5).build());
    EXPECT_EQ(spell_radius_load(GameData{}).error().message(),
              "applying SpellRadius.dbc schema (field-count mismatch?): schema has 4 fields but file has 5");
}

}  // namespace
}  // namespace korvath::formats
