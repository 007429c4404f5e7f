#include "korvath/formats/interface/skill_tiers.hpp"

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;

TEST(SkillTiers, ShortRowsPriceTheMissingTiersAtZero) {
    std::vector<DbcField> five(5, DbcField{DbcFieldKind::U32, 10});
    const auto tiers = skill_tiers_from_table(dbc::DbcTable::from_rows({}, {five}, {0}));
    EXPECT_EQ(tiers.at(10)[3], 10u);
    EXPECT_EQ(tiers.at(10)[4], 0u);
}

}  // namespace
}  // namespace korvath::formats
