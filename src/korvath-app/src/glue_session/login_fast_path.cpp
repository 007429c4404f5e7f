#include "glue_session/login_fast_path.hpp"

#include "cvars/cvar_store.hpp"
#include "korvath/core/log.hpp"
#include "lib/env_switch.hpp"
#include "lib/run_mode.hpp"

namespace korvath::app::glue_session {

namespace {

spdlog::logger& login_log() {
    static auto& log = korvath::log::logger("korvath_app::glue_session::login");
    return log;
}

// The locale code the challenge carries ("enUS", as the server reads it).
constexpr uint32_t kEnUs = 0x656E5553;

}  // namespace

std::string login_host(const cvars::CvarStore* store) {
    if (auto host = lib::env_text("ZAT_HOST"); host && !host->empty()) return *host;
    if (store)
        if (auto at = cvars::cvar_lookup(*store, "realmList");
            at && !store->cvars[*at].value.empty())
            return store->cvars[*at].value;
    return "127.0.0.1";
}

void login_env_fast_path(platform::ResMut<LoginPolicy> policy, platform::Res<net::io::GlueFeed> feed,
                         platform::Res<net::io::LoginParkFlag> generation,
                         std::optional<platform::Res<cvars::CvarStore>> store,
                         platform::MessageWriter<platform::AppExit> exit) {
    if (policy.get().fast_path_tried) return;
    policy->fast_path_tried = true;
    if (!lib::env_credentials_present()) return;
    const std::string user = lib::env_text("ZAT_USER").value_or("");
    if (auto warning = lib::probe_identity_conflict(user)) {
        if (!lib::env_present("ZAT_ALLOW_ACCOUNT")) {
            login_log().error(
                "login: REFUSING the env fast path — {} Set ZAT_ALLOW_ACCOUNT=1 if the "
                "cross-account login is deliberate.",
                *warning);
            if (lib::run_mode_fatal("the account guard refused the only credentials this run has"))
                exit.write(platform::AppExit::error(1));
            return;
        }
        login_log().warn("login: {} — ZAT_ALLOW_ACCOUNT is set, going ahead anyway", *warning);
    } else {
        login_log().info("login: env fast path — auto-submitting as {}", user);
    }
    net::io::LoginCredentials credentials;
    credentials.request.host = login_host(store ? &store->get() : nullptr);
    credentials.request.account = user;
    credentials.request.password = lib::env_text("ZAT_PASS").value_or("");
    credentials.request.locale = kEnUs;
    credentials.generation = generation->generation ? generation->generation->load() : 0;
    (void)feed->sender.send(std::move(credentials));
}

}  // namespace korvath::app::glue_session
