#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvath/platform/ecs.hpp"

using namespace korvath::platform;

namespace {
using Trace = std::vector<std::string>;

enum class ClientState : std::uint8_t { Login, CharSelect, InWorld };

struct Ping {
    int n;
};

struct RecordPlugin : Plugin {
    std::string tag;
    explicit RecordPlugin(std::string t) : tag(std::move(t)) {}
    void build(App& app) override {
        app.init_resource<Trace>();
        app.world().resource<Trace>().push_back("build " + tag);
    }
    void finish(App& app) override { app.world().resource<Trace>().push_back("finish " + tag); }
    void cleanup(App& app) override { app.world().resource<Trace>().push_back("cleanup " + tag); }
};
struct OtherPlugin : RecordPlugin {
    OtherPlugin() : RecordPlugin("other") {}
};
struct ThirdPlugin : RecordPlugin {
    ThirdPlugin() : RecordPlugin("third") {}
};
struct Group {
    PluginGroupBuilder build() {
        PluginGroupBuilder b("test::Group");
        b.add(OtherPlugin{}).add(ThirdPlugin{});
        return b;
    }
};
}  // namespace

namespace app_test {
namespace {
void function_plugin(App& app) {
    app.init_resource<Trace>().world().resource<Trace>().push_back("fn");
}
}  // namespace
}  // namespace app_test

TEST(App, PluginsBuildOnceInAddOrderThenFinishAndCleanUp) {
    App app;
    app.add_plugins(RecordPlugin("first"), Group{}, app_test::function_plugin);
    EXPECT_TRUE(app.is_plugin_added<OtherPlugin>());
    const auto& names = app.plugin_names();
    ASSERT_EQ(names.size(), 4u);
    EXPECT_TRUE(names[0].ends_with("RecordPlugin")) << names[0];
    EXPECT_TRUE(names[1].ends_with("OtherPlugin")) << names[1];
    EXPECT_TRUE(names[2].ends_with("ThirdPlugin")) << names[2];
    app.finish();
    app.cleanup();
    const Trace expected{"build first",   "build other",  "build third",  "fn",
                         "finish first",  "finish other", "finish third", "cleanup first",
                         "cleanup other", "cleanup third"};
    // The function plugin has no finish or cleanup of its own.
    Trace got = app.world().resource<Trace>();
    EXPECT_EQ(got, expected);
}

TEST(AppDeathTest, DuplicatePluginsAndLatePluginsStopTheProgram) {
    EXPECT_DEATH(
        {
            App app;
            app.add_plugins(OtherPlugin{}).add_plugins(Group{});
        },
        "Error adding plugin .*OtherPlugin: : plugin was already added in application");
    EXPECT_DEATH(
        {
            App app;
            app.add_plugins(FunctionPlugin<app_test::function_plugin>{})
                .add_plugins(FunctionPlugin<app_test::function_plugin>{});
        },
        "Error adding plugin app_test::.*::function_plugin: : plugin was already added");
    EXPECT_DEATH(
        {
            App app;
            app.add_plugins(app_test::function_plugin).add_plugins(app_test::function_plugin);
        },
        "Error adding plugin plugin@0x[0-9a-f]+: : plugin was already added");
    EXPECT_DEATH(
        {
            App app;
            app.finish();
            app.add_plugins(OtherPlugin{});
        },
        "Plugins cannot be added after");
    EXPECT_DEATH(
        {
            auto g = Group{}.build();
            g.disable<RecordPlugin>();
        },
        "Cannot disable a plugin that does not exist.");
}

TEST(App, RunReturnsTheExitCodeOfTheFirstError) {
    App app;
    app.add_systems(Update{}, [](Local<int> frame, MessageWriter<AppExit> exit) {
        if (++*frame == 3) {
            exit.write(AppExit::success());
            exit.write(AppExit::error(7));
        }
    });
    EXPECT_EQ(app.run(), 7);
}

