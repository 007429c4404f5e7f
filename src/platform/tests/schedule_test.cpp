#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "korvath/platform/ecs.hpp"
#include "korvath/platform/tasks.hpp"

using namespace korvath::platform;

namespace {

struct Log {
    std::vector<std::string> lines;
};
using Trace = std::vector<std::string>;

enum class Phase { Net, Input, Stream, Present };
struct UiFeed {};
struct UiInput {};
struct Gated {};
struct Hold {};
struct Flag {
    bool on = false;
};

// Records system runs in order; each test names its systems by the string they push.
struct Fixture {
    World world;
    Schedule schedule{label_of(UiFeed{})};
    Trace* trace;
    Fixture() {
        world.insert_resource(Trace{});
        trace = &world.resource<Trace>();
    }
    static auto push(std::string name) {
        return [name](ResMut<Trace> t) { t->push_back(name); };
    }
    Trace run() {
        trace->clear();
        schedule.run(world);
        return *trace;
    }
};

}  // namespace

// Local to this file: their names come from the compiler, not from a symbol table.
namespace schedule_test {
namespace {
void sys_a(ResMut<Trace> t) { t->push_back("a"); }
void sys_b(ResMut<Trace> t) { t->push_back("b"); }
void sys_c(ResMut<Trace> t) { t->push_back("c"); }
}  // namespace
}  // namespace schedule_test
using schedule_test::sys_a;
using schedule_test::sys_b;
using schedule_test::sys_c;

TEST(Schedule, InsertionOrderBreaksTiesAndConstraintsWin) {
    Fixture f;
    f.schedule.add_systems(system(Fixture::push("1")));
    f.schedule.add_systems(system(Fixture::push("2")).before(sys_a));
    f.schedule.add_systems(system(sys_a));
    f.schedule.add_systems(system(Fixture::push("3")).after(sys_b));
    f.schedule.add_systems(system(sys_b));
    EXPECT_EQ(f.run(), (Trace{"1", "2", "a", "b", "3"}));
    EXPECT_EQ(f.run(), (Trace{"1", "2", "a", "b", "3"}));  // stable
}

TEST(Schedule, ChainsAndEnumSetsOrderTheirMembers) {
    Fixture f;
    f.schedule.configure_sets(
        sets(Phase::Net, Phase::Input, Phase::Stream, Phase::Present).chain());
    f.schedule.add_systems(system(Fixture::push("present")).in_set(Phase::Present));
    f.schedule.add_systems(chain(Fixture::push("in1"), Fixture::push("in2"), Fixture::push("in3"))
                               .in_set(Phase::Input));
    f.schedule.add_systems(system(Fixture::push("net")).in_set(Phase::Net));
    f.schedule.add_systems(system(Fixture::push("stream")).in_set(Phase::Stream));
    // In two sets: after Input (its phase) and before Stream through another unit set.
    f.schedule.configure_sets(set(UiInput{}).before(Phase::Stream));
    f.schedule.add_systems(system(Fixture::push("both")).in_set(Phase::Input).in_set(UiInput{}));
    f.schedule.add_systems(system(Fixture::push("free")));
    EXPECT_EQ(f.run(), (Trace{"net", "in1", "in2", "in3", "both", "stream", "present", "free"}));
}

// A group placed in sets the schedule has not seen yet: each new set grows the set list
// while the group's own set is being filled in.
TEST(Schedule, GroupsInNewSetsKeepTheirMembersInThoseSets) {
    Fixture f;
    enum class Step : int {};
    for (int i = 0; i < 40; ++i)
        f.schedule.add_systems(group(Fixture::push("g" + std::to_string(i)), Fixture::push("h"))
                                   .in_set(Step{i}));
    f.schedule.configure_sets(set(Step{39}).run_if([] { return false; }));
    const Trace trace = f.run();
    EXPECT_EQ(trace.size(), 78u);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "g39"), 0);
}

TEST(Schedule, OrderingAgainstASystemCoversEveryInstance) {
    Fixture f;
    f.schedule.add_systems(system(Fixture::push("first")).before(sys_a));
    f.schedule.add_systems(system(sys_b));
    f.schedule.add_systems(system(sys_a));
    f.schedule.add_systems(system(sys_a));  // a second instance
    f.schedule.add_systems(system(Fixture::push("last")).after(sys_a));
    EXPECT_EQ(f.run(), (Trace{"first", "b", "a", "a", "last"}));
}

