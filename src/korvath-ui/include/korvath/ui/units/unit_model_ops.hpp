#pragma once
// The model's unit area as the client's unit feeds fill it and the script API reads it:
// snapshots per token and per GUID (units reached through "target" chains), the roster, and the
// player identity that "player" snapshots update. Each operation borrows the model once.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "korvath/ui/model.hpp"
#include "korvath/ui/units/unit_snapshot.hpp"

namespace korvath::ui {

// Stores the snapshot under the lower-cased token (replacing any), or removes it for none. A
// "player" snapshot also updates the parts of `player_identity` it carries.
void ui_model_set_unit(const Lua& lua, std::string_view token, std::optional<UnitSnapshot> snapshot);
void ui_model_set_unit_by_guid(const Lua& lua, uint64_t guid, std::optional<UnitSnapshot> snapshot);
// Replaces the roster unless it equals the stored one.
void ui_model_set_roster(const Lua& lua, UnitRoster roster);
void ui_model_set_player_guid(const Lua& lua, uint64_t guid);
// The distinct non-zero GUIDs the tracked units target, ascending.
std::vector<uint64_t> ui_model_chain_target_guids(const Lua& lua);

// The snapshot stored under the token (any ASCII case), or none.
std::optional<UnitSnapshot> ui_model_unit_by_token(const Lua& lua, std::string_view token);
// The snapshot the token names: its own, else for a token with "target" suffixes the chain
// snapshot of the GUID the roster reaches; else none.
std::optional<UnitSnapshot> ui_model_resolve_unit(const Lua& lua, std::string_view token);

}  // namespace korvath::ui
