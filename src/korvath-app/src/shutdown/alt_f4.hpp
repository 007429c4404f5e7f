#pragma once
// Alt+F4 asks the window to close, which ends the application (and runs the exit hooks).

#include "korvath/platform/input.hpp"
#include "korvath/platform/message.hpp"
#include "korvath/platform/plugin.hpp"
#include "korvath/platform/query.hpp"
#include "korvath/platform/system_param.hpp"
#include "korvath/platform/window.hpp"

namespace korvath::app::shutdown {

// Reads key messages up to the first F4 press that is no repeat (later ones wait for the next
// frame); with either Alt key held, sends the close request of the first window.
void alt_f4_close(platform::Res<platform::ButtonInput<platform::KeyCode>> keys,
                  platform::MessageReader<platform::KeyboardInput> input,
                  platform::Query<platform::Entity, platform::With<platform::Window>> windows,
                  platform::MessageWriter<platform::WindowCloseRequested> close);

class AltF4Plugin final : public platform::Plugin {
public:
    void build(platform::App& app) override;
    std::string name() const override { return "korvath_app::shutdown::AltF4Plugin"; }
};

}  // namespace korvath::app::shutdown
