#include <algorithm>

#include "korvath/core/log.hpp"
#include "korvath/platform/observer.hpp"
#include "korvath/platform/schedule.hpp"

namespace korvath::platform {

namespace {
auto& log() {
    static auto& l = korvath::log::logger("korvath_platform::observers");
    return l;
}
}  // namespace

namespace detail {

ObserverId ObserverRegistry::add(TypeIndex event, Entity target, std::unique_ptr<SystemBase> system,
                                 void (*invoke)(SystemBase&, void*, Entity, World&)) {
    auto entry = std::make_shared<ObserverEntry>();
    entry->id = ObserverId{next_id++};
    entry->event = event;
    entry->target = target;
    entry->system = std::move(system);
    entry->invoke = invoke;
    by_event[event].push_back(entry);
    if (target) by_entity[target.bits()].push_back(entry->id);
    return entry->id;
}

bool ObserverRegistry::remove(ObserverId id) {
    for (auto& [event, list] : by_event) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& o) { return o->id == id; });
        if (it == list.end()) continue;
        Entity target = (*it)->target;
        list.erase(it);
        if (target) {
            auto& ids = by_entity[target.bits()];
            std::erase(ids, id);
            if (ids.empty()) by_entity.erase(target.bits());
        }
        return true;
    }
    return false;
}

void ObserverRegistry::remove_entity(Entity e) {
    auto it = by_entity.find(e.bits());
    if (it == by_entity.end()) return;
    auto ids = std::move(it->second);
    by_entity.erase(it);
    for (auto id : ids) remove(id);
}

void ObserverRegistry::trigger(World& world, TypeIndex event, void* data, Entity target) {
    auto it = by_event.find(event);
    if (it == by_event.end() || it->second.empty()) return;
    // A snapshot: observers added or removed while these run take effect for later triggers.
    std::vector<std::shared_ptr<ObserverEntry>> snapshot;
    if (target) {
        for (auto& o : it->second)
            if (o->target == target) snapshot.push_back(o);
    }
    for (auto& o : it->second)
        if (!o->target) snapshot.push_back(o);
    for (auto& o : snapshot) {
        if (o->running) {
            log().warn("observer `{}` triggered itself; the nested trigger is skipped",
                       o->system->name());
            continue;
        }
        o->running = true;
        o->invoke(*o->system, data, target, world);
        o->running = false;
    }
}

}  // namespace detail
}  // namespace korvath::platform
