#include "host_controls/host_cvars.hpp"

#include "cvars/cvar_store.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::app::host_controls {

using cvars::CvarStore;

std::optional<std::string> host_cvar_get(platform::World& world, std::string_view name) {
    const auto* store = world.get_resource<CvarStore>();
    const cvars::Cvar* cvar = store ? store->find(name) : nullptr;
    if (!cvar) return std::nullopt;
    return cvar->value;
}

std::optional<std::string> host_cvar_default(platform::World& world, std::string_view name) {
    const auto* store = world.get_resource<CvarStore>();
    const cvars::Cvar* cvar = store ? store->find(name) : nullptr;
    if (!cvar) return std::nullopt;
    return cvar->default_value;
}

void host_cvar_register(platform::World& world, std::string_view name,
                        std::string_view default_value) {
    if (auto* store = world.get_resource_mut<CvarStore>())
        cvars::cvar_register(*store, name, default_value);
}

void host_cvar_apply(platform::World& world, std::string_view name, std::string_view value) {
    auto* store = world.get_resource_mut<CvarStore>();
    if (!store) return;
    cvars::cvar_set(*store, name, value, false);
    cvars::cvar_apply_staged_gx(*store);
    cvars::cvar_deliver_changes(world);
}

}  // namespace korvath::app::host_controls
