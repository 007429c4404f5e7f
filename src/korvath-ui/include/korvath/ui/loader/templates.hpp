#pragma once
// Templates: elements marked virtual, kept by name and merged into the elements that name
// them in `inherits`.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "korvath/ui/loader/xml_document.hpp"

namespace korvath::ui::loader {

// Longest inherits chain followed; a longer one stops with a warning.
inline constexpr size_t kMaxInheritsDepth = 256;

struct TemplateEntry {
    XmlElement element;                 // as written, not completed
    std::optional<std::string> source;  // the add-on that defined it; none for the interface's own files
};

enum class TemplateRegisterResult : uint8_t { Added = 0, Replaced = 1, Rejected = 2 };

// Keyed by the ASCII-lower-cased name.
struct TemplateRegistry {
    std::unordered_map<std::string, TemplateEntry> entries;
};

// The first definition of a name wins, except that the interface's own files (no source)
// take a name over from an add-on.
TemplateRegisterResult template_register(TemplateRegistry& registry, std::string_view name, XmlElement element,
                                         std::optional<std::string> source);
const TemplateEntry* template_get(const TemplateRegistry& registry, std::string_view name);
bool template_contains(const TemplateRegistry& registry, std::string_view name);

// Finds a template element by name, or null.
using TemplateLookup = std::function<const XmlElement*(std::string_view name)>;
TemplateLookup registry_lookup(const TemplateRegistry& registry);

// The element with its first `inherits` chain merged in, deepest template first. Cycles,
// unknown names (unless in `silent`, exact text) and over-long chains add a warning and the
// element is used without the unresolved part.
XmlElement resolve_inherits(const XmlElement& element, const TemplateLookup& lookup,
                            const std::unordered_set<std::string>& silent, std::vector<std::string>& warnings);
XmlElement resolve_inherits(const XmlElement& element, const TemplateLookup& lookup,
                            std::vector<std::string>& warnings);

// Template attributes with the element's values over them, then the element's new ones;
// template children then the element's; the element's name; its text unless empty.
XmlElement merge_template(const XmlElement& template_element, const XmlElement& element);

// The elements of the inheritance: the most distant template first, the element last.
std::vector<const XmlElement*> template_chain(const XmlElement& element, const TemplateLookup& lookup);

// <type_name inherits="template_name"/>
XmlElement inherits_element(std::string_view type_name, std::string_view template_name);

// A leading "$parent" (any letter case) replaced by the parent name.
std::string expand_parent_name(std::string_view name, std::string_view parent_name);

}  // namespace korvath::ui::loader

namespace korvath::ui::loader {

// A view of every registry entry for one resolution (a Font element's inherits): keys and
// elements are borrowed, so the registry must not change while the snapshot lives.
struct TemplateSnapshot {
    std::unordered_map<std::string_view, const XmlElement*> entries;
};

TemplateSnapshot template_snapshot(const TemplateRegistry& registry);
// Exact bytes first; otherwise the one key equal under ASCII case folding, by a scan.
const XmlElement* template_snapshot_find(const TemplateSnapshot& snapshot, std::string_view name);

}  // namespace korvath::ui::loader
