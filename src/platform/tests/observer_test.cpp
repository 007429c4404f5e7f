#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvath/platform/ecs.hpp"

using namespace korvath::platform;

namespace {
using Trace = std::vector<std::string>;
struct CvarChanged {
    std::string name;
};
struct Captured {
    int frame;
};
struct Outbox {
    int count = 0;
};
struct Marker {};
}  // namespace

TEST(Observers, GlobalObserversRunInlineInRegistrationOrderWithTheirCommandsApplied) {
    World w;
    w.insert_resource(Trace{});
    add_observer(w, [](On<CvarChanged> ev, ResMut<Trace> t, Commands c) {
        t->push_back("first " + ev->name);
        c.spawn(Marker{});
    });
    add_observer(w, [](On<CvarChanged> ev, ResMut<Trace> t, Query<const Marker> q) {
        // The first observer's spawn is applied before this one runs.
        t->push_back(fmt::format("second {} {}", ev.event().name, q.count()));
    });
    w.trigger(CvarChanged{"uiScale"});
    EXPECT_EQ(w.resource<Trace>(), (Trace{"first uiScale", "second uiScale 1"}));
}

TEST(Observers, CommandTriggersRunAtTheFlush) {
    App app;
    app.init_resource<Trace>();
    app.add_observer(
        [](On<CvarChanged> ev, ResMut<Trace> t) { t->push_back("observed " + ev->name); });
    app.add_systems(Update{}, chain(
                                  [](Commands c, ResMut<Trace> t) {
                                      c.trigger(CvarChanged{"a"});
                                      t->push_back("queued");
                                  },
                                  [](ResMut<Trace> t) { t->push_back("next"); }));
    app.update();
    EXPECT_EQ(app.world().resource<Trace>(), (Trace{"queued", "observed a", "next"}));
}

TEST(Observers, EntityObserversSeeOnlyTheirEntityAndGoWithIt) {
    World w;
    w.insert_resource(Trace{});
    Entity a = w.spawn_empty();
    Entity b = w.spawn_empty();
    observe_entity(w, a, [](On<Captured> ev, ResMut<Trace> t) {
        t->push_back(fmt::format("a {} {}", ev->frame, ev.target()));
    });
    add_observer(w, [](On<Captured> ev, ResMut<Trace> t) {
        t->push_back(fmt::format("global {}", ev.target().is_none() ? "none" : "entity"));
    });
    w.trigger_targets(Captured{1}, b);
    w.trigger_targets(Captured{2}, a);
    w.despawn(a);
    w.trigger_targets(Captured{3}, a);
    EXPECT_EQ(w.resource<Trace>(),
              (Trace{"global entity", fmt::format("a 2 {}", a), "global entity", "global entity"}));
}

TEST(Observers, EntityObserverAttachedThroughCommandsAndAFailingObserverIsReported) {
    World w;
    std::vector<std::string> errors;
    w.insert_resource(
        SystemErrorHandler{[&](const SystemError& e) { errors.push_back(e.message); }});
    CommandQueue queue;
    Commands c(queue, w);
    Entity shot =
        c.spawn(Marker{}).observe([](On<Captured>, ResMut<Outbox> o) { o->count++; }).id();
    queue.apply(w);
    w.trigger_targets(Captured{1}, shot);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Resource does not exist"), std::string::npos);
    w.insert_resource(Outbox{});
    w.trigger_targets(Captured{2}, shot);
    EXPECT_EQ(w.resource<Outbox>().count, 1);
}

TEST(OneShot, RunsWithAnInputAndAppliesItsCommandsBeforeReturning) {
    World w;
    struct Event {
        std::string text;
    };
    struct Spawned {
        std::string text;
    };
    SystemId id = register_system(w, [](In<Event> ev, Commands c, Local<int> runs) {
        ++*runs;
        c.spawn(Spawned{ev->text + std::to_string(*runs)});
    });
    SystemId counter = register_system(w, [](Query<const Spawned> q) { return int(q.count()); });
    ASSERT_TRUE(run_system_with(w, id, Event{"x"}));
    EXPECT_EQ(*run_system<int>(w, counter), 1);  // applied before the run returned
    ASSERT_TRUE(run_system_with(w, id, Event{"y"}));
    std::vector<std::string> texts;
    for (auto& s : Query<const Spawned>(w)) texts.push_back(s.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"x1", "y2"}));  // its own Local state
    EXPECT_NE(id.bits(), counter.bits());

    // Through commands: run at the flush, in queue order with the other commands.
    CommandQueue queue;
    Commands c(queue, w);
    c.run_system_with(id, Event{"z"});
    c.spawn(Spawned{"after"});
    EXPECT_EQ(*run_system<int>(w, counter), 2);
    queue.apply(w);
    EXPECT_EQ(*run_system<int>(w, counter), 4);
}

TEST(OneShot, DidNotRunReasons) {
    World w;
    struct Ev {};
    struct Missing {};
    SystemId needs = register_system(
        w, [](In<Ev>, Res<Missing>) {}, "net::on_thing");
    auto r = run_system_with(w, needs, Ev{});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().kind, RunSystemErrorKind::InvalidParams);
    EXPECT_NE(r.error().message.find("net::on_thing"), std::string::npos);
    EXPECT_NE(r.error().message.find("Resource does not exist"), std::string::npos);

    SystemId gone = register_system(w, [](In<Ev>) {});
    ASSERT_TRUE(unregister_system(w, gone));
    auto r2 = run_system_with(w, gone, Ev{});
    ASSERT_FALSE(r2);
    EXPECT_EQ(r2.error().kind, RunSystemErrorKind::NotRegistered);
    EXPECT_EQ(r2.error().message, fmt::format("System {} was not registered", gone));

    // A fresh registration in the freed slot does not answer to the stale id.
    SystemId fresh = register_system(w, [](In<Ev>) {});
    EXPECT_EQ(fresh.index, gone.index);
    EXPECT_FALSE(run_system_with(w, gone, Ev{}));
    EXPECT_TRUE(run_system_with(w, fresh, Ev{}));

    auto wrong = run_system_with(w, fresh, 5);
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error().kind, RunSystemErrorKind::WrongType);

    struct Self {
        SystemId id;
    };
    SystemId recursive = register_system(w, [](World& world, Local<int> depth) {
        ++*depth;
        auto inner = run_system(world, world.resource<Self>().id);
        EXPECT_FALSE(inner);
        EXPECT_EQ(inner.error().kind, RunSystemErrorKind::Recursive);
    });
    w.insert_resource(Self{recursive});
    EXPECT_TRUE(run_system(w, recursive));

    struct Solo {};
    SystemId single = register_system(w, [](Single<const Solo>) {});
    auto skipped = run_system(w, single);
    ASSERT_FALSE(skipped);
    EXPECT_EQ(skipped.error().kind, RunSystemErrorKind::Skipped);
    EXPECT_NE(skipped.error().message.find("No matching entities"), std::string::npos);
}
