#include "korvath/formats/characters/talent_catalog.hpp"

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

TEST(TalentCatalog, RanksEndAtTheFirstGap) {
    TalentRecord t;
    t.rank_spells = {1, 2, 0, 4, 5};
    EXPECT_EQ(talent_rank_count(t), 2u);
    t.rank_spells = {1, 2, 3, 4, 5};
    EXPECT_EQ(talent_rank_count(t), 5u);
}

}  // namespace
}  // namespace korvath::formats
