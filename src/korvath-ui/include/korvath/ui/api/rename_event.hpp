#pragma once
// The UI event that asks the player to rename a character.

#include <string_view>

#include "korvath/ui/model.hpp"

namespace korvath::ui {

// Fires "FORCE_RENAME_CHARACTER" with one string argument, a copy of the text (the key of a
// status text), and returns when every handler has run.
void fire_force_rename_character(const Lua& lua, std::string_view name);

}  // namespace korvath::ui
