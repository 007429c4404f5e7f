#include "korvath/platform/hierarchy.hpp"

#include "korvath/core/log.hpp"

namespace korvath::platform {

namespace {

auto& log() {
    static auto& l = korvath::log::logger("korvath_platform::hierarchy");
    return l;
}

void attach(World& world, Entity child) {
    const ChildOf* link = world.get<ChildOf>(child);
    if (!link) return;
    Entity parent = link->parent;
    if (parent == child || !world.is_alive(parent)) {
        log().warn("entity {} names {} as its parent, which {}", child, parent,
                   parent == child ? "is itself" : "does not exist");
        return;
    }
    if (!world.has<Children>(parent)) world.insert(parent, Children{});
    Children* children = world.get_mut<Children>(parent);
    if (!children->contains(child)) children->list.push_back(child);
}

void detach(World& world, Entity child) {
    const ChildOf* link = world.get<ChildOf>(child);
    if (!link || !world.has<Children>(link->parent)) return;
    Entity parent = link->parent;
    Children* children = world.get_mut<Children>(parent);
    std::erase(children->list, child);
    if (children->list.empty()) world.erase<Children>(parent);
}

}  // namespace

void despawn_children(World& world, Entity parent) {
    const Children* children = world.get<Children>(parent);
    if (!children) return;
    std::vector<Entity> list = children->list;
    for (Entity c : list) world.despawn(c);
}

void install_hierarchy(World& world) {
    auto& link = world.hooks<ChildOf>();
    if (link.on_insert) return;
    link.on_insert = attach;
    link.on_replace = detach;
    world.hooks<Children>().on_remove = [](World& w, Entity parent) {
        // The list is copied: each child's despawn edits it.
        despawn_children(w, parent);
    };
}

}  // namespace korvath::platform
