#pragma once
// Windows over SDL2 (the window types are in korvath/platform/window.hpp). Without a display
// (no DISPLAY or WAYLAND_DISPLAY, or SDL cannot start its video) the application runs
// headless: no window entity, no events, and the Headless resource.
//
// Closing: a close request (the window's close button, or a WindowCloseRequested message
// written by a system) despawns the window when close_when_requested is set; when the
// primary window is gone the application exits with success.

#include <cstdint>
#include <optional>

#include "korvath/platform/entity.hpp"
#include "korvath/platform/fwd.hpp"
#include "korvath/platform/plugin.hpp"
#include "korvath/platform/window.hpp"

namespace korvath::platform::sdl {

// True when a display server can be reached (or SDL_VIDEODRIVER names a driver).
bool display_available();

struct WindowPlugin : Plugin {
    std::optional<Window> primary_window = Window{};
    bool close_when_requested = true;
    bool exit_on_primary_closed = true;
    void build(App& app) override;
};

// Turns one SDL event (an SDL_Event, passed as its address) into the framework's messages
// and window updates. The backend's own step; exposed for tests.
void translate_event(World& world, const void* sdl_event);
// The SDL window id of a window entity (for the renderer's surface); 0 when it has none.
std::uint32_t window_id(World& world, Entity window);
void* window_handle(World& world, Entity window);

}  // namespace korvath::platform::sdl
