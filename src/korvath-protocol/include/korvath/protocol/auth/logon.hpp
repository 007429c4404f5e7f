#pragma once
// The realm logon: dial the realm server, the logon challenge, the SRP6 proof and the realm
// list on the same connection. One blocking call on the network reader thread; a read on the
// built-in server's link waits for that server's thread.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/protocol/auth/realm_list.hpp"
#include "korvath/protocol/transport.hpp"
#include "korvath/srp/srp6.hpp"

namespace korvath::protocol {

using SessionKey = srp::SessionKey;

// Connects time out after CONNECT_TIMEOUT, reads on a TCP link after this long by default;
// either ends the logon as failed.
inline constexpr std::chrono::seconds LOGON_READ_TIMEOUT{10};

struct LogonRequest {
    std::string host;  // "host" or "host:port"; port 3724 by default
    std::string account;
    std::string password;
    uint32_t locale = 0;  // sent as is in the challenge's country field
    // A TCP read that waits longer fails the logon.
    std::chrono::milliseconds read_timeout = LOGON_READ_TIMEOUT;
};

struct LogonOutcome {
    Connection realm_link;  // left open for refreshing the realm list
    std::vector<Realm> realms;
    SessionKey session_key{};
};

// A refusal by the realm server: the result byte and the command byte of the reply that
// carried it (0x00 challenge, 0x01 proof). Kind "AuthReject"; text "server rejected logon:
// result {:#04x}".
inline constexpr std::string_view AUTH_REJECT = "AuthReject";
struct AuthReject {
    uint8_t code = 0;
    uint8_t reply = 0;
    friend bool operator==(const AuthReject&, const AuthReject&) = default;
};
Error auth_reject(AuthReject reject);
// The refusal at the root of an error's chain, if that is what it is.
std::optional<AuthReject> auth_reject_of(const Error& error);


// Errors, outermost first: "invalid username: {}", "invalid password: {}"; "resolving {}: {}"
// over a DialFailure; "connecting: {}" over a DialFailure; "sending logon challenge",
// "reading logon challenge reply", "invalid server public key: {}", "sending logon proof",
// "reading logon proof reply", "server proof mismatch (wrong password?): {}"; the realm
// list's own errors.
Result<LogonOutcome> realm_logon(const LogonRequest& request);

}  // namespace korvath::protocol
