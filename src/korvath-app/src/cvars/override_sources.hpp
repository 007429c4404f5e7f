#pragma once
// The effective settings that other plugins derive from environment switches at build time and
// keep as resources; the CVar start-up writes them into the store for the run.

#include <cstdint>
#include <string>

namespace korvath::app::cvars {

struct UiScaleSetting {
    float scale = 0.9f;  // ZAT_UI_SCALE clamped to 0.5 .. 1.5
};
struct ViewFarClip {
    float far_clip = 350.0f;  // ZAT_FARCLIP clamped to 177 .. 777
    float near_clip = 0.1f;
};
struct ClutterSettings {
    float density = 2.0f;  // ZAT_CLUTTER_DENSITY, negative and NaN become 0
};
struct WindowSettings {
    uint32_t width = 1600;
    uint32_t height = 900;
    bool vsync = true;
    bool windowed = false;
    bool maximized = false;
};
struct TextureFilterSettings {
    uint32_t anisotropy = 1;
    bool trilinear = true;
};
struct MsaaSamples {
    uint32_t samples = 1;  // ZAT_MSAA, 0 becomes 1, at most 16
};
struct RenderScaleSetting {
    float scale = 1.0f;  // ZAT_RENDER_SCALE clamped to 0.25 .. 4.0
};
struct HostSetting {
    std::string host;  // ZAT_HOST when not blank, else the loopback host name
};

}  // namespace korvath::app::cvars
