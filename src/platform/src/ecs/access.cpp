#include "korvath/platform/system_param.hpp"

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
}  // namespace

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
