#pragma once
// Fixed texts and errors of the script API.

#include <string>
#include <string_view>

#include "korvath/binding/error.hpp"

namespace korvath::ui {

// "Unknown addon chat type" (SendAddonMessage).
binding::LuaError unknown_addon_chat_type_error();
// "{name}:SetFontString(): Couldn't find 'this' in fontstring".
binding::LuaError font_string_missing_error(std::string_view name);
// GetQuestItemInfo with a type other than "required", "choice" or "reward".
binding::LuaError invalid_quest_item_error();
// The name shown for an object without one.
inline std::string unnamed_text() { return "<unnamed>"; }

}  // namespace korvath::ui
