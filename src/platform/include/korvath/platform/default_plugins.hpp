#pragma once
// The framework's plugins: task pools, time, the hierarchy hooks, input and the window
// (SDL2; headless without a display). DefaultPlugins adds them in this order.

#include "korvath/platform/app.hpp"
#include "korvath/platform/input.hpp"
#include "korvath/platform/tasks.hpp"
#include "korvath/platform/time.hpp"
#include "korvath/platform/window.hpp"

namespace korvath::platform {

// Inserts ComputeTaskPool, AsyncComputeTaskPool and IoTaskPool (when absent).
struct TaskPoolPlugin : Plugin {
    TaskPoolOptions options;
    TaskPoolPlugin() = default;
    explicit TaskPoolPlugin(TaskPoolOptions o) : options(o) {}
    void build(App& app) override;
};

// The per-frame schedules (First to Last and the extraction) run multi-threaded when the
// compute pool exists; Startup schedules run single-threaded.
struct DefaultPlugins {
    WindowPlugin window;
    PluginGroupBuilder build();
};

}  // namespace korvath::platform
