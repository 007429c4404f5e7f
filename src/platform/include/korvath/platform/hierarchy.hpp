#pragma once
// Parent and children: ChildOf on the child names its parent; the parent's Children list is
// kept in step by component hooks (insert, re-parent, remove). Despawning an entity
// despawns its children, and theirs.
//
//   install_hierarchy(world);                       // once (HierarchyPlugin does it)
//   Entity child = world.spawn(Model{}, ChildOf{parent});
//   commands.entity(child).insert(ChildOf{other});   // moves it
//   world.despawn(parent);                           // and everything below it

#include <algorithm>
#include <vector>

#include "korvath/platform/app.hpp"
#include "korvath/platform/entity.hpp"
#include "korvath/platform/world.hpp"

namespace korvath::platform {

struct ChildOf {
    Entity parent;
};

struct Children {
    std::vector<Entity> list;
    auto begin() const { return list.begin(); }
    auto end() const { return list.end(); }
    std::size_t size() const { return list.size(); }
    bool contains(Entity e) const { return std::find(list.begin(), list.end(), e) != list.end(); }
};

// Installs the hooks of ChildOf and Children; a second call does nothing.
void install_hierarchy(World& world);

// Despawns the children of an entity (and theirs), keeping the entity.
void despawn_children(World& world, Entity parent);

struct HierarchyPlugin : Plugin {
    void build(App& app) override { install_hierarchy(app.world()); }
};

}  // namespace korvath::platform
