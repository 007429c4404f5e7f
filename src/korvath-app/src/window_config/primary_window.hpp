#pragma once
// The client's primary window, from the environment and the saved window settings.

#include <cstdint>
#include <optional>
#include <string_view>

#include "korvath/platform/window.hpp"

namespace korvath::app::window_config {

struct WindowSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const WindowSize&) const = default;
};

// Neither side of a window may be larger than this.
inline constexpr std::uint32_t kMaxWindowSide = 16384;
inline constexpr WindowSize kDefaultWindowSize{1600, 900};
inline constexpr WindowSize kSmallWindowSize{640, 360};

// Two unsigned decimal numbers joined by "x", each with an optional leading "+"; none unless
// both are between 1 and kMaxWindowSide.
std::optional<WindowSize> window_size_parse(std::string_view text);

// ZAT_WIN as a size; a value present but unusable is logged once per call and gives none.
std::optional<WindowSize> env_window_size();
// ZAT_DPI when it holds a positive finite number; other values present are logged.
std::optional<float> dpi_override();

// What the saved settings say about the window (none: not found or not a number).
struct WindowSettings {
    std::optional<double> gx_window;
    std::optional<double> gx_maximize;
    std::optional<WindowSize> resolution;  // gxResolution
};
// The saved settings; gxWindow and gxMaximize only `with_mode` (they are not read while the
// environment forces a window). A gxResolution that is not a size is logged.
WindowSettings saved_window_settings(bool with_mode);

// The primary window: title "korvath"; windowed when forced by the environment or asked by
// gxWindow without gxMaximize, else borderless fullscreen; 640 x 360 in a small-window run,
// else the saved resolution or 1600 x 900, ZAT_WIN winning over both; the scale override
// from ZAT_DPI; no vsync only when ZAT_NOVSYNC is exactly "1"; unfocused in a background run.
platform::Window client_window(const WindowSettings& saved);

}  // namespace korvath::app::window_config
