#include "korvath/ui/units/unit_model_ops.hpp"

#include <algorithm>

#include "korvath/ui/text_readings.hpp"
#include "korvath/ui/units/unit_tokens.hpp"

namespace korvath::ui {

namespace {

void update_player_identity(PlayerIdentity& identity, const UnitSnapshot& snapshot) {
    if (snapshot.name && !snapshot.name->empty() && *snapshot.name != identity.name) identity.name = *snapshot.name;
    if (snapshot.race_name && snapshot.race_file) identity.race = NamePair{*snapshot.race_name, *snapshot.race_file};
    if (snapshot.class_name && snapshot.class_file) {
        identity.class_pair = NamePair{*snapshot.class_name, *snapshot.class_file};
    }
    if (snapshot.sex != 0) identity.sex = snapshot.sex;
}

const UnitSnapshot* snapshot_by_token(const UnitArea& units, std::string_view token) {
    const bool has_upper = std::any_of(token.begin(), token.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    const auto it = has_upper ? units.units_by_token.find(unit_token_key(token)) : units.units_by_token.find(token);
    return it == units.units_by_token.end() ? nullptr : &it->second;
}

}  // namespace

void ui_model_set_unit(const Lua& lua, std::string_view token, std::optional<UnitSnapshot> snapshot) {
    auto model = lua_ui_model_mut(lua);
    std::string key = unit_token_key(token);
    if (!snapshot) {
        model->units.units_by_token.erase(key);
        return;
    }
    if (key == "player") update_player_identity(model->player_identity, *snapshot);
    model->units.units_by_token.insert_or_assign(std::move(key), std::move(*snapshot));
}

void ui_model_set_unit_by_guid(const Lua& lua, uint64_t guid, std::optional<UnitSnapshot> snapshot) {
    auto model = lua_ui_model_mut(lua);
    if (!snapshot) {
        model->units.units_by_guid.erase(guid);
        return;
    }
    model->units.units_by_guid.insert_or_assign(guid, std::move(*snapshot));
}

void ui_model_set_roster(const Lua& lua, UnitRoster roster) {
    auto model = lua_ui_model_mut(lua);
    if (model->units.roster != roster) model->units.roster = std::move(roster);
}

void ui_model_set_player_guid(const Lua& lua, uint64_t guid) {
    auto model = lua_ui_model_mut(lua);
    if (model->units.roster.player != guid) model->units.roster.player = guid;
}

std::vector<uint64_t> ui_model_chain_target_guids(const Lua& lua) {
    const auto model = lua_ui_model_ref(lua);
    std::vector<uint64_t> guids;
    for (const auto& [unit, target] : model->units.roster.targets) {
        if (target) guids.push_back(target);
    }
    std::sort(guids.begin(), guids.end());
    guids.erase(std::unique(guids.begin(), guids.end()), guids.end());
    return guids;
}

std::optional<UnitSnapshot> ui_model_unit_by_token(const Lua& lua, std::string_view token) {
    const auto model = lua_ui_model_ref(lua);
    const UnitSnapshot* found = snapshot_by_token(model->units, token);
    return found ? std::optional(*found) : std::nullopt;
}

std::optional<UnitSnapshot> ui_model_resolve_unit(const Lua& lua, std::string_view token) {
    const auto model = lua_ui_model_ref(lua);
    if (const UnitSnapshot* found = snapshot_by_token(model->units, token)) return *found;
    const ParsedUnitToken parsed = parse_unit_token(token);
    if (parsed.kind >= UnitTokenKind::Unknown || parsed.target_count == 0) return std::nullopt;
    const auto guid = roster_unit_guid(model->units.roster, parsed.kind, parsed.index, parsed.target_count);
    if (!guid) return std::nullopt;
    const auto it = model->units.units_by_guid.find(*guid);
    return it == model->units.units_by_guid.end() ? std::nullopt : std::optional(it->second);
}

}  // namespace korvath::ui
