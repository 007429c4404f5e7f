#include "korvath/platform/input.hpp"

#include "korvath/platform/app.hpp"

namespace korvath::platform {

namespace {
void update_inputs(MessageReader<KeyboardInput> keys, MessageReader<MouseButtonInput> buttons,
                   MessageReader<KeyboardFocusLost> focus_lost,
                   ResMut<ButtonInput<KeyCode>> keyboard, ResMut<ButtonInput<Key>> logical,
                   ResMut<ButtonInput<MouseButton>> mouse) {
    keyboard->clear();
    logical->clear();
    mouse->clear();
    for (const KeyboardInput& k : keys.read()) {
        if (k.state == ButtonState::Pressed) {
            keyboard->press(k.key_code);
            logical->press(k.logical_key);
        } else {
            keyboard->release(k.key_code);
            logical->release(k.logical_key);
        }
    }
    if (focus_lost.read().size() > 0) {
        keyboard->release_all();
        logical->release_all();
    }
    for (const MouseButtonInput& b : buttons.read()) {
        if (b.state == ButtonState::Pressed) {
            mouse->press(b.button);
        } else {
            mouse->release(b.button);
        }
    }
}
}  // namespace

void InputPlugin::build(App& app) {
    app.add_message<KeyboardInput>()
        .add_message<MouseButtonInput>()
        .add_message<MouseWheel>()
        .add_message<MouseMotion>()
        .add_message<CursorMoved>()
        .add_message<TextInput>()
        .add_message<KeyboardFocusLost>()
        .init_resource<ButtonInput<KeyCode>>()
        .init_resource<ButtonInput<Key>>()
        .init_resource<ButtonInput<MouseButton>>();
    app.add_systems(
        PreUpdate{},
        system(update_inputs, "korvath::platform::input::update_inputs").in_set(InputSystems{}));
}

}  // namespace korvath::platform
