#include "client_state/client_state.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "client_state/menu_backdrop.hpp"
#include "frame_phase.hpp"
#include "korvath/platform/app.hpp"

namespace korvath::app::client_state {
namespace {

using platform::App;
using platform::NextState;
using platform::State;
using world_plugins::WorldActive;

struct Entered {
    std::vector<ClientState> values;
};
struct GatedRuns {
    int count = 0;
};

// An app with the plugin, a record of the values entered and a count of in-world runs.
App& with_state_plugin(App& app, ClientState initial = ClientState::Login) {
    app.add_plugins(ClientStatePlugin{initial});
    app.init_resource<Entered>().init_resource<GatedRuns>();
    for (auto s : {ClientState::Login, ClientState::CharSelect, ClientState::InWorld})
        app.add_systems(platform::OnEnter{s},
                        platform::system([s](platform::ResMut<Entered> e) {
                            e->values.push_back(s);
                        }));
    app.add_systems(platform::Update{},
                    platform::system([](platform::ResMut<GatedRuns> g) { ++g->count; })
                        .in_set(InWorldGated{}));
    return app;
}

void request(App& app, ClientState next) {
    app.world().resource_mut<NextState<ClientState>>().set(next);
    app.update();
}

TEST(ClientState, MovesThroughTheFrameworksTransitionAndGatesInWorldSystems) {
    App app;
    with_state_plugin(app);
    app.update();
    EXPECT_EQ(app.world().resource<State<ClientState>>().get(), ClientState::Login);
    EXPECT_EQ(app.world().resource<GatedRuns>().count, 0);

    // Log-in, character selection, world; log-out back to selection; a lost session with the
    // return mark goes to Login.
    const ClientState path[] = {ClientState::CharSelect, ClientState::InWorld,
                                ClientState::CharSelect, ClientState::InWorld,
                                ClientState::Login};
    const int gated_after[] = {0, 1, 1, 2, 2};
    for (std::size_t i = 0; i < std::size(path); ++i) {
        request(app, path[i]);
        EXPECT_EQ(app.world().resource<State<ClientState>>().get(), path[i]) << i;
        EXPECT_EQ(app.world().resource<GatedRuns>().count, gated_after[i]) << i;
    }
    const std::vector<ClientState> entered = {ClientState::Login, ClientState::CharSelect,
                                              ClientState::InWorld, ClientState::CharSelect,
                                              ClientState::InWorld, ClientState::Login};
    EXPECT_EQ(app.world().resource<Entered>().values, entered);
}

TEST(ClientState, InWorldGatedDoesNotRunWithoutTheStateResource) {
    App app;
    int runs = 0;
    app.configure_sets(platform::Update{}, platform::set(InWorldGated{}));
    app.add_systems(platform::Update{},
                    platform::system([&runs] { ++runs; }).in_set(InWorldGated{}));
    // The plugin's condition on a world that never had the state.
    app.add_plugins(ClientStatePlugin{ClientState::InWorld});
    app.world().remove_resource<State<ClientState>>();
    app.update();
    EXPECT_EQ(runs, 0);
}

TEST(ClientState, InsertingAgainOverwritesAndEntersAfresh) {
    App app;
    with_state_plugin(app, ClientState::InWorld);
    app.update();
    app.insert_state(ClientState::Login);
    app.update();
    EXPECT_EQ(app.world().resource<State<ClientState>>().get(), ClientState::Login);
    const std::vector<ClientState> entered = {ClientState::InWorld, ClientState::Login};
    EXPECT_EQ(app.world().resource<Entered>().values, entered);
}

TEST(WorldActiveSync, FollowsTheStateAndTheBackdropAndWritesOnlyChanges) {
    ScopedMenuBackdrop restore;
    backdrop_update({});
    App app;
    struct Seen {
        std::vector<bool> changes;
    };
    app.init_resource<Seen>();
    app.add_plugins(ClientStatePlugin{});
    // Reads in the Net phase, after the sync: a change shows the same frame.
    app.add_systems(platform::Update{},
                    platform::system([](platform::Res<WorldActive> a, platform::ResMut<Seen> s) {
                        if (a.is_changed()) s->changes.push_back(a->value);
                    }).in_set(FramePhase::Net));
    auto frame = [&] {
        app.update();
        return app.world().resource<WorldActive>().value;
    };
    EXPECT_FALSE(frame());  // Login, no backdrop world
    backdrop_update({0, true});
    EXPECT_TRUE(frame());
    EXPECT_TRUE(frame());
    backdrop_update({});
    EXPECT_FALSE(frame());
    request(app, ClientState::InWorld);
    EXPECT_TRUE(app.world().resource<WorldActive>().value);
    backdrop_update({0, true});
    EXPECT_TRUE(frame());
    backdrop_update({});
    EXPECT_TRUE(frame());  // in the world regardless of the flag
    // The first frame's insertion, then one change per flip of the wanted value.
    const std::vector<bool> changes = {false, true, false, true};
    EXPECT_EQ(app.world().resource<Seen>().changes, changes);
}

TEST(WorldActiveSync, AnEarlierWorldActiveIsKept) {
    App app;
    app.insert_resource(WorldActive{true});
    app.add_plugins(ClientStatePlugin{ClientState::InWorld});
    EXPECT_TRUE(app.world().resource<WorldActive>().value);
}

}  // namespace
}  // namespace korvath::app::client_state