TEST(App, StartupRunsOnceBeforeTheFirstFrameInOrder) {
    App app;
    app.init_resource<Trace>();
    auto push = [](std::string s) { return [s](ResMut<Trace> t) { t->push_back(s); }; };
    app.add_systems(Update{}, push("update"));
    app.add_systems(PostStartup{}, push("post-startup"));
    app.add_systems(Startup{}, push("startup"));
    app.add_systems(First{}, push("first"));
    app.add_systems(Last{}, push("last"));
    app.add_systems(PreUpdate{}, push("pre"));
    app.add_systems(PostUpdate{}, push("post"));
    app.add_systems(ExtractSchedule{}, push("extract"));
    app.update();
    app.update();
    EXPECT_EQ(app.world().resource<Trace>(),
              (Trace{"startup", "post-startup", "first", "pre", "update", "post", "last", "extract",
                     "first", "pre", "update", "post", "last", "extract"}));
}

TEST(Messages, CursorsAreKeptPerReaderAndMessagesLiveTwoFrames) {
    App app;
    app.add_message<Ping>();
    EXPECT_FALSE(add_message<Ping>(app.world()));  // registering again changes nothing
    struct Seen {
        std::vector<int> every_frame, one_each, late;
    };
    app.init_resource<Seen>();
    app.add_systems(Update{}, [](MessageReader<Ping> r, ResMut<Seen> s) {
        for (const Ping& p : r.read()) s->every_frame.push_back(p.n);
    });
    app.add_systems(Update{}, [](MessageReader<Ping> r, ResMut<Seen> s) {
        if (const Ping* p = r.read_one()) s->one_each.push_back(p->n);
    });
    // The writer runs in PreUpdate: frame 1 writes 1 and 2, frame 2 writes 3.
    struct Outbox {
        std::vector<std::vector<int>> frames{{1, 2}, {3}};
        std::size_t next = 0;
    };
    app.init_resource<Outbox>();
    app.add_systems(PreUpdate{}, [](ResMut<Outbox> o, MessageWriter<Ping> w) {
        if (o.get().next < o.get().frames.size())
            for (int n : o->frames[o->next++]) w.write(Ping{n});
    });
    for (int frame = 0; frame < 4; ++frame) app.update();
    auto& s = app.world().resource<Seen>();
    EXPECT_EQ(s.every_frame, (std::vector<int>{1, 2, 3}));
    // One a frame: the second message of frame 1 waits for frame 2, and so on.
    EXPECT_EQ(s.one_each, (std::vector<int>{1, 2, 3}));

    // Messages two updates old are gone: a reader one message per frame loses what it
    // could not reach within the two frames.
    for (int n : {10, 11, 12}) write_message(app.world(), Ping{n});
    for (int frame = 0; frame < 3; ++frame) app.update();
    EXPECT_EQ(s.one_each, (std::vector<int>{1, 2, 3, 10}));

    // A reader that starts late sees only what is still held.
    write_message(app.world(), Ping{4});
    app.update();
    app.update();
    write_message(app.world(), Ping{5});
    app.add_systems(Update{}, [](MessageReader<Ping> r, ResMut<Seen> s) {
        for (const Ping& p : r.read()) s->late.push_back(p.n);
    });
    app.update();
    EXPECT_EQ(s.late, (std::vector<int>{5}));
}

TEST(Messages, ReadUntilAMatchLeavesTheRestForTheNextRun) {
    World w;
    add_message<Ping>(w);
    for (int n : {1, 2, 3, 4}) write_message(w, Ping{n});
    std::vector<int> got;
    SystemId id = register_system(w, [&got](MessageReader<Ping> r) {
        if (const Ping* p = r.read_until([](const Ping& p) { return p.n % 2 == 0; }))
            got.push_back(p->n);
    });
    ASSERT_TRUE(run_system(w, id));
    ASSERT_TRUE(run_system(w, id));
    ASSERT_TRUE(run_system(w, id));
    EXPECT_EQ(got, (std::vector<int>{2, 4}));
}

