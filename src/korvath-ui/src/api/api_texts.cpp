#include "korvath/ui/api/api_texts.hpp"

#include <fmt/format.h>

namespace korvath::ui {

binding::LuaError unknown_addon_chat_type_error() { return binding::LuaError::runtime("Unknown addon chat type"); }

binding::LuaError font_string_missing_error(std::string_view name) {
    return binding::LuaError::runtime(fmt::format("{}:SetFontString(): Couldn't find 'this' in fontstring", name));
}

binding::LuaError invalid_quest_item_error() {
    return binding::LuaError::runtime("Invalid quest item in GetQuestItemInfo(\"type\", index)");
}

}  // namespace korvath::ui
