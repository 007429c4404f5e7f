// SDL key and button codes to the framework's.
#include "window/keys.hpp"

#include <SDL.h>

namespace korvath::platform::sdl {

KeyCode key_code(int scancode) {
    using K = KeyCode;
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return K(int(K::KeyA) + scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return K(int(K::Digit1) + scancode - SDL_SCANCODE_1);
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return K(int(K::F1) + scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24)
        return K(int(K::F13) + scancode - SDL_SCANCODE_F13);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return K(int(K::Numpad1) + scancode - SDL_SCANCODE_KP_1);
    switch (scancode) {
        case SDL_SCANCODE_0: return K::Digit0;
        case SDL_SCANCODE_RETURN: return K::Enter;
        case SDL_SCANCODE_ESCAPE: return K::Escape;
        case SDL_SCANCODE_BACKSPACE: return K::Backspace;
        case SDL_SCANCODE_TAB: return K::Tab;
        case SDL_SCANCODE_SPACE: return K::Space;
        case SDL_SCANCODE_MINUS: return K::Minus;
        case SDL_SCANCODE_EQUALS: return K::Equal;
        case SDL_SCANCODE_LEFTBRACKET: return K::BracketLeft;
        case SDL_SCANCODE_RIGHTBRACKET: return K::BracketRight;
        case SDL_SCANCODE_BACKSLASH: return K::Backslash;
        case SDL_SCANCODE_SEMICOLON: return K::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return K::Quote;
        case SDL_SCANCODE_GRAVE: return K::Backquote;
        case SDL_SCANCODE_COMMA: return K::Comma;
        case SDL_SCANCODE_PERIOD: return K::Period;
        case SDL_SCANCODE_SLASH: return K::Slash;
        case SDL_SCANCODE_CAPSLOCK: return K::CapsLock;
        case SDL_SCANCODE_PRINTSCREEN: return K::PrintScreen;
        case SDL_SCANCODE_SCROLLLOCK: return K::ScrollLock;
        case SDL_SCANCODE_PAUSE: return K::Pause;
        case SDL_SCANCODE_INSERT: return K::Insert;
        case SDL_SCANCODE_HOME: return K::Home;
        case SDL_SCANCODE_PAGEUP: return K::PageUp;
        case SDL_SCANCODE_DELETE: return K::Delete;
        case SDL_SCANCODE_END: return K::End;
        case SDL_SCANCODE_PAGEDOWN: return K::PageDown;
        case SDL_SCANCODE_RIGHT: return K::ArrowRight;
        case SDL_SCANCODE_LEFT: return K::ArrowLeft;
        case SDL_SCANCODE_DOWN: return K::ArrowDown;
        case SDL_SCANCODE_UP: return K::ArrowUp;
        case SDL_SCANCODE_NUMLOCKCLEAR: return K::NumLock;
        case SDL_SCANCODE_KP_DIVIDE: return K::NumpadDivide;
        case SDL_SCANCODE_KP_MULTIPLY: return K::NumpadMultiply;
        case SDL_SCANCODE_KP_MINUS: return K::NumpadSubtract;
        case SDL_SCANCODE_KP_PLUS: return K::NumpadAdd;
        case SDL_SCANCODE_KP_ENTER: return K::NumpadEnter;
        case SDL_SCANCODE_KP_0: return K::Numpad0;
        case SDL_SCANCODE_KP_PERIOD: return K::NumpadDecimal;
        case SDL_SCANCODE_NONUSBACKSLASH: return K::IntlBackslash;
        case SDL_SCANCODE_APPLICATION: return K::ContextMenu;
        case SDL_SCANCODE_LCTRL: return K::ControlLeft;
        case SDL_SCANCODE_LSHIFT: return K::ShiftLeft;
        case SDL_SCANCODE_LALT: return K::AltLeft;
        case SDL_SCANCODE_LGUI: return K::SuperLeft;
        case SDL_SCANCODE_RCTRL: return K::ControlRight;
        case SDL_SCANCODE_RSHIFT: return K::ShiftRight;
        case SDL_SCANCODE_RALT: return K::AltRight;
        case SDL_SCANCODE_RGUI: return K::SuperRight;
        default: return K::Unidentified;
    }
}

Key logical_key(int sym) {
    using N = NamedKey;
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return {N(int(N::F1) + sym - SDLK_F1), {}};
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9)
        return {N::None, std::string(1, char('1' + sym - SDLK_KP_1))};
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return {N::Enter, {}};
        case SDLK_ESCAPE: return {N::Escape, {}};
        case SDLK_BACKSPACE: return {N::Backspace, {}};
        case SDLK_TAB: return {N::Tab, {}};
        case SDLK_SPACE: return {N::Space, " "};
        case SDLK_DELETE: return {N::Delete, {}};
        case SDLK_INSERT: return {N::Insert, {}};
        case SDLK_HOME: return {N::Home, {}};
        case SDLK_END: return {N::End, {}};
        case SDLK_PAGEUP: return {N::PageUp, {}};
        case SDLK_PAGEDOWN: return {N::PageDown, {}};
        case SDLK_LEFT: return {N::ArrowLeft, {}};
        case SDLK_RIGHT: return {N::ArrowRight, {}};
        case SDLK_UP: return {N::ArrowUp, {}};
        case SDLK_DOWN: return {N::ArrowDown, {}};
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return {N::Shift, {}};
        case SDLK_LCTRL:
        case SDLK_RCTRL: return {N::Control, {}};
        case SDLK_LALT:
        case SDLK_RALT: return {N::Alt, {}};
        case SDLK_LGUI:
        case SDLK_RGUI: return {N::Super, {}};
        case SDLK_CAPSLOCK: return {N::CapsLock, {}};
        case SDLK_KP_0: return {N::None, "0"};
        case SDLK_KP_PERIOD: return {N::None, "."};
        case SDLK_KP_DIVIDE: return {N::None, "/"};
        case SDLK_KP_MULTIPLY: return {N::None, "*"};
        case SDLK_KP_MINUS: return {N::None, "-"};
        case SDLK_KP_PLUS: return {N::None, "+"};
        default: break;
    }
    // Printable keys: SDL gives the key's character as a code point.
    if (sym > 0 && sym < 0x110000 && !(sym & SDLK_SCANCODE_MASK)) {
        std::string text;
        auto c = std::uint32_t(sym);
        if (c < 0x80) {
            text.push_back(char(c));
        } else if (c < 0x800) {
            text.push_back(char(0xC0 | (c >> 6)));
            text.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            text.push_back(char(0xE0 | (c >> 12)));
            text.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            text.push_back(char(0x80 | (c & 0x3F)));
        } else {
            text.push_back(char(0xF0 | (c >> 18)));
            text.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            text.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            text.push_back(char(0x80 | (c & 0x3F)));
        }
        return {N::None, text};
    }
    return {N::Unidentified, {}};
}

MouseButton mouse_button(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        case SDL_BUTTON_X1: return MouseButton::Back;
        case SDL_BUTTON_X2: return MouseButton::Forward;
        default: return MouseButton::Other;
    }
}

}  // namespace korvath::platform::sdl
