#include "glue_session/glue_session_plugin.hpp"

#include "frame_phase.hpp"
#include "glue_session/glue_env.hpp"
#include "glue_session/login_fast_path.hpp"
#include "glue_session/realm_tables.hpp"
#include "glue_session/session_edges.hpp"
#include "korvath/platform/app.hpp"
#include "lib/startup_sets.hpp"

namespace korvath::app::glue_session {

namespace {

// The log-in policy: its state and the environment fast path, after the Net phase.
void register_login_policy(platform::App& app) {
    app.insert_resource_if_absent(LoginPolicy{});
    app.add_systems(platform::Update{}, platform::system<login_env_fast_path>()
                                            .in_set(LoginPolicySet{})
                                            .after(FramePhase::Net));
}

}  // namespace

void GlueSessionPlugin::build(platform::App& app) {
    app.init_resource<RealmTables>();
    app.insert_resource(glue_env_options_from_environment());
    app.add_systems(platform::Startup{},
                    platform::group(platform::system<realm_categories_load>(),
                                    platform::system<realm_configs_load>())
                        .after(lib::Open{}));
    register_login_policy(app);
    app.insert_resource_if_absent(CharacterContext{});
    app.insert_resource_if_absent(GlueSessionSlot{});
    app.add_systems(platform::Update{},
                    platform::group(platform::system<edge_logged_out>(),
                                    platform::system<edge_world_started>(),
                                    platform::system<edge_char_select>(),
                                    platform::system<edge_session_lost>())
                        .in_set(SessionEdges{})
                        .after(FramePhase::Net));
}

}  // namespace korvath::app::glue_session
