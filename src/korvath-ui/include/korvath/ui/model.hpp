#pragma once
// UiModel: the one record of everything the interface engine knows about one script state.
// It lives as app data of the state, in a reference-counted cell, and every operation borrows
// it for exactly one step: shared to read, exclusively to change. No borrow is held while
// script code runs. A state without a model stops with "model app_data set"; overlapping
// borrows stop with the cell's own "already borrowed" / "already mutably borrowed".

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "korvath/binding/state.hpp"
#include "korvath/ui/event_arg.hpp"
#include "korvath/ui/events/deferred_op.hpp"
#include "korvath/ui/events/model_areas.hpp"
#include "korvath/ui/units/unit_snapshot.hpp"
#include "korvath/ui/widgets/widget_tree.hpp"

namespace korvath::ui {

using binding::Lua;

// `mode`: which interface the state runs.
inline constexpr uint8_t kModeGame = 0;
inline constexpr uint8_t kModeLogin = 1;

enum class AddonSecurity : uint8_t { Secure = 0, Insecure = 1, Banned = 2 };
// "SECURE", "INSECURE" or "BANNED".
std::string_view addon_security_name(AddonSecurity security);

struct AddonRecord {
    std::string name;
    AddonSecurity security = AddonSecurity::Secure;
};

struct AddonTables {
    std::vector<AddonRecord> addons;  // in discovery order
};

// The unit feeds' snapshots and the GUIDs behind the unit tokens.
struct UnitArea {
    TextKeyMap<UnitSnapshot> units_by_token;  // lower-case token -> snapshot
    std::unordered_map<uint64_t, UnitSnapshot> units_by_guid;  // units reached through "target" chains
    UnitRoster roster;
};

// A member of a group roster.
struct GroupMember {
    std::string name;
    uint64_t guid = 0;
};

struct GroupArea {
    bool in_raid = false;                     // the raid roster is the group, not the party
    std::vector<GroupMember> raid_members;    // read while `in_raid`
    std::vector<GroupMember> party_members;   // the player's party, without the player
};

struct CvarEntry {
    std::string value;
};

struct SettingsArea {
    // Lower-case cvar name -> its entry.
    std::unordered_map<std::string, CvarEntry> cvar_table;
};

inline constexpr size_t kEventLogLimit = 4096;

struct CharCreateArea {
    uint64_t seed = 0;  // the name and appearance generator's seed
};

// The server's game clock, as GetGameTime answers it.
struct GameTime {
    uint32_t hours = 0;
    uint32_t minutes = 0;
};

// A point in UI units: 768 high, x to the right and y upwards from the bottom-left corner.
struct UiPoint {
    float x = 0;
    float y = 0;
};

// The generator seed for a wall-clock reading: nanoseconds since the Unix epoch with the lowest
// bit set; 0x9e3779b97f4a7c15 for a clock that reads earlier than the epoch.
uint64_t char_create_seed(std::chrono::system_clock::time_point now);

struct RestState {
    std::string name;
    double multiplier = 1.0;
};
// 1 "Rested" 2.0, 2 "Normal" 1.0, 3 "XXXTired" 1.0, 4 "XXXTired" 0.5, 5 "XXXExhausted" 0.25.
std::map<uint8_t, RestState> default_rest_states();

struct UiModel {
    // Areas, declared (and dropped) in this order; later areas may refer into earlier ones.
    AddonTables addon_tables;
    // Host hooks and the loader context take their places here.
    WidgetTree widgets;
    // Layout tables and update lists take their places here.
    TextKeyMap<std::vector<FrameHandle>> event_registrations;  // in registration order
    // The per-frame side of the registrations takes its place here.
    std::vector<FrameHandle> all_event_frames;  // frames registered for every event, in order
    // Key routing takes its place here.
    std::vector<SizeChange> size_changed;  // awaiting OnSizeChanged
    // The region refresh queue takes its place here.
    std::vector<std::string> script_errors;
    std::vector<PendingErrorValue> pending_error_values;  // awaiting the error handler
    DiagnosticsRing diagnostics;
    std::vector<std::string> script_warnings;
    // Saved variables: the globals to save in the shared file, in registration order, and the
    // files that failed to load since the state was built (never overwritten).
    std::vector<std::string> saved_variable_names;
    std::vector<std::filesystem::path> failed_saved_variable_files;
    // Domain feeds.
    UnitArea units;
    PlayerIdentity player_identity;  // outlives the "player" snapshot
    GroupArea group;
    SettingsArea settings;
    std::vector<SystemMessage> system_messages;
    std::vector<std::string> pending_chat_lines;  // lines handed back to the client's chat input
    std::deque<UiEvent> pending_events;  // fired by the next tick
    std::vector<FrameHandle> on_update_frames;  // frames with an OnUpdate script, in the order set
    uint64_t on_update_frames_version = 0;      // raised by each append to on_update_frames
    std::vector<FrameHandle> ticking_frames;    // frames of kinds with per-frame work, in creation order
    std::optional<std::vector<UiEvent>> event_log;  // none: logging off
    // Present exactly while a deferred-operation scope's action runs.
    std::optional<std::vector<DeferredUiOp>> deferred_journal;
    std::unordered_set<uint64_t> locked_items;  // item GUIDs shown as locked; never 0
    // Further domain feeds.
    CharCreateArea char_create{char_create_seed(std::chrono::system_clock::now())};
    std::map<uint8_t, RestState> rest_states = default_rest_states();

    // Scalar state.
    uint8_t mode = kModeGame;
    double clock = 0.0;  // UI time in seconds
    GameTime game_time;
    // The interface's screen rectangle in UI units.
    float screen_bottom = 0.0f;
    float screen_left = 0.0f;
    float screen_top = 768.0f;
    float screen_right = 1024.0f;
    UiPoint cursor_position;  // the last pointer position
    std::optional<FrameHandle> focus_frame;
    bool shift_down = false;
    bool control_down = false;
    bool alt_down = false;
    bool alt_arrow_down = false;
    uint64_t layout_pass_count = 0;
    uint64_t layout_change_count = 0;
};

using UiModelCell = binding::AppCellOf<UiModel>;
using UiModelRef = binding::AppBorrow<UiModel, false>;
using UiModelMut = binding::AppBorrow<UiModel, true>;

// Attaches a new model with the given mode (replacing any model the state had).
void ui_model_attach(const Lua& lua, uint8_t mode);
// A new strong reference to the state's model cell, or null when it has none.
std::shared_ptr<UiModelCell> lua_ui_model_app_data(const Lua& lua);
// Borrows the model; a state without one stops with "model app_data set".
UiModelRef lua_ui_model_ref(const Lua& lua);
UiModelMut lua_ui_model_mut(const Lua& lua);

}  // namespace korvath::ui
