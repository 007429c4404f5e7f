#include <gtest/gtest.h>

#include <set>

#include "korvath/platform/ecs.hpp"

using namespace korvath::platform;

namespace {
struct Pos {
    float x = 0;
};
struct Vel {
    float x = 0;
};
struct Tag {};
struct Counter {
    int n = 0;
    bool operator==(const Counter&) const = default;
};
}  // namespace

TEST(World, EntitiesAreGenerationalAndTheZeroValueIsNone) {
    World w;
    Entity a = w.spawn(Pos{1});
    EXPECT_TRUE(a);
    EXPECT_FALSE(Entity::none());
    EXPECT_TRUE(w.despawn(a));
    EXPECT_FALSE(w.despawn(a));
    Entity b = w.spawn_empty();
    EXPECT_EQ(b.index, a.index);            // the slot is reused...
    EXPECT_NE(b.generation, a.generation);  // ...under a new generation
    EXPECT_FALSE(w.is_alive(a));
    EXPECT_EQ(w.get<Pos>(a), nullptr);
    EXPECT_EQ(w.get<Pos>(b), nullptr);  // the old component went with the old entity
    EXPECT_FALSE(w.insert(a, Pos{2}));  // a stale handle cannot revive the slot
    EXPECT_EQ(fmt::format("{}", Entity{3, 2}), "3v2");
}

TEST(World, ComponentsInsertReplaceRemove) {
    World w;
    Entity e = w.spawn(Pos{1});
    w.insert(e, Pos{7});
    EXPECT_EQ(w.get<Pos>(e)->x, 7);
    auto removed = w.remove<Pos>(e);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->x, 7);
    EXPECT_FALSE(w.has<Pos>(e));
    EXPECT_FALSE(w.remove<Pos>(e));
    // Removing from the middle keeps the others reachable.
    std::vector<Entity> es;
    for (int i = 0; i < 5; ++i) es.push_back(w.spawn(Pos{float(i)}));
    w.despawn(es[1]);
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(w.get<Pos>(es[i])->x, float(i));
    EXPECT_EQ(w.entity_count(), 5u);
}

TEST(World, ResourcesInsertIfAbsentReplaceRemoveAndScope) {
    World w;
    EXPECT_TRUE(w.insert_resource_if_absent(Counter{1}));
    EXPECT_FALSE(w.insert_resource_if_absent(Counter{2}));  // an earlier insertion wins
    EXPECT_EQ(w.resource<Counter>().n, 1);
    w.insert_resource(Counter{3});  // replaces
    EXPECT_EQ(w.resource<Counter>().n, 3);
    int seen = w.resource_scope<Counter>([](World& world, Counter& c) {
        EXPECT_FALSE(world.contains_resource<Counter>());  // taken out while the scope runs
        c.n += 1;
        return c.n;
    });
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(w.resource<Counter>().n, 4);
    EXPECT_EQ(w.remove_resource<Counter>()->n, 4);
    EXPECT_FALSE(w.contains_resource<Counter>());
}

TEST(WorldDeathTest, MissingResourceAndForeignThreadNonSendAreFatal) {
    EXPECT_DEATH(
        {
            World w;
            w.resource<Counter>();
        },
        "Requested resource .*Counter does not exist in the `World`");
    EXPECT_DEATH(
        {
            World w;
            w.insert_non_send(Counter{1});
            std::thread t([&] { w.get_resource<Counter>(); });
            t.join();
        },
        "non-send resource .*Counter");
}

