// Expanding decoded messages into session events.

#include "korvath/protocol/events.hpp"

#include "events/plain_kinds.hpp"
#include "korvath/protocol/opcodes.hpp"

namespace korvath::protocol {
namespace {

using EK = EventKind;

std::vector<SessionEvent> one(SessionEvent e) {
    std::vector<SessionEvent> out;
    out.reserve(1);
    out.push_back(std::move(e));
    return out;
}

template <typename T>
std::vector<SessionEvent> one(EK kind, T payload) {
    return one(SessionEvent(kind, std::move(payload)));
}

uint8_t relay_action(uint16_t opcode) {
    switch (opcode) {
    case MSG_MOVE_UNROOT: return 0;
    case MSG_MOVE_ROOT: return 1;
    case MSG_MOVE_HEARTBEAT: return 3;
    case MSG_MOVE_TELEPORT: return 4;
    default: return 2;
    }
}

Guid spell_caster(Guid caster, Guid cast_item) { return caster != 0 ? caster : cast_item; }

}  // namespace

std::vector<SessionEvent> server_message_to_events(ServerMessage message) {
    const uint16_t index = message.index();
    if (int16_t kind = detail::PLAIN_EVENT_KIND[index]; kind >= 0)
        return one(SessionEvent(static_cast<uint16_t>(kind), std::move(message).release()));
    switch (index) {
    case CharEnum::INDEX:
        return one(EK::CharEnum, CharEnumEvent{std::move(message.get<CharEnum>().characters), std::nullopt, false});
    case UpdateObject::INDEX: return update_blocks_to_events(std::move(message.get<UpdateObject>().blocks));
    case CompressedMoves::INDEX: return compressed_moves_to_events(std::move(message.get<CompressedMoves>().messages));
    case MoveRelay::INDEX: {
        auto& m = message.get<MoveRelay>();
        return one(EK::MoveRelay, MoveRelayEvent{m.guid, std::move(m.movement), relay_action(m.opcode)});
    }
    case NewWorld::INDEX: {
        auto& m = message.get<NewWorld>();
        return one(EK::Worldport, WorldportEvent{m.map, m.position, m.orientation, true});
    }
    case LoginVerifyWorld::INDEX: {
        auto& m = message.get<LoginVerifyWorld>();
        return one(EK::Worldport, WorldportEvent{m.map, m.position, m.orientation, false});
    }
    case TransferPending::INDEX: {
        auto& m = message.get<TransferPending>();
        return one(EK::TransferPending, TransferPendingEvent{m.transport.has_value(),
                                                             m.transport ? m.transport->transport_entry : 0, m.map});
    }
    case Bindpointupdate::INDEX: return one(EK::Bindpointupdate, BindpointEvent{message.get<Bindpointupdate>().area});
    case CreatureQueryResponse::INDEX: {
        auto& m = message.get<CreatureQueryResponse>();
        CreatureQueryEvent e;
        e.entry = m.entry;
        e.found = m.info.has_value();
        if (m.info) {
            auto& i = *m.info;
            e.name = std::move(i.name);
            if (!i.sub_name.empty()) e.sub_name = std::move(i.sub_name);
            e.type_flags = i.type_flags;
            e.creature_type = i.creature_type;
            e.creature_family = i.creature_family;
            e.creature_rank = i.creature_rank;
            e.display_id = i.display_id;
            e.civilian = i.civilian;
            e.racial_leader = i.racial_leader;
        }
        return one(EK::CreatureQueryResponse, std::move(e));
    }
    case GameobjectQueryResponse::INDEX: {
        auto& m = message.get<GameobjectQueryResponse>();
        if (!m.info) return one(EK::GameobjectUnknown, GameobjectUnknownEvent{m.entry});
        return one(EK::GameobjectQueryResponse, GameobjectQueryEvent{m.entry, std::move(*m.info)});
    }
    case InitialSpells::INDEX: {
        auto& m = message.get<InitialSpells>();
        InitialSpellsEvent e;
        e.spells.assign(m.spells.begin(), m.spells.end());
        e.cooldowns = std::move(m.cooldowns);
        return one(EK::InitialSpells, std::move(e));
    }
    case SupercededSpell::INDEX: {
        auto& m = message.get<SupercededSpell>();
        return one(EK::SupercededSpell, SupercededSpellEvent{m.old_spell, m.new_spell});
    }
    case CastResult::INDEX: {
        auto& m = message.get<CastResult>();
        CastResultEvent e;
        e.spell = m.spell;
        e.failed = m.failure.has_value();
        if (m.failure) {
            e.reason = m.failure->reason;
            e.extra = m.failure->extra;
        }
        e.succeeded = !e.failed;
        return one(EK::CastResult, std::move(e));
    }
    case PetSpells::INDEX: return one(SessionEvent(static_cast<uint16_t>(EK::PetSpells), std::move(message).release()));
    case PetCastFailed::INDEX: {
        auto& m = message.get<PetCastFailed>();
        return one(EK::PetCastFailed,
                   PetCastFailedEvent{m.spell, m.failure.has_value(), m.failure ? m.failure->reason : uint8_t{0}});
    }
    case SpellStart::INDEX: {
        auto& m = message.get<SpellStart>();
        return one(EK::SpellStart, SpellStartEvent{m.targets.unit_target, m.ammo_display_id,
                                                   spell_caster(m.caster, m.cast_item), m.spell, m.cast_time,
                                                   m.cast_flags});
    }
    case SpellGo::INDEX: {
        auto& m = message.get<SpellGo>();
        SpellGoEvent e;
        e.unit_target = m.targets.unit_target;
        e.object_target = m.targets.object_target;
        e.item_cast = m.caster != 0 && m.caster != m.cast_item;
        e.cast_item = m.cast_item;
        e.hits = std::move(m.hits);
        e.misses = std::move(m.misses);
        e.destination = m.targets.destination;
        e.ammo_display_id = m.ammo_display_id;
        e.caster = spell_caster(m.caster, m.cast_item);
        e.spell = m.spell;
        e.cast_flags = m.cast_flags;
        return one(EK::SpellGo, std::move(e));
    }
    case QuestupdateAddKill::INDEX: {
        auto& m = message.get<QuestupdateAddKill>();
        return one(EK::QuestupdateAddKill, QuestupdateAddKillEvent{m.quest, m.creature, m.kills, m.required});
    }
    case QuestupdateFailed::INDEX:
        return one(EK::QuestupdateFailed, QuestupdateFailedEvent{message.get<QuestupdateFailed>().quest, false});
    case QuestupdateFailedtimer::INDEX:
        return one(EK::QuestupdateFailed, QuestupdateFailedEvent{message.get<QuestupdateFailedtimer>().quest, true});
    case GuildQueryResponse::INDEX:
        return one(SessionEvent(static_cast<uint16_t>(EK::GuildQueryResponse), std::move(message).release()));
    case SplineSetSpeed::INDEX: {
        auto& m = message.get<SplineSetSpeed>();
        return one(EK::SetSpeed, SetSpeedEvent{m.guid, m.speed, m.kind});
    }
    case MoveSetSpeed::INDEX: {
        auto& m = message.get<MoveSetSpeed>();
        std::vector<SessionEvent> out;
        out.reserve(2);
        out.emplace_back(EK::MoveRelay, MoveRelayEvent{m.guid, std::move(m.movement), 2});
        out.emplace_back(EK::SetSpeed, SetSpeedEvent{m.guid, m.speed, m.kind});
        return out;
    }
    case Showtaxinodes::INDEX: {
        auto& m = message.get<Showtaxinodes>();
        if (m.show == 0) return {};
        return one(EK::Showtaxinodes, ShowtaxinodesEvent{m.guid, m.current_node, m.known_mask});
    }
    case InitWorldStates::INDEX: {
        auto& m = message.get<InitWorldStates>();
        return one(EK::WorldStates, WorldStatesEvent{std::move(m.states), std::pair{m.map, m.area}});
    }
    case UpdateWorldState::INDEX: {
        auto& m = message.get<UpdateWorldState>();
        return one(EK::WorldStates, WorldStatesEvent{{{m.state, m.value}}, std::nullopt});
    }
    case Unhandled::INDEX:
        return one(EK::PacketDropped, PacketDroppedEvent{message.get<Unhandled>().opcode, false});
    default:
        // AuthChallenge, AuthResponse, CharCreate, CharDelete, CharRename, Inspect, AddonInfo.
        return {};
    }
}

std::vector<SessionEvent> compressed_moves_to_events(std::vector<ServerMessage> messages) {
    std::vector<SessionEvent> out;
    for (auto& m : messages) {
        auto events = server_message_to_events(std::move(m));
        if (events.empty()) continue;
        if (out.empty()) out.reserve(std::max<size_t>(4, events.size()));
        for (auto& e : events) out.push_back(std::move(e));
    }
    return out;
}

}  // namespace korvath::protocol
