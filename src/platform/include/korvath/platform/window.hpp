#pragma once
// Windows over SDL2. A window is an entity with a Window component; the primary one also
// carries PrimaryWindow. Without a display (no DISPLAY or WAYLAND_DISPLAY, or SDL cannot
// start its video) the application runs headless: no window entity, no events.
//
// Closing: a close request (the window's close button, or a WindowCloseRequested message
// written by a system) despawns the window when close_when_requested is set; when the
// primary window is gone the application exits with success.

#include <cstdint>
#include <optional>
#include <string>

#include "korvath/platform/app.hpp"
#include "korvath/platform/entity.hpp"

namespace korvath::platform {

enum class WindowMode : std::uint8_t { Windowed, BorderlessFullscreen, Fullscreen };
enum class PresentMode : std::uint8_t { AutoVsync, AutoNoVsync, Fifo, Immediate, Mailbox };

struct WindowResolution {
    std::uint32_t physical_width = 1280;
    std::uint32_t physical_height = 720;
    float scale_factor = 1.0f;                   // from the system
    std::optional<float> scale_factor_override;  // wins when set

    float effective_scale() const { return scale_factor_override.value_or(scale_factor); }
    float width() const { return float(physical_width) / effective_scale(); }
    float height() const { return float(physical_height) / effective_scale(); }
    // Sets the logical size.
    void set(float w, float h) {
        physical_width = std::uint32_t(w * effective_scale());
        physical_height = std::uint32_t(h * effective_scale());
    }
};

struct Window {
    std::string title = "korvath";
    WindowMode mode = WindowMode::Windowed;
    WindowResolution resolution;
    PresentMode present_mode = PresentMode::Fifo;
    bool resizable = true;
    bool visible = true;
    bool focused = false;
    std::optional<std::pair<float, float>> cursor_position;  // logical, when inside
    std::uint32_t backend_flags = 0;  // extra SDL window flags (a renderer's SDL_WINDOW_VULKAN)
};
struct PrimaryWindow {};

struct WindowCloseRequested {
    Entity window;
};
struct WindowClosed {
    Entity window;
};
struct WindowResized {
    Entity window;
    float width = 0, height = 0;  // logical
};
struct WindowFocused {
    Entity window;
    bool focused = false;
};
struct WindowScaleFactorChanged {
    Entity window;
    double scale_factor = 1.0;
};

// Present in the world when the application runs without a display.
struct Headless {};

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
void translate_sdl_event(World& world, const void* sdl_event);
// The SDL window id of a window entity (for the renderer's surface); 0 when it has none.
std::uint32_t sdl_window_id(World& world, Entity window);
void* sdl_window_handle(World& world, Entity window);

}  // namespace korvath::platform
