#include "korvath/ui/loader/templates.hpp"
#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::loader {

TemplateSnapshot template_snapshot(const TemplateRegistry& registry) {
    TemplateSnapshot snapshot;
    snapshot.entries.reserve(registry.entries.size());
    for (const auto& [key, entry] : registry.entries) snapshot.entries.emplace(key, &entry.element);
    return snapshot;
}

const XmlElement* template_snapshot_find(const TemplateSnapshot& snapshot, std::string_view name) {
    if (snapshot.entries.empty()) return nullptr;
    if (const auto exact = snapshot.entries.find(name); exact != snapshot.entries.end()) return exact->second;
    for (const auto& [key, element] : snapshot.entries) {
        if (equal_ignoring_ascii_case(key, name)) return element;
    }
    return nullptr;
}

}  // namespace korvath::ui::loader
