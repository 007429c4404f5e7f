#include "korvath/platform/time.hpp"

#include <algorithm>

#include "korvath/platform/app.hpp"

namespace korvath::platform {

void time_system(World& world) {
    auto& real = world.resource_mut<RealTime>();
    auto* strategy = world.get_resource<TimeUpdateStrategy>();
    using Kind = TimeUpdateStrategy::Kind;
    Instant now;
    if (strategy && strategy->kind == Kind::ManualDuration) {
        now = real.last_update.value_or(real.startup) +
              std::chrono::duration_cast<Clock::duration>(strategy->duration);
    } else if (strategy && strategy->kind == Kind::ManualInstant) {
        now = strategy->instant;
    } else {
        now = Clock::now();
    }
    Duration real_delta{0};
    if (real.last_update) {
        real_delta = std::max(Duration(now - *real.last_update), Duration(0));
    } else {
        real.first_update = now;
    }
    real.last_update = now;
    real.advance_by(real_delta);

    auto& virt = world.resource_mut<VirtualTime>();
    Duration step{0};
    if (!virt.paused) step = std::min(real_delta, virt.max_delta) * virt.relative_speed;
    virt.advance_by(step);
    world.resource_mut<Time>() = static_cast<const Time&>(virt);
}

void TimePlugin::build(App& app) {
    app.init_resource<RealTime>();
    app.init_resource<VirtualTime>();
    app.init_resource<Time>();
    app.add_systems(First{}, system([](World& w) { time_system(w); }, "time_system"));
}

}  // namespace korvath::platform
