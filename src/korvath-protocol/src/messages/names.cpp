// Names of decoded messages for logs.

#include <fmt/format.h>

#include "korvath/protocol/opcode_names.hpp"
#include "korvath/protocol/server_message.hpp"

namespace korvath::protocol {
namespace {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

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
    return std::visit(
        Overloaded{
            [](const MoveRelay& m) { return fmt::format("MSG_MOVE relay ({:#06x})", m.opcode); },
            [](const Unhandled& m) { return fmt::format("opcode {:#06x}", m.opcode); },
            [](const UpdateObject&) { return std::string("SMSG_UPDATE_OBJECT"); },
            [](const MonsterMove& m) {
                return std::string(m.transport ? "SMSG_MONSTER_MOVE_TRANSPORT" : "SMSG_MONSTER_MOVE");
            },
            [](const ForceSpeedChange& m) {
                return fmt::format("SMSG_FORCE_{}_SPEED_CHANGE", speed_kind_name(m.kind));
            },
            [](const SplineSetSpeed& m) { return fmt::format("SMSG_SPLINE_SET_{}_SPEED", speed_kind_name(m.kind)); },
            [](const SplineMoveToggle& m) { return std::string(spline_toggle_name(m.kind, m.on)); },
            [](const auto& m) { return by_table(std::decay_t<decltype(m)>::INDEX); },
        },
        message);
}

}  // namespace korvath::protocol
