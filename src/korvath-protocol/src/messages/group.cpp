// Party, raid, instance and meeting-stone messages.

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

std::vector<PartyAura> read_auras(Reader& r, bool wide, uint8_t first_slot) {
    uint32_t mask = wide ? r.u32() : r.u16();
    std::vector<PartyAura> out;
    for (uint8_t b = 0; b < 32 && r.ok(); ++b)
        if (mask >> b & 1u) out.push_back({static_cast<uint8_t>(first_slot + b), r.u16()});
    return out;
}

ServerMessage party_member_stats(Reader& r, uint16_t op) {
    PartyMemberStats m;
    m.full = op == SMSG_PARTY_MEMBER_STATS_FULL;
    m.guid = r.packed_guid();
    uint32_t mask = r.u32();
    if (!r.ok()) return m;
    if (mask & 0x1) m.status = r.u8();
    if (mask & 0x2) m.current_health = r.u16();
    if (mask & 0x4) m.max_health = r.u16();
    if (mask & 0x8) m.power_type = r.u8();
    if (mask & 0x10) m.current_power = r.u16();
    if (mask & 0x20) m.max_power = r.u16();
    if (mask & 0x40) m.level = r.u16();
    if (mask & 0x80) m.zone = r.u16();
    if (mask & 0x100) {
        uint16_t x = r.u16();
        m.position = std::pair<uint16_t, uint16_t>{x, r.u16()};
    }
    if (mask & 0x200) m.auras = read_auras(r, true, 0);
    if (mask & 0x400) m.more_auras = read_auras(r, false, 32);
    if (mask & 0x800) m.pet_guid = r.u64();
    if (mask & 0x1000) m.pet_name = r.cstring();
    if (mask & 0x2000) m.pet_model = r.u16();
    if (mask & 0x4000) m.pet_current_health = r.u16();
    if (mask & 0x8000) m.pet_max_health = r.u16();
    if (mask & 0x10000) m.pet_power_type = r.u8();
    if (mask & 0x20000) m.pet_current_power = r.u16();
    if (mask & 0x40000) m.pet_max_power = r.u16();
    if (mask & 0x80000) m.pet_auras = read_auras(r, true, 0);
    if (mask & 0x100000) m.pet_more_auras = read_auras(r, false, 32);
    return m;
}

ServerMessage raid_group_only(Reader& r, uint16_t) {
    RaidGroupOnly m;
    m.time = r.u32();
    m.error = r.u32();
    return m;
}

ServerMessage summon_request(Reader& r, uint16_t) {
    SummonRequest m;
    m.summoner = r.u64();
    m.zone = r.u32();
    m.time_to_accept = r.u32();
    return m;
}

ServerMessage raid_instance_info(Reader& r, uint16_t) {
    uint32_t n = r.u32();
    return RaidInstanceInfo{read_list<RaidInstanceLock>(r, n, 1024, [](Reader& rr) {
        RaidInstanceLock l;
        l.map = rr.u32();
        l.reset_time = rr.u32();
        l.instance_id = rr.u32();
        return l;
    })};
}

ServerMessage raid_instance_message(Reader& r, uint16_t) {
    RaidInstanceMessage m;
    m.message_type = r.u32();
    m.map = r.u32();
    m.time_left = r.u32();
    return m;
}

ServerMessage instance_save_created(Reader& r, uint16_t) { return InstanceSaveCreated{r.u32()}; }
ServerMessage instance_reset(Reader& r, uint16_t) { return InstanceReset{r.u32()}; }
ServerMessage instance_reset_failed(Reader& r, uint16_t) {
    InstanceResetFailed m;
    m.reason = r.u32();
    m.map = r.u32();
    return m;
}
ServerMessage update_last_instance(Reader& r, uint16_t) { return UpdateLastInstance{r.u32()}; }
ServerMessage update_instance_ownership(Reader& r, uint16_t) { return UpdateInstanceOwnership{r.u32()}; }

RaidTargetMark read_mark(Reader& r) {
    RaidTargetMark m;
    m.icon = r.u8();
    m.target = r.u64();
    return m;
}

ServerMessage raid_target_update(Reader& r, uint16_t) {
    uint8_t list = r.u8();
    if (!r.ok()) return Unhandled{};
    if (list == 0) return RaidTargetUpdateSingle{read_mark(r)};
    RaidTargetUpdateList m;
    while (r.ok() && r.remaining() > 0) m.marks.push_back(read_mark(r));
    return m;
}

ServerMessage raid_ready_check(Reader& r, uint16_t) {
    if (r.remaining() == 0) return RaidReadyCheck{};
    RaidReadyCheckReply m;
    m.member = r.u64();
    m.ready = r.u8();
    return m;
}

ServerMessage quest_push_result(Reader& r, uint16_t) {
    QuestPushResult m;
    m.player = r.u64();
    m.result = r.u8();
    return m;
}

ServerMessage meetingstone_setqueue(Reader& r, uint16_t) {
    MeetingstoneSetqueue m;
    m.area = r.u32();
    m.status = r.u8();
    return m;
}

ServerMessage meetingstone_status(Reader& r, uint16_t op) {
    MeetingstoneStatus m;
    switch (op) {
    case SMSG_MEETINGSTONE_COMPLETE: m.kind = 0; break;
    case SMSG_MEETINGSTONE_IN_PROGRESS: m.kind = 1; break;
    case SMSG_MEETINGSTONE_MEMBER_ADDED: m.kind = 2; m.member = r.u64(); break;
    default: m.kind = 3; m.reason = r.u8(); break;
    }
    return m;
}

}  // namespace

void register_group_arms(ArmTable& t) {
    t.add(SMSG_PARTY_MEMBER_STATS, party_member_stats);
    t.add(SMSG_PARTY_MEMBER_STATS_FULL, party_member_stats);
    t.add(SMSG_RAID_GROUP_ONLY, raid_group_only);
    t.add(SMSG_SUMMON_REQUEST, summon_request);
    t.add(SMSG_RAID_INSTANCE_INFO, raid_instance_info);
    t.add(SMSG_RAID_INSTANCE_MESSAGE, raid_instance_message);
    t.add(SMSG_INSTANCE_SAVE_CREATED, instance_save_created);
    t.add(SMSG_INSTANCE_RESET, instance_reset);
    t.add(SMSG_INSTANCE_RESET_FAILED, instance_reset_failed);
    t.add(SMSG_UPDATE_LAST_INSTANCE, update_last_instance);
    t.add(SMSG_UPDATE_INSTANCE_OWNERSHIP, update_instance_ownership);
    t.add(MSG_RAID_TARGET_UPDATE, raid_target_update);
    t.add(MSG_RAID_READY_CHECK, raid_ready_check);
    t.add(MSG_QUEST_PUSH_RESULT, quest_push_result);
    t.add(SMSG_MEETINGSTONE_SETQUEUE, meetingstone_setqueue);
    for (uint16_t op : {SMSG_MEETINGSTONE_COMPLETE, SMSG_MEETINGSTONE_IN_PROGRESS, SMSG_MEETINGSTONE_MEMBER_ADDED,
                        SMSG_MEETINGSTONE_JOINFAILED})
        t.add(op, meetingstone_status);
}

}  // namespace korvath::protocol::detail
