#include "lib/default_plugins_config.hpp"

#include <algorithm>
#include <limits>
#include <thread>

#include "lib/env_switch.hpp"

namespace korvath::app::lib {

namespace {

struct PoolBudget {
    std::size_t min;
    std::size_t max;
    double share;
};

// Takes one pool's threads out of the cores left.
std::size_t size_pool(std::size_t total, std::size_t& left, const PoolBudget& budget) {
    const auto desired = static_cast<std::size_t>(static_cast<double>(total) * budget.share + 0.5);
    const std::size_t threads = std::clamp(std::min(desired, left), budget.min, budget.max);
    left -= std::min(threads, left);
    return threads;
}

}  // namespace

platform::TaskPoolOptions client_task_pools(std::size_t logical_cores, bool single_compute) {
    constexpr auto kUnbounded = std::numeric_limits<std::size_t>::max();
    const std::size_t total = std::max<std::size_t>(logical_cores, 1);
    std::size_t left = total;
    platform::TaskPoolOptions pools;
    pools.cores = total;
    pools.io = size_pool(total, left, {2, 8, 0.5});
    pools.async_compute = size_pool(total, left, {1, 4, 0.25});
    pools.compute = size_pool(total, left, {1, single_compute ? 1 : kUnbounded, 1.0});
    return pools;
}

platform::sdl::DefaultPlugins default_plugins_config(const platform::Window& primary) {
    platform::sdl::DefaultPlugins plugins;
    plugins.window.primary_window = primary;
    plugins.task_pools =
        client_task_pools(std::thread::hardware_concurrency(), env_is("ZAT_THREADS", "1"));
    return plugins;
}

}  // namespace korvath::app::lib
