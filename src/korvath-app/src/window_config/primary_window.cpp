#include "window_config/primary_window.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "cvars/early_settings.hpp"
#include "cvars/local_config.hpp"
#include "korvath/core/log.hpp"
#include "korvath/core/utf8.hpp"
#include "lib/env_switch.hpp"
#include "window_config/background_run.hpp"

namespace korvath::app::window_config {

namespace {

auto& log() {
    static auto& l = korvath::log::logger("korvath_app::window_config");
    return l;
}

std::optional<std::uint32_t> side_parse(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (value == 0 || value > kMaxWindowSide) return std::nullopt;
    return value;
}

// The raw value for a log line: lossy where it is not UTF-8.
std::string shown(const char* value) { return utf8::lossy(std::string_view(value)); }

}  // namespace

std::optional<WindowSize> window_size_parse(std::string_view text) {
    auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto width = side_parse(text.substr(0, x));
    auto height = side_parse(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

std::optional<WindowSize> env_window_size() {
    const char* value = std::getenv("ZAT_WIN");
    if (!value) return std::nullopt;
    auto size = window_size_parse(value);
    if (!size)
        log().warn("ZAT_WIN \"{}\" is not a window size (WIDTHxHEIGHT, 1 to {} each); the "
                   "window keeps its size",
                   shown(value), kMaxWindowSide);
    return size;
}

std::optional<float> dpi_override() {
    const char* value = std::getenv("ZAT_DPI");
    if (!value) return std::nullopt;
    std::string_view text = value;
    float scale = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (ec == std::errc{} && end == text.data() + text.size() && std::isfinite(scale) &&
        scale > 0)
        return scale;
    log().warn("ZAT_DPI \"{}\" is not a positive number; no scale override", shown(value));
    return std::nullopt;
}

WindowSettings saved_window_settings(bool with_mode) {
    WindowSettings saved;
    if (with_mode) {
        saved.gx_window = cvars::settings_number_early("gxWindow");
        saved.gx_maximize = cvars::settings_number_early("gxMaximize");
    }
    const auto resolution = cvars::saved_resolution();
    saved.resolution = WindowSize{resolution.width, resolution.height};
    if (auto text = cvars::local_config_read_key("gxResolution");
        text && !window_size_parse(*text))
        log().warn("gxResolution \"{}\" is not a window size; the window opens at {}x{}",
                   utf8::lossy(*text), resolution.width, resolution.height);
    return saved;
}

platform::Window client_window(const WindowSettings& saved) {
    const bool background = background_run();
    platform::Window window;
    window.title = "korvath";

    bool windowed = force_windowed_by_env();
    if (!windowed)
        windowed = saved.gx_window && *saved.gx_window != 0 &&
                   (!saved.gx_maximize || *saved.gx_maximize == 0);
    window.mode = windowed ? platform::WindowMode::Windowed
                           : platform::WindowMode::BorderlessFullscreen;

    WindowSize size = kDefaultWindowSize;
    if (small_window_run()) {
        size = kSmallWindowSize;
    } else if (saved.resolution) {
        const WindowSize r = *saved.resolution;
        if (r.width >= 1 && r.width <= kMaxWindowSide && r.height >= 1 &&
            r.height <= kMaxWindowSide) {
            size = r;
        } else {
            log().warn("gxResolution {}x{} is not a window size; the window opens at {}x{}",
                       r.width, r.height, size.width, size.height);
        }
    }
    if (auto env = env_window_size()) size = *env;
    window.resolution.physical_width = size.width;
    window.resolution.physical_height = size.height;
    window.resolution.scale_factor = 1.0f;
    window.resolution.scale_factor_override = dpi_override();

    window.present_mode = lib::env_is("ZAT_NOVSYNC", "1") ? platform::PresentMode::AutoNoVsync
                                                          : platform::PresentMode::Fifo;
    window.focused = !background;
    return window;
}

}  // namespace korvath::app::window_config
