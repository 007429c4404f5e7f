#include <gtest/gtest.h>

#include "korvath/formats/lookups/lock_pet_tables.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/spells/spell_immunity.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

TEST(LockTypes, CursorsOnlyWhenNamedNamesAlways) {
    ScopedOverrideTable overrides;
    WdbcBuilder b(29);
    std::vector<testing::WdbcCell> row(29, 0u);
    row[0] = 1u;
    row[1] = "Lockpicking";
    row[28] = "PickLock";
    b.row(row);
    row[0] = 2u;
    row[1] = "";
    row[28] = "";
    b.row(row);
    game_data_override_put("DBFilesClient\\LockType.dbc", b.build());
    auto c = lock_types_load(GameData{}).value();
    EXPECT_EQ(c.cursor_names.size(), 1u);
    EXPECT_EQ(c.cursor_names.at(1), "PickLock");
    EXPECT_EQ(c.names.at(2), "");
}

TEST(PetTables, PersonalitiesAndLoyalty) {
    ScopedOverrideTable overrides;
    WdbcBuilder p(19), l(10);
    std::vector<testing::WdbcCell> row(19, 0u);
    row[0] = 1u;
    row[10] = 5u;
    row[13] = 7u;  // an integer where a float belongs: the schema makes it a float's bits
    row[18] = 2.5f;
    p.row(row);
    l.row({1u, "Rebellious"}).row({2u, ""});
    game_data_override_put("DBFilesClient\\PetPersonality.dbc", p.build());
    game_data_override_put("DBFilesClient\\PetLoyalty.dbc", l.build());
    auto map = pet_personalities_load(GameData{}).value();
    EXPECT_EQ(pet_personality_get(map, 5)->int_columns[0], 5u);  // falls back to personality 1
    EXPECT_EQ(pet_personality_get(map, std::nullopt)->float_columns[5], 2.5f);
    EXPECT_EQ(pet_personality_get(PetPersonalities{}, 1), nullptr);
    auto loyalty = pet_loyalty_load(GameData{}).value();
    EXPECT_EQ(loyalty.size(), 1u);
}

TEST(SpellImmunity, AuraTypesCoverTheirTargets) {
    ScopedOverrideTable overrides;
    SpellRecord aura;
    aura.attributes_ex = 0x8000;
    aura.effects = {0, 6, 6};
    aura.effect_aura = {0, 39, 77};
    aura.effect_misc_value = {0, -5, 12};
    SpellRecord fire;
    fire.school = 2;
    EXPECT_TRUE(spell_aura_immunity_covers(aura, fire, 7));
    fire.attributes_ex2 = 0x04000000;
    EXPECT_FALSE(spell_aura_immunity_covers(aura, fire, 0));
    fire.effect_mechanic[2] = 12;
    EXPECT_TRUE(spell_aura_immunity_covers(aura, fire, 7));   // effect 7 reads effect 2
    EXPECT_FALSE(spell_aura_immunity_covers(aura, fire, 1));
    fire.school = 40;
    fire.attributes_ex2 = 0;
    EXPECT_FALSE(spell_aura_immunity_covers(aura, fire, 0));
    fire.attributes = 0x20000000;
    fire.mechanic = 12;
    EXPECT_FALSE(spell_aura_immunity_covers(aura, fire, 0));
    aura.attributes_ex = 0;
    fire.attributes = 0;
    EXPECT_FALSE(spell_aura_immunity_covers(aura, fire, 0));
}

}  // namespace
}  // namespace korvath::formats
