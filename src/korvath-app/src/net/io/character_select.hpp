#pragma once
// Character select on an open world session: the park in short steps over the glue
// instructions and the link, the character screen's requests and the world entry.

#include <chrono>
#include <cstdint>
#include <variant>
#include <vector>

#include "korvath/protocol/events.hpp"
#include "korvath/protocol/world/session.hpp"
#include "net/io/world_session.hpp"

namespace korvath::app::net::io {

inline constexpr std::chrono::milliseconds CHARACTER_SELECT_PARK_STEP{500};

// One world session at character select: the pick it came from and what it learnt since.
struct CharacterSelectSession {
    RealmPick pick;
    const LoginCredentials& credentials;
    RealmSession& realm;
    SessionContext& context;
    protocol::WorldSession session;
    std::vector<protocol::CharEnumEntry> characters;
    uint64_t serial = 0;
    bool addons_sent = false;
    bool reset_ping = true;  // for the writer at the next world entry
};

// A pick of a realm made at character select: the session starts over with its handshake.
using CharacterSelectEnd = std::variant<ReturnToRealmList, LoginCredentials, SessionFinished, RealmPick>;

// Announces character select and parks until an instruction ends it or the link fails.
Result<CharacterSelectEnd> character_select(CharacterSelectSession& s);

// The process-wide serial of world sessions: each successful handshake draws the next.
uint64_t session_serial_next();

}  // namespace korvath::app::net::io
