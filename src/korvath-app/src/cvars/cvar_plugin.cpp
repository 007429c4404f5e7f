#include "cvars/cvar_plugin.hpp"

#include "cvars/config_save.hpp"
#include "cvars/cvar_defaults.hpp"
#include "cvars/cvar_startup.hpp"
#include "korvath/platform/app.hpp"
#include "korvath/platform/config.hpp"
#include "shutdown/exit_hooks.hpp"
#include "ui_script/reference_ui.hpp"

namespace korvath::app::cvars {

void cvar_sync_system(platform::World& world) {
    if (auto* store = world.get_resource_mut<CvarStore>(); store && !store->console_lines.empty())
        cvar_flush_console_lines(*store);
    cvar_deliver_changes(world);
}

void cvar_debounced_save(platform::ResMut<CvarStore> store) {
    if (config_save_due(store.get(), std::chrono::steady_clock::now()))
        cvars_write_local_config(*store);
}

void cvar_exit_save(platform::ResMut<CvarStore> store) {
    if (store.get().dirty) cvars_write_local_config(*store);
}

void CvarPlugin::build(platform::App& app) {
    if (!app.world().contains_resource<CvarStore>()) {
        const uint32_t key =
            locale_key_.value_or(ui_script::reference_ui::ui_patch_chain().locale_index);
        app.insert_resource(cvar_store_new(key));
    }
    app.add_systems(
        platform::Startup{},
        platform::system(&cvars_startup, "korvath_app::cvars::cvars_startup").in_set(CvarLoad{}));
    app.add_systems(platform::Update{}, platform::system<cvar_sync_system>());
    app.add_systems(platform::Last{},
                    platform::system<cvar_debounced_save>().before(shutdown::OnAppExit{}));
    shutdown::shutdown_register_exit_hook(app, platform::system<cvar_exit_save>());
}

}  // namespace korvath::app::cvars
