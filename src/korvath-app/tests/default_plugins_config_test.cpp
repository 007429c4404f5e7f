#include "lib/default_plugins_config.hpp"

#include <gtest/gtest.h>

namespace korvath::app::lib {
namespace {

TEST(ClientTaskPools, IoThenAsyncComputeThenComputeFromTheCoresLeft) {
    struct Case {
        std::size_t cores;
        bool single_compute;
        std::size_t io, async_compute, compute;
    };
    const Case cases[] = {
        {8, false, 4, 2, 2},  {8, true, 4, 2, 1},   {4, false, 2, 1, 1},
        {16, false, 8, 4, 4}, {2, false, 2, 1, 1},  {1, false, 2, 1, 1},
        {0, false, 2, 1, 1},  {32, false, 8, 4, 20}, {32, true, 8, 4, 1},
    };
    for (const auto& c : cases) {
        auto pools = client_task_pools(c.cores, c.single_compute);
        EXPECT_EQ(pools.io_threads(), c.io) << c.cores;
        EXPECT_EQ(pools.async_compute_threads(), c.async_compute) << c.cores;
        EXPECT_EQ(pools.compute_threads(), c.compute) << c.cores << " " << c.single_compute;
    }
}

}  // namespace
}  // namespace korvath::app::lib
