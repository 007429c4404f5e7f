#include "net/io/realm_list_park.hpp"

#include "korvath/core/log.hpp"
#include "net/io/net_reader.hpp"
#include "net/io/park_timer/park_timer.hpp"

namespace korvath::app::net::io {
namespace {

spdlog::logger& log() { return korvath::log::logger("korvath_app::net::io"); }

Result<std::vector<protocol::Realm>> reread_realm_list(protocol::Connection& link) {
    KORVATH_TRY(protocol::connection_set_read_timeout(link, REALM_LIST_REFRESH_READ_TIMEOUT));
    KORVATH_TRY(protocol::realm_list_send(link));
    return protocol::realm_list_read(link);
}

}  // namespace

RealmSession realm_session_from(protocol::LogonOutcome outcome) {
    RealmSession session;
    session.link.emplace(std::move(outcome.realm_link));
    session.realms = std::move(outcome.realms);
    session.session_key = outcome.session_key;
    return session;
}

void realm_list_refresh(RealmSession& session, const protocol::LogonRequest& request,
                        const core::Sender<protocol::SessionEvent>& events) {
    bool ok = false;
    if (session.link) {
        auto realms = reread_realm_list(*session.link);
        if (realms) {
            session.realms = std::move(*realms);
            ok = true;
        } else {
            session.link.reset();  // closes it; the next try logs on afresh
        }
    }
    if (!ok) {
        auto logon = protocol::realm_logon(request);
        if (logon) {
            session = realm_session_from(std::move(*logon));
            ok = true;
        } else {
            log().warn("net: realm list re-dial failed: {:#}", logon.error());
        }
    }
    (void)publish_realm_list(events, session.realms, !ok);
}

RealmParkEnd realm_list_park(RealmSession& session, const protocol::LogonRequest& request, const ReaderEnds& ends,
                             core::ChannelSignal& signal) {
    log().info("net: parked at the realm list — {} realm(s) published", session.realms.size());
    for (;;) {
        auto woke = park_timer::park(ends.glue, ends.logins, signal);
        if (auto* credentials = std::get_if<LoginCredentials>(&woke)) return std::move(*credentials);
        auto* glue = std::get_if<GlueCommand>(&woke);
        if (!glue) return RealmParkStop{};
        if (auto* pick = std::get_if<RealmPick>(glue)) return std::move(*pick);
        if (std::holds_alternative<LeaveRealmList>(*glue)) return LeaveRealmList{};
        if (std::holds_alternative<RealmListRefresh>(*glue)) realm_list_refresh(session, request, ends.events);
    }
}

}  // namespace korvath::app::net::io
