#pragma once
// The realm list: the request, the reply's reader and the rewrite of the population markers.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "korvath/core/error.hpp"
#include "korvath/protocol/transport.hpp"

namespace korvath::protocol {

struct Realm {
    std::string name;
    std::string address;  // the world server, "host:port"
    float population = 0;
    uint32_t realm_type = 0;
    uint8_t characters = 0;
    uint8_t flags = 0;
    uint8_t timezone = 0;
    uint8_t id = 0;
    friend bool operator==(const Realm&, const Realm&) = default;
};

// A name or address longer than this refuses the whole reply; the count byte caps a list at
// 255 realms.
inline constexpr size_t MAX_REALM_TEXT = 1024;

// Writes the request. Error: "requesting realm list" over the write error.
Result<void> realm_list_send(Connection& link);

// Reads one reply; the link stays open whatever happens. Errors, all under "reading realm
// list": the read error, "expected CMD_REALM_LIST (0x10), got {:#x}", "realm text longer than
// 1024 bytes". Texts that are not UTF-8 are kept with replacement characters.
Result<std::vector<Realm>> realm_list_read(Connection& link);

// Request and reply; the link comes back with the list, and is closed on failure.
struct RealmListReply {
    Connection link;
    std::vector<Realm> realms;
};
Result<RealmListReply> realm_list_request(Connection link);

}  // namespace korvath::protocol
