// Character list, login, logout and world transfer messages.

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

CharEnumEntry read_char_enum_entry(Reader& r) {
    CharEnumEntry e;
    e.guid = r.u64();
    e.name = r.cstring();
    e.race = r.u8();
    e.char_class = r.u8();
    e.gender = r.u8();
    e.skin = r.u8();
    e.face = r.u8();
    e.hair_style = r.u8();
    e.hair_color = r.u8();
    e.facial_hair = r.u8();
    e.level = r.u8();
    e.zone = r.u32();
    e.map = r.u32();
    e.position = r.vector3();
    r.skip(4);  // guild id
    e.flags = r.u32();
    r.skip(1);  // first login
    e.pet_display_id = r.u32();
    e.pet_level = r.u32();
    e.pet_family = r.u32();
    for (auto& slot : e.equipment) {
        slot.display_id = r.u32();
        slot.inventory_type = r.u8();
    }
    r.skip(5);  // first bag
    return e;
}

ServerMessage char_enum(Reader& r, uint16_t) {
    uint8_t n = r.u8();
    return CharEnum{read_list<CharEnumEntry>(r, n, 10, read_char_enum_entry)};
}
ServerMessage char_create(Reader& r, uint16_t) { return CharCreate{r.u8()}; }
ServerMessage char_delete(Reader& r, uint16_t) { return CharDelete{r.u8()}; }
ServerMessage login_failed(Reader& r, uint16_t) { return CharacterLoginFailed{r.u8()}; }
ServerMessage trigger_cinematic(Reader& r, uint16_t) { return TriggerCinematic{r.u32()}; }

ServerMessage new_world(Reader& r, uint16_t) {
    NewWorld m;
    m.map = r.u32();
    m.position = r.vector3();
    m.orientation = r.f32();
    return m;
}

ServerMessage transfer_pending(Reader& r, uint16_t) {
    TransferPending m;
    m.map = r.u32();
    if (r.ok() && r.remaining() > 0) {
        TransferPending::Transport t;
        t.transport_entry = r.u32();
        t.transport_map = r.u32();
        m.transport = t;
    }
    return m;
}

ServerMessage transfer_aborted(Reader& r, uint16_t) { return TransferAborted{r.u8()}; }

ServerMessage login_settimespeed(Reader& r, uint16_t) {
    uint32_t packed = r.u32();
    LoginSettimespeed m;
    m.minute = static_cast<uint8_t>(packed & 0x3F);
    m.hour = static_cast<uint8_t>(packed >> 6 & 0x1F);
    uint32_t day = packed >> 14 & 0x3F, month = packed >> 20 & 0xF, year = packed >> 24 & 0x1F;
    m.day = year * 372 + month * 31 + day;
    m.speed = r.f32();
    return m;
}

ServerMessage logout_response(Reader& r, uint16_t) {
    LogoutResponse m;
    m.reason = r.u32();
    m.instant = r.flag();
    return m;
}
ServerMessage logout_complete(Reader&, uint16_t) { return LogoutComplete{}; }
ServerMessage logout_cancel_ack(Reader&, uint16_t) { return LogoutCancelAck{}; }

}  // namespace

void register_character_arms(ArmTable& t) {
    t.add(SMSG_CHAR_CREATE, char_create);
    t.add(SMSG_CHAR_ENUM, char_enum);
    t.add(SMSG_CHAR_DELETE, char_delete);
    t.add(SMSG_NEW_WORLD, new_world);
    t.add(SMSG_TRANSFER_PENDING, transfer_pending);
    t.add(SMSG_TRANSFER_ABORTED, transfer_aborted);
    t.add(SMSG_CHARACTER_LOGIN_FAILED, login_failed);
    t.add(SMSG_LOGIN_SETTIMESPEED, login_settimespeed);
    t.add(SMSG_LOGOUT_RESPONSE, logout_response);
    t.add(SMSG_LOGOUT_COMPLETE, logout_complete);
    t.add(SMSG_LOGOUT_CANCEL_ACK, logout_cancel_ack);
    t.add(SMSG_TRIGGER_CINEMATIC, trigger_cinematic);
}

}  // namespace korvath::protocol::detail
