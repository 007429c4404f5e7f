#pragma once
// The name caches: player names by GUID, creature records by entry, pet names by pet number.
// A miss asks the server through `OutgoingCommands` (see query_cache.hpp for the rules).

#include <cstdint>
#include <string>

#include "korvath/protocol/events.hpp"
#include "names/query_cache.hpp"
#include "net/apply/outgoing.hpp"

namespace korvath::app::names {

struct PlayerName {
    std::string name;
    uint32_t race = 0, gender = 0, char_class = 0;
};
using CreatureRecord = protocol::CreatureQueryEvent;

struct NameCache {
    QueryCache<protocol::Guid, PlayerName> players;
    QueryCache<uint32_t, CreatureRecord> creatures;
    QueryCache<uint32_t, std::string> pets;
};

const PlayerName* names_player_lookup(const NameCache& cache, protocol::Guid guid, QueryPolicy policy,
                                      const net::apply::OutgoingCommands* out);
// `asker`: the unit the caller asks about, carried by the query.
const CreatureRecord* names_creature_lookup(const NameCache& cache, uint32_t entry, QueryPolicy policy,
                                            const net::apply::OutgoingCommands* out, protocol::Guid asker);
const std::string* names_pet_lookup(const NameCache& cache, uint32_t pet_number, QueryPolicy policy,
                                    const net::apply::OutgoingCommands* out, protocol::Guid pet);

}  // namespace korvath::app::names
