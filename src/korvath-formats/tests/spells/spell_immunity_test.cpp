#include <gtest/gtest.h>

#include "korvath/formats/spells/spell_immunity.hpp"
#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using testing::WdbcBuilder;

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
