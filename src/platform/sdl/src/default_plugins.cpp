#include "korvath/platform/sdl/default_plugins.hpp"

#include "korvath/platform/hierarchy.hpp"

namespace korvath::platform::sdl {

PluginGroupBuilder DefaultPlugins::build() {
    PluginGroupBuilder b("korvath::platform::sdl::DefaultPlugins");
    b.add(TaskPoolPlugin{task_pools}).add(TimePlugin{}).add(HierarchyPlugin{}).add(InputPlugin{});
    b.add(std::move(window));
    return b;
}

}  // namespace korvath::platform::sdl
