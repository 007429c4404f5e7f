#include "korvath/ui/loader/templates.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::loader {
namespace {


// The first `inherits` value when it is not empty.
std::optional<std::string_view> inherits_of(const XmlElement& element) {
    const std::string* value = element.attribute("inherits");
    if (!value || value->empty()) return std::nullopt;
    return std::string_view(*value);
}

}  // namespace

TemplateRegisterResult template_register(TemplateRegistry& registry, std::string_view name, XmlElement element,
                                         std::optional<std::string> source) {
    auto [it, added] = registry.entries.try_emplace(ascii_lower_text(name));
    if (added) {
        it->second = TemplateEntry{std::move(element), std::move(source)};
        return TemplateRegisterResult::Added;
    }
    if (!source && it->second.source) {
        it->second = TemplateEntry{std::move(element), std::nullopt};
        return TemplateRegisterResult::Replaced;
    }
    return TemplateRegisterResult::Rejected;
}

const TemplateEntry* template_get(const TemplateRegistry& registry, std::string_view name) {
    const auto it = registry.entries.find(ascii_lower_text(name));
    return it == registry.entries.end() ? nullptr : &it->second;
}

bool template_contains(const TemplateRegistry& registry, std::string_view name) {
    return template_get(registry, name) != nullptr;
}

TemplateLookup registry_lookup(const TemplateRegistry& registry) {
    return [&registry](std::string_view name) -> const XmlElement* {
        const TemplateEntry* entry = template_get(registry, name);
        return entry ? &entry->element : nullptr;
    };
}

XmlElement resolve_inherits(const XmlElement& element, const TemplateLookup& lookup,
                            const std::unordered_set<std::string>& silent, std::vector<std::string>& warnings) {
    // Walk the chain first, then merge from its deepest end: the same result as completing
    // each template before merging it, without a stack frame per level.
    std::vector<const XmlElement*> chain{&element};
    std::vector<std::string_view> visiting;
    while (const auto name = inherits_of(*chain.back())) {
        if (std::find(visiting.begin(), visiting.end(), *name) != visiting.end()) {
            warnings.push_back(fmt::format("inheritance cycle detected at template '{}'; skipping this reference", *name));
            break;
        }
        if (chain.size() > kMaxInheritsDepth) {
            warnings.push_back(fmt::format(
                "inheritance deeper than {} templates at template '{}'; skipping this reference", kMaxInheritsDepth, *name));
            break;
        }
        const XmlElement* found = lookup(*name);
        if (!found) {
            if (!silent.contains(std::string(*name))) {
                warnings.push_back(fmt::format("unknown template '{}' referenced by inherits; skipping", *name));
            }
            break;
        }
        visiting.push_back(*name);
        chain.push_back(found);
    }
    XmlElement merged = *chain.back();
    for (size_t i = chain.size() - 1; i-- > 0;) merged = merge_template(merged, *chain[i]);
    return merged;
}

XmlElement resolve_inherits(const XmlElement& element, const TemplateLookup& lookup,
                            std::vector<std::string>& warnings) {
    return resolve_inherits(element, lookup, {}, warnings);
}

XmlElement merge_template(const XmlElement& template_element, const XmlElement& element) {
    XmlElement merged;
    merged.name = element.name;
    merged.attributes = template_element.attributes;
    for (const auto& [name, value] : element.attributes) {
        auto held = std::find_if(merged.attributes.begin(), merged.attributes.end(),
                                 [&](const auto& attribute) { return equal_ignoring_ascii_case(attribute.first, name); });
        if (held != merged.attributes.end()) {
            held->second = value;
        } else {
            merged.attributes.emplace_back(name, value);
        }
    }
    merged.children.reserve(template_element.children.size() + element.children.size());
    merged.children = template_element.children;
    merged.children.insert(merged.children.end(), element.children.begin(), element.children.end());
    merged.text = element.text.empty() ? template_element.text : element.text;
    return merged;
}

std::vector<const XmlElement*> template_chain(const XmlElement& element, const TemplateLookup& lookup) {
    std::vector<const XmlElement*> chain{&element};
    std::vector<std::string> path;
    while (const auto name = inherits_of(*chain.back())) {
        std::string lower = ascii_lower_text(*name);
        if (std::find(path.begin(), path.end(), lower) != path.end() || path.size() >= kMaxInheritsDepth) break;
        const XmlElement* found = lookup(*name);
        if (!found) break;
        path.push_back(std::move(lower));
        chain.push_back(found);
    }
    std::reverse(chain.begin(), chain.end());
    return chain;
}

XmlElement inherits_element(std::string_view type_name, std::string_view template_name) {
    return XmlElement{std::string(type_name), {{"inherits", std::string(template_name)}}, {}, {}};
}

std::string expand_parent_name(std::string_view name, std::string_view parent_name) {
    constexpr std::string_view kParent = "$parent";
    if (name.size() >= kParent.size() && equal_ignoring_ascii_case(name.substr(0, kParent.size()), kParent)) {
        return std::string(parent_name).append(name.substr(kParent.size()));
    }
    return std::string(name);
}

}  // namespace korvath::ui::loader
