#include "net/io/net_reader.hpp"

#include <cmath>
#include <mutex>
#include <optional>

#include "korvath/core/log.hpp"

namespace korvath::app::net::io {
namespace {

using protocol::EventKind;
using protocol::SessionEvent;

spdlog::logger& log() { return korvath::log::logger("korvath_app::net::io"); }

// What woke the login park.
struct ParkWake {
    std::optional<GlueCommand> glue;
    std::optional<LoginCredentials> credentials;  // neither: a channel closed
};

// Waits for the next glue instruction or credentials; the glue channel is asked first.
ParkWake park_wait(const ReaderEnds& ends, core::ChannelSignal& signal) {
    for (;;) {
        auto seen = signal.generation();
        auto glue = ends.glue.try_recv();
        if (glue) return {.glue = std::move(*glue), .credentials = std::nullopt};
        if (glue.error() == core::RecvError::Disconnected) return {};
        auto login = ends.logins.try_recv();
        if (login) return {.glue = std::nullopt, .credentials = std::move(*login)};
        if (login.error() == core::RecvError::Disconnected) return {};
        signal.wait_past(seen);
    }
}

void send_logon_failure(const ReaderEnds& ends, const Error& error) {
    auto reject = protocol::auth_reject_of(error);
    (void)ends.events.send(SessionEvent(EventKind::LogonError,
                                        protocol::LogonErrorEvent{error.full(), reject ? reject->code : 0u}));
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
    std::optional<LoginCredentials> credentials;
    std::optional<protocol::LogonOutcome> outcome;

    for (;;) {
        // Login park.
        {
            std::lock_guard lock(ends.ping->mutex);
            ends.ping->state = protocol::PingState{};
        }
        outcome.reset();
        log().info("net: parked at the login screen — waiting for credentials");
        while (!credentials) {
            auto wake = park_wait(ends, *signal);
            if (wake.credentials) {
                credentials = std::move(wake.credentials);
            } else if (!wake.glue) {
                return;
            } else if (std::holds_alternative<RealmListRefresh>(*wake.glue)) {
                if (!publish_realm_list(ends.events, {}, true)) return;
            }
        }

        // Logon.
        uint64_t generation = credentials->generation;
        (void)ends.events.send(SessionEvent(EventKind::LoginState, protocol::LoginStateEvent{0}));
        auto logon = protocol::realm_logon(credentials->request);
        bool current = ends.generation->load() == generation;
        credentials.reset();
        if (!logon) {
            if (current) send_logon_failure(ends, logon.error());
            continue;
        }
        if (!current) continue;  // the player moved on: the connection closes unseen
        outcome = std::move(*logon);
        (void)ends.glue.drain();
        if (!publish_realm_list(ends.events, outcome->realms, false)) return;

        // Realm-list park: back to the login screen, new credentials, or the end.
        for (bool parked = true; parked;) {
            auto wake = park_wait(ends, *signal);
            if (wake.credentials) {
                credentials = std::move(wake.credentials);
                parked = false;
            } else if (!wake.glue) {
                return;
            } else if (std::holds_alternative<LeaveRealmList>(*wake.glue)) {
                parked = false;
            }
        }
    }
}

}  // namespace korvath::app::net::io
