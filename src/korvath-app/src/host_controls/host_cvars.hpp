#pragma once
// The game layer's reach into the client's settings. Each function tolerates a world without
// a CVar store: none, or nothing done.

#include <optional>
#include <string>
#include <string_view>

#include "korvath/platform/fwd.hpp"

namespace korvath::app::host_controls {

std::optional<std::string> host_cvar_get(platform::World& world, std::string_view name);
std::optional<std::string> host_cvar_default(platform::World& world, std::string_view name);
// Registers a run-time CVar (the settings file's value wins over the default); a known name
// is left as it is.
void host_cvar_register(platform::World& world, std::string_view name,
                        std::string_view default_value);
// Sets the CVar as the console does, applies staged graphics values, then delivers the change
// records to observers at once.
void host_cvar_apply(platform::World& world, std::string_view name, std::string_view value);

}  // namespace korvath::app::host_controls