TEST(Messages, OnMessageConditionSeesNewMessagesSinceItsLastRun) {
    App app;
    app.add_message<Ping>();
    app.init_resource<Trace>();
    app.add_systems(
        Update{}, system([](ResMut<Trace> t) { t->push_back("ran"); }).run_if(on_message<Ping>()));
    app.update();
    write_message(app.world(), Ping{1});
    app.update();
    app.update();
    EXPECT_EQ(app.world().resource<Trace>().size(), 1u);
}

TEST(States, TransitionsRunExitThenEnterAndDespawnBoundEntities) {
    App app;
    app.init_resource<Trace>();
    auto push = [](std::string s) { return [s](ResMut<Trace> t) { t->push_back(s); }; };
    // Added before the state exists: the schedules are made on first use.
    app.add_systems(OnEnter{ClientState::InWorld}, push("enter world"));
    app.add_systems(OnExit{ClientState::InWorld}, push("exit world"));
    app.add_systems(OnEnter{ClientState::Login}, push("enter login"));
    app.add_systems(OnExit{ClientState::Login}, push("exit login"));
    app.insert_state(ClientState::Login);
    app.add_systems(Update{}, system(push("gated")).run_if(in_state(ClientState::InWorld)));
    Entity bound = app.world().spawn(DespawnOnExit<ClientState>{ClientState::Login});
    Entity later = app.world().spawn(DespawnOnEnter<ClientState>{ClientState::InWorld});

    app.update();
    EXPECT_EQ(app.world().resource<Trace>(), Trace{"enter login"});
    app.world().resource<NextState<ClientState>>().set(ClientState::InWorld);
    app.update();
    EXPECT_EQ(app.world().resource<Trace>(),
              (Trace{"enter login", "exit login", "enter world", "gated"}));
    EXPECT_FALSE(app.world().is_alive(bound));
    EXPECT_FALSE(app.world().is_alive(later));
    EXPECT_EQ(app.world().resource<State<ClientState>>().get(), ClientState::InWorld);

    // Re-inserting overwrites and sends a fresh initial transition (left: none).
    app.world().resource<Trace>().clear();
    insert_state<ClientState>(app.world(), ClientState::Login);
    app.update();
    EXPECT_EQ(app.world().resource<Trace>(), Trace{"enter login"});
}

TEST(States, InStateAnswersNoWithoutTheState) {
    App app;
    app.init_resource<Trace>();
    app.add_systems(Update{}, system([](ResMut<Trace> t) {
                                  t->push_back("x");
                              }).run_if(in_state(ClientState::Login)));
    app.update();
    EXPECT_TRUE(app.world().resource<Trace>().empty());
}

TEST(App, SubAppsExtractFromTheMainWorldAfterEachFrame) {
    struct Render {};
    struct Frame {
        int n = 0;
    };
    struct Extracted {
        std::vector<int> frames;
    };
    App app;
    app.init_resource<Frame>();
    app.add_systems(Update{}, [](ResMut<Frame> f) { f->n++; });
    SubApp& render = app.insert_sub_app(Render{}, SubApp(label_of(Render{})));
    render.world().init_resource<Extracted>();
    render.schedule(ExtractSchedule{})
        .add_systems(system([](Res<MainWorld> main, ResMut<Extracted> e) {
            e->frames.push_back((*main)->resource<Frame>().n);
        }));
    render.schedule(Render{}).add_systems(system(
        [](Res<Extracted> e, Local<int> runs) { EXPECT_EQ(int(e->frames.size()), ++*runs); }));
    app.update();
    app.update();
    EXPECT_EQ(app.sub_app(Render{})->world().resource<Extracted>().frames,
              (std::vector<int>{1, 2}));
    EXPECT_FALSE(app.sub_app(Render{})->world().contains_resource<MainWorld>());
}

namespace {
struct WorldLeaveSweep {};
enum class LeaveStep : std::uint8_t { Silence, Loot, Gossip, Unsilence };
}  // namespace