TEST(Schedule, SystemNamesComeFromTheFunctionTheLambdaOrTheSignature) {
    Fixture f;
    f.schedule.add_systems(system<sys_a>());
    f.schedule.add_systems(system([](ResMut<Trace>) {}));
    f.schedule.add_systems(system(sys_b));
    f.schedule.add_systems(system(sys_c, "given"));
    ASSERT_FALSE(f.schedule.initialize(f.world));
    auto names = f.schedule.order();
    ASSERT_EQ(names.size(), 4u);
    // GCC writes "schedule_test::{anonymous}::sys_a", clang "(anonymous namespace)".
    EXPECT_TRUE(names[0].starts_with("schedule_test::") && names[0].ends_with("::sys_a"))
        << names[0];
    EXPECT_NE(names[1].find("lambda"), std::string::npos) << names[1];
    EXPECT_TRUE(names[2].starts_with("void") && names[2].find("ResMut<") != std::string::npos)
        << names[2];
    EXPECT_EQ(names[3], "given");
}

TEST(Schedule, CyclesAreReportedWithTheirMembers) {
    Fixture f;
    f.schedule.add_systems(system<sys_a>().after(sys_c));
    f.schedule.add_systems(system<sys_b>().after(sys_a));
    f.schedule.add_systems(system<sys_c>().after(sys_b));
    auto err = f.schedule.initialize(f.world);
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("dependency cycle"), std::string::npos);
    for (auto n : {"::sys_a", "::sys_b", "::sys_c"})
        EXPECT_NE(err->find(n), std::string::npos) << *err;

    Fixture g;
    g.schedule.configure_sets(set(Phase::Net).before(Phase::Input));
    g.schedule.add_systems(system(sys_a).in_set(Phase::Net).in_set(Phase::Input).named("both"));
    auto err2 = g.schedule.initialize(g.world);
    ASSERT_TRUE(err2);
    EXPECT_NE(err2->find("both -> both"), std::string::npos) << *err2;

    Fixture h;
    h.schedule.configure_sets(set(Phase::Net).in_set(Phase::Input));
    h.schedule.configure_sets(set(Phase::Input).in_set(Phase::Net));
    auto err3 = h.schedule.initialize(h.world);
    ASSERT_TRUE(err3);
    EXPECT_NE(err3->find("set hierarchy has a cycle"), std::string::npos) << *err3;

    EXPECT_DEATH(f.schedule.run(f.world), "dependency cycle: .*sys_");
}

TEST(Schedule, RunConditionsOnSystemsGroupsAndSets) {
    Fixture f;
    int set_condition_runs = 0;
    f.schedule.configure_sets(set(Gated{}).run_if([&](Res<Flag> fl) {
        ++set_condition_runs;
        return fl->on;
    }));
    f.world.insert_resource(Flag{false});
    f.schedule.add_systems(system(Fixture::push("g1")).in_set(Gated{}));
    f.schedule.add_systems(system(Fixture::push("g2")).in_set(Gated{}));
    f.schedule.add_systems(system(Fixture::push("nohold")).run_if(resource_absent<Hold>()));
    f.schedule.add_systems(
        group(Fixture::push("x"), Fixture::push("y")).run_if(not_(resource_exists<Hold>())));
    f.schedule.add_systems(
        system(Fixture::push("or")).run_if(or_(resource_exists<Hold>(), [](Res<Flag> fl) {
            return fl->on;
        })));
    EXPECT_EQ(f.run(), (Trace{"nohold", "x", "y"}));
    EXPECT_EQ(set_condition_runs, 1);  // once per run for the whole set
    f.world.resource<Flag>().on = true;
    f.world.insert_resource(Hold{});
    EXPECT_EQ(f.run(), (Trace{"g1", "g2", "or"}));
    EXPECT_EQ(set_condition_runs, 2);
}

TEST(Schedule, ACommandFlushFollowsEachSystemAndExclusiveSystemsSeeIt) {
    Fixture f;
    struct Marker {
        int v;
    };
    f.schedule.add_systems(chain(
        [](Commands c) {
            c.spawn(Marker{1});
            c.insert_resource(Flag{true});
        },
        [](Query<const Marker> q, Res<Flag> fl, ResMut<Trace> t) {
            t->push_back(fmt::format("{} {}", q.count(), fl->on));
        },
        [](World& w) {
            Query<Entity, const Marker> q(w);
            std::vector<Entity> all;
            for (auto [e, m] : q) all.push_back(e);
            for (auto e : all) w.despawn(e);
            w.resource<Trace>().push_back("despawned");
        }));
    EXPECT_EQ(f.run(), (Trace{"1 true", "despawned"}));
}

TEST(Schedule, LocalStateIsPerInstance) {
    Fixture f;
    auto counter = [](Local<int> n, ResMut<Trace> t) { t->push_back(std::to_string(++*n)); };
    f.schedule.add_systems(system(counter));
    f.schedule.add_systems(system(counter));
    EXPECT_EQ(f.run(), (Trace{"1", "1"}));
    EXPECT_EQ(f.run(), (Trace{"2", "2"}));
}

