#include "korvath/platform/world.hpp"

#include <algorithm>
#include <sstream>

#include "korvath/core/log.hpp"
#include "korvath/platform/commands.hpp"
#include "korvath/platform/observer.hpp"
#include "korvath/platform/one_shot.hpp"
#include "korvath/platform/schedule.hpp"

namespace korvath::platform {

namespace {
std::atomic<std::uint32_t> next_world_id{1};
auto& log() {
    static auto& l = korvath::log::logger("korvath_platform::world");
    return l;
}
}  // namespace

World::World()
    : id_(next_world_id.fetch_add(1)),
      main_thread_(std::this_thread::get_id()),
      commands_(std::make_unique<CommandQueue>()),
      observers_(std::make_unique<detail::ObserverRegistry>()),
      systems_(std::make_unique<detail::SystemRegistry>()) {
    sets_.emplace_back();
    set_ids_[{}] = 0;
    insert_resource(Schedules{});
}

World::~World() {
    // Registered systems and observers go first: their state may refer to resources.
    systems_.reset();
    observers_.reset();
    for (auto& slot : resources_) {
        if (slot.value) slot.destroy(slot.value);
        slot.value = nullptr;
    }
}

Entity World::spawn_empty() {
    if (has_reserved_.load(std::memory_order_relaxed)) flush_reserved();
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = std::uint32_t(generations_.size());
        generations_.push_back(1);
        alive_.push_back(0);
        entity_sets_.push_back(0);
    }
    alive_[index] = 1;
    ++live_count_;
    return Entity{index, generations_[index]};
}

Entity World::reserve_entity() {
    std::lock_guard lock(reserve_mutex_);
    has_reserved_.store(true, std::memory_order_relaxed);
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = std::uint32_t(generations_.size()) + reserved_new_++;
    }
    reserved_.push_back(index);
    return Entity{index, index < generations_.size() ? generations_[index] : 1};
}

void World::flush_reserved() {
    std::lock_guard lock(reserve_mutex_);
    if (reserved_.empty()) return;
    generations_.resize(generations_.size() + reserved_new_, 1);
    alive_.resize(generations_.size(), 0);
    entity_sets_.resize(generations_.size(), 0);
    reserved_new_ = 0;
    for (auto index : reserved_) alive_[index] = 1;
    live_count_ += reserved_.size();
    reserved_.clear();
    has_reserved_.store(false, std::memory_order_relaxed);
}

bool World::is_alive(Entity e) const {
    return e.generation != 0 && e.index < alive_.size() && alive_[e.index] &&
           generations_[e.index] == e.generation;
}

bool World::despawn(Entity e) {
    if (!is_alive(e)) return false;
    // Removal hooks first, while every component is still there. A hook may change this
    // entity's set, so the walk goes over a copy of it.
    if (hooks_set_) {
        constexpr std::size_t kInline = 32;
        StorageBase* inline_copy[kInline];
        std::vector<StorageBase*> heap_copy;
        const auto& own = sets_[entity_sets_[e.index]].storages;
        StorageBase** copy = inline_copy;
        std::size_t n = own.size();
        if (n > kInline) {
            heap_copy = own;
            copy = heap_copy.data();
        } else {
            std::copy(own.begin(), own.end(), inline_copy);
        }
        for (std::size_t i = 0; i < n; ++i) {
            StorageBase* s = copy[i];
            if ((s->hooks.on_replace || s->hooks.on_remove) && s->contains(e))
                run_removal_hooks(*s, e);
        }
        if (!is_alive(e)) return true;  // a hook despawned it
    }
    for (auto* s : sets_[entity_sets_[e.index]].storages) s->erase(e);
    entity_sets_[e.index] = 0;
    if (!observers_->by_entity.empty()) observers_->remove_entity(e);
    alive_[e.index] = 0;
    std::uint32_t next = generations_[e.index] + 1;
    generations_[e.index] = next == 0 ? 1 : next;
    free_.push_back(e.index);
    --live_count_;
    return true;
}

std::uint32_t World::set_edge(std::uint32_t from, StorageBase& st, bool add) {
    std::vector<TypeIndex> types = sets_[from].types;
    auto at = std::lower_bound(types.begin(), types.end(), st.type());
    if (add) {
        types.insert(at, st.type());
    } else if (at != types.end() && *at == st.type()) {
        types.erase(at);
    }
    auto [it, inserted] = set_ids_.try_emplace(types, std::uint32_t(sets_.size()));
    if (inserted) {
        ComponentSet set;
        set.types = types;
        for (TypeIndex t : types) set.storages.push_back(storages_[t].get());
        sets_.push_back(std::move(set));
    }
    auto& edges = add ? sets_[from].with : sets_[from].without;
    edges.emplace_back(st.type(), it->second);
    return it->second;
}

bool World::check_change_ticks() {
    Tick now = change_tick();
    if (now.value - last_check_tick_.value < kCheckTickThreshold) return false;
    for (auto* s : storage_list_) s->check_ticks(now);
    for (auto& r : resources_) {
        if (!r.value) continue;
        r.ticks.added.check(now);
        r.ticks.changed.check(now);
    }
    if (auto* all = get_resource<Schedules>()) all->check_change_ticks(now);
    for (auto& slot : systems_->slots)
        if (slot.system) slot.system->check_ticks(now);
    for (auto& [event, list] : observers_->by_event)
        for (auto& o : list) o->system->check_ticks(now);
    last_check_tick_ = now;
    return true;
}

CommandQueue& World::commands() { return *commands_; }

void World::flush() {
    if (!commands_->empty()) commands_->apply(*this);
}

void World::missing_resource(std::string_view name) {
    fatal(
        "Requested resource {} does not exist in the `World`. Did you forget to add it using "
        "`app.insert_resource` / `app.init_resource`? Resources are also implicitly added via "
        "`app.add_message`, and can be added by plugins.",
        name);
}

void World::check_thread(const ResourceSlot& slot) const {
    if (std::this_thread::get_id() == main_thread_) return;
    std::ostringstream here, main;
    here << std::this_thread::get_id();
    main << main_thread_;
    fatal(
        "Attempted to access or drop non-send resource {} from thread {} on a thread {}. "
        "This is not allowed. Aborting.",
        slot.name, main.str(), here.str());
}

// ---- commands ----------------------------------------------------------------------------
void CommandQueue::apply(World& world) {
    world.flush_reserved();
    while (!commands_.empty()) {
        auto batch = std::move(commands_);
        commands_.clear();
        for (auto& c : batch) c(world);
    }
}

namespace detail {
void warn_missing_entity(std::string_view action, std::string_view what, Entity e) {
    if (what.empty()) {
        log().warn("Could not {} entity {}: it does not exist", action, e);
    } else {
        log().warn("Could not {} {} on entity {}: it does not exist", action, what, e);
    }
}
}  // namespace detail

}  // namespace korvath::platform
