#pragma once
// The plugin that gives the application its task pools (tasks.hpp); with ComputeTaskPool in
// the world the per-frame schedules run multi-threaded.

#include "korvath/platform/fwd.hpp"
#include "korvath/platform/plugin.hpp"
#include "korvath/platform/tasks.hpp"

namespace korvath::platform {

// Inserts ComputeTaskPool, AsyncComputeTaskPool and IoTaskPool (when absent).
struct TaskPoolPlugin : Plugin {
    TaskPoolOptions options;
    TaskPoolPlugin() = default;
    explicit TaskPoolPlugin(TaskPoolOptions o) : options(o) {}
    void build(App& app) override;
};

}  // namespace korvath::platform
