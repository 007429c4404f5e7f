#include "korvath/platform/schedule.hpp"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <queue>
#include <unordered_set>

#include "korvath/core/log.hpp"
#include "korvath/platform/tasks.hpp"

namespace korvath::platform {

namespace {
auto& log() {
    static auto& l = korvath::log::logger("korvath_platform::schedule");
    return l;
}
struct AnonymousSet {};
}  // namespace

void report_system_error(World& world, const SystemError& error) {
    if (auto* h = world.get_resource<SystemErrorHandler>(); h && h->handle) {
        h->handle(error);
        return;
    }
    log().error("Encountered an error in system `{}`: {}", error.system, error.message);
}

struct Schedule::Impl {
    struct SysNode {
        BoxedSystem system;
        std::vector<std::uint32_t> sets;  // direct sets
        std::vector<Condition> conditions;
        // filled by build
        std::vector<std::uint32_t> condition_sets;
        Access combined;
        std::vector<std::uint32_t> successors;
        std::uint32_t predecessors = 0;
    };
    struct SetNode {
        Label label;
        std::vector<std::uint32_t> parents;
        std::vector<Condition> conditions;
    };
    struct NodeRef {
        bool is_set;
        std::uint32_t id;
    };
    struct Dep {
        NodeRef from, to;
    };

    Label label;
    ExecutorKind executor = ExecutorKind::SingleThreaded;
    std::vector<SysNode> systems;
    std::vector<SetNode> sets;
    std::unordered_map<Label, std::uint32_t> set_ids;
    std::vector<Dep> deps;
    std::uint64_t anonymous = 0;
    bool dirty = true;
    std::uint32_t world_id = 0;
    std::vector<std::uint32_t> order;
    std::vector<std::int8_t> set_results;  // per run: -1 unknown, 0, 1

    // The multi-threaded executor's graph over positions in `order` (see build_run_graph).
    std::vector<std::uint32_t> run_successor_begin, run_successors, run_predecessors;

    struct MultiState {
        std::vector<std::uint32_t> waiting, ready, to_apply, completed, done;
        std::vector<std::uint8_t> released;
        std::mutex mutex;
        std::condition_variable cv;
        World* world = nullptr;
        Impl* impl = nullptr;
    } multi;

    std::uint32_t set_id(const Label& l) {
        auto [it, inserted] = set_ids.try_emplace(l, std::uint32_t(sets.size()));
        if (inserted) sets.push_back(SetNode{l, {}, {}});
        return it->second;
    }
    std::uint32_t new_anonymous_set() {
        return set_id(Label(type_index<AnonymousSet>(), anonymous++, "anonymous set"));
    }

    NodeRef add_node(NodeConfig&& n) {
        NodeRef ref;
        if (n.system) {
            ref = {false, std::uint32_t(systems.size())};
            SysNode node;
            node.system = std::move(n.system);
            node.sets.push_back(set_id(n.type_set));
            for (auto& s : n.sets) node.sets.push_back(set_id(s));
            node.conditions = std::move(n.conditions);
            systems.push_back(std::move(node));
        } else {
            std::uint32_t anon = new_anonymous_set();
            ref = {true, anon};
            std::vector<NodeRef> children;
            for (auto& c : n.children) children.push_back(add_node(std::move(c)));
            for (auto c : children) {
                if (c.is_set) {
                    sets[c.id].parents.push_back(anon);
                } else {
                    systems[c.id].sets.push_back(anon);
                }
            }
            if (n.chained)
                for (std::size_t i = 1; i < children.size(); ++i)
                    deps.push_back({children[i - 1], children[i]});
            for (auto& s : n.sets) {
                const std::uint32_t parent = set_id(s);  // may grow `sets`: index after it
                sets[anon].parents.push_back(parent);
            }
            for (auto& c : n.conditions) sets[anon].conditions.push_back(std::move(c));
        }
        for (auto& b : n.before) deps.push_back({ref, NodeRef{true, set_id(b)}});
        for (auto& a : n.after) deps.push_back({NodeRef{true, set_id(a)}, ref});
        dirty = true;
        return ref;
    }

    std::string node_name(NodeRef r) const {
        return r.is_set ? sets[r.id].label.name() : systems[r.id].system->name();
    }

