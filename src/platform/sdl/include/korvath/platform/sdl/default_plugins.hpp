#pragma once
// The framework's plugins for the client: task pools, time, the hierarchy hooks, input and
// the window over SDL2 (headless without a display), added in this order.

#include "korvath/platform/app.hpp"
#include "korvath/platform/input.hpp"
#include "korvath/platform/sdl/window_plugin.hpp"
#include "korvath/platform/task_pool_plugin.hpp"
#include "korvath/platform/time.hpp"

namespace korvath::platform::sdl {

// The per-frame schedules (First to Last and the extraction) run multi-threaded when the
// compute pool exists; Startup schedules run single-threaded.
struct DefaultPlugins {
    WindowPlugin window;
    TaskPoolOptions task_pools;
    PluginGroupBuilder build();
};

}  // namespace korvath::platform::sdl
