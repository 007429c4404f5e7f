#pragma once
// The world session for a realm pick, run by the reader thread: the handshake with the
// realm's world server, character select, world entry and the world read loop, back to
// character select on the same link after a logout, until an instruction or a failure ends it.

#include <chrono>
#include <cstdint>
#include <unordered_set>
#include <variant>

#include "korvath/core/error.hpp"
#include "net/io/net_client.hpp"
#include "net/io/realm_list_park.hpp"

namespace korvath::app::net::io {

inline constexpr std::chrono::seconds CHARACTER_REPLY_WAIT_LIMIT{30};

// What the reader thread keeps for the world sessions of its whole run.
struct SessionContext {
    const ReaderEnds& ends;
    core::ChannelSignal& signal;
    // Opcodes whose trailing bytes were already announced, once per run of the thread.
    std::unordered_set<uint16_t> announced_opcodes;
    // How long a character screen request waits for its answer while other messages come.
    std::chrono::steady_clock::duration reply_wait_limit = CHARACTER_REPLY_WAIT_LIMIT;
};

// How a world session ended, when it did not fail.
struct ReturnToRealmList {};
struct SessionFinished {
    bool to_login = false;  // back to the login screen; clear: the thread ends
};
using WorldSessionEnd = std::variant<ReturnToRealmList, LoginCredentials, SessionFinished>;

Result<WorldSessionEnd> run_world_session(RealmPick pick, const LoginCredentials& credentials, RealmSession& realm,
                                          SessionContext& context);

}  // namespace korvath::app::net::io
