// Item timers and the first-enchantment log line.

#include "items/countdowns.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "items/enchant_first_log.hpp"
#include "log_capture.hpp"

namespace korvath::app::items {
namespace {

using std::chrono::seconds;

const Instant kNow = Instant{} + std::chrono::hours(5);

TEST(Countdowns, SettersSetClearOrRefuse) {
    Countdowns c;
    EXPECT_TRUE(enchant_timer_set(c, 6, 30, kNow));
    EXPECT_EQ(c.enchants[6], kNow + seconds(30));
    for (uint32_t slot : {7u, 0xFFFFFFFFu}) {
        const auto before = c.enchants;
        EXPECT_FALSE(enchant_timer_set(c, slot, 30, kNow));
        EXPECT_EQ(c.enchants, before);
    }

    // The later of two sets stands; 0 or fewer seconds clear whatever was there.
    EXPECT_TRUE(enchant_timer_set(c, 2, 90, kNow));
    EXPECT_TRUE(enchant_timer_set(c, 2, 10, kNow + seconds(1)));
    EXPECT_EQ(c.enchants[2], kNow + seconds(11));
    for (int32_t clearing : {0, -1, INT32_MIN}) {
        EXPECT_TRUE(enchant_timer_set(c, 2, 5, kNow));
        EXPECT_TRUE(enchant_timer_set(c, 2, clearing, kNow));
        EXPECT_FALSE(c.enchants[2]) << clearing;
        item_duration_set(c, 5, kNow);
        item_duration_set(c, clearing, kNow);
        EXPECT_FALSE(c.duration) << clearing;
    }
    item_duration_set(c, INT32_MAX, kNow);
    EXPECT_EQ(c.duration, kNow + seconds(INT32_MAX));
}

TEST(EnchantFirstLog, OncePerCallingSite) {
    testing::LogCapture log("korvath_app::items");
    FirstLogSite bags, panel;
    const std::vector<uint32_t> first{5, 0, 17}, second{9};
    enchant_first_log(bags, first);
    enchant_first_log(bags, second);
    enchant_first_log(panel, second);
    enchant_first_log(panel, first);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "info: item enchant: [5, 0, 17] (the first resolved this session)",
                               "info: item enchant: [9] (the first resolved this session)",
                           }));
}

}  // namespace
}  // namespace korvath::app::items
