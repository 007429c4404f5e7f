#include "lib/quit_signal.hpp"

#include <atomic>
#include <csignal>

#include "korvath/core/log.hpp"
#include "korvath/platform/app.hpp"

namespace korvath::app::lib {

namespace {

std::atomic<bool> quit_requested{false};  // process-wide: written by the signal handlers
static_assert(std::atomic<bool>::is_always_lock_free);

void on_quit_signal(int) { quit_requested.store(true, std::memory_order_relaxed); }

void quit_on_signal(platform::MessageWriter<platform::AppExit> exit) {
    if (!quit_signal_take()) return;
    korvath::log::logger("korvath_app").info("quit requested by a signal");
    exit.write(platform::AppExit::success());
}

}  // namespace

void quit_signal_raise() { quit_requested.store(true, std::memory_order_relaxed); }

bool quit_signal_take() { return quit_requested.exchange(false, std::memory_order_relaxed); }

void QuitSignalPlugin::build(platform::App& app) {
    struct sigaction action {};
    action.sa_handler = on_quit_signal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    app.add_systems(platform::First{}, platform::system<quit_on_signal>());
}

}  // namespace korvath::app::lib
