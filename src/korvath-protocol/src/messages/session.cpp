// Session, character-state and handshake messages.

#include <algorithm>

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

ServerMessage auth_challenge(Reader& r, uint16_t) { return AuthChallenge{r.u32()}; }

ServerMessage auth_response(Reader& r, uint16_t) {
    AuthResponse m;
    m.result = r.u8();
    if (!r.ok() || (m.result != AUTH_OK && m.result != AUTH_WAIT_QUEUE)) return m;
    if (r.remaining() > 4) {
        BillingInfo b;
        b.time = r.u32();
        b.flags = r.u8();
        b.rested = r.u32();
        m.billing = b;
    }
    if (m.result == AUTH_WAIT_QUEUE) {
        if (r.remaining() >= 4) m.queue_position = r.u32();
        else r.skip(r.remaining());
    }
    return m;
}

ServerMessage tutorial_flags(Reader& r, uint16_t) {
    auto rest = r.bytes(r.remaining());
    return TutorialFlags{{rest.begin(), rest.end()}};
}

ServerMessage bindpoint(Reader& r, uint16_t) {
    Bindpointupdate m;
    m.x = r.f32();
    m.y = r.f32();
    m.z = r.f32();
    m.map = r.u32();
    m.area = r.u32();
    return m;
}

ServerMessage playerbound(Reader& r, uint16_t) {
    Playerbound m;
    m.binder = r.u64();
    m.area = r.u32();
    return m;
}

ServerMessage client_control(Reader& r, uint16_t) {
    ClientControlUpdate m;
    m.guid = r.packed_guid();
    m.allow_move = r.flag();
    return m;
}

ServerMessage resurrect_request(Reader& r, uint16_t) {
    ResurrectRequest m;
    m.guid = r.u64();
    r.skip(4);
    m.name = r.cstring();
    m.spirit_healer = r.flag();
    m.respect_timer = r.flag();
    return m;
}

ServerMessage spirit_healer_confirm(Reader& r, uint16_t) { return SpiritHealerConfirm{r.u64()}; }

ServerMessage corpse_query(Reader& r, uint16_t) {
    CorpseQuery m;
    m.found = r.u8();
    if (r.ok() && m.found != 0) {
        CorpseLocation l;
        l.map = r.u32();
        l.x = r.f32();
        l.y = r.f32();
        l.z = r.f32();
        l.corpse_map = r.u32();
        m.location = l;
    }
    return m;
}

ServerMessage notification(Reader& r, uint16_t) { return Notification{r.cstring()}; }

ServerMessage played_time(Reader& r, uint16_t) {
    PlayedTime m;
    m.total = r.u32();
    m.level = r.u32();
    return m;
}

ServerMessage query_time(Reader& r, uint16_t) { return QueryTimeResponse{r.u32()}; }
ServerMessage pong(Reader& r, uint16_t) { return Pong{r.u32()}; }

ServerMessage log_xpgain(Reader& r, uint16_t) {
    LogXpgain m;
    m.target = r.u64();
    m.total = r.u32();
    m.kill = r.u8() == 0;
    m.base = m.total;
    if (r.ok() && m.kill) {
        m.base = r.u32();
        r.skip(4);
    }
    return m;
}

ServerMessage levelup_info(Reader& r, uint16_t) {
    LevelupInfo m;
    auto& g = m.gains;
    for (uint32_t* w : {&g.level, &g.health, &g.mana, &g.rage, &g.focus, &g.energy, &g.happiness, &g.strength,
                        &g.agility, &g.stamina, &g.intellect, &g.spirit})
        *w = r.u32();
    return m;
}

ServerMessage exploration(Reader& r, uint16_t) {
    ExplorationExperience m;
    m.area = r.u32();
    m.experience = r.u32();
    return m;
}

ServerMessage minimap_ping(Reader& r, uint16_t) {
    MinimapPing m;
    m.guid = r.u64();
    m.x = r.f32();
    m.y = r.f32();
    return m;
}

ServerMessage random_roll(Reader& r, uint16_t) {
    RandomRoll m;
    m.min = r.u32();
    m.max = r.u32();
    m.roll = r.u32();
    m.guid = r.u64();
    return m;
}