TEST(Query, FiltersOptionalPartsAndGet) {
    World w;
    Entity a = w.spawn(Pos{1}, Vel{10}, Tag{});
    Entity b = w.spawn(Pos{2}, Vel{20});
    Entity c = w.spawn(Pos{3});

    std::set<float> with_tag, without_tag;
    for (auto [p, v] : Query<const Pos, const Vel, With<Tag>>(w)) with_tag.insert(p.x + v.x);
    for (auto& p : Query<const Pos, Without<Tag>>(w)) without_tag.insert(p.x);
    EXPECT_EQ(with_tag, (std::set<float>{11}));
    EXPECT_EQ(without_tag, (std::set<float>{2, 3}));

    int with_vel = 0, total = 0;
    for (auto [e, p, v] : Query<Entity, const Pos, Option<const Vel>>(w)) {
        ++total;
        if (v) {
            ++with_vel;
            EXPECT_EQ(v->x, p.x * 10);
        } else {
            EXPECT_EQ(e, c);
        }
    }
    EXPECT_EQ(total, 3);
    EXPECT_EQ(with_vel, 2);

    Query<const Pos, const Vel> q(w);
    auto hit = q.get(b);
    ASSERT_TRUE(hit);
    EXPECT_EQ(std::get<1>(*hit).x, 20);
    EXPECT_FALSE(q.get(c));  // no Vel
    w.despawn(a);
    EXPECT_FALSE(q.get(a));  // stale
    EXPECT_EQ(q.count(), 1u);
    EXPECT_FALSE(Query<const Tag>(w).single());  // none left
}

TEST(Query, OrMatchesAnyOfItsFilters) {
    World w;
    struct Hidden {};
    Entity a = w.spawn(Pos{1}, Tag{});
    Entity b = w.spawn(Pos{2}, Vel{0});
    Entity c = w.spawn(Pos{3});
    std::set<float> got;
    for (auto& p : Query<const Pos, Or<With<Tag>, With<Vel>>>(w)) got.insert(p.x);
    EXPECT_EQ(got, (std::set<float>{1, 2}));
    // A filter over a type no entity ever had matches nothing; Without of it matches all.
    EXPECT_EQ((Query<const Pos, Or<With<Hidden>, With<Tag>>>(w).count()), 1u);
    EXPECT_EQ((Query<const Pos, Or<Without<Hidden>>>(w).count()), 3u);
    // Change filters inside Or use the query's ticks.
    Tick now = w.increment_change_tick();
    w.get_mut<Pos>(c)->x = 4;
    Query<Entity, Or<Changed<Pos>, Added<Vel>>> changed(w, now, w.increment_change_tick());
    std::set<Entity> which;
    for (Entity e : changed) which.insert(e);
    EXPECT_EQ(which, (std::set<Entity>{c}));
    (void)a;
    (void)b;
}

TEST(Query, MutMarksChangedOnlyWhenWritten) {
    World w;
    Entity e = w.spawn(Counter{1});
    w.increment_change_tick();
    w.increment_change_tick();
    Tick before = w.component_ticks<Counter>(e)->changed;
    Tick now = w.increment_change_tick();
    {
        Query<Counter> q(w, Tick{0}, now);
        for (auto c : q) EXPECT_EQ(c.get().n, 1);  // a read
    }
    EXPECT_EQ(w.component_ticks<Counter>(e)->changed, before);
    {
        Query<Counter> q(w, Tick{0}, now);
        for (auto c : q) EXPECT_FALSE(c.set_if_neq(Counter{1}));  // the same value
    }
    EXPECT_EQ(w.component_ticks<Counter>(e)->changed, before);
    {
        Query<Counter> q(w, Tick{0}, now);
        for (auto c : q) c->n = 2;
    }
    EXPECT_EQ(w.component_ticks<Counter>(e)->changed, now);
}

