#pragma once
// The CVar plugin: the store from the built-in table, its start-up in CvarLoad, the per-frame
// delivery of console lines and change records, and the saves of config.toml.

#include <cstdint>
#include <optional>
#include <string>

#include "korvath/platform/plugin.hpp"
#include "korvath/platform/system_param.hpp"

namespace korvath::app::cvars {

struct CvarStore;

// The Startup set of cvars_startup; systems that need loaded settings run after it.
struct CvarLoad {};

// Every frame: logs waiting console lines and delivers the change records to observers.
void cvar_sync_system(platform::World& world);
// Last, before OnAppExit: writes config.toml a second after the last change.
void cvar_debounced_save(platform::ResMut<CvarStore> store);
// The exit hook: writes config.toml when a change waits.
void cvar_exit_save(platform::ResMut<CvarStore> store);

class CvarPlugin final : public platform::Plugin {
public:
    // The locale key for the defaults; none: the locale index of the client's patch chain (0
    // without game data).
    explicit CvarPlugin(std::optional<uint32_t> locale_key = std::nullopt)
        : locale_key_(locale_key) {}
    void build(platform::App& app) override;
    std::string name() const override { return "korvath_app::cvars::CvarPlugin"; }

private:
    std::optional<uint32_t> locale_key_;
};

}  // namespace korvath::app::cvars