ServerMessage start_mirror_timer(Reader& r, uint16_t) {
    StartMirrorTimer m;
    m.timer = r.u32();
    m.remaining = r.u32();
    m.duration = r.u32();
    m.scale = r.i32();
    m.paused = r.flag();
    m.spell = r.u32();
    return m;
}

ServerMessage pause_mirror_timer(Reader& r, uint16_t) {
    PauseMirrorTimer m;
    m.timer = r.u32();
    m.paused = r.flag();
    return m;
}

ServerMessage stop_mirror_timer(Reader& r, uint16_t) { return StopMirrorTimer{r.u32()}; }
ServerMessage despawn_anim(Reader& r, uint16_t) { return GameobjectDespawnAnim{r.u64()}; }
ServerMessage fish_not_hooked(Reader&, uint16_t) { return FishNotHooked{}; }
ServerMessage fish_escaped(Reader&, uint16_t) { return FishEscaped{}; }
ServerMessage chat_wrong_faction(Reader&, uint16_t) { return ChatWrongFaction{}; }

}  // namespace

AddonInfo read_addon_info(Reader& r) {
    AddonInfo out;
    while (r.remaining() > 0) {
        AddonInfoEntry e;
        e.addon_type = r.u8();
        if (r.remaining() == 0) break;
        e.info_present = r.u8() != 0;
        if (e.info_present) {
            if (r.remaining() == 0) break;
            e.key_present = r.u8() != 0;
            if (e.key_present) {
                if (r.remaining() < 256) break;
                r.skip(256);
            }
            if (r.remaining() < 4) break;
            e.update_available = r.u32();
        }
        if (r.remaining() == 0) break;
        if (r.u8() != 0) {
            if (r.remaining() == 0) break;
            auto window = r.rest().first(std::min<size_t>(r.remaining(), 256));
            auto zero = std::find(window.begin(), window.end(), uint8_t{0});
            if (zero != window.end()) {
                auto len = static_cast<size_t>(zero - window.begin());
                e.url = lossy_utf8(window.first(len));
                r.skip(len + 1);
            } else if (window.size() < 256) {
                break;
            } else {
                e.url = std::string();
                out.entries.push_back(std::move(e));
                break;
            }
        }
        out.entries.push_back(std::move(e));
    }
    return out;
}

void register_session_arms(ArmTable& t) {
    t.add(SMSG_AUTH_CHALLENGE, auth_challenge);
    t.add(SMSG_AUTH_RESPONSE, auth_response);
    t.add(SMSG_TUTORIAL_FLAGS, tutorial_flags);
    t.add(SMSG_BINDPOINTUPDATE, bindpoint);
    t.add(SMSG_PLAYERBOUND, playerbound);
    t.add(SMSG_CLIENT_CONTROL_UPDATE, client_control);
    t.add(SMSG_RESURRECT_REQUEST, resurrect_request);
    t.add(SMSG_SPIRIT_HEALER_CONFIRM, spirit_healer_confirm);
    t.add(MSG_CORPSE_QUERY, corpse_query);
    t.add(SMSG_NOTIFICATION, notification);
    t.add(SMSG_PLAYED_TIME, played_time);
    t.add(SMSG_QUERY_TIME_RESPONSE, query_time);
    t.add(SMSG_PONG, pong);
    t.add(SMSG_LOG_XPGAIN, log_xpgain);
    t.add(SMSG_LEVELUP_INFO, levelup_info);
    t.add(SMSG_EXPLORATION_EXPERIENCE, exploration);
    t.add(MSG_MINIMAP_PING, minimap_ping);
    t.add(MSG_RANDOM_ROLL, random_roll);
    t.add(SMSG_START_MIRROR_TIMER, start_mirror_timer);
    t.add(SMSG_PAUSE_MIRROR_TIMER, pause_mirror_timer);
    t.add(SMSG_STOP_MIRROR_TIMER, stop_mirror_timer);
    t.add(SMSG_GAMEOBJECT_DESPAWN_ANIM, despawn_anim);
    t.add(SMSG_FISH_NOT_HOOKED, fish_not_hooked);
    t.add(SMSG_FISH_ESCAPED, fish_escaped);
    t.add(SMSG_CHAT_WRONG_FACTION, chat_wrong_faction);
}

}  // namespace korvath::protocol::detail
