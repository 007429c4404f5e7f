#include "korvath/app/run_client.hpp"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "korvath/app/startup_failure.hpp"
#include "korvath/core/log.hpp"
#include "korvath/formats/game_data_dir.hpp"

namespace korvath::app {

namespace {

bool env_is(const char* name, std::string_view value) {
    const char* v = std::getenv(name);
    return v && value == v;
}

}  // namespace

uint8_t run_client(const BuildInfo& build, Extension extension) {
    // Early exits: nothing is printed, built or registered.
    if (std::getenv("ZAT_HOVER_LOG_REPORT")) return 0;
    if (env_is("ZAT_CAPTURE", "list") || env_is("ZAT_PROBE", "list")) return 0;

    if (!build.checkout_root.empty()) formats::set_game_data_root(build.checkout_root);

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
