#pragma once
// Windows: a window is an entity with a Window component; the primary one also carries
// PrimaryWindow. A window backend (korvath/platform/sdl/window_plugin.hpp) makes the real
// windows, keeps them in step with the component and writes the messages below.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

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

}  // namespace korvath::platform
