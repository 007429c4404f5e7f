#include "net/session/session_handlers.hpp"

#include <vector>

#include "net/session/session_log.hpp"
#include "names/name_cache.hpp"
#include "net/handlers/register_handler.hpp"
#include "net/objects/resources.hpp"
#include "net/session/clocks.hpp"
#include "net/session/messages.hpp"
#include "net/session/reputations.hpp"
#include "net/session/session_state.hpp"
#include "net/session/transfers.hpp"
#include "net/session/world_teardown.hpp"

namespace korvath::app::net::session {

namespace {

using protocol::SessionEvent;


// Relays the payload P of the event into the message Relayed<P>.
template <typename P>
void relay(platform::World& world, SessionEvent& event) {
    if (auto* payload = event.get_if<P>()) session_write(world, Relayed<P>{std::move(*payload)});
}

void clear_player_and_pet_names(platform::World& world) {
    auto& names = world.resource_mut<names::NameCache>();
    names.players.clear();
    names.pets.clear();
}

}  // namespace

void on_login_edge(platform::In<SessionEvent> event, platform::World& world) {
    using protocol::EventKind;
    switch (static_cast<EventKind>(event->kind())) {
    case EventKind::LoginState: relay<protocol::LoginStateEvent>(world, *event); break;
    case EventKind::RealmList: relay<protocol::RealmListEvent>(world, *event); break;
    case EventKind::LoginContext:
        if (auto* context = event->get_if<protocol::LoginContextEvent>())
            session_write(world, EnterCharSelect{std::move(*context)});
        break;
    case EventKind::AddonInfoList:
        if (auto* list = event->get_if<protocol::AddonInfoListEvent>()) {
            world.resource_mut<AddonReply>().addons = list->addons;
            session_write(world, Relayed<protocol::AddonInfoListEvent>{std::move(*list)});
        }
        break;
    case EventKind::LoginValue: relay<protocol::LoginValueEvent>(world, *event); break;
    case EventKind::LogonProgress: relay<protocol::LogonProgressEvent>(world, *event); break;
    case EventKind::LogonError: relay<protocol::LogonErrorEvent>(world, *event); break;
    case EventKind::CharacterResult: relay<protocol::CharacterResultEvent>(world, *event); break;
    case EventKind::CharacterRenamed: relay<protocol::CharacterRenamedEvent>(world, *event); break;
    case EventKind::CharacterLoginFailed:
        if (auto* failed = event->get_if<protocol::CharacterLoginFailed>()) {
            session_log().warn("net: character login refused (result {:#04x})", failed->result);
            session_write(world, CharacterLoginRefused{failed->result});
        }
        break;
    case EventKind::TriggerCinematic:
        if (auto* cinematic = event->get_if<protocol::TriggerCinematic>()) {
            session_log().info("net: cinematic {} triggered", cinematic->cinematic_id);
            session_write(world, CinematicTriggered{cinematic->cinematic_id});
        }
        break;
    default: break;
    }
}

void on_character_list(platform::In<SessionEvent> event, platform::World& world) {
    auto* list = event->get_if<protocol::CharEnumEvent>();
    if (!list) return;
    session_log().info("net: character select — {} character(s) on the account", list->characters.size());
    world.resource_mut<SessionStatus>().last_error.reset();
    session_write(world, CharacterListReceived{std::move(*list)});
}

void on_connected(platform::In<SessionEvent> event, platform::World& world) {
    auto* entry = event->get_if<protocol::WorldConnectedEvent>();
    if (!entry) return;
    world.resource_mut<Billing>() = Billing{entry->billing_value, entry->billing_word};
    world.resource_mut<objects::SelfGuid>().guid = entry->guid;
    auto& status = world.resource_mut<SessionStatus>();
    status.in_world = true;
    status.last_error.reset();
    session_log().info("net: in world as {} (guid {})", entry->name, entry->guid);

    // A fresh world: the names asked in the last one may be stale; the own name is known.
    clear_player_and_pet_names(world);
    auto& names = world.resource_mut<names::NameCache>();
    names.players.bump_revision();
    names.players.store(entry->guid, names::PlayerName{entry->name});

    world.resource_mut<AddonReply>().addons = std::move(entry->addons);
    session_write(world, WorldSessionStarted{std::move(entry->text)});
}

void on_logged_out(platform::In<SessionEvent> event, platform::World& world) {
    if (!event->get_if<protocol::LogoutComplete>()) return;
    session_log().info("net: logged out — back to character select");
    world.resource_mut<Reputations>().forced_reactions.clear();
    auto self = std::exchange(world.resource_mut<objects::SelfGuid>().guid, std::nullopt);
    if (self) {
        auto& index = world.resource_mut<objects::GuidEntityMap>().entities;
        if (auto it = index.find(*self); it != index.end()) {
            platform::Entity entity = it->second;
            index.erase(it);
            world.despawn(entity);
        }
    }
    session_write(world, LoggedOut{});
}

void on_disconnected(platform::In<SessionEvent> event, platform::World& world) {
    auto* ended = event->get_if<protocol::SessionEndedEvent>();
    if (!ended) return;
    const bool driverless = ended->flag != 0 && world.resource<DriverlessSwitch>().any_present;
    session_write(world, SessionLost{ended->reason, ended->flag, driverless});
    session_log().warn("net: {} — tearing down the streamed world", ended->reason);

    world.resource_mut<Reputations>().forced_reactions.clear();
    world.resource_mut<PendingTransfer>().transfer.reset();
    world.resource_mut<SessionStatus>().in_world = false;
    auto& self = world.resource_mut<objects::SelfGuid>().guid;
    if (ended->flag == 0 || driverless) self.reset();
    tear_down_objects(world, self);
    if (ended->flag != 0) world.resource_mut<SessionStatus>().last_error = ended->reason;
    clear_player_and_pet_names(world);
}

void register_session_handlers(platform::App& app) {
    register_world_session_started(app);
    register_logged_out(app);
    register_enter_char_select(app);
    register_session_lost(app);
    register_character_list_received(app);
    register_login_edge_messages(app);
    register_mover_messages(app);
    app.init_resource<SessionStatus>()
        .init_resource<PendingTransfer>()
        .init_resource<Reputations>()
        .init_resource<ReputationUpdates>()
        .init_resource<Billing>()
        .init_resource<AddonReply>()
        .init_resource<DriverlessSwitch>()
        .init_resource<ServerTime>()
        .init_resource<ServerWallClock>()
        .init_resource<DroppedPackets>()
        .init_resource<objects::GuidEntityMap>()
        .init_resource<objects::SelfGuid>()
        .init_resource<names::NameCache>();

    using handlers::register_net_handler;
    constexpr const char* kLoginEdge = "korvath_app::net::session::on_login_edge";
    for (uint16_t kind : {0, 2, 4, 3, 5, 6, 1}) register_net_handler(app, kind, on_login_edge, kLoginEdge);
    register_net_handler(app, 7, on_character_list, "korvath_app::net::session::on_character_list");
    for (uint16_t kind : {8, 9, 11, 23}) register_net_handler(app, kind, on_login_edge, kLoginEdge);
    register_net_handler(app, 10, on_connected, "korvath_app::net::session::on_connected");
    register_net_handler(app, 12, on_logged_out, "korvath_app::net::session::on_logged_out");
    register_net_handler(app, 15, on_disconnected, "korvath_app::net::session::on_disconnected");
    for (uint16_t kind : {26, 210, 201})
        register_net_handler(app, kind, on_mover_edge, "korvath_app::net::session::on_mover_edge");
    register_net_handler(app, 27, on_worldport, "korvath_app::net::session::on_worldport");
    for (uint16_t kind : {28, 29}) register_net_handler(app, kind, on_transfer, "korvath_app::net::session::on_transfer");
    for (uint16_t kind : {30, 31}) register_net_handler(app, kind, on_clock, "korvath_app::net::session::on_clock");
    for (uint16_t kind : {58, 60, 61})
        register_net_handler(app, kind, on_reputations, "korvath_app::net::session::on_reputations");
    register_net_handler(app, 59, on_reputation_delta, "korvath_app::net::session::on_reputation_delta");
    register_net_handler(app, 202, on_packet_dropped, "korvath_app::net::session::on_packet_dropped");
    register_net_handler(app, 196, on_pong, "korvath_app::net::session::on_pong");
}

}  // namespace korvath::app::net::session
