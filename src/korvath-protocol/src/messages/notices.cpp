// World notices, sounds, weather, pet feedback, confirmations and renames.

#include <algorithm>

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

ServerMessage login_verify_world(Reader& r, uint16_t) {
    LoginVerifyWorld m;
    m.map = r.u32();
    m.position = r.vector3();
    m.orientation = r.f32();
    return m;
}

ServerMessage weather(Reader& r, uint16_t) {
    Weather m;
    m.weather_type = r.u32();
    m.intensity = r.f32();
    m.sound = r.u32();
    m.abrupt = r.flag();
    return m;
}

ServerMessage play_music(Reader& r, uint16_t) { return PlayMusic{r.u32()}; }
ServerMessage play_sound(Reader& r, uint16_t) { return PlaySound{r.u32()}; }
ServerMessage play_object_sound(Reader& r, uint16_t) {
    PlayObjectSound m;
    m.sound = r.u32();
    m.object = r.u64();
    return m;
}
ServerMessage pet_action_sound(Reader& r, uint16_t) {
    PetActionSound m;
    m.pet = r.u64();
    m.sound = r.u32();
    return m;
}
ServerMessage pet_dismiss_sound(Reader& r, uint16_t) {
    PetDismissSound m;
    m.sound = r.u32();
    m.position = r.vector3();
    return m;
}

ServerMessage server_notice(Reader& r, uint16_t) {
    ServerNotice m;
    m.message_type = r.u32();
    m.text = r.cstring();
    return m;
}

ServerMessage area_trigger_message(Reader& r, uint16_t) {
    r.skip(4);
    return AreaTriggerMessage{r.cstring()};
}

ServerMessage chat_player_not_found(Reader& r, uint16_t) { return ChatPlayerNotFound{r.cstring()}; }

ServerMessage forced_reactions(Reader& r, uint16_t) {
    uint32_t n = r.u32();
    return SetForcedReactions{read_list<ForcedReaction>(r, n, 64, [](Reader& rr) {
        ForcedReaction f;
        f.faction = rr.u32();
        f.reaction = rr.u32();
        return f;
    })};
}

ServerMessage char_rename(Reader& r, uint16_t) {
    CharRename m;
    m.result = r.u8();
    if (!r.ok() || r.remaining() == 0) return m;
    if (r.remaining() < 8) {
        r.skip(r.remaining());
        m.renamed = std::pair<Guid, std::string>{0, {}};
        return m;
    }
    Guid guid = r.u64();
    auto window = r.rest().first(std::min<size_t>(r.remaining(), 48));
    auto zero = std::find(window.begin(), window.end(), uint8_t{0});
    std::string name;
    if (zero != window.end()) {
        auto len = static_cast<size_t>(zero - window.begin());
        name = lossy_utf8(window.first(len));
        r.skip(len + 1);
    } else {
        r.skip(window.size());
    }
    m.renamed = std::pair<Guid, std::string>{guid, std::move(name)};
    return m;
}

ServerMessage petition_rename(Reader& r, uint16_t) {
    PetitionRename m;
    m.petition = r.u64();
    m.new_name = r.cstring();
    return m;
}

ServerMessage corpse_reclaim_delay(Reader& r, uint16_t) { return CorpseReclaimDelay{r.u32()}; }
ServerMessage standstate_update(Reader& r, uint16_t) { return StandstateUpdate{r.u8()}; }
ServerMessage talent_wipe_confirm(Reader& r, uint16_t) {
    TalentWipeConfirm m;
    m.trainer = r.u64();
    m.cost = r.u32();
    return m;
}
ServerMessage pet_action_feedback(Reader& r, uint16_t) { return PetActionFeedback{r.u8()}; }
ServerMessage binder_confirm(Reader& r, uint16_t) { return BinderConfirm{r.u64()}; }
ServerMessage pet_unlearn_confirm(Reader& r, uint16_t) {
    PetUnlearnConfirm m;
    m.pet = r.u64();
    m.cost = r.u32();
    return m;
}
ServerMessage invalidate_player(Reader& r, uint16_t) { return InvalidatePlayer{r.u64()}; }
ServerMessage gm_ticket_status_update(Reader& r, uint16_t) { return GmTicketStatusUpdate{r.u32()}; }
ServerMessage pet_broken(Reader&, uint16_t) { return PetBroken{}; }
ServerMessage durability_damage_death(Reader&, uint16_t) { return DurabilityDamageDeath{}; }
ServerMessage chat_restricted(Reader&, uint16_t) { return ChatRestricted{}; }

}  // namespace

void register_notice_arms(ArmTable& t) {
    t.add(SMSG_LOGIN_VERIFY_WORLD, login_verify_world);
    t.add(SMSG_WEATHER, weather);
    t.add(SMSG_PLAY_MUSIC, play_music);
    t.add(SMSG_PLAY_OBJECT_SOUND, play_object_sound);
    t.add(SMSG_PLAY_SOUND, play_sound);
    t.add(SMSG_PET_ACTION_SOUND, pet_action_sound);
    t.add(SMSG_PET_DISMISS_SOUND, pet_dismiss_sound);
    t.add(SMSG_SERVER_MESSAGE, server_notice);
    t.add(SMSG_AREA_TRIGGER_MESSAGE, area_trigger_message);
    t.add(SMSG_CHAT_PLAYER_NOT_FOUND, chat_player_not_found);
    t.add(SMSG_SET_FORCED_REACTIONS, forced_reactions);
    t.add(SMSG_CHAR_RENAME, char_rename);
    t.add(MSG_PETITION_RENAME, petition_rename);
    t.add(SMSG_CORPSE_RECLAIM_DELAY, corpse_reclaim_delay);
    t.add(SMSG_STANDSTATE_UPDATE, standstate_update);
    t.add(MSG_TALENT_WIPE_CONFIRM, talent_wipe_confirm);
    t.add(SMSG_PET_ACTION_FEEDBACK, pet_action_feedback);
    t.add(SMSG_BINDER_CONFIRM, binder_confirm);
    t.add(SMSG_PET_UNLEARN_CONFIRM, pet_unlearn_confirm);
    t.add(SMSG_INVALIDATE_PLAYER, invalidate_player);
    t.add(SMSG_GM_TICKET_STATUS_UPDATE, gm_ticket_status_update);
    t.add(SMSG_PET_BROKEN, pet_broken);
    t.add(SMSG_DURABILITY_DAMAGE_DEATH, durability_damage_death);
    t.add(SMSG_CHAT_RESTRICTED, chat_restricted);
}

}  // namespace korvath::protocol::detail
