#pragma once
// The start-up of the CVar store: values the environment forces for the run, locale default
// records, config.toml, then every start-up change record delivered to observers.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "korvath/platform/fwd.hpp"

namespace korvath::app::cvars {

// (CVar name, value) pairs forced for this run; a pair without value only marks the name as
// owned by the session (its setting resource is missing).
using CvarOverrides = std::vector<std::pair<std::string, std::optional<std::string>>>;

// The pairs the environment forces, from the effective settings kept in the world.
CvarOverrides collect_cvar_overrides(platform::World& world, bool windowed_forced);

// The exclusive start-up system. A missing CvarStore is fatal.
void cvars_startup(platform::World& world);

}  // namespace korvath::app::cvars
