#pragma once
// Key bindings kept as a difference to the install's defaults: "bindings/account.txt" in the
// local state folder (the per-character binding files use the same text).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvath::app::ui_saved {

struct BindingPair {
    std::string key;     // W, SHIFT-1, CTRL-MOUSEWHEELUP, ...
    std::string action;  // MOVEFORWARD, JUMP, ...
    bool operator==(const BindingPair&) const = default;
};

// An action and its keys in order; no keys: the action is unbound.
struct BindingOverride {
    std::string action;
    std::vector<std::string> keys;
    bool operator==(const BindingOverride&) const = default;
};

inline constexpr std::string_view kBindingsHeader = "# korvath key bindings — diff vs defaults\n";

// The "bind ACTION KEY..." lines of a text, upper-cased, in order; other lines are ignored.
std::vector<BindingOverride> bindings_parse(std::string_view text);

// The defaults with each group applied in order: the group's action loses its default keys,
// its keys leave their old actions, and its pairs come last.
std::vector<BindingPair> bindings_merge(const std::vector<BindingOverride>& overrides,
                                        const std::vector<BindingPair>& defaults);

// The file text for the player's groups: the header, a line per action whose keys differ from
// the defaults, and a bare line per default action with keys that the player left out.
std::string bindings_diff_text(const std::vector<BindingOverride>& player,
                               const std::vector<BindingPair>& defaults);

// The pairs grouped by action (exact bytes), in order of first appearance.
std::vector<BindingOverride> bindings_group(const std::vector<BindingPair>& pairs);

// "bindings/account.txt" under the state folder; none without one.
std::optional<std::filesystem::path> bindings_account_path();

// The account file merged over the defaults; the defaults alone when it cannot be read.
std::vector<BindingPair> bindings_account_load(const std::vector<BindingPair>& defaults);

// Writes the difference of the complete binding state to the defaults.
void bindings_account_save(const std::vector<BindingPair>& pairs,
                           const std::vector<BindingPair>& defaults);

}  // namespace korvath::app::ui_saved
