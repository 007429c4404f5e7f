#include "korvath/ui/script/installers.hpp"

#include <array>
#include <atomic>

#include "korvath/core/error.hpp"
#include "korvath/ui/object/install.hpp"
#include "script/common_installers.hpp"

namespace korvath::ui {

namespace {

// Process-wide: the number the next successful build takes.
std::atomic<uint64_t> g_next_build{1};

// The common steps, in order. The layout and markup loader functions,
// the remaining widget kinds and the settings functions take their places as they land.
constexpr std::array<UiInstallStep, 6> kCommonSteps = {
    ui_install_debugstack,
    ui_install_pow,
    ui_install_fn_context,
    ui_install_extras,
    ui_install_clock,
    install,  // the object system: registry tables, method tables, metatables
};

// The login screens' steps; the glue core, realm list, add-on list, character select and
// character create follow the screen globals.
constexpr std::array<UiInstallStep, 1> kLoginSteps = {
    ui_install_screen_api,
};

}  // namespace

binding::LuaResult<Lua> ui_state_build(uint8_t mode) {
    Lua lua = binding::lua_new();
    ui_model_attach(lua, mode);
    for (const UiInstallStep step : kCommonSteps) KORVATH_TRY(step(lua));
    return lua;
}

binding::LuaResult<UiVm> ui_install_mode(uint8_t mode, std::span<const UiInstallStep> steps) {
    Lua lua = KORVATH_TRY(ui_state_build(mode));
    for (const UiInstallStep step : steps) KORVATH_TRY(step(lua));
    UiVm vm{.lua = std::move(lua)};
    vm.build = g_next_build.fetch_add(1);
    return vm;
}

binding::LuaResult<UiVm> ui_install_login_mode() { return ui_install_mode(kModeLogin, kLoginSteps); }

// The in-game API modules join here in their fixed order as they land.
binding::LuaResult<UiVm> ui_install_game_mode() { return ui_install_mode(kModeGame, {}); }

}  // namespace korvath::ui
