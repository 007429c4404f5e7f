#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "server/run_experience.hpp"
#include "server/talent_curve.hpp"

namespace tessmar::rogue::server {
namespace {

RunOutcome ten_minutes() {
    RunOutcome o;
    o.clock = 600;
    o.kills = 1000;
    o.boss_kills = 2;
    return o;
}

TEST(RunExperience, PartsFollowTheOutcome) {
    struct Case {
        std::string_view what;
        RunOutcome outcome;
        ExperienceParts parts;
    };
    auto dense = ten_minutes();
    dense.options.density = 200;
    auto victory_last_zone = ten_minutes();
    victory_last_zone.victory = true;
    victory_last_zone.zone_index = 11;
    auto slow = ten_minutes();
    slow.options.speed = 75;  // score 0.5
    auto hard_veteran = ten_minutes();
    hard_veteran.options = {100, 100, 100, 125};  // score 1.5
    hard_veteran.multiplier = 0.5f;
    auto broken_clock = ten_minutes();
    broken_clock.clock = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"ten minutes", ten_minutes(), {120, 100, 80, 0, 0, 0, 0}},
        // score 1.05 in floats is a hair below: 0.0499999 x 250 rounds to 12
        {"density 200", dense, {120, 50, 80, 0, 0, 12, 0}},
        // total = round(2.6 x 500) = 1300
        {"victory in the last zone", victory_last_zone, {120, 100, 80, 200, 800, 0, 0}},
        {"slower enemies", slow, {120, 100, 80, 0, 0, -150, 0}},
        {"harder options and a veteran", hard_veteran, {120, 100, 80, 0, 0, 150, 225}},
        {"a clock that is not a number", broken_clock, {0, 100, 80, 0, -180, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(experience_parts(c.outcome), c.parts) << c.what;
}

TEST(RunExperience, AwardsOnlyWhatWasNotAwardedYet) {
    ExperienceParts awarded{};
    const auto parts = experience_parts(ten_minutes());
    EXPECT_EQ(experience_award(awarded, parts), 300);
    EXPECT_EQ(awarded, parts);
    EXPECT_EQ(experience_award(awarded, parts), 0);

    auto slow = ten_minutes();
    slow.options.speed = 50;  // score 0: part 5 takes the whole total
    ExperienceParts fresh{};
    EXPECT_EQ(experience_award(fresh, experience_parts(slow)), 0);
    auto slower = experience_parts(slow);
    slower[5] -= 1000;
    EXPECT_EQ(experience_award(fresh, slower), 0);  // never below 0
}

TEST(TalentCurve, PointsAndProgress) {
    struct Case {
        uint64_t experience;
        uint32_t points;
        uint64_t into, next;
    };
    const Case cases[] = {
        {0, 0, 0, 80},      {79, 0, 79, 80},   {80, 1, 0, 95},         {300, 3, 15, 125},
        {23204, 50, 829, 830}, {23205, 51, 0, 0}, {UINT64_MAX, 51, 0, 0},
    };
    for (const auto& c : cases) {
        auto p = talent_progress(c.experience);
        EXPECT_EQ(p.points, c.points) << c.experience;
        EXPECT_EQ(p.into, c.into) << c.experience;
        EXPECT_EQ(p.next, c.next) << c.experience;
    }
}

}  // namespace
}  // namespace tessmar::rogue::server
