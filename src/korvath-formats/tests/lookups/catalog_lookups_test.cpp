#include <gtest/gtest.h>

#include "korvath/formats/lookups/catalog_lookups.hpp"

namespace korvath::formats {
namespace {

DurabilityTables repair_tables(uint32_t cost, float mult) {
    DurabilityTables t;
    std::array<uint32_t, 29> costs{};
    costs[5] = cost;
    costs[21 + 3] = cost;
    t.costs[1] = costs;
    t.quality[2 * 3 + 1] = mult;
    return t;
}

TEST(CatalogLookups, RepairCosts) {
    struct Case {
        uint32_t cost;
        float mult;
        uint32_t lost;
        double discount;
        uint32_t want;
    };
    for (auto c : {Case{100, 1.0f, 10, 0.0, 1000}, Case{100, 1.0f, 10, 0.1, 900}, Case{7, 0.75f, 3, 0.0, 16},
                   Case{7, 0.75f, 3, 0.15, 14}, Case{0, 1.0f, 5, 0.0, 1}, Case{0, 1.0f, 5, 0.4, 1},
                   Case{0, 1.0f, 5, 0.5, 0}}) {
        auto t = repair_tables(c.cost, c.mult);
        EXPECT_EQ(durability_repair_cost(t, c.lost, 1, 3, 2, 5, c.discount), c.want) << c.cost << " " << c.discount;
        EXPECT_EQ(durability_repair_cost(t, c.lost, 1, 3, 4, 3, c.discount), c.want);
    }
    auto t = repair_tables(100, 1.0f);
    EXPECT_EQ(durability_repair_cost(t, 0, 1, 3, 2, 5, 0), 0u);
    EXPECT_EQ(durability_repair_cost(t, 5, 1, 3, 2, 21, 0), 0u);
    EXPECT_EQ(durability_repair_cost(t, 5, 1, 3, 4, 8, 0), 0u);
    EXPECT_EQ(durability_repair_cost(t, 5, 1, 3, 0, 1, 0), 0u);
    EXPECT_EQ(durability_repair_cost(t, 5, 1, 4, 2, 5, 0), 0u);
}

TEST(CatalogLookups, TextsRanksLocksAndPets) {
    IdTextMap names{{0, "zero"}, {5, ""}};
    EXPECT_EQ(id_text_lookup(names, 0), "zero");
    EXPECT_EQ(nonzero_id_text_lookup(names, 0), std::nullopt);
    EXPECT_EQ(id_text_lookup(names, 5), "");
    TalentRecord t;
    t.rank_spells = {1, 2, 0, 4, 5};
    EXPECT_EQ(talent_rank_count(t), 2u);
    t.rank_spells = {1, 2, 3, 4, 5};
    EXPECT_EQ(talent_rank_count(t), 5u);
    LockTypeCatalog locks;
    locks.names = {{3, ""}};
    EXPECT_EQ(lock_type_name(locks, 3), std::nullopt);
    EXPECT_EQ(lock_type_names_iter(locks).size(), 1u);
    PetPersonalityRecord p{{10, 20, 30}, {0.25f, 0.5f, 0.75f, 1.0f, 2.0f, 3.0f}};
    EXPECT_EQ(pet_happiness(p, 9).percent, 100.0f);
    EXPECT_EQ(pet_happiness(p, 10).level, 1u);
    EXPECT_EQ(pet_happiness(p, 25).level, 2u);
    auto top = pet_happiness(p, 30);
    EXPECT_EQ(top.level, 3u);
    EXPECT_EQ(top.percent, 75.0f);
    EXPECT_EQ(top.value, 3.0f);
}

TEST(CatalogLookups, SkyboxOfAPlace) {
    LightTables t;
    auto light = [](uint32_t id, uint32_t map, float x, float radius, uint8_t global, uint32_t params4) {
        LightRecord l;
        l.id = id;
        l.map = map;
        l.world_x = x;
        l.outer_radius = radius;
        l.is_global = global;
        l.params[4] = params4;
        return l;
    };
    t.lights = {light(1, 0, 0, 0, 1, 10), light(2, 0, 0, 0, 1, 11), light(3, 0, 100, 50, 0, 12),
                light(4, 0, 100, 30, 0, 13), light(5, 1, 0, 10, 0, 12)};
    for (uint32_t p = 10; p <= 13; ++p) {
        t.skybox_of_params[p] = p;
        t.skybox_models[p] = "sky" + std::to_string(p);
    }
    EXPECT_EQ(skybox_model_at(t, 0, {100, 0, 0}), "sky13");
    EXPECT_EQ(skybox_model_at(t, 0, {130, 0, 0}), "sky13");  // on the outer radius: inside
    EXPECT_EQ(skybox_model_at(t, 0, {500, 0, 0}), "sky11");  // the last global light
    EXPECT_EQ(skybox_model_at(t, 1, {500, 0, 0}), std::nullopt);
    EXPECT_EQ(skybox_model_at(t, 7, {0, 0, 0}), "sky10");    // light 1
    std::vector<m2::KeyTrackPair> pairs(2);
    EXPECT_EQ(&key_track_pair_pick(pairs, true, 2), &pairs[0]);
    EXPECT_EQ(&key_track_pair_pick(pairs, true, 1), &pairs[1]);
    EXPECT_FALSE(key_track_pair_pick({}, false, 0).a);
}

}  // namespace
}  // namespace korvath::formats
