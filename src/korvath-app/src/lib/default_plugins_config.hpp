#pragma once
// The framework's default plugin group as the client runs it: its primary window and the
// thread budget of the task pools.

#include <cstddef>

#include "korvath/platform/sdl/default_plugins.hpp"
#include "korvath/platform/window.hpp"

namespace korvath::app::lib {

// The client's task pool sizes for a number of logical cores, sized in the order IO (half the
// cores, 2 to 8), async compute (a quarter, 1 to 4), compute (what is left, at least 1; at
// most 1 when `single_compute`). Each share is rounded half up and capped at the cores not
// yet given out; a pool's minimum wins over that cap.
platform::TaskPoolOptions client_task_pools(std::size_t logical_cores, bool single_compute);

// The default group with this primary window; ZAT_THREADS exactly "1" keeps the compute pool
// to one thread.
platform::sdl::DefaultPlugins default_plugins_config(const platform::Window& primary);

}  // namespace korvath::app::lib
