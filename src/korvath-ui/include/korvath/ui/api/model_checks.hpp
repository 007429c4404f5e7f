#pragma once
// Checks of the script API that read the UiModel: a numeric setting, the player and group
// membership of a GUID, and whether the sell cursor takes an item.

#include <cstdint>
#include <optional>
#include <string_view>

#include "korvath/ui/model.hpp"

namespace korvath::ui {

// The setting's value by the unsigned 32-bit reading (no trimming); none when the settings
// hold no such (lower-case) name or the value does not read.
std::optional<uint32_t> cvar_get_u32(const UiModel& model, std::string_view name);

// True for the token "player" in any ASCII letter case; otherwise whether `player_guid` is
// not 0 and equals `guid`.
bool unit_token_is_player(uint64_t guid, std::optional<std::string_view> token, uint64_t player_guid);

// Whether a nonzero GUID belongs to the group: the raid roster while in a raid, else the
// player or the party.
bool guid_in_group(const UiModel& model, uint64_t guid);

// An inventory slot as the sell cursor sees it.
struct InventoryItem {
    bool present = false;
    std::optional<uint64_t> guid;
};
// False for an empty slot or a locked item; true otherwise.
bool sell_cursor_item_allowed(const UiModel& model, InventoryItem item);

}  // namespace korvath::ui