// Bundles of parameters whose failing member is named "::field"; a nested failure names
// the outer field only.
struct Inner {
    Res<Hold> picks;
    static constexpr auto fields() { return std::tuple{param_field("picks", &Inner::picks)}; }
};
struct QuadParams {
    Res<Flag> flag;
    Res<Hold> quads;
    static constexpr auto fields() {
        return std::tuple{param_field("flag", &QuadParams::flag),
                          param_field("quads", &QuadParams::quads)};
    }
};
struct OuterParams {
    Res<Flag> flag;
    Inner front;
    static constexpr auto fields() {
        return std::tuple{param_field("flag", &OuterParams::flag),
                          param_field("front", &OuterParams::front)};
    }
};

TEST(Schedule, ValidationFailuresGoToTheErrorHandlerAndSkipTheBody) {
    Fixture f;
    std::vector<std::string> errors;
    f.world.insert_resource(
        SystemErrorHandler{[&](const SystemError& e) { errors.push_back(e.message); }});
    f.world.insert_resource(Flag{});
    struct Missing {};
    struct Lost {};
    f.schedule.add_systems(system([](Res<Missing>, ResMut<Trace> t) { t->push_back("res"); }));
    f.schedule.add_systems(system([](NonSend<Missing>, ResMut<Trace> t) { t->push_back("ns"); }));
    f.schedule.add_systems(
        system([](MessageReader<Lost>, ResMut<Trace> t) { t->push_back("msg"); }));
    f.schedule.add_systems(system([](QuadParams, ResMut<Trace> t) { t->push_back("bundle"); }));
    f.schedule.add_systems(system([](OuterParams, ResMut<Trace> t) { t->push_back("nested"); }));
    f.schedule.add_systems(system([](std::optional<Res<Missing>> m, ResMut<Trace> t) {
        t->push_back(m ? "present" : "absent");
    }));
    f.schedule.add_systems(
        system([](Single<const Flag>, ResMut<Trace> t) { t->push_back("single"); }));
    EXPECT_EQ(f.run(), (Trace{"absent"}));
    ASSERT_EQ(errors.size(), 5u);  // Single skips silently
    EXPECT_NE(errors[0].find("Res<"), std::string::npos);
    EXPECT_NE(errors[0].find("failed validation: Resource does not exist"), std::string::npos);
    EXPECT_NE(errors[1].find(": Non-send resource does not exist"), std::string::npos);
    EXPECT_NE(errors[2].find("Lost>::messages` failed validation: Message not initialized"),
              std::string::npos)
        << errors[2];
    EXPECT_NE(errors[3].find("QuadParams::quads` failed validation: Resource does not exist"),
              std::string::npos)
        << errors[3];
    EXPECT_NE(errors[4].find("OuterParams::front` failed validation: Resource does not exist"),
              std::string::npos)
        << errors[4];
}

TEST(Schedule, SingleRunsForExactlyOneMatch) {
    Fixture f;
    struct Player {
        int id;
    };
    f.schedule.add_systems(system([](Single<Entity, const Player> p, ResMut<Trace> t) {
        t->push_back(std::to_string(std::get<1>(*p).id));
    }));
    EXPECT_EQ(f.run(), Trace{});
    Entity a = f.world.spawn(Player{7});
    EXPECT_EQ(f.run(), Trace{"7"});
    f.world.spawn(Player{8});
    EXPECT_EQ(f.run(), Trace{});
    f.world.despawn(a);
    EXPECT_EQ(f.run(), Trace{"8"});
}

TEST(Schedule, MultiThreadedExecutorKeepsTheOrderOfDependentSystems) {
    World world;
    world.insert_resource(ComputeTaskPool{std::make_shared<TaskPool>(4, "compute")});
    struct A {
        std::vector<int> v;
    };
    struct B {
        std::vector<int> v;
    };
    world.insert_resource(A{});
    world.insert_resource(B{});
    Schedule s(label_of(Update{}));
    s.set_executor(ExecutorKind::MultiThreaded);
    for (int i = 0; i < 8; ++i) {
        s.add_systems(chain([i](ResMut<A> a) { a->v.push_back(i * 2); },
                            [i](ResMut<A> a) { a->v.push_back(i * 2 + 1); }));
        s.add_systems(system([i](ResMut<B> b, Commands c) {
            b->v.push_back(i);
            c.spawn(Flag{});
        }));
    }
    s.add_systems(system([](World& w) { w.resource<B>().v.push_back(100); }));
    for (int frame = 0; frame < 20; ++frame) {
        world.resource<A>().v.clear();
        world.resource<B>().v.clear();
        s.run(world);
        auto& a = world.resource<A>().v;
        ASSERT_EQ(a.size(), 16u);
        for (int i = 0; i < 8; ++i) {
            auto first = std::find(a.begin(), a.end(), i * 2);
            auto second = std::find(a.begin(), a.end(), i * 2 + 1);
            EXPECT_LT(first, second);
        }
        EXPECT_EQ(world.resource<B>().v.size(), 9u);
    }
    EXPECT_EQ(Query<const Flag>(world).count(), 160u);
}

