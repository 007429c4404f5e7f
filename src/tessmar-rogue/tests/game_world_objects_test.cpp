#include <gtest/gtest.h>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/ground.hpp"
#include "tessmar/rogue/game/run_create.hpp"
#include "tessmar/rogue/game/world_objects.hpp"

namespace tessmar::rogue::game {
namespace {

Run hero_run(uint8_t race, uint8_t gender = 0, std::array<uint32_t, 19> outfit = {}) {
    static const GroundWithoutData ground(68);
    auto start = testing::start_values();
    start.race_id = race;
    start.gender = gender;
    start.outfit = outfit;
    return zone_run_create(start, ground);
}

uint32_t field(const proto::FieldValues& f, uint16_t index) {
    auto it = f.values.find(index);
    return it == f.values.end() ? 0xDEADu : it->second;
}

TEST(WorldObjects, DisplaysFollowRaceGenderAndTheFirstForm) {
    auto run = hero_run(6, 1);
    EXPECT_EQ(field(hero_field_values(run), 131), 60u);
    EXPECT_EQ(field(hero_field_values(run), 132), 60u);
    HeroEffect form;
    form.kind = 25;
    form.a = 768;
    run.effects.push_back(form);
    form.a = 9634;
    run.effects.push_back(form);  // a later form is not looked at
    EXPECT_EQ(field(hero_field_values(run), 131), 8571u);
    EXPECT_EQ(field(hero_field_values(run), 132), 60u);
    EXPECT_EQ(field(hero_field_values(hero_run(9)), 132), 49u);  // unknown race: Human's
}

TEST(WorldObjects, OutfitEntriesTakeTheirFactionVariant) {
    struct Case {
        uint8_t race;
        uint32_t chosen, shown;
    };
    for (auto c : {Case{5, 100150, 100160}, Case{1, 100150, 100150}, Case{5, 100155, 100155},
                   Case{2, 112050, 112050}}) {
        std::array<uint32_t, 19> outfit{};
        outfit[4] = c.chosen;
        const auto run = hero_run(c.race, 0, outfit);
        EXPECT_EQ(hero_equipment_entries(run)[4], c.shown) << c.chosen;
        const auto f = hero_field_values(run);
        EXPECT_EQ(field(f, 260 + 12 * 4), c.shown);
        EXPECT_EQ(field(f, 486 + 2 * 4), 0x104u);  // the chest item's GUID, low word
        EXPECT_EQ(field(f, 486 + 2 * 3), 0xDEADu);  // no shirt, no item
        EXPECT_TRUE(run_item_objects_packet(run));
    }
    EXPECT_FALSE(run_item_objects_packet(hero_run(1)));
}

TEST(WorldObjects, NumbersOnTheWire) {
    auto run = hero_run(1);
    struct Case {
        uint32_t level;
        float health;
        uint32_t next_level, health_field;
    };
    for (auto c : {Case{1, 99.2f, 5, 100}, Case{11, -3, 80, 0}}) {
        run.level = c.level;
        run.health = c.health;
        const auto f = hero_field_values(run);
        EXPECT_EQ(field(f, 717), c.next_level);
        EXPECT_EQ(field(f, 22), c.health_field);
    }
    const auto f = hero_field_values(run);
    EXPECT_EQ(field(f, 36), 1u | 1u << 8 | 1u << 24);  // Human warrior on rage
    EXPECT_EQ(field(f, 1261), 0xFFFFFFFFu);
    const auto item = item_field_values(run.hero_guid, 9001);
    EXPECT_EQ(field(item, 0), 9001u);
    EXPECT_EQ(field(item, 1), 0x40000000u);
    EXPECT_EQ(field(item, 14), 1u);
}

}  // namespace
}  // namespace tessmar::rogue::game
