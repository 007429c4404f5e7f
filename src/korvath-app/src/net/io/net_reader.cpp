#include "net/io/net_reader.hpp"

#include <cmath>
#include <mutex>
#include <optional>

#include "korvath/core/log.hpp"
#include "net/io/park_timer/park_timer.hpp"
#include "net/io/realm_list_park.hpp"
#include "net/io/world_session.hpp"

namespace korvath::app::net::io {
namespace {

using protocol::EventKind;
using protocol::SessionEvent;

spdlog::logger& log() { return korvath::log::logger("korvath_app::net::io"); }

// The failure event of a logon: the whole chain, and the server's result when it refused.
void send_logon_failure(const ReaderEnds& ends, const Error& error) {
    auto reject = protocol::dial_failure_of(error) ? std::nullopt : protocol::auth_reject_of(error);
    (void)ends.events.send(SessionEvent(EventKind::LogonError,
                                        protocol::LogonErrorEvent{error.full(), reject ? reject->code : 0u}));
}

// Waits at the login screen; answers realm-list requests with an empty, failed list. None
// when a channel closed or the events channel is gone.
std::optional<LoginCredentials> login_park(const ReaderEnds& ends, core::ChannelSignal& signal) {
    {
        std::lock_guard lock(ends.ping->mutex);
        ends.ping->state = protocol::PingState{};
    }
    log().info("net: parked at the login screen — waiting for credentials");
    for (;;) {
        auto woke = park_timer::park(ends.glue, ends.logins, signal);
        if (auto* credentials = std::get_if<LoginCredentials>(&woke)) return std::move(*credentials);
        auto* glue = std::get_if<GlueCommand>(&woke);
        if (!glue) return std::nullopt;
        if (std::holds_alternative<RealmListRefresh>(*glue) && !publish_realm_list(ends.events, {}, true))
            return std::nullopt;
    }
}

// A world session's failure: logged, and reported as a disconnection; false when the events
// channel is closed.
bool report_session_failure(const ReaderEnds& ends, const Error& error) {
    log().error("net: {:#}", error);
    auto reason = fmt::format("disconnected: {:#}", error);
    return ends.events.send(SessionEvent(EventKind::SessionEnded, protocol::SessionEndedEvent{std::move(reason), 1}))
        .has_value();
}

}  // namespace

bool publish_realm_list(const core::Sender<protocol::SessionEvent>& events, std::span<const protocol::Realm> realms,
                        bool refresh_failed) {
    protocol::RealmListEvent list;
    list.realms.reserve(realms.size());
    for (const auto& r : realms)
        list.realms.push_back(protocol::RealmEntry{r.name, r.address, r.realm_type, r.flags,
                                                   static_cast<uint32_t>(std::lround(r.population))});
    list.first = refresh_failed ? 1 : 0;
    return events.send(SessionEvent(EventKind::RealmList, std::move(list))).has_value();
}

void net_reader_main(ReaderEnds ends) {
    auto signal = std::make_shared<core::ChannelSignal>();
    ends.glue.attach_signal(signal);
    ends.logins.attach_signal(signal);
    SessionContext context{
        .ends = ends, .signal = *signal, .announced_opcodes = {}, .reply_wait_limit = CHARACTER_REPLY_WAIT_LIMIT};

    std::optional<LoginCredentials> credentials;
    for (;;) {
        if (!credentials) credentials = login_park(ends, *signal);
        if (!credentials) return;

        // Logon.
        uint64_t generation = credentials->generation;
        (void)ends.events.send(SessionEvent(EventKind::LoginState, protocol::LoginStateEvent{0}));
        auto logon = protocol::realm_logon(credentials->request);
        bool current = ends.generation->load() == generation;
        if (!logon) {
            if (current) send_logon_failure(ends, logon.error());
            credentials.reset();
            continue;
        }
        if (!current) {  // the player moved on: the connection closes unseen
            credentials.reset();
            continue;
        }
        auto session = realm_session_from(std::move(*logon));
        (void)ends.glue.drain();
        if (!publish_realm_list(ends.events, session.realms, false)) return;

        // Realm-list park. A realm pick waits there until the world session can be opened.
        for (;;) {
            auto end = realm_list_park(session, credentials->request, ends, *signal);
            if (auto* next = std::get_if<LoginCredentials>(&end)) {
                credentials = std::move(*next);
                break;
            }
            if (std::holds_alternative<LeaveRealmList>(end)) {
                credentials.reset();
                break;
            }
            if (std::holds_alternative<RealmParkStop>(end)) return;

            // World session.
            auto world = run_world_session(std::move(std::get<RealmPick>(end)), *credentials, session, context);
            if (!world) {
                credentials.reset();
                if (!report_session_failure(ends, world.error())) return;
                break;
            }
            if (std::holds_alternative<ReturnToRealmList>(*world)) continue;
            if (auto* next = std::get_if<LoginCredentials>(&*world)) {
                credentials = std::move(*next);
                break;
            }
            credentials.reset();
            if (!std::get<SessionFinished>(*world).to_login) return;
            break;
        }
    }
}

}  // namespace korvath::app::net::io