TEST(Schedule, AddedAndChangedFiltersAndResourceTicksSeeEachChangeOnce) {
    App app;
    struct Health {
        int v;
    };
    struct Active {
        bool on = false;
        bool operator==(const Active&) const = default;
    };
    struct Seen {
        std::vector<std::string> lines;
    };
    app.init_resource<Seen>().init_resource<Active>();
    struct Wanted {
        bool on = false;
    };
    app.init_resource<Wanted>();
    app.add_systems(Update{},
                    chain([](Res<Wanted> w, ResMut<Active> a) { a.set_if_neq(Active{w->on}); },
                          [](Query<const Health, Added<Health>> added,
                             Query<Entity, const Health, Changed<Health>> changed, Res<Active> a,
                             ResMut<Seen> s) {
                              for (auto& h : added)
                                  s->lines.push_back(fmt::format("added {}", h.v));
                              for (auto [e, h] : changed)
                                  s->lines.push_back(fmt::format("changed {}", h.v));
                              if (a.is_changed())
                                  s->lines.push_back(fmt::format("active {}", a->on));
                          }));
    Entity e = app.world().spawn(Health{10});
    app.update();  // a first run sees everything as new
    app.update();  // nothing changed
    app.world().get_mut<Health>(e)->v = 9;
    app.world().resource<Wanted>().on = true;
    app.update();
    app.update();  // the latch is not rewritten: no change
    app.world().spawn(Health{5});
    app.update();
    EXPECT_EQ(app.world().resource<Seen>().lines,
              (std::vector<std::string>{"added 10", "changed 10", "active false", "changed 9",
                                        "active true", "added 5", "changed 5"}));
}

TEST(Schedule, MultiThreadedExecutorRunsMainThreadSystemsOnTheMainThread) {
    World world;
    world.insert_resource(ComputeTaskPool{std::make_shared<TaskPool>(4, "compute")});
    struct Host {
        std::thread::id seen;
    };
    world.insert_non_send(Host{});
    struct Work {
        int n = 0;
    };
    world.insert_resource(Work{});
    Schedule s(label_of(Update{}));
    s.set_executor(ExecutorKind::MultiThreaded);
    s.add_systems(system([](NonSendMut<Host> h) { h->seen = std::this_thread::get_id(); }));
    for (int i = 0; i < 4; ++i) s.add_systems(system([](ResMut<Work> w) { w->n++; }).before(sys_a));
    s.add_systems(system([](World& w) { w.resource<Work>().n *= 10; }).after(sys_a));
    s.add_systems(system(sys_a));
    world.insert_resource(Trace{});
    for (int frame = 0; frame < 10; ++frame) {
        world.resource<Work>().n = 0;
        s.run(world);
        EXPECT_EQ(world.resource<Work>().n, 40);  // the exclusive system ran after the others
        EXPECT_EQ(world.resource<Host>().seen, std::this_thread::get_id());
    }
}

TEST(Schedule, SystemsReturningAnErrorReportItWithItsChain) {
    Fixture f;
    std::vector<SystemError> errors;
    f.world.insert_resource(SystemErrorHandler{[&](const SystemError& e) { errors.push_back(e); }});
    f.schedule.add_systems(
        system(
            [](ResMut<Trace> t) -> korvath::Result<void> {
                t->push_back("ran");
                return korvath::with_context<void>(
                    korvath::fail(korvath::ErrorKind{"DbcError"}, "bad row {}", 3), "loading X.dbc");
            },
            "loader"));
    EXPECT_EQ(f.run(), Trace{"ran"});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].system, "loader");
    EXPECT_EQ(errors[0].message, "loading X.dbc: bad row 3");
}

TEST(ScheduleDeathTest, FetchingAMissingResourceWithoutValidationIsFatal) {
    struct Gone {};
    EXPECT_DEATH(
        {
            World w;
            auto sys = make_system([](Res<Gone>) {}, "needs_gone");
            sys->initialize(w);
            sys->run({}, w);
        },
        "Resource requested by needs_gone does not exist: .*Gone");
    EXPECT_DEATH(
        {
            World w;
            auto sys = make_system([](Res<Gone>) {});
            sys->run({}, w);
        },
        "System's state was not found");
    EXPECT_DEATH(
        {
            World a;
            World b;
            auto sys = make_system([](Local<int>) {});
            sys->initialize(a);
            sys->run({}, b);
        },
        "Encountered a mismatched World");
}
