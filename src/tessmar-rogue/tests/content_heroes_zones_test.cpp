#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tessmar/rogue/content/abilities.hpp"
#include "tessmar/rogue/content/heroes.hpp"
#include "tessmar/rogue/content/zones.hpp"

namespace tessmar::rogue::content {
namespace {

// Records the keys asked for and translates none.
struct KeyLog {
    std::vector<std::string> keys;
    Translate fn() {
        return [this](std::string_view key) -> std::optional<std::string> {
            keys.emplace_back(key);
            return std::nullopt;
        };
    }
};

TEST(ContentHeroes, LookupsFallBackToDefaults) {
    struct Case {
        uint8_t id;
        std::string_view class_key;
        std::string_view race_name;
    };
    const Case cases[] = {{0, "warrior", "Human"}, {1, "warrior", "Human"}, {2, "paladin", "Orc"},
                          {6, "warrior", "Tauren"}, {8, "mage", "Troll"},  {9, "warlock", "Human"},
                          {10, "warrior", "Human"}, {11, "druid", "Human"}, {255, "warrior", "Human"}};
    for (const Case& c : cases) {
        EXPECT_EQ(class_info(c.id).key, c.class_key) << int(c.id);
        EXPECT_EQ(race_info(c.id).name, c.race_name) << int(c.id);
    }
}

TEST(ContentHeroes, EveryNamedAbilityIsARow) {
    for (const ClassDef& c : class_table()) {
        EXPECT_GE(c.abilities.size(), 11u);
        EXPECT_LE(c.abilities.size(), 13u);
        EXPECT_NE(find_ability(c.start_ability), nullptr) << c.key;
        for (std::string_view key : c.abilities) EXPECT_NE(find_ability(key), nullptr) << key;
    }
    for (const RaceDef& r : race_table()) EXPECT_NE(find_ability(r.racial_ability), nullptr) << r.name;
}

TEST(ContentHeroes, DisplayTextsUseTheirKeys) {
    KeyLog log;
    EXPECT_EQ(race_display_name(race_info(5), log.fn()), "Undead");
    const auto lines = race_description_lines(race_info(1), log.fn());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "The Human Spirit: +10% experience");
    EXPECT_EQ(class_blurb(class_info(3), log.fn()),
              "Death from range. Arrows, traps and volleys, as long as you keep your distance.");
    EXPECT_EQ(object_display_name(9010, log.fn()), "Magnet");
    EXPECT_EQ(object_display_name(42, log.fn()), "Object");
    const std::vector<std::string> want{"race.scourge.name", "race.human.line1", "race.human.line2",
                                        "race.human.line3",  "class.hunter.blurb", "object.magnet",
                                        "object.object"};
    EXPECT_EQ(log.keys, want);
}

TEST(ContentZones, KeysRostersAndBosses) {
    EXPECT_EQ(zone_index_by_key("naxx"), 11u);
    EXPECT_EQ(zone_index_by_key("Elwynn"), 0u);
    EXPECT_EQ(zone_index_by_key(""), 0u);
    EXPECT_EQ(zone_by_key("ab").distance, 85.0f);
    EXPECT_TRUE(zone_by_key("sm").indoor);

    std::set<uint32_t> entries;
    for (size_t i = 0; i < zone_count; ++i) {
        const ZoneDef& z = zone_table()[i];
        SCOPED_TRACE(std::string(z.key));
        EXPECT_EQ(zone_index_by_key(z.key), i);
        EXPECT_EQ(z.enemies.size(), z.key == "naxx" ? 16u : 12u);
        ASSERT_EQ(z.bosses.size(), 5u);
        EXPECT_EQ(z.enemies[0].unlock_minute, 0.0f);
        for (size_t k = 0; k < z.enemies.size(); ++k) {
            EXPECT_TRUE(entries.insert(z.enemies[k].entry).second);
            EXPECT_EQ(z.enemies[k].elite, k + 3 >= z.enemies.size());
        }
        for (size_t b = 0; b < 5; ++b) {
            EXPECT_TRUE(entries.insert(z.bosses[b].entry).second);
            EXPECT_EQ(z.bosses[b].final, b == 4);
        }
        for (uint64_t fixed : z.fixed_enemies) EXPECT_LT(fixed, z.enemies.size());
    }
    const ZoneDef& elwynn = zone_table()[0];
    EXPECT_EQ(elwynn.bosses[0].name, "Hogger");
    EXPECT_EQ(elwynn.bosses[0].entry_minute * 60, 180.0f);
    EXPECT_EQ(elwynn.enemies[0].entry, 600u);
}

TEST(ContentZones, NearestPointOnOutline) {
    const WorldPoint2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        WorldPoint2 q;
        WorldPoint2 want;
    };
    const Case cases[] = {
        {{5, -3}, {5, 0}},    // first edge
        {{-4, 5}, {0, 5}},    // the closing edge
        {{13, 13}, {10, 10}}, // a corner: the earlier edge wins the tie
        {{5, 4}, {5, 0}},     // inside, nearest to the bottom
    };
    for (const Case& c : cases) {
        const WorldPoint2 got = polygon_nearest_point(square, c.q);
        EXPECT_FLOAT_EQ(got.x, c.want.x);
        EXPECT_FLOAT_EQ(got.y, c.want.y);
    }
    const WorldPoint2 one[] = {{3, 4}};
    EXPECT_FLOAT_EQ(polygon_nearest_point(one, {9, 9}).x, 3);
    EXPECT_FLOAT_EQ(polygon_nearest_point({}, {9, 8}).y, 8);
}

}  // namespace
}  // namespace tessmar::rogue::content
