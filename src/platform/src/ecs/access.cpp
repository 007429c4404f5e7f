#include "korvath/platform/system_param.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "korvath/platform/fatal.hpp"

namespace korvath::platform {

namespace {
bool overlap(const std::vector<TypeIndex>& a, const std::vector<TypeIndex>& b) {
    for (auto x : a)
        for (auto y : b)
            if (x == y) return true;
    return false;
}
void append(std::vector<TypeIndex>& to, const std::vector<TypeIndex>& from) {
    to.insert(to.end(), from.begin(), from.end());
}
bool holds(const std::vector<TypeIndex>& v, TypeIndex t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}
void add_name(std::vector<std::string_view>& names, std::string_view name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}
}  // namespace

void claim_components(SystemMeta& m, std::string_view param,
                      const std::vector<ComponentUse>& uses) {
    std::vector<std::string_view> within, earlier;
    for (std::size_t i = 0; i < uses.size(); ++i) {
        const auto& u = uses[i];
        for (std::size_t j = 0; j < i; ++j) {
            const auto& v = uses[j];
            if (u.type == v.type && !u.filter && !v.filter && (u.write || v.write))
                add_name(within, u.name);
        }
        bool written = holds(m.access.components_written, u.type);
        if (written || (u.write && holds(m.access.components_read, u.type)))
            add_name(earlier, u.name);
    }
    if (!within.empty())
        fatal("{} in system {} accesses component(s) {} in a way that conflicts with a previous "
              "access in this query. Mutable component access must be unique.",
              param, m.name, fmt::join(within, ", "));
    if (!earlier.empty())
        fatal("{} in system {} accesses component(s) {} in a way that conflicts with a previous "
              "system parameter.",
              param, m.name, fmt::join(earlier, ", "));
    for (const auto& u : uses) {
        if (u.write) {
            m.access.write_component(u.type);
        } else {
            m.access.read_component(u.type);
        }
    }
}

void claim_resource(SystemMeta& m, TypeIndex type, bool write, std::string_view param,
                    std::string_view resource) {
    bool written = holds(m.access.resources_written, type);
    if (written || (write && holds(m.access.resources_read, type)))
        fatal("{} in system {} conflicts with a previous {}<{}> access. Consider removing the "
              "duplicate access.",
              param, m.name, written ? "ResMut" : "Res", resource);
    if (write) {
        m.access.write_resource(type);
    } else {
        m.access.read_resource(type);
    }
}

void Access::merge(const Access& o) {
    append(components_read, o.components_read);
    append(components_written, o.components_written);
    append(resources_read, o.resources_read);
    append(resources_written, o.resources_written);
    exclusive = exclusive || o.exclusive;
    main_thread = main_thread || o.main_thread;
}

bool Access::conflicts_with(const Access& o) const {
    if (exclusive || o.exclusive) return true;
    return overlap(components_written, o.components_written) ||
           overlap(components_written, o.components_read) ||
           overlap(components_read, o.components_written) ||
           overlap(resources_written, o.resources_written) ||
           overlap(resources_written, o.resources_read) ||
           overlap(resources_read, o.resources_written);
}

}  // namespace korvath::platform
