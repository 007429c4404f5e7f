#include "names/name_cache.hpp"

#include "korvath/core/log.hpp"

namespace korvath::app::names {

namespace {
spdlog::logger& names_log() { return log::logger("korvath_app::names"); }
}  // namespace

const PlayerName* names_player_lookup(const NameCache& cache, protocol::Guid guid, QueryPolicy policy,
                                      const net::apply::OutgoingCommands* out) {
    return cache.players.lookup(guid, policy, [&](protocol::Guid key) {
        names_log().debug("names: asking player name (guid {})", key);
        net::apply::outgoing_send(out, net::apply::NameQuery{key});
    });
}

const CreatureRecord* names_creature_lookup(const NameCache& cache, uint32_t entry, QueryPolicy policy,
                                            const net::apply::OutgoingCommands* out, protocol::Guid asker) {
    return cache.creatures.lookup(entry, policy, [&](uint32_t key) {
        names_log().debug("names: asking creature name (entry {})", key);
        net::apply::outgoing_send(out, net::apply::CreatureQuery{key, asker});
    });
}

const std::string* names_pet_lookup(const NameCache& cache, uint32_t pet_number, QueryPolicy policy,
                                    const net::apply::OutgoingCommands* out, protocol::Guid pet) {
    return cache.pets.lookup(pet_number, policy, [&](uint32_t key) {
        names_log().debug("names: asking pet name (pet {})", key);
        net::apply::outgoing_send(out, net::apply::PetNameQuery{key, pet});
    });
}

}  // namespace korvath::app::names
