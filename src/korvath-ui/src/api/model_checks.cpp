#include "korvath/ui/api/model_checks.hpp"

#include <algorithm>

#include "korvath/ui/text_readings.hpp"

namespace korvath::ui {

std::optional<uint32_t> cvar_get_u32(const UiModel& model, std::string_view name) {
    const auto& table = model.settings.cvar_table;
    if (table.empty()) return std::nullopt;
    const auto it = table.find(std::string(name));
    if (it == table.end()) return std::nullopt;
    return read_u32_text(it->second.value);
}

bool unit_token_is_player(uint64_t guid, std::optional<std::string_view> token, uint64_t player_guid) {
    if (token && equal_ignoring_ascii_case(*token, "player")) return true;
    return player_guid != 0 && player_guid == guid;
}

namespace {

bool roster_has(const std::vector<GroupMember>& roster, uint64_t guid) {
    return std::any_of(roster.begin(), roster.end(), [&](const GroupMember& m) { return m.guid == guid; });
}

}  // namespace

bool guid_in_group(const UiModel& model, uint64_t guid) {
    if (guid == 0) return false;
    if (model.group.in_raid) return roster_has(model.group.raid_members, guid);
    return guid == model.units.roster.player || roster_has(model.group.party_members, guid);
}

bool sell_cursor_item_allowed(const UiModel& model, InventoryItem item) {
    if (!item.present) return false;
    if (!item.guid || model.locked_items.empty()) return true;
    return !model.locked_items.contains(*item.guid);
}

}  // namespace korvath::ui