// A schedule built by the first plugin that adds to it and run on demand by a system.
TEST(App, CustomSchedulesAreMadeOnFirstUseAndRunOnDemand) {
    App app;
    app.init_resource<Trace>();
    auto add_sweep = [](App& a, LeaveStep step, std::string name) {
        if (!a.world().resource<Schedules>().contains(label_of(WorldLeaveSweep{})))
            a.configure_sets(WorldLeaveSweep{}, sets(LeaveStep::Silence, LeaveStep::Loot,
                                                     LeaveStep::Gossip, LeaveStep::Unsilence)
                                                    .chain());
        a.add_systems(WorldLeaveSweep{},
                      system([name](ResMut<Trace> t) { t->push_back(name); }).in_set(step));
    };
    add_sweep(app, LeaveStep::Gossip, "gossip");
    add_sweep(app, LeaveStep::Unsilence, "unsilence");
    add_sweep(app, LeaveStep::Loot, "loot");
    add_sweep(app, LeaveStep::Silence, "silence");
    struct Leave {
        bool now = false;
    };
    app.init_resource<Leave>();
    app.add_systems(Update{}, [](World& w) {
        if (std::exchange(w.resource<Leave>().now, false))
            w.run_schedule(label_of(WorldLeaveSweep{}));
    });
    app.update();
    EXPECT_TRUE(app.world().resource<Trace>().empty());
    app.world().resource<Leave>().now = true;
    app.update();
    app.update();
    EXPECT_EQ(app.world().resource<Trace>(), (Trace{"silence", "loot", "gossip", "unsilence"}));
    EXPECT_DEATH(app.world().run_schedule(label_of(LeaveStep::Loot)),
                 "The schedule with the label LeaveStep::1 was not found");
}

TEST(App, ExtractQueriesSeeMainWorldChangesSinceTheirLastRun) {
    struct Render {};
    struct Model {
        int id;
    };
    struct Seen {
        std::vector<int> ids;
    };
    App app;
    SubApp& render = app.insert_sub_app(Render{}, SubApp(label_of(Render{})));
    render.world().init_resource<Seen>();
    render.schedule(ExtractSchedule{})
        .add_systems(system([](Extract<Query<const Model, Changed<Model>>> models, ResMut<Seen> s) {
            for (auto& m : *models) s->ids.push_back(m.id);
        }));
    Entity a = app.world().spawn(Model{1});
    app.world().spawn(Model{2});
    app.update();  // both are new
    app.update();  // nothing changed
    app.world().get_mut<Model>(a)->id = 3;  // a change from outside any system
    app.update();
    app.add_systems(Update{}, [](Query<Model> q, Local<bool> done) {
        if (!*done)
            for (auto m : q)
                if (m.get().id == 2) m->id = 4;
        *done = true;
    });
    app.update();
    app.update();
    EXPECT_EQ(render.world().resource<Seen>().ids, (std::vector<int>{1, 2, 3, 4}));
}

TEST(Messages, RemovalNoticesListEntitiesThatLostAComponent) {
    struct Chunk {
        int id;
    };
    struct Seen {
        std::vector<Entity> gone;
    };
    App app;
    app.init_resource<Seen>();
    app.add_systems(Update{}, [](RemovedComponents<Chunk> removed, ResMut<Seen> s) {
        for (Entity e : removed.read()) s->gone.push_back(e);
    });
    Entity a = app.world().spawn(Chunk{1});
    Entity b = app.world().spawn(Chunk{2});
    Entity c = app.world().spawn(Chunk{3});
    app.update();  // the reader starts tracking
    app.world().remove<Chunk>(a);
    app.world().despawn(b);
    app.world().insert(c, Chunk{4});  // a replacement is not a removal
    app.update();
    app.update();
    EXPECT_EQ(app.world().resource<Seen>().gone, (std::vector<Entity>{a, b}));
}
