#include "shutdown/exit_hooks.hpp"

#include "korvath/platform/message.hpp"

namespace korvath::app::shutdown {

namespace {

// Present once OnAppExit is configured in this application.
struct ExitSetInstalled {};

}  // namespace

void detail::install_exit_set(platform::App& app) {
    if (app.world().contains_resource<ExitSetInstalled>()) return;
    app.insert_resource(ExitSetInstalled{});
    app.configure_sets(
        platform::Last{},
        platform::sets(OnAppExit{}).run_if(platform::on_message<platform::AppExit>()));
}

}  // namespace korvath::app::shutdown
