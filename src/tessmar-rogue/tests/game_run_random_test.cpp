#include <gtest/gtest.h>

#include <limits>

#include "tessmar/rogue/game/run_random.hpp"

namespace tessmar::rogue::game {
namespace {

TEST(GameRunRandom, SeededSequencesRepeatAndDiffer) {
    RunRandom a = RunRandom::from_seed(42);
    RunRandom b = RunRandom::from_seed(42);
    RunRandom c = RunRandom::from_seed(43);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next(), b.next());
    EXPECT_NE(RunRandom::from_seed(0).s, (std::array<uint64_t, 4>{}));
}

TEST(GameRunRandom, DrawsStayInRange) {
    RunRandom r = RunRandom::from_seed(1);
    for (int i = 0; i < 10000; ++i) {
        const float u = r.uniform(-1.2f, 1.2f);
        EXPECT_GE(u, -1.2f);
        EXPECT_LT(u, 1.2f);
        const float c = r.chance();
        EXPECT_GE(c, 0);
        EXPECT_LT(c, 1);
        EXPECT_LT(r.below(3), 3u);
    }
    // Ranges without room answer their start instead of drawing for ever.
    const RunRandom before = r;
    EXPECT_EQ(r.uniform(2, 2), 2);
    EXPECT_EQ(r.uniform(3, 1), 3);
    EXPECT_EQ(r.uniform(0, std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(r, before);
    // Narrow ranges still answer below the upper bound.
    for (int i = 0; i < 1000; ++i) EXPECT_LT(r.uniform(1e6f, 1e6f + 0.125f), 1e6f + 0.125f);
}

}  // namespace
}  // namespace tessmar::rogue::game