// T - C < min(T - L, max age), all wrapping.
TEST(Tick, NewerThanFollowsTheWrapRule) {
    struct Case {
        std::uint32_t stamp, last, now;
        bool newer;
    };
    const Case cases[] = {
        {5, 4, 6, true},                         // stamped after the last run
        {4, 4, 6, false},                        // stamped at the last run
        {3, 4, 6, false},                        // before
        {0xFFFFFFF0u, 0xFFFFFFE0u, 5, true},     // across the wrap
        {0xFFFFFFD0u, 0xFFFFFFE0u, 5, false},    // across the wrap, older
        {10, 9, 10 + kMaxChangeAge + 5, false},  // both older than the max age: not newer
        {7, 9, 7 + kMaxChangeAge - 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tick{c.stamp}.is_newer_than(Tick{c.last}, Tick{c.now}), c.newer)
            << c.stamp << " " << c.last << " " << c.now;

    Tick old{100};
    old.check(Tick{100 + kMaxChangeAge + 50});
    EXPECT_EQ(old.value, 150u);  // clamped to the max age
}

// A one-shot system that counts the changed Counters it sees.
SystemId register_change_counter(World& w, int& seen) {
    return register_system(w, [&seen](Query<Ref<Counter>> q) {
        for (auto c : q)
            if (c.is_changed()) ++seen;
    });
}

TEST(Tick, ChangeDetectionAcrossTheWrapOfTheWorldTick) {
    World w;
    w.set_change_tick(Tick{0xFFFFFF00u});
    Entity e = w.spawn(Counter{0});
    int seen = 0;
    SystemId id = register_change_counter(w, seen);
    ASSERT_TRUE(run_system(w, id));
    EXPECT_EQ(seen, 1);             // everything is new to a first run
    w.set_change_tick(Tick{0x10});  // the tick wraps
    ASSERT_TRUE(run_system(w, id));
    EXPECT_EQ(seen, 1);
    w.get_mut<Counter>(e)->n = 1;
    ASSERT_TRUE(run_system(w, id));
    EXPECT_EQ(seen, 2);
}

TEST(Tick, OldStampsAreClampedSoTheyNeverComeBackAsNew) {
    World w;
    Entity e = w.spawn(Counter{0});
    int seen = 0;
    SystemId id = register_change_counter(w, seen);
    ASSERT_TRUE(run_system(w, id));
    ASSERT_EQ(seen, 1);
    // A full turn of the 32-bit tick, with the periodic checks on the way.
    std::uint64_t start = w.change_tick().value;
    for (std::uint64_t t = start; t < start + (1ull << 32) + 5; t += kCheckTickThreshold / 2) {
        w.set_change_tick(Tick{std::uint32_t(t)});
        w.check_change_ticks();
    }
    w.set_change_tick(Tick{std::uint32_t(start + (1ull << 32) + 5)});
    ASSERT_TRUE(run_system(w, id));
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(w.is_alive(e));
}

TEST(World, ReservedEntitiesLiveFromTheNextFlushAndNeverCollide) {
    World w;
    Entity old = w.spawn(Pos{0});
    w.despawn(old);                  // leaves a free slot
    Entity r1 = w.reserve_entity();  // takes the free slot
    Entity r2 = w.reserve_entity();  // a new slot
    EXPECT_EQ(r1.index, old.index);
    EXPECT_NE(r1.generation, old.generation);
    EXPECT_FALSE(w.is_alive(r1));
    EXPECT_FALSE(w.is_alive(r2));
    Entity s = w.spawn_empty();  // flushes first, then allocates past the reserved ones
    EXPECT_TRUE(w.is_alive(r1));
    EXPECT_TRUE(w.is_alive(r2));
    EXPECT_NE(s.index, r1.index);
    EXPECT_NE(s.index, r2.index);
    EXPECT_EQ(w.entity_count(), 3u);

    CommandQueue queue;
    Commands c(queue, w);
    Entity spawned = c.spawn(Pos{4}).id();
    c.entity(old).despawn();  // stale: a warning, nothing else
    queue.apply(w);
    EXPECT_EQ(w.get<Pos>(spawned)->x, 4);
    EXPECT_EQ(w.entity_count(), 4u);
    c.entity(spawned).insert(Vel{1}).remove<Pos>();
    queue.apply(w);
    EXPECT_FALSE(w.has<Pos>(spawned));
    EXPECT_TRUE(w.has<Vel>(spawned));
}

TEST(World, ComponentHooksRunOnAddAndBeforeRemoval) {
    World w;
    struct Lit {};
    struct Pending {
        std::vector<Entity> added, removed;
        std::vector<bool> still_there;
    };
    w.insert_resource(Pending{});
    w.set_on_add<Lit>([](World& world, Entity e) { world.resource<Pending>().added.push_back(e); });
    w.set_on_remove<Lit>([](World& world, Entity e) {
        auto& p = world.resource<Pending>();
        p.removed.push_back(e);
        p.still_there.push_back(world.has<Lit>(e));
    });
    Entity a = w.spawn(Lit{});
    w.insert(a, Lit{});  // a replacement: no second add
    Entity b = w.spawn(Pos{1});
    w.insert(b, Lit{});
    w.remove<Lit>(a);
    w.erase<Lit>(a);  // nothing left to remove
    w.despawn(b);
    auto& p = w.resource<Pending>();
    EXPECT_EQ(p.added, (std::vector<Entity>{a, b}));
    EXPECT_EQ(p.removed, (std::vector<Entity>{a, b}));
    EXPECT_EQ(p.still_there, (std::vector<bool>{true, true}));
}

TEST(Hierarchy, ChildListsFollowTheLinksAndDespawnTakesTheSubtree) {
    World w;
    install_hierarchy(w);
    Entity root = w.spawn(Pos{0});
    Entity other = w.spawn(Pos{9});
    Entity a = w.spawn(Pos{1}, ChildOf{root});
    Entity b = w.spawn(Pos{2}, ChildOf{root});
    Entity grandchild = w.spawn(Pos{3}, ChildOf{a});
    ASSERT_TRUE(w.get<Children>(root));
    EXPECT_EQ(w.get<Children>(root)->list, (std::vector<Entity>{a, b}));

    w.insert(b, ChildOf{other});  // re-parented
    EXPECT_EQ(w.get<Children>(root)->list, (std::vector<Entity>{a}));
    EXPECT_EQ(w.get<Children>(other)->list, (std::vector<Entity>{b}));
    w.remove<ChildOf>(b);  // detached: it stays, the empty list goes
    EXPECT_TRUE(w.is_alive(b));
    EXPECT_FALSE(w.has<Children>(other));

    w.despawn(root);
    EXPECT_FALSE(w.is_alive(a));
    EXPECT_FALSE(w.is_alive(grandchild));
    EXPECT_TRUE(w.is_alive(b));
    EXPECT_TRUE(w.is_alive(other));

    // Children despawned on their own leave their parent's list.
    Entity p = w.spawn(Pos{0});
    Entity c1 = w.spawn(Pos{1}, ChildOf{p});
    Entity c2 = w.spawn(Pos{2}, ChildOf{p});
    w.despawn(c1);
    EXPECT_EQ(w.get<Children>(p)->list, (std::vector<Entity>{c2}));
    despawn_children(w, p);
    EXPECT_FALSE(w.is_alive(c2));
    EXPECT_TRUE(w.is_alive(p));
}

// Despawning walks the entity's own set of component types; the set must follow every
// insertion and removal, whatever the order, or a reused slot would inherit stale values.
TEST(World, DespawnRemovesExactlyTheComponentsHeldAfterAnyHistory) {
    World w;
    struct A {};
    struct B {};
    struct C {};
    for (int round = 0; round < 4; ++round) {
        Entity e = w.spawn(A{});
        w.insert(e, B{});
        if (round & 1) w.remove<A>(e);
        w.insert(e, C{});
        if (round & 2) w.erase<B>(e);
        w.insert(e, A{});  // back again, or a replacement
        Entity other = w.spawn(B{}, C{});
        w.despawn(e);
        Entity reused = w.spawn_empty();
        EXPECT_EQ(reused.index, e.index);
        EXPECT_FALSE(w.has<A>(reused));
        EXPECT_FALSE(w.has<B>(reused));
        EXPECT_FALSE(w.has<C>(reused));
        EXPECT_TRUE(w.has<B>(other));
        EXPECT_TRUE(w.has<C>(other));
        EXPECT_EQ((Query<Entity, const A>(w).count()), 0u);
        w.despawn(other);
        w.despawn(reused);
    }
}
