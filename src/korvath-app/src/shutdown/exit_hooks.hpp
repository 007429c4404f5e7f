#pragma once
// Save-on-exit work: systems that run once, in the Last schedule of the frame in which the
// application-exit message arrives, after every other system of that frame.

#include <utility>

#include "korvath/platform/app.hpp"
#include "korvath/platform/config.hpp"

namespace korvath::app::shutdown {

// The set of every exit hook; others order their systems against it by name.
struct OnAppExit {};

namespace detail {
// Configures OnAppExit in Last, gated on a new exit message, once per application.
void install_exit_set(platform::App& app);
}  // namespace detail

// Adds a system (configured by the caller as it likes) to Last as a member of OnAppExit.
template <typename C>
platform::App& shutdown_register_exit_hook(platform::App& app, C hook) {
    detail::install_exit_set(app);
    return app.add_systems(platform::Last{}, platform::system(std::move(hook)).in_set(OnAppExit{}));
}

}  // namespace korvath::app::shutdown
