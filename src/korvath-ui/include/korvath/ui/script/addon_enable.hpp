#pragma once
// Which add-ons the player enabled, remembered by name beyond the UI state: the host fills it
// from its saved copy and writes it back when it is marked changed.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace korvath::ui::script {

struct AddonEnableStore {
    std::vector<std::pair<std::string, bool>> entries;  // names in the letter case first stored
    std::unordered_map<std::string, size_t> index;      // ASCII-lower-cased name -> entry
    bool changed = false;
};

inline constexpr uint8_t kAddonDisabled = 0;
inline constexpr uint8_t kAddonEnabled = 1;
inline constexpr uint8_t kAddonUnknown = 2;

// 0 disabled, 1 enabled, 2 never stored (ASCII case ignored).
uint8_t addon_enable_get(const AddonEnableStore& store, std::string_view name);
void addon_enable_set(AddonEnableStore& store, std::string_view name, bool enabled);
// Stores the flag and marks the store changed when the remembered value was unknown or other.
void addon_enable_remember(AddonEnableStore& store, std::string_view name, bool enabled);

}  // namespace korvath::ui::script
