#include "korvath/formats/spells/spell_id_map.hpp"

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

// Compact ids first (the dense table), then ids far apart (every entry moves to the hash
// table), with a first-wins and a replacing insert on either side of the move.
TEST(SpellIdMap, FindsEveryIdAcrossTheMoveToHashing) {
    SpellIdMap<uint64_t> map;
    std::vector<uint32_t> ids;
    for (uint32_t id = 0; id < 3000; ++id) ids.push_back(id);
    for (uint32_t k = 1; k < 3000; ++k) ids.push_back(k * 65536u + 7);
    ids.push_back(0xFFFFFFFFu);
    for (size_t i = 0; i < ids.size(); ++i) {
        auto [value, made] = map.try_emplace_with(ids[i], [&] { return uint64_t{ids[i]} * 3; });
        ASSERT_TRUE(made) << ids[i];
        EXPECT_EQ(*value, uint64_t{ids[i]} * 3);
        if (i == 100 || i == 4000) {  // before and after the move
            EXPECT_FALSE(map.try_emplace_with(ids[i], [] { return uint64_t{1}; }).second);
            map.insert_or_assign_with(ids[i], [] { return uint64_t{42}; });
        }
    }
    ASSERT_EQ(map.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const uint64_t* v = map.find(ids[i]);
        ASSERT_NE(v, nullptr) << ids[i];
        EXPECT_EQ(*v, (i == 100 || i == 4000) ? 42u : uint64_t{ids[i]} * 3) << ids[i];
    }
    EXPECT_EQ(map.find(3000), nullptr);
    EXPECT_EQ(map.find(65536u), nullptr);
    EXPECT_EQ(map.find(0xFFFFFFFEu), nullptr);
    EXPECT_TRUE(std::equal(ids.begin(), ids.end(), map.ids().begin(), map.ids().end()));

    const SpellIdMap<uint64_t> empty;
    EXPECT_EQ(empty.find(0), nullptr);
    EXPECT_TRUE(empty.empty());
}

}  // namespace
}  // namespace korvath::formats
