#include "korvath/app/run_client.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <variant>

#include "korvath/app/startup_failure.hpp"
#include "korvath/core/log.hpp"
#include "korvath/formats/game_data/game_data_dir.hpp"
#include "korvath/formats/terrain/ocean_depth.hpp"

namespace korvath::app {

namespace {

bool env_is(const char* name, std::string_view value) {
    const char* v = std::getenv(name);
    return v && value == v;
}

// The workspace below which the game data search looks for ZaT/Data: the checkout the build
// names, else the folder the program was built from when that is a real path with two parents.
std::filesystem::path workspace_root(const BuildInfo& build) {
    if (!build.checkout_root.empty()) return build.checkout_root;
    std::filesystem::path built = KORVATH_SOURCE_ROOT;
    if (built.empty() || !built.has_parent_path() || !built.parent_path().has_parent_path() ||
        built.parent_path() == built.parent_path().parent_path())
        return {};
    return built;
}

}  // namespace

uint8_t run_client(const BuildInfo& build, Extension extension) {
    // Early exits: nothing is printed, built or registered.
    if (std::getenv("ZAT_HOVER_LOG_REPORT")) return 0;
    if (env_is("ZAT_CAPTURE", "list") || env_is("ZAT_PROBE", "list")) return 0;

    formats::set_game_data_root(workspace_root(build));
    // Handed to terrain loading (adt_terrain_load and its kin) once the client streams terrain.
    [[maybe_unused]] const float ocean_depth_divisor =
        formats::ocean_depth_divisor_parse(std::getenv("ZAT_OCEAN_DEPTH_DIV"));

    auto found = find_install();
    if (auto* failure = std::get_if<StartupFailure>(&found))
        return static_cast<uint8_t>(report_startup_failure(*failure, unattended_run()));
    const auto& data_dir = std::get<std::filesystem::path>(found);

    BuildInfo info = build;
    info.extended = static_cast<bool>(extension);
    static auto& log = korvath::log::logger("korvath_app");
    log.info("korvath {} ({}) found its install at {}", info.version, info.describe,
             data_dir.string());
    // The application framework and the client's plugins are not assembled yet: with the
    // install found there is nothing further to run.
    std::printf("korvath: found the install at %s; the client cannot start yet.\n",
                data_dir.c_str());
    return 0;
}

}  // namespace korvath::app
