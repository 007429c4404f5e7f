#pragma once
// The game layer's touch controls write this resource; the touch-drive system reads it once a
// frame (stick to MOVEFORWARD, jump to JUMP, deltas to the camera) and clears the deltas.

#include "korvath/platform/plugin.hpp"

namespace korvath::app::host_controls {

struct TouchDrive {
    bool active = false;    // the stick is held
    float stick_angle = 0;  // radians, the facing offset from the camera's yaw
    float yaw_delta = 0;    // accumulated, consumed each frame
    float pitch_delta = 0;
    float zoom_delta = 0;
    bool jump = false;
    bool capture_cursor = false;  // while set the window's cursor is hidden
};

// Inserts TouchDrive with every field cleared.
class TouchDrivePlugin final : public platform::Plugin {
public:
    void build(platform::App& app) override;
    std::string name() const override { return "korvath_app::host_controls::TouchDrivePlugin"; }
};

}  // namespace korvath::app::host_controls
