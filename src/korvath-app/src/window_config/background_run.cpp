#include "window_config/background_run.hpp"

#include <array>
#include <string>

#include "korvath/core/log.hpp"
#include "korvath/core/utf8.hpp"
#include "lib/env_switch.hpp"

extern char** environ;

namespace korvath::app::window_config {

namespace {

struct InstrumentPrefix {
    std::string_view prefix;
    bool small_window;
};

// Names beginning with one of these mark an instrumented run; the second column says whether
// the run is of a measuring kind that wants the small window.
constexpr std::array<InstrumentPrefix, 23> kInstrumentPrefixes = {{
    {"ZAT_AUDIT_", false},       {"ZAT_CAPTURE", false},     {"ZAT_CREATE_TEST", false},
    {"ZAT_DEPTH", false},        {"ZAT_FEED_GATE_CHECK", true}, {"ZAT_FEED_GATE_TRACE", true},
    {"ZAT_FPS_", true},          {"ZAT_GLUE_ROUNDTRIP", false}, {"ZAT_LIVE_", false},
    {"ZAT_LOGIN_SHOT", false},   {"ZAT_LOGOUT_SMOKE", false},  {"ZAT_MM_BLIP_PROBE", false},
    {"ZAT_MM_PROBE", false},     {"ZAT_NODE_PROBE", false},    {"ZAT_PARTICLE_CENSUS", true},
    {"ZAT_PHASE", false},        {"ZAT_PICK", false},          {"ZAT_PORTRAIT_TEST", false},
    {"ZAT_PROBE", true},         {"ZAT_RIG", true},            {"ZAT_SCHED_CENSUS", true},
    {"ZAT_UNATTENDED", true},    {"ZAT_WORLDVIEW_", false},
}};

// Narrower measuring switches under prefixes that are not themselves measuring.
constexpr std::array<std::string_view, 2> kSmallWindowOnly = {"ZAT_LIVE_FPS",
                                                              "ZAT_WORLDVIEW_CHECK"};

bool instrumented(std::string_view name) {
    for (const auto& p : kInstrumentPrefixes)
        if (name.starts_with(p.prefix)) return true;
    return false;
}

bool small_window_name(std::string_view name) {
    for (const auto& p : kInstrumentPrefixes)
        if (p.small_window && name.starts_with(p.prefix)) return true;
    for (auto p : kSmallWindowOnly)
        if (name.starts_with(p)) return true;
    return false;
}

// Calls f with each variable's name that is valid UTF-8, in the environment's order, until f
// answers false.
template <typename F>
void each_env_name(F f) {
    for (char** e = environ; e && *e; ++e) {
        std::string_view entry = *e;
        std::string_view name = entry.substr(0, entry.find('='));
        if (!utf8::valid(name)) continue;
        if (!f(name)) return;
    }
}

}  // namespace

bool background_run() {
    if (auto bg = lib::env_text("ZAT_BG")) return *bg != "0";
    bool found = false;
    each_env_name([&](std::string_view name) { return !(found = instrumented(name)); });
    return found;
}

bool small_window_run() {
    if (!background_run()) return false;
    bool seen = false, all_small = true;
    each_env_name([&](std::string_view name) {
        if (!instrumented(name)) return true;
        if (!small_window_name(name)) return all_small = false;
        seen = true;
        return true;
    });
    return all_small && seen;
}

bool force_windowed_by_env() {
    return lib::env_present("ZAT_WIN") || lib::env_present("ZAT_CAPTURE") ||
           lib::env_present("ZAT_CAPTURE_UI") || background_run();
}

void BgWinPlugin::build(platform::App&) {
    if (!background_run()) return;
    korvath::log::logger("korvath_world::bgwin")
        .info("bgwin: instrumented run — window opens unfocused behind your work, then behaves "
              "normally (Cmd-Tab/click to raise it; ZAT_BG=0 for a normal focused window)");
}

}  // namespace korvath::app::window_config
