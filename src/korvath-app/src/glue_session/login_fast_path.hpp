#pragma once
// The log-in screen's environment fast path: with ZAT_USER and ZAT_PASS in the environment the
// client submits them by itself, once per run, unless the checkout's account guard objects.

#include <optional>

#include "korvath/platform/app.hpp"
#include "korvath/platform/message.hpp"
#include "korvath/platform/system_param.hpp"
#include "net/io/net_client.hpp"

namespace korvath::app::cvars {
struct CvarStore;
}

namespace korvath::app::glue_session {

// The log-in policy's state: whether the fast path was tried this run.
struct LoginPolicy {
    bool fast_path_tried = false;
};

// The realm server the log-in screen dials: ZAT_HOST when set, else the realmList setting,
// else this machine.
std::string login_host(const cvars::CvarStore* store);

void login_env_fast_path(platform::ResMut<LoginPolicy> policy, platform::Res<net::io::GlueFeed> feed,
                         platform::Res<net::io::LoginParkFlag> generation,
                         std::optional<platform::Res<cvars::CvarStore>> store,
                         platform::MessageWriter<platform::AppExit> exit);

}  // namespace korvath::app::glue_session
