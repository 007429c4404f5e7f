#pragma once
// One realm (logon) connection of the built-in server and the realms it lists.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/transport.hpp"
#include "korvath/srp/srp6.hpp"
#include "tessmar/rogue/server_host.hpp"

namespace tessmar::rogue::realmd {

struct RealmEntry {
    std::string name;
    std::string address;
    float population = 0;
    uint8_t characters = 0;
    friend bool operator==(const RealmEntry&, const RealmEntry&) = default;
};

struct RealmConnection {
    // The server's end: reads the client-to-server channel, writes the other.
    std::optional<korvath::protocol::Connection> end;
    std::vector<uint8_t> receive;  // bytes not yet consumed
    std::string password{ACCOUNT_PASSWORD};
    std::vector<RealmEntry> realms;
    std::optional<korvath::srp::Srp6ServerChallenge> pending;
    std::optional<korvath::srp::SessionKey> session_key;
};

}  // namespace tessmar::rogue::realmd
