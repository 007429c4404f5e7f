#include "korvath/app/run_client.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "client_state/client_state.hpp"
#include "game_plugins/game_plugins.hpp"
#include "korvath/app/startup_failure.hpp"
#include "korvath/core/log.hpp"
#include "korvath/formats/game_data/game_data_dir.hpp"
#include "korvath/formats/terrain/ocean_depth.hpp"
#include "korvath/platform/app.hpp"
#include "korvath/platform/fatal.hpp"
#include "lib/build_line.hpp"
#include "lib/crash_hook.hpp"
#include "lib/default_plugins_config.hpp"
#include "lib/env_switch.hpp"
#include "lib/frame_cap.hpp"
#include "lib/game_archives.hpp"
#include "lib/quit_signal.hpp"
#include "local_state/state_root.hpp"
#include "shutdown/alt_f4.hpp"
#include "window_config/background_run.hpp"
#include "window_config/primary_window.hpp"
#include "world_plugins/mac_quit.hpp"

namespace korvath::app {

namespace fs = std::filesystem;

namespace {

auto& log() {
    static auto& l = korvath::log::logger("korvath_app");
    return l;
}

// The workspace below which the game data search looks for ZaT/Data: the checkout the build
// names, else the folder the program was built from when that is a real path with two parents.
fs::path workspace_root(const BuildInfo& build) {
    if (!build.checkout_root.empty()) return build.checkout_root;
    fs::path built = KORVATH_SOURCE_ROOT;
    if (built.empty() || !built.has_parent_path() || !built.parent_path().has_parent_path() ||
        built.parent_path() == built.parent_path().parent_path())
        return {};
    return built;
}

void print_line(std::FILE* to, const std::string& line) {
    std::fputs(line.c_str(), to);
    std::fputc('\n', to);
    std::fflush(to);
}

void set_env(const char* name, const char* value) {
    if (::setenv(name, value, 1) != 0)
        platform::fatal("failed to set environment variable `{}` to `{}`: {}", name, value,
                        std::strerror(errno));
}

void require_adding(const platform::App& app) {
    if (app.plugins_state() != platform::PluginsState::Adding)
        platform::fatal(
            "Plugins cannot be added after App::cleanup() or App::finish() has been called.");
}

StartupFailure unreadable_install(const fs::path& folder, const Error& error) {
    return StartupFailure{
        fmt::format("korvath found a Stavenhold install at\n  {}\nbut cannot read its "
                    "archives:\n  {:#}\n\nCheck that this is an unmodified 1.12.1 Data folder.",
                    folder.string(), error),
        "korvath: the ZaT install cannot be read"};
}

}  // namespace

uint8_t run_client(const BuildInfo& build, Extension extension) {
    // Early exits: nothing is printed, built or registered.
    if (lib::env_set("ZAT_HOVER_LOG_REPORT")) return 0;
    if (lib::env_is("ZAT_CAPTURE", "list") || lib::env_is("ZAT_PROBE", "list")) return 0;

    // The workspace root of the data search and the state folder.
    formats::set_game_data_root(workspace_root(build));
    // Handed to terrain loading (adt_terrain_load and its kin) once the client streams terrain.
    [[maybe_unused]] const float ocean_depth_divisor =
        formats::ocean_depth_divisor_parse(std::getenv("ZAT_OCEAN_DEPTH_DIV"));

    // An unattended run says where it keeps its state.
    const bool unattended = unattended_run();
    if (local_state::unattended_state_notice_due())
        if (auto folder = local_state::local_state_root())
            print_line(stdout, fmt::format("state: an unattended run keeps its own state in {} "
                                           "(KORVATH_HOME pins one)",
                                           folder->string()));

    BuildInfo info = build;
    info.extended = static_cast<bool>(extension);
    // The crash hook, then the install.
    lib::install_crash_hook(info);
    auto found = find_install();
    if (auto* failure = std::get_if<StartupFailure>(&found))
        return static_cast<uint8_t>(report_startup_failure(*failure, unattended));
    const fs::path data_dir = std::get<fs::path>(found);

    // The application, its build information, the executors, the build line.
    platform::App app;
    app.insert_resource(info);
    if (!lib::env_present("ZAT_MT_UPDATE"))
        app.set_executor(platform::Update{}, platform::ExecutorKind::SingleThreaded);
    if (!lib::env_present("ZAT_MT_POSTUPDATE")) {
        app.set_executor(platform::PostUpdate{}, platform::ExecutorKind::SingleThreaded);
        print_line(stdout,
                   "executor: PostUpdate -> single-threaded (the default; ZAT_MT_POSTUPDATE=1 "
                   "for MT)");
    }
    app.add_systems(platform::Startup{}, platform::system<lib::log_build_line>());

    // A capture run: no ground clutter and no animation level of detail.
    const bool capture = lib::env_set("ZAT_CAPTURE");
    if (capture) {
        set_env("ZAT_CLUTTER_DENSITY", "0");
        if (!lib::env_set("ZAT_NO_ANIM_LOD")) set_env("ZAT_NO_ANIM_LOD", "1");
    }

    // The install's archives.
    if (auto opened = lib::open_game_archives(app, data_dir); !opened)
        return static_cast<uint8_t>(
            report_startup_failure(unreadable_install(data_dir, opened.error()), unattended));

    // The primary window.
    const platform::Window primary = window_config::client_window(
        window_config::saved_window_settings(!window_config::force_windowed_by_env()));

    // The plugins, in order.
    require_adding(app);
    app.add_plugins(lib::default_plugins_config(primary));
    if (app.world().contains_resource<platform::Headless>()) {
        log().info("no display: the client runs headless (SIGTERM or SIGINT ends it)");
        app.add_plugins(lib::QuitSignalPlugin{});
    }
    // No render world presents frames yet, so nothing else paces the main loop.
    app.add_plugins(lib::FrameCapPlugin{});
    require_adding(app);
    app.add_plugins(window_config::BgWinPlugin{}, world_plugins::MacQuitPlugin{},
                    shutdown::AltF4Plugin{});
    require_adding(app);
    app.add_plugins(game_plugins::game_plugins(!capture, client_state::ClientState::Login));

    // No render world exists in this client yet: the extraction schedule stays as it is.
    if (!lib::env_present("ZAT_MT_EXTRACT"))
        print_line(stderr, "executor: no render app — ExtractSchedule flip NOT applied");

    // The game layer's plugins.
    if (extension) std::exchange(extension, {})(app);

    // The main loop.
    return static_cast<uint8_t>(app.run());
}

}  // namespace korvath::app
