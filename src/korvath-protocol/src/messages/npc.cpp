// Taxi, trainer, pet and mount messages.

#include "messages/arms.hpp"

namespace korvath::protocol {

bool pet_action_is_spell(uint32_t word) {
    auto t = static_cast<uint8_t>((word >> 24) & 0x3F);
    return static_cast<uint8_t>(t - 1) < 5;
}

namespace detail {
namespace {

ServerMessage show_taxi_nodes(Reader& r, uint16_t) {
    Showtaxinodes m;
    m.show = r.u32();
    if (!r.ok() || m.show == 0) return m;
    m.guid = r.u64();
    m.current_node = r.u32();
    for (auto& w : m.known_mask) w = r.u32();
    return m;
}

ServerMessage taxinode_status(Reader& r, uint16_t) {
    TaxinodeStatus m;
    m.guid = r.u64();
    m.known = r.flag();
    return m;
}

ServerMessage activate_taxi_reply(Reader& r, uint16_t) { return Activatetaxireply{r.u32()}; }
ServerMessage new_taxi_path(Reader&, uint16_t) { return NewTaxiPath{}; }

ServerMessage trainer_list(Reader& r, uint16_t) {
    TrainerList m;
    m.trainer = r.u64();
    m.trainer_type = r.u32();
    uint32_t n = r.u32();
    m.spells = read_list<TrainerSpell>(r, n, 1024, [](Reader& rr) {
        TrainerSpell s;
        s.spell = rr.u32();
        s.state = rr.u8();
        s.cost = rr.u32();
        s.costs_talent_point = rr.u32() != 0;
        s.first_rank = rr.u32() != 0;
        s.required_level = rr.u8();
        s.required_skill = rr.u32();
        s.required_skill_value = rr.u32();
        s.chain_required = rr.u32();
        s.chain_previous = rr.u32();
        s.trailing_word = rr.u32();
        return s;
    });
    m.greeting = r.cstring();
    return m;
}

ServerMessage trainer_buy_succeeded(Reader& r, uint16_t) {
    TrainerBuySucceeded m;
    m.trainer = r.u64();
    m.spell = r.u32();
    return m;
}

ServerMessage trainer_buy_failed(Reader& r, uint16_t) {
    TrainerBuyFailed m;
    m.trainer = r.u64();
    m.spell = r.u32();
    m.error = r.u32();
    return m;
}

ServerMessage mount_result(Reader& r, uint16_t op) {
    MountDismountResult m;
    m.result = r.u32();
    m.mount = op == SMSG_MOUNTRESULT;
    return m;
}

ServerMessage mount_anim(Reader& r, uint16_t) { return MountspecialAnim{r.u64()}; }
ServerMessage tame_failure(Reader& r, uint16_t) { return PetTameFailure{r.u8()}; }
ServerMessage name_invalid(Reader&, uint16_t) { return PetNameInvalid{}; }

ServerMessage pet_spells(Reader& r, uint16_t) {
    PetSpells m;
    m.pet = r.u64();
    if (!r.ok() || r.remaining() == 0) return m;
    m.duration = r.u32();
    m.state_word = r.u32();
    for (auto& a : m.action_bar) a = r.u32();
    uint8_t n = r.u8();
    m.spells = read_list<uint32_t>(r, n, 255, [](Reader& rr) { return rr.u32(); });
    size_t left = r.remaining();
    uint8_t count = r.u8();
    if (!r.ok()) return m;
    bool wide = left == 2 + size_t{14} * count;
    if (wide) r.skip(1);
    m.cooldowns = read_list<PetSpellCooldown>(r, count, 255, [&](Reader& rr) {
        PetSpellCooldown c;
        c.spell = wide ? rr.u32() : rr.u16();
        c.category = rr.u16();
        c.cooldown = rr.u32();
        c.category_cooldown = rr.u32();
        return c;
    });
    return m;
}

ServerMessage pet_mode(Reader& r, uint16_t) {
    PetMode m;
    m.guid = r.u64();
    m.mode = r.u32();
    return m;
}

}  // namespace

void register_npc_arms(ArmTable& t) {
    t.add(SMSG_SHOWTAXINODES, show_taxi_nodes);
    t.add(SMSG_TAXINODE_STATUS, taxinode_status);
    t.add(SMSG_ACTIVATETAXIREPLY, activate_taxi_reply);
    t.add(SMSG_NEW_TAXI_PATH, new_taxi_path);
    t.add(SMSG_TRAINER_LIST, trainer_list);
    t.add(SMSG_TRAINER_BUY_SUCCEEDED, trainer_buy_succeeded);
    t.add(SMSG_TRAINER_BUY_FAILED, trainer_buy_failed);
    t.add(SMSG_MOUNTRESULT, mount_result);
    t.add(SMSG_DISMOUNTRESULT, mount_result);
    t.add(SMSG_MOUNTSPECIAL_ANIM, mount_anim);
    t.add(SMSG_PET_TAME_FAILURE, tame_failure);
    t.add(SMSG_PET_NAME_INVALID, name_invalid);
    t.add(SMSG_PET_SPELLS, pet_spells);
    t.add(SMSG_PET_MODE, pet_mode);
}

}  // namespace detail
}  // namespace korvath::protocol
