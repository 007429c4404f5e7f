#pragma once
// The CVar registry: every user setting as a named text value with a default. The store is
// the one ECS resource that holds the values; its queues are drained by the per-frame sync,
// the console and the configuration file writer.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "cvars/name_fold.hpp"
#include "korvath/platform/fwd.hpp"

namespace korvath::app::cvars {

// A check of values that do not come from the script host: (proposed value as given, current
// value) -> an optional message line and whether the value is accepted.
struct CvarVerdict {
    std::optional<std::string> message;
    bool accept = false;
};
using CvarValidator = CvarVerdict (*)(std::string_view proposed, std::string_view current);

struct Cvar {
    std::string name{};  // as registered; shown in messages and written to the file
    std::string default_value{};
    std::string value{};
    std::optional<std::string> staged{};  // only on staged_apply CVars
    CvarValidator validator = nullptr;
    bool staged_apply = false;
    bool addon = false;  // registered at run time, not from the built-in table
};

// Delivered to the world's observers.
struct CvarChanged {
    std::string name;
    std::string old_value;
    std::string new_value;
    bool operator==(const CvarChanged&) const = default;
};

struct CvarMirror {
    std::string name;
    std::string value;
    bool operator==(const CvarMirror&) const = default;
};

enum class CvarSetResult : uint8_t {
    Unknown = 0,
    NotANumber = 1,
    Refused = 2,
    Unchanged = 3,
    Staged = 4,
    Changed = 5,
};

// What the script host queued for the store: registrations and sets in order, output lines,
// and its registration counter.
struct CvarScriptQueue {
    std::vector<std::pair<std::string, std::string>> registrations;
    std::vector<std::pair<std::string, std::string>> sets;
    std::vector<std::string> output_lines;
    uint32_t counter = 0;
};

using MonotonicInstant = std::chrono::steady_clock::time_point;

struct CvarStore {
    std::vector<Cvar> cvars;  // registration order; records are never removed
    std::vector<CvarChanged> changes;
    std::vector<CvarMirror> script_mirror;
    std::vector<std::string> console_lines;
    std::optional<MonotonicInstant> last_change;
    std::unordered_map<std::string, size_t, FoldedHash, FoldedEqual> index;
    std::unordered_set<std::string, FoldedHash, FoldedEqual> session_owned;
    uint32_t locale_key = 0;
    std::map<std::string, std::string> file_values;  // config.toml as last read or written
    uint32_t script_counter = 0;
    bool dirty = false;
    // The configuration file failed to load and could not be set aside: it is not written
    // over in this run.
    bool file_held = false;
    // The last write failed; the debounced save waits for the next change, the exit save
    // tries again.
    bool write_failed = false;

    const Cvar* find(std::string_view name) const;
    Cvar* find(std::string_view name);
    void mark_dirty();
};

std::optional<size_t> cvar_lookup(const CvarStore& store, std::string_view name);
void cvar_store_push(CvarStore& store, Cvar record);
void cvar_register(CvarStore& store, std::string_view name, std::string_view default_value);
CvarSetResult cvar_set(CvarStore& store, std::string_view name, std::string_view value,
                       bool from_script);
void cvar_set_session(CvarStore& store, std::string_view name,
                      std::optional<std::string_view> value);
bool cvar_mirror(CvarStore& store, std::string_view name, std::string_view value);
bool cvar_is_session_owned(const CvarStore& store, std::string_view name);
std::optional<std::string> cvar_take_file_value(CvarStore& store, std::string_view name);
void cvar_apply_script_queue(CvarStore& store, CvarScriptQueue& queue);
void cvar_flush_console_lines(CvarStore& store);
// Applies staged values of the "gx" CVars; the number of values changed.
size_t cvar_apply_staged_gx(CvarStore& store);

// True when a CVar is numeric: its default passes the number check.
bool cvar_is_numeric(const Cvar& cvar);

// The first key of a file map equal to the name under folding, in key order.
std::map<std::string, std::string>::const_iterator find_file_key(
    const std::map<std::string, std::string>& file_values, std::string_view name);

// Takes the change queue and delivers each record, oldest first, to the world's observers.
void cvar_deliver_changes(platform::World& world);
// Runs the script host's queue when given, flushes console lines, discards the mirror notes
// and delivers the change records; nothing without a store.
void cvar_changes_dispatch(platform::World& world, CvarScriptQueue* script_queue = nullptr);

}  // namespace korvath::app::cvars