    std::optional<std::string> build(World& world);
    void build_run_graph();
    void run_single(World& world);
    void run_multi(World& world, TaskPool& pool);
    bool conditions_pass(std::uint32_t s, World& world);
    static bool evaluate(Condition& c, World& world) {
        if (c->validate(world)) return false;
        return c->run(NoInput{}, world);
    }
    void run_system(std::uint32_t s, World& world);
};

std::optional<std::string> Schedule::Impl::build(World& world) {
    for (auto& s : systems) {
        s.system->initialize(world);
        for (auto& c : s.conditions) c->initialize(world);
    }
    for (auto& set : sets)
        for (auto& c : set.conditions) c->initialize(world);
    world_id = world.id();
    if (!dirty) return std::nullopt;

    // The set hierarchy must be free of cycles.
    {
        std::vector<std::uint8_t> color(sets.size(), 0);
        std::vector<std::uint32_t> path;
        std::optional<std::string> err;
        std::function<void(std::uint32_t)> visit = [&](std::uint32_t s) {
            if (err) return;
            color[s] = 1;
            path.push_back(s);
            for (auto p : sets[s].parents) {
                if (color[p] == 1) {
                    std::string text;
                    auto at = std::find(path.begin(), path.end(), p);
                    for (auto it = at; it != path.end(); ++it)
                        text += sets[*it].label.name() + " in ";
                    err = fmt::format("schedule {}: the set hierarchy has a cycle: {}{}",
                                      label.name(), text, sets[p].label.name());
                    return;
                }
                if (color[p] == 0) visit(p);
            }
            path.pop_back();
            color[s] = 2;
        };
        for (std::uint32_t s = 0; s < sets.size() && !err; ++s)
            if (color[s] == 0) visit(s);
        if (err) return err;
    }

    // Sets of each system, transitively; members of each set.
    std::vector<std::vector<std::uint32_t>> closure(systems.size());
    std::vector<std::vector<std::uint32_t>> members(sets.size());
    std::vector<std::uint32_t> seen(sets.size(), UINT32_MAX);
    for (std::uint32_t i = 0; i < systems.size(); ++i) {
        std::vector<std::uint32_t> stack(systems[i].sets.begin(), systems[i].sets.end());
        while (!stack.empty()) {
            auto s = stack.back();
            stack.pop_back();
            if (seen[s] == i) continue;
            seen[s] = i;
            closure[i].push_back(s);
            members[s].push_back(i);
            for (auto p : sets[s].parents) stack.push_back(p);
        }
        std::sort(closure[i].begin(), closure[i].end());
    }

    // Dependencies flattened to systems.
    std::unordered_set<std::uint64_t> edges;
    for (auto& s : systems) {
        s.successors.clear();
        s.predecessors = 0;
    }
    std::vector<std::uint32_t> single(1);
    for (auto& d : deps) {
        auto expand = [&](NodeRef r) -> const std::vector<std::uint32_t>& {
            if (r.is_set) return members[r.id];
            single[0] = r.id;
            return single;
        };
        std::vector<std::uint32_t> from = expand(d.from);
        const auto& to = expand(d.to);
        for (auto a : from) {
            for (auto b : to) {
                if (a == b)
                    return fmt::format(
                        "schedule {}: dependency cycle: {} -> {} (the system is "
                        "ordered against itself through {} and {})",
                        label.name(), systems[a].system->name(), systems[a].system->name(),
                        node_name(d.from), node_name(d.to));
                if (edges.insert((std::uint64_t(a) << 32) | b).second) {
                    systems[a].successors.push_back(b);
                    systems[b].predecessors++;
                }
            }
        }
    }

    // Topological order; the lowest insertion index goes first among the ready systems.
    std::vector<std::uint32_t> indegree(systems.size());
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, std::greater<>> ready;
    for (std::uint32_t i = 0; i < systems.size(); ++i) {
        indegree[i] = systems[i].predecessors;
        if (indegree[i] == 0) ready.push(i);
    }
    order.clear();
    while (!ready.empty()) {
        auto s = ready.top();
        ready.pop();
        order.push_back(s);
        for (auto t : systems[s].successors)
            if (--indegree[t] == 0) ready.push(t);
    }
    if (order.size() != systems.size()) {
        // Walk predecessors-with-work until a system repeats: that is a cycle.
        std::uint32_t start = 0;
        while (indegree[start] == 0) ++start;
        std::vector<std::uint32_t> path;
        std::vector<std::int32_t> pos(systems.size(), -1);
        std::uint32_t cur = start;
        while (pos[cur] < 0) {
            pos[cur] = std::int32_t(path.size());
            path.push_back(cur);
            for (auto t : systems[cur].successors) {
                if (indegree[t] != 0) {
                    cur = t;
                    break;
                }
            }
        }
        std::string text;
        for (std::size_t k = std::size_t(pos[cur]); k < path.size(); ++k)
            text += systems[path[k]].system->name() + " -> ";
        text += systems[cur].system->name();
        return fmt::format("schedule {}: dependency cycle: {}", label.name(), text);
    }

    for (std::uint32_t i = 0; i < systems.size(); ++i) {
        auto& s = systems[i];
        s.condition_sets.clear();
        s.combined = s.system->access();
        for (auto& c : s.conditions) s.combined.merge(c->access());
        for (auto set : closure[i]) {
            if (sets[set].conditions.empty()) continue;
            s.condition_sets.push_back(set);
            for (auto& c : sets[set].conditions) s.combined.merge(c->access());
        }
    }
    build_run_graph();
    dirty = false;
    return std::nullopt;
}

// The multi-threaded executor runs the systems as the single-threaded one does, one after
// the other in `order` with each one's commands applied right after it, except where that
// cannot be told apart: position k goes before position j > k when j is ordered after k,
// when their access conflicts, or when k defers commands (nothing after it may start before
// they are applied; they are applied once everything before k has finished). Edges implied
// by others are left out: walking back from j, an edge from k is added only when k is not
// already an ancestor of j.
void Schedule::Impl::build_run_graph() {
    const std::size_t n = order.size();
    const std::size_t words = (n + 63) / 64;
    std::vector<std::uint32_t> position(systems.size());
    for (std::uint32_t k = 0; k < n; ++k) position[order[k]] = k;
    std::vector<std::uint64_t> ordered(n * words), ancestors(n * words);
    auto bit = [](std::vector<std::uint64_t>& v, std::size_t row, std::size_t words_per_row,
                  std::size_t k) -> std::uint64_t& { return v[row * words_per_row + k / 64]; };
    for (std::uint32_t a = 0; a < systems.size(); ++a)
        for (auto b : systems[a].successors)
            bit(ordered, position[b], words, position[a]) |= std::uint64_t(1) << (position[a] % 64);

    std::vector<std::vector<std::uint32_t>> successors(n);
    run_predecessors.assign(n, 0);
    for (std::size_t j = 0; j < n; ++j) {
        const auto& sj = systems[order[j]];
        std::uint64_t* covered = &ancestors[j * words];
        for (std::size_t k = j; k-- > 0;) {
            const std::uint64_t mask = std::uint64_t(1) << (k % 64);
            if (covered[k / 64] & mask) continue;
            const auto& sk = systems[order[k]];
            bool before = (bit(ordered, j, words, k) & mask) ||
                          sk.system->meta().has_deferred || sk.combined.conflicts_with(sj.combined);
            if (!before) continue;
            successors[k].push_back(std::uint32_t(j));
            ++run_predecessors[j];
            covered[k / 64] |= mask;
            for (std::size_t w = 0; w < words; ++w) covered[w] |= ancestors[k * words + w];
        }
    }
    run_successor_begin.assign(n + 1, 0);
    run_successors.clear();
    for (std::size_t k = 0; k < n; ++k) {
        run_successor_begin[k] = std::uint32_t(run_successors.size());
        run_successors.insert(run_successors.end(), successors[k].begin(), successors[k].end());
    }
    run_successor_begin[n] = std::uint32_t(run_successors.size());
}

bool Schedule::Impl::conditions_pass(std::uint32_t s, World& world) {
    bool pass = true;
    for (auto set : systems[s].condition_sets) {
        if (set_results[set] < 0) {
            bool ok = true;
            for (auto& c : sets[set].conditions) ok = evaluate(c, world) && ok;
            set_results[set] = ok ? 1 : 0;
        }
        pass = pass && set_results[set] == 1;
    }
    for (auto& c : systems[s].conditions) pass = evaluate(c, world) && pass;
    return pass;
}

void Schedule::Impl::run_system(std::uint32_t s, World& world) {
    auto& sys = *systems[s].system;
    sys.run(NoInput{}, world);
}

void Schedule::Impl::run_single(World& world) {
    for (auto s : order) {
        if (!conditions_pass(s, world)) continue;
        auto& sys = *systems[s].system;
        if (auto err = sys.validate(world)) {
            if (!err->skip) report_system_error(world, {sys.name(), err->describe()});
            continue;
        }
        sys.run(NoInput{}, world);
        sys.apply_deferred(world);
    }
}

void Schedule::Impl::run_multi(World& world, TaskPool& pool) {
    // Scratch state kept between runs so that a frame does not allocate. Everything here is
    // by position in `order`; `ready` is a min-heap, so the earliest ready system starts first.
    MultiState& m = multi;
    const std::uint32_t n = std::uint32_t(order.size());
    m.waiting.assign(run_predecessors.begin(), run_predecessors.end());
    m.released.assign(n, 0);
    for (auto* v : {&m.ready, &m.to_apply, &m.completed, &m.done}) {
        v->reserve(n);
        v->clear();
    }
    for (std::uint32_t k = 0; k < n; ++k)
        if (m.waiting[k] == 0) m.ready.push_back(k);  // ascending: already a min-heap
    m.world = &world;
    m.impl = this;
    std::uint32_t released = 0, prefix = 0, running = 0;

    auto release = [&](std::uint32_t k) {
        m.released[k] = 1;
        ++released;
        while (prefix < n && m.released[prefix]) ++prefix;
        for (auto i = run_successor_begin[k]; i < run_successor_begin[k + 1]; ++i) {
            auto j = run_successors[i];
            if (--m.waiting[j] == 0) {
                m.ready.push_back(j);
                std::push_heap(m.ready.begin(), m.ready.end(), std::greater<>{});
            }
        }
    };
    // A system that ran and recorded commands waits for everything before it, then they are
    // applied; one that recorded none lets what comes after it start at once.
    auto complete = [&](std::uint32_t k, bool ran) {
        if (ran && systems[order[k]].system->has_pending_deferred()) {
            m.to_apply.insert(std::lower_bound(m.to_apply.begin(), m.to_apply.end(), k), k);
        } else {
            release(k);
        }
    };

    while (released < n) {
        bool progressed = false;
        while (!m.ready.empty()) {
            std::pop_heap(m.ready.begin(), m.ready.end(), std::greater<>{});
            auto k = m.ready.back();
            m.ready.pop_back();
            progressed = true;
            auto& node = systems[order[k]];
            auto& sys = *node.system;
            if (!conditions_pass(order[k], world)) {
                complete(k, false);
                continue;
            }
            if (auto err = sys.validate(world)) {
                if (!err->skip) report_system_error(world, {sys.name(), err->describe()});
                complete(k, false);
                continue;
            }
            // With no other system ready or running, handing this one to a worker would only
            // leave this thread waiting for it: it runs here.
            if (node.combined.main_thread || (m.ready.empty() && running == 0)) {
                sys.run(NoInput{}, world);
                complete(k, true);
                continue;
            }
            ++running;
            pool.execute([ms = &m, k] {
                auto& impl = *ms->impl;
                impl.systems[impl.order[k]].system->run(NoInput{}, *ms->world);
                // Notify under the lock: once the lock is released the executor may
                // return and leave the run.
                std::lock_guard lock(ms->mutex);
                ms->completed.push_back(k);
                ms->cv.notify_one();
            });
        }
        // Nothing after a pending system has started, and everything before it has finished.
        while (!m.to_apply.empty() && m.to_apply.front() == prefix) {
            auto k = m.to_apply.front();
            m.to_apply.erase(m.to_apply.begin());
            systems[order[k]].system->apply_deferred(world);
            release(k);
            progressed = true;
        }
        if (released >= n || !m.ready.empty()) continue;
        if (running > 0) {
            {
                std::unique_lock lock(m.mutex);
                m.cv.wait(lock, [&] { return !m.completed.empty(); });
                m.done.swap(m.completed);
            }
            running -= std::uint32_t(m.done.size());
            for (auto k : m.done) complete(k, true);
            m.done.clear();
            progressed = true;
        }
        if (!progressed) fatal("schedule {}: the executor made no progress", label.name());
    }
}

Schedule::Schedule(Label label) : impl_(std::make_unique<Impl>()) {
    impl_->label = std::move(label);
}
Schedule::~Schedule() = default;
Schedule::Schedule(Schedule&&) noexcept = default;
Schedule& Schedule::operator=(Schedule&&) noexcept = default;

const Label& Schedule::label() const { return impl_->label; }
void Schedule::set_executor(ExecutorKind kind) { impl_->executor = kind; }
ExecutorKind Schedule::executor() const { return impl_->executor; }

void Schedule::add_systems(SystemConfigs configs) { impl_->add_node(std::move(configs).take()); }

void Schedule::configure_sets(SetConfigs configs) {
    auto& I = *impl_;
    std::optional<std::uint32_t> shared;
    if (!configs.shared_conditions().empty()) {
        shared = I.new_anonymous_set();
        for (auto& c : configs.shared_conditions())
            I.sets[*shared].conditions.push_back(std::move(c));
    }
    for (auto& sc : configs.sets()) {
        auto id = I.set_id(sc.set);
        for (auto& p : sc.parents) {
            auto pid = I.set_id(p);
            I.sets[id].parents.push_back(pid);
        }
        if (shared) I.sets[id].parents.push_back(*shared);
        for (auto& c : sc.conditions) I.sets[id].conditions.push_back(std::move(c));
        for (auto& b : sc.before) I.deps.push_back({{true, id}, {true, I.set_id(b)}});
        for (auto& a : sc.after) I.deps.push_back({{true, I.set_id(a)}, {true, id}});
    }
    I.dirty = true;
}

std::optional<std::string> Schedule::initialize(World& world) { return impl_->build(world); }

void Schedule::run(World& world) {
    auto& I = *impl_;
    if (I.dirty || I.world_id != world.id()) {
        if (auto err = I.build(world)) fatal("{}", *err);
    } else {
        // Systems added to a built schedule are initialized by build; nothing to do here.
    }
    I.set_results.assign(I.sets.size(), -1);
    if (I.executor == ExecutorKind::MultiThreaded) {
        if (auto* pool = world.get_resource<ComputeTaskPool>(); pool && pool->pool) {
            I.run_multi(world, *pool->pool);
            return;
        }
    }
    I.run_single(world);
}

std::size_t Schedule::system_count() const { return impl_->systems.size(); }

std::vector<std::string> Schedule::order() const {
    std::vector<std::string> out;
    for (auto s : impl_->order) out.push_back(impl_->systems[s].system->name());
    return out;
}

void Schedule::check_change_ticks(Tick now) {
    for (auto& s : impl_->systems) {
        s.system->check_ticks(now);
        for (auto& c : s.conditions) c->check_ticks(now);
    }
    for (auto& set : impl_->sets)
        for (auto& c : set.conditions) c->check_ticks(now);
}

Schedule& Schedules::entry(const Label& label) {
    auto& slot = map_[label];
    if (!slot) slot = std::make_unique<Schedule>(label);
    return *slot;
}
// A schedule is taken out while it runs; its slot stays (empty) so that putting it back
// does not allocate.
Schedule* Schedules::get(const Label& label) {
    auto it = map_.find(label);
    return it == map_.end() ? nullptr : it->second.get();
}
bool Schedules::contains(const Label& label) const {
    auto it = map_.find(label);
    return it != map_.end() && it->second;
}
std::unique_ptr<Schedule> Schedules::take(const Label& label) {
    auto it = map_.find(label);
    if (it == map_.end()) return nullptr;
    return std::move(it->second);
}
void Schedules::put(std::unique_ptr<Schedule> schedule) {
    auto it = map_.find(schedule->label());
    if (it == map_.end()) {
        map_.emplace(schedule->label(), std::move(schedule));
        return;
    }
    if (it->second)
        log().warn("schedule {} was added to while it ran; those additions are dropped",
                   schedule->label().name());
    it->second = std::move(schedule);
}
void Schedules::check_change_ticks(Tick now) {
    for (auto& [l, s] : map_)
        if (s) s->check_change_ticks(now);
}

bool World::try_run_schedule(const Label& label) {
    auto* all = get_resource<Schedules>();
    if (!all) return false;
    auto schedule = all->take(label);
    if (!schedule) return false;
    schedule->run(*this);
    // Systems of the schedule may have added to a schedule of the same label meanwhile;
    // the one that ran is put back.
    get_resource<Schedules>()->put(std::move(schedule));
    return true;
}

void World::run_schedule(const Label& label) {
    if (!try_run_schedule(label))
        fatal("The schedule with the label {} was not found.", label.name());
}

}  // namespace korvath::platform
