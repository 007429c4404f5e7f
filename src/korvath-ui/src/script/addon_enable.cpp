#include "korvath/ui/script/addon_enable.hpp"

#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::script {

uint8_t addon_enable_get(const AddonEnableStore& store, std::string_view name) {
    const auto it = store.index.find(ascii_lower_text(name));
    if (it == store.index.end()) return kAddonUnknown;
    return store.entries[it->second].second ? kAddonEnabled : kAddonDisabled;
}

void addon_enable_set(AddonEnableStore& store, std::string_view name, bool enabled) {
    const auto [it, added] = store.index.try_emplace(ascii_lower_text(name), store.entries.size());
    if (added) {
        store.entries.emplace_back(name, enabled);
    } else {
        store.entries[it->second].second = enabled;
    }
}

void addon_enable_remember(AddonEnableStore& store, std::string_view name, bool enabled) {
    const uint8_t remembered = addon_enable_get(store, name);
    if (remembered != kAddonUnknown && (remembered == kAddonEnabled) == enabled) return;
    addon_enable_set(store, name, enabled);
    store.changed = true;
}

}  // namespace korvath::ui::script
