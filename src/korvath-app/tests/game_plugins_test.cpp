#include "game_plugins/game_plugins.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvath/platform/app.hpp"

namespace korvath::app::game_plugins {
namespace {

using client_state::ClientState;

TEST(GamePlugins, IsNamedAndBuildsItsPluginsInOrderWithTheGivenState) {
    auto group = game_plugins(false, ClientState::CharSelect);
    EXPECT_EQ(group.build().name(), "korvath_app::game_plugins::GamePlugins");
    platform::App app;
    app.add_plugins(game_plugins(true, ClientState::CharSelect));
    const std::vector<std::string> order = {
        "korvath_app::net::NetPlugin", "korvath_app::client_state::ClientStatePlugin",
        "korvath_app::glue_session::GlueSessionPlugin", "korvath_app::cvars::CvarPlugin",
        "korvath_app::console::ConsolePlugin"};
    EXPECT_EQ(app.plugin_names(), order);
    EXPECT_EQ(app.world().resource<platform::State<ClientState>>().get(), ClientState::CharSelect);
}

TEST(GamePluginsDeathTest, AddingAMemberTwiceGivesTheFrameworksText) {
    EXPECT_DEATH(
        {
            platform::App app;
            app.add_plugins(game_plugins(true, ClientState::Login),
                            client_state::ClientStatePlugin{});
        },
        "Error adding plugin korvath_app::client_state::ClientStatePlugin: : plugin was already "
        "added in application");
}

}  // namespace
}  // namespace korvath::app::game_plugins
