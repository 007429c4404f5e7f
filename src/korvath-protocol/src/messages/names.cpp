// Names of decoded messages for logs.

#include <fmt/format.h>

#include "korvath/protocol/opcode_names.hpp"
#include "korvath/protocol/server_message.hpp"

namespace korvath::protocol {
namespace {

std::string_view move_toggle_name(MoveToggleKind kind, bool on) {
    switch (kind) {
    case MoveToggleKind::WaterWalk: return on ? "SMSG_MOVE_WATER_WALK" : "SMSG_MOVE_LAND_WALK";
    case MoveToggleKind::FeatherFall: return on ? "SMSG_MOVE_FEATHER_FALL" : "SMSG_MOVE_NORMAL_FALL";
    case MoveToggleKind::Hover: return on ? "SMSG_MOVE_SET_HOVER" : "SMSG_MOVE_UNSET_HOVER";
    default: return on ? "SMSG_FORCE_MOVE_ROOT" : "SMSG_FORCE_MOVE_UNROOT";
    }
}

std::string by_table(uint16_t index) {
    return std::string(opcode_name_or_unknown(SERVER_MESSAGE_VARIANTS[index].opcode));
}

}  // namespace

std::string_view speed_kind_name(SpeedKind kind) {
    static constexpr std::string_view names[] = {"Walk", "Run", "RunBack", "Swim", "SwimBack", "TurnRate"};
    auto i = static_cast<size_t>(kind);
    return i < 6 ? names[i] : "TurnRate";
}

std::string_view spline_toggle_name(SplineToggleKind kind, bool on) {
    switch (kind) {
    case SplineToggleKind::WaterWalk: return on ? "SMSG_SPLINE_MOVE_WATER_WALK" : "SMSG_SPLINE_MOVE_LAND_WALK";
    case SplineToggleKind::FeatherFall: return on ? "SMSG_SPLINE_MOVE_FEATHER_FALL" : "SMSG_SPLINE_MOVE_NORMAL_FALL";
    case SplineToggleKind::Hover: return on ? "SMSG_SPLINE_MOVE_SET_HOVER" : "SMSG_SPLINE_MOVE_UNSET_HOVER";
    case SplineToggleKind::WalkMode: return on ? "SMSG_SPLINE_MOVE_SET_WALK_MODE" : "SMSG_SPLINE_MOVE_SET_RUN_MODE";
    case SplineToggleKind::Swimming: return on ? "SMSG_SPLINE_MOVE_START_SWIM" : "SMSG_SPLINE_MOVE_STOP_SWIM";
    default: return on ? "SMSG_SPLINE_MOVE_ROOT" : "SMSG_SPLINE_MOVE_UNROOT";
    }
}

std::string server_message_name(const ServerMessage& message) {
    switch (message.index()) {
    case MoveRelay::INDEX: {
        const auto& m = message.get<MoveRelay>();
        return fmt::format("MSG_MOVE relay ({:#06x})", m.opcode);
    }
    case Unhandled::INDEX: {
        const auto& m = message.get<Unhandled>();
        return fmt::format("opcode {:#06x}", m.opcode);
    }
    case UpdateObject::INDEX: {
        return std::string("SMSG_UPDATE_OBJECT");
    }
    case MonsterMove::INDEX: {
        const auto& m = message.get<MonsterMove>();
        return std::string(m.transport ? "SMSG_MONSTER_MOVE_TRANSPORT" : "SMSG_MONSTER_MOVE");
    }
    case ForceSpeedChange::INDEX: {
        const auto& m = message.get<ForceSpeedChange>();
        return fmt::format("SMSG_FORCE_{}_SPEED_CHANGE", speed_kind_name(m.kind));
    }
    case SplineSetSpeed::INDEX: {
        const auto& m = message.get<SplineSetSpeed>();
        return fmt::format("SMSG_SPLINE_SET_{}_SPEED", speed_kind_name(m.kind));
    }
    case SplineMoveToggle::INDEX: {
        const auto& m = message.get<SplineMoveToggle>();
        return std::string(spline_toggle_name(m.kind, m.on));
    }
    case GmticketSystemstatus::INDEX: {
        return std::string("SMSG_GMTICKETSYSTEMSTATUS");
    }
    case BattlegroundPlayerJoinedOrLeft::INDEX: {
        const auto& m = message.get<BattlegroundPlayerJoinedOrLeft>();
        return std::string(m.joined ? "SMSG_BATTLEGROUND_PLAYER_JOINED" : "SMSG_BATTLEGROUND_PLAYER_LEFT");
    }
    case MeetingstoneStatus::INDEX: {
        const auto& m = message.get<MeetingstoneStatus>();
        switch (m.kind) {
                case 1: return std::string("SMSG_MEETINGSTONE_IN_PROGRESS");
                case 2: return std::string("SMSG_MEETINGSTONE_MEMBER_ADDED");
                case 3: return std::string("SMSG_MEETINGSTONE_JOIN_FAILED");
                default: return std::string("SMSG_MEETINGSTONE_SUCCESS");
                }
    }
    case AttackswingError::INDEX: {
        const auto& m = message.get<AttackswingError>();
        switch (m.kind) {
                case 0: return std::string("SMSG_ATTACKSWING_NOTINRANGE");
                case 1: return std::string("SMSG_ATTACKSWING_BADFACING");
                default: return std::string("SMSG_ATTACKSWING_DEADTARGET/CANT_ATTACK");
                }
    }
    case SetSpellModifier::INDEX: {
        const auto& m = message.get<SetSpellModifier>();
        return std::string(m.flat ? "SMSG_SET_FLAT_SPELL_MODIFIER" : "SMSG_SET_PCT_SPELL_MODIFIER");
    }
    case LootResponseError::INDEX: {
        return std::string("SMSG_LOOT_RESPONSE (error)");
    }
    case MoveToggle::INDEX: {
        const auto& m = message.get<MoveToggle>();
        return std::string(move_toggle_name(m.kind, m.on));
    }
    case PartyMemberStats::INDEX: {
        const auto& m = message.get<PartyMemberStats>();
        return std::string(m.full ? "SMSG_PARTY_MEMBER_STATS_FULL" : "SMSG_PARTY_MEMBER_STATS");
    }
    case MoveSetSpeed::INDEX: {
        const auto& m = message.get<MoveSetSpeed>();
        return fmt::format("MSG_MOVE_SET_{}_SPEED", speed_kind_name(m.kind));
    }
    case MountDismountResult::INDEX: {
        const auto& m = message.get<MountDismountResult>();
        return std::string(m.mount ? "SMSG_MOUNTRESULT" : "SMSG_DISMOUNTRESULT");
    }
    default: return by_table(message.index());
    }
}

}  // namespace korvath::protocol
