#include "korvath/platform/task_pool_plugin.hpp"

#include <memory>

#include "korvath/platform/app.hpp"

namespace korvath::platform {

void TaskPoolPlugin::build(App& app) {
    auto& w = app.world();
    if (!w.contains_resource<ComputeTaskPool>())
        w.insert_resource(
            ComputeTaskPool{std::make_shared<TaskPool>(options.compute_threads(), "compute")});
    if (!w.contains_resource<AsyncComputeTaskPool>())
        w.insert_resource(AsyncComputeTaskPool{
            std::make_shared<TaskPool>(options.async_compute_threads(), "async compute")});
    if (!w.contains_resource<IoTaskPool>())
        w.insert_resource(IoTaskPool{std::make_shared<TaskPool>(options.io_threads(), "io")});
}

}  // namespace korvath::platform
