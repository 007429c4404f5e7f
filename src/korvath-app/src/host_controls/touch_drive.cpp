#include "host_controls/touch_drive.hpp"

#include "korvath/platform/app.hpp"

namespace korvath::app::host_controls {

void TouchDrivePlugin::build(platform::App& app) { app.insert_resource(TouchDrive{}); }

}  // namespace korvath::app::host_controls
