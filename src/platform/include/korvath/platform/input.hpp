#pragma once
// Keyboard and mouse input. The window backend writes the raw messages (KeyboardInput,
// MouseButtonInput, MouseWheel, MouseMotion, CursorMoved, TextInput); the input systems in
// PreUpdate (set InputSystems) keep ButtonInput<KeyCode> (physical), ButtonInput<Key>
// (logical) and ButtonInput<MouseButton>: what is held, and what was pressed or released
// this frame.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "korvath/platform/entity.hpp"
#include "korvath/platform/plugin.hpp"

namespace korvath::platform {

struct InputSystems {};

// Physical keys, by their place on a US layout.
// clang-format off
enum class KeyCode : std::uint16_t {
    Unidentified,
    KeyA, KeyB, KeyC, KeyD, KeyE, KeyF, KeyG, KeyH, KeyI, KeyJ, KeyK, KeyL, KeyM,
    KeyN, KeyO, KeyP, KeyQ, KeyR, KeyS, KeyT, KeyU, KeyV, KeyW, KeyX, KeyY, KeyZ,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Enter, Escape, Backspace, Tab, Space, Minus, Equal, BracketLeft, BracketRight, Backslash,
    Semicolon, Quote, Backquote, Comma, Period, Slash, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    F13, F14, F15, F16, F17, F18, F19, F20, F21, F22, F23, F24,
    PrintScreen, ScrollLock, Pause, Insert, Home, PageUp, Delete, End, PageDown,
    ArrowRight, ArrowLeft, ArrowDown, ArrowUp,
    NumLock, NumpadDivide, NumpadMultiply, NumpadSubtract, NumpadAdd, NumpadEnter,
    Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9, Numpad0,
    NumpadDecimal, IntlBackslash, ContextMenu,
    ControlLeft, ShiftLeft, AltLeft, SuperLeft, ControlRight, ShiftRight, AltRight, SuperRight,
};
// clang-format on

// Logical keys: a named key, or the text the key types under the current layout.
// clang-format off
enum class NamedKey : std::uint16_t {
    None, Unidentified, Enter, Escape, Backspace, Tab, Space, Delete, Insert, Home, End, PageUp,
    PageDown, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Shift, Control, Alt, Super, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on
struct Key {
    NamedKey named = NamedKey::None;  // None: a character key, see text
    std::string text;
    bool operator==(const Key&) const = default;
};

enum class ButtonState : std::uint8_t { Pressed, Released };
enum class MouseButton : std::uint8_t { Left, Right, Middle, Back, Forward, Other };
enum class MouseScrollUnit : std::uint8_t { Line, Pixel };

struct KeyboardInput {
    KeyCode key_code = KeyCode::Unidentified;
    Key logical_key;
    ButtonState state = ButtonState::Pressed;
    bool repeat = false;
    Entity window;
};
struct MouseButtonInput {
    MouseButton button = MouseButton::Left;
    ButtonState state = ButtonState::Pressed;
    Entity window;
};
struct MouseWheel {
    MouseScrollUnit unit = MouseScrollUnit::Line;
    float x = 0, y = 0;
    Entity window;
};
struct MouseMotion {
    float dx = 0, dy = 0;
};
struct CursorMoved {
    Entity window;
    float x = 0, y = 0;  // logical pixels from the top-left corner
};
// Committed text typed into a window.
struct TextInput {
    Entity window;
    std::string text;
};
// The keyboard left the application's windows: every held key counts as released.
struct KeyboardFocusLost {};

template <typename K>
class ButtonInput {
public:
    void press(const K& k) {
        if (!contains(pressed_, k)) {
            pressed_.push_back(k);
            just_pressed_.push_back(k);
        }
    }
    void release(const K& k) {
        if (std::erase(pressed_, k)) just_released_.push_back(k);
    }
    void release_all() {
        for (const K& k : pressed_) just_released_.push_back(k);
        pressed_.clear();
    }
    bool pressed(const K& k) const { return contains(pressed_, k); }
    bool any_pressed(std::initializer_list<K> ks) const {
        return std::any_of(ks.begin(), ks.end(), [&](const K& k) { return pressed(k); });
    }
    bool just_pressed(const K& k) const { return contains(just_pressed_, k); }
    bool just_released(const K& k) const { return contains(just_released_, k); }
    const std::vector<K>& get_pressed() const { return pressed_; }
    // Forgets this frame's presses and releases (the input systems do it each frame).
    void clear() {
        just_pressed_.clear();
        just_released_.clear();
    }
    void reset_all() {
        pressed_.clear();
        clear();
    }

private:
    static bool contains(const std::vector<K>& v, const K& k) {
        return std::find(v.begin(), v.end(), k) != v.end();
    }
    std::vector<K> pressed_, just_pressed_, just_released_;
};

struct InputPlugin : Plugin {
    void build(App& app) override;
};

}  // namespace korvath::platform
