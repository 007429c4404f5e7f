// Battleground, PvP, duel countdown and world-state messages.

#include <fmt/format.h>

#include <algorithm>

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

ServerMessage battlefield_list(Reader& r, uint16_t) {
    BattlefieldList m;
    m.battlemaster = r.u64();
    m.battleground_map = r.u32();
    m.bracket = r.u8();
    uint32_t n = r.u32();
    m.instances = read_list<uint32_t>(r, n, 64, [](Reader& rr) { return rr.u32(); });
    return m;
}

ServerMessage battlefield_status(Reader& r, uint16_t) {
    BattlefieldStatus m;
    m.queue_slot = r.u32();
    m.map = r.u32();
    if (!r.ok() || m.map == 0) return m;
    m.bracket = r.u8();
    m.client_instance_id = r.u32();
    m.status_id = r.u32();
    switch (m.status_id) {
    case 1: case 3:
        m.status.kind = static_cast<uint8_t>(m.status_id);
        m.status.a = r.u32();
        m.status.b = r.u32();
        break;
    case 2: m.status.kind = 2; m.status.a = r.u32(); break;
    default: break;
    }
    return m;
}

ServerMessage pvp_log_data(Reader& r, uint16_t) {
    PvpLogData m;
    m.ended = r.flag();
    if (r.ok() && m.ended) m.winner = r.u8();
    uint32_t n = r.u32();
    m.players = read_list<PvpScore>(r, n, 80, [](Reader& rr) {
        PvpScore s;
        s.player = rr.u64();
        s.rank = rr.u32();
        s.killing_blows = rr.u32();
        s.honorable_kills = rr.u32();
        s.deaths = rr.u32();
        s.bonus_honor = rr.u32();
        uint32_t extra = rr.u32();
        s.extra.reserve(std::min<uint32_t>(extra, 8));
        for (uint32_t i = 0; i < extra && rr.ok(); ++i) {
            uint32_t v = rr.u32();
            if (i < 8) s.extra.push_back(v);
        }
        return s;
    });
    return m;
}

BattlegroundPosition read_position(Reader& r) {
    BattlegroundPosition p;
    p.player = r.u64();
    p.x = r.f32();
    p.y = r.f32();
    return p;
}

ServerMessage player_positions(Reader& r, uint16_t) {
    BattlegroundPlayerPositions m;
    uint32_t n = r.u32();
    m.teammates.reserve(std::min<uint32_t>(n, 40));
    for (uint32_t i = 0; i < n && r.ok(); ++i) {
        auto p = read_position(r);
        if (i < 40) m.teammates.push_back(p);
    }
    if (r.flag()) m.carrier = read_position(r);
    return m;
}

ServerMessage joined_or_left(Reader& r, uint16_t op) {
    BattlegroundPlayerJoinedOrLeft m;
    m.player = r.u64();
    m.joined = op == SMSG_BATTLEGROUND_PLAYER_JOINED;
    return m;
}

ServerMessage group_joined(Reader& r, uint16_t) { return GroupJoinedBattleground{r.u32()}; }

ServerMessage spirit_healer_time(Reader& r, uint16_t) {
    AreaSpiritHealerTime m;
    m.spirit_healer = r.u64();
    m.time = r.u32();
    return m;
}

ServerMessage pvp_credit(Reader& r, uint16_t) {
    PvpCredit m;
    m.honor_points = r.u32();
    m.victim = r.u64();
    m.victim_rank = r.u32();
    return m;
}

ServerMessage honor_stats(Reader& r, uint16_t) {
    InspectHonorStats m;
    m.player = r.u64();
    m.highest_rank = r.u8();
    m.today_kills = r.u32();
    m.yesterday_kills = r.u16();
    m.yesterday_second = r.u16();
    m.last_week_kills = r.u16();
    m.last_week_second = r.u16();
    m.this_week_kills = r.u16();
    m.this_week_second = r.u16();
    m.lifetime_honorable = r.u32();
    m.lifetime_dishonorable = r.u32();
    m.yesterday_honor = r.u32();
    m.last_week_honor = r.u32();
    m.this_week_honor = r.u32();
    m.last_week_standing = r.u32();
    m.rank_progress = r.u8();
    return m;
}

ServerMessage duel_countdown(Reader& r, uint16_t) { return DuelCountdown{r.u32() / 1000}; }

ServerMessage init_world_states(Reader& r, uint16_t) {
    InitWorldStates m;
    m.map = r.u32();
    m.area = r.u32();
    uint16_t n = r.u16();
    m.states = read_list<WorldStateValue>(r, n, 0, [](Reader& rr) { return WorldStateValue{rr.u32(), rr.u32()}; });
    return m;
}

ServerMessage update_world_state(Reader& r, uint16_t) {
    UpdateWorldState m;
    m.state = r.u32();
    m.value = r.u32();
    return m;
}

ServerMessage zone_under_attack(Reader& r, uint16_t) { return ZoneUnderAttack{r.u32()}; }

ServerMessage defense_message(Reader& r, uint16_t) {
    DefenseMessage m;
    m.zone = r.u32();
    uint32_t len = r.u32();
    if (!r.ok()) return m;
    if (len > r.remaining()) {
        r.fail(DecodeError::Kind::UnexpectedEof,
               fmt::format("SMSG_DEFENSE_MESSAGE: length {} overruns the {} body bytes left", len, r.remaining()));
        return m;
    }
    auto bytes = r.bytes(len);
    auto zero = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    m.text = lossy_utf8({bytes.begin(), zero});
    return m;
}

}  // namespace

void register_battleground_arms(ArmTable& t) {
    t.add(SMSG_BATTLEFIELD_LIST, battlefield_list);
    t.add(SMSG_BATTLEFIELD_STATUS, battlefield_status);
    t.add(MSG_PVP_LOG_DATA, pvp_log_data);
    t.add(MSG_BATTLEGROUND_PLAYER_POSITIONS, player_positions);
    t.add(SMSG_BATTLEGROUND_PLAYER_JOINED, joined_or_left);
    t.add(SMSG_BATTLEGROUND_PLAYER_LEFT, joined_or_left);
    t.add(SMSG_GROUP_JOINED_BATTLEGROUND, group_joined);
    t.add(SMSG_AREA_SPIRIT_HEALER_TIME, spirit_healer_time);
    t.add(SMSG_PVP_CREDIT, pvp_credit);
    t.add(MSG_INSPECT_HONOR_STATS, honor_stats);
    t.add(SMSG_DUEL_COUNTDOWN, duel_countdown);
    t.add(SMSG_INIT_WORLD_STATES, init_world_states);
    t.add(SMSG_UPDATE_WORLD_STATE, update_world_state);
    t.add(SMSG_ZONE_UNDER_ATTACK, zone_under_attack);
    t.add(SMSG_DEFENSE_MESSAGE, defense_message);
}

}  // namespace korvath::protocol::detail
