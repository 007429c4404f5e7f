#pragma once
// The two entry points that build a complete UI script state, one for the in-game interface
// and one for the login screens, and the common part of both. Every build is new and
// independent; a successful one takes the next number of the process-wide build counter
// (starting at 1), a failed one takes none.

#include <cstdint>
#include <span>

#include "korvath/binding/error.hpp"
#include "korvath/ui/budget.hpp"
#include "korvath/ui/model.hpp"

namespace korvath::ui {

// One registration step of an installer.
using UiInstallStep = binding::LuaResult<void> (*)(const Lua&);

// A new script state with a fresh model of the mode attached and the common script facilities
// installed; the first failing step's error.
binding::LuaResult<Lua> ui_state_build(uint8_t mode);

// `ui_state_build`, then the mode's own steps in order, stopping at the first error; on
// success the state with a budget counter at 0 and the next build number.
binding::LuaResult<UiVm> ui_install_mode(uint8_t mode, std::span<const UiInstallStep> steps);

binding::LuaResult<UiVm> ui_install_login_mode();
binding::LuaResult<UiVm> ui_install_game_mode();

}  // namespace korvath::ui
