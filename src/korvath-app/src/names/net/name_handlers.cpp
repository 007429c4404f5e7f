#include "names/net/name_handlers.hpp"

#include "korvath/core/log.hpp"
#include "korvath/protocol/messages/queries.hpp"
#include "net/handlers/register_handler.hpp"
#include "net/objects/field_indices.hpp"

namespace korvath::app::names::net {

namespace {

namespace fields = app::net::objects::fields;

// Every shown object whose field `index` holds `id` hears that its name is known.
void resolve_objects_with(NameParams& p, uint16_t index, uint32_t id) {
    for (auto [guid, store] : p.objects)
        if (protocol::fields_zero(store.fields, index) == id) p.resolved.write({guid.value});
}

}  // namespace

void on_player_name(platform::In<protocol::SessionEvent> event, NameParams p) {
    auto* answer = event->get_if<protocol::NameQueryResponse>();
    if (!answer || answer->guid == 0) return;
    const PlayerName* held = p.names->players.known(answer->guid);
    bool fresh = !held || held->name != answer->name;
    p.names->players.store(answer->guid, PlayerName{answer->name, answer->race, answer->gender, answer->char_class});
    if (fresh) p.resolved.write({answer->guid});
}

void on_pet_name(platform::In<protocol::SessionEvent> event, NameParams p) {
    auto* answer = event->get_if<protocol::PetNameQueryResponse>();
    if (!answer || answer->pet_number == 0) return;
    bool fresh = !p.names->pets.known(answer->pet_number);
    p.names->pets.store(answer->pet_number, answer->name);
    if (fresh) resolve_objects_with(p, fields::kUnitPetNumber, answer->pet_number);
}

void on_creature_name(platform::In<protocol::SessionEvent> event, NameParams p) {
    auto* answer = event->get_if<protocol::CreatureQueryEvent>();
    if (!answer || answer->entry == 0) return;
    if (!answer->found) {
        p.names->creatures.refuse(answer->entry);
        return;
    }
    bool fresh = !p.names->creatures.known(answer->entry);
    p.names->creatures.store(answer->entry, *answer);
    if (fresh) resolve_objects_with(p, fields::kObjectEntry, answer->entry);
}

void on_invalidate_player(platform::In<protocol::SessionEvent> event, platform::ResMut<NameCache> names) {
    auto* gone = event->get_if<protocol::InvalidatePlayer>();
    if (!gone) return;
    log::logger("korvath_app::names").debug("net: invalidating cached name for player {}", gone->player);
    names->players.forget(gone->player);
    names->players.bump_revision();
}

void register_name_handlers(platform::App& app) {
    app::net::session::register_name_resolved(app);
    app.init_resource<NameCache>();
    using app::net::handlers::register_net_handler;
    register_net_handler(app, 62, on_player_name, "korvath_app::names::net::on_player_name");
    register_net_handler(app, 63, on_pet_name, "korvath_app::names::net::on_pet_name");
    register_net_handler(app, 64, on_creature_name, "korvath_app::names::net::on_creature_name");
    register_net_handler(app, 174, on_invalidate_player, "korvath_app::names::net::on_invalidate_player");
}

}  // namespace korvath::app::names::net
