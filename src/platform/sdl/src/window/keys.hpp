#pragma once
// SDL key and button codes to the framework's.

#include "korvath/platform/input.hpp"

namespace korvath::platform::sdl {

KeyCode key_code(int sdl_scancode);
Key logical_key(int sdl_keycode);
MouseButton mouse_button(int sdl_button);

}  // namespace korvath::platform::sdl
