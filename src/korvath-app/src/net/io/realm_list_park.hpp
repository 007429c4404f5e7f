#pragma once
// The reader thread at the realm list: it waits for the player's realm pick, refreshes the
// list on request (on the kept realm connection, or by a new logon when that fails), and
// gives way to new credentials or a return to the login screen.

#include <optional>
#include <variant>
#include <vector>

#include "korvath/protocol/auth/logon.hpp"
#include "net/io/net_client.hpp"

namespace korvath::app::net::io {

inline constexpr std::chrono::seconds REALM_LIST_REFRESH_READ_TIMEOUT{5};

// What a logon left for the rest of the session: the kept realm connection (gone once a
// refresh on it failed), the realm list and the session key.
struct RealmSession {
    std::optional<protocol::Connection> link;
    std::vector<protocol::Realm> realms;
    protocol::SessionKey session_key{};
};
RealmSession realm_session_from(protocol::LogonOutcome outcome);

// Refreshes the list and publishes it, flagged when the refresh failed; never fails.
void realm_list_refresh(RealmSession& session, const protocol::LogonRequest& request,
                        const core::Sender<protocol::SessionEvent>& events);

struct RealmParkStop {};
using RealmParkEnd = std::variant<RealmPick, LoginCredentials, LeaveRealmList, RealmParkStop>;

RealmParkEnd realm_list_park(RealmSession& session, const protocol::LogonRequest& request, const ReaderEnds& ends,
                             core::ChannelSignal& signal);

}  // namespace korvath::app::net::io
