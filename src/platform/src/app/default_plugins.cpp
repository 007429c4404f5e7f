#include "korvath/platform/default_plugins.hpp"

#include "korvath/platform/hierarchy.hpp"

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

PluginGroupBuilder DefaultPlugins::build() {
    PluginGroupBuilder b("korvath::platform::DefaultPlugins");
    b.add(TaskPoolPlugin{}).add(TimePlugin{}).add(HierarchyPlugin{}).add(InputPlugin{});
    b.add(std::move(window));
    return b;
}

}  // namespace korvath::platform
