#include "shutdown/alt_f4.hpp"

#include "korvath/platform/app.hpp"
#include "korvath/platform/config.hpp"

namespace korvath::app::shutdown {

using platform::KeyCode;

void alt_f4_close(platform::Res<platform::ButtonInput<KeyCode>> keys,
                  platform::MessageReader<platform::KeyboardInput> input,
                  platform::Query<platform::Entity, platform::With<platform::Window>> windows,
                  platform::MessageWriter<platform::WindowCloseRequested> close) {
    const bool alt = keys->pressed(KeyCode::AltLeft) || keys->pressed(KeyCode::AltRight);
    const auto* f4 = input.read_until([](const platform::KeyboardInput& k) {
        return k.key_code == KeyCode::F4 && k.state == platform::ButtonState::Pressed && !k.repeat;
    });
    if (!f4 || !alt) return;
    for (platform::Entity window : windows) {
        close.write(platform::WindowCloseRequested{window});
        return;
    }
}

void AltF4Plugin::build(platform::App& app) {
    app.add_systems(platform::PreUpdate{},
                    platform::system<alt_f4_close>().after(platform::InputSystems{}));
}

}  // namespace korvath::app::shutdown
