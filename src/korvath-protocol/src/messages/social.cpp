// Who, friend, ignore and group messages.

#include <algorithm>

#include "messages/arms.hpp"

namespace korvath::protocol {

void party_auras_apply(std::optional<std::vector<PartyAura>>& list, std::span<const PartyAura> updates) {
    if (!list) list.emplace();
    for (const auto& u : updates) {
        auto it = std::lower_bound(list->begin(), list->end(), u.slot,
                                   [](const PartyAura& a, uint8_t slot) { return a.slot < slot; });
        bool found = it != list->end() && it->slot == u.slot;
        if (found && u.spell == 0) list->erase(it);
        else if (found) it->spell = u.spell;
        else if (u.spell != 0) list->insert(it, u);
    }
}

namespace detail {
namespace {

ServerMessage who(Reader& r, uint16_t) {
    Who m;
    uint32_t n = r.u32();
    m.online_count = r.u32();
    m.players = read_list<WhoEntry>(r, n, 64, [](Reader& rr) {
        WhoEntry e;
        e.name = rr.cstring();
        e.guild = rr.cstring();
        e.level = rr.u32();
        e.char_class = rr.u32();
        e.race = rr.u32();
        e.zone = rr.u32();
        return e;
    });
    return m;
}

ServerMessage friend_list(Reader& r, uint16_t) {
    uint8_t n = r.u8();
    return FriendList{read_list<FriendEntry>(r, n, 50, [](Reader& rr) {
        FriendEntry e;
        e.guid = rr.u64();
        e.status = rr.u8();
        if (e.status != 0) {
            e.zone = rr.u32();
            e.level = rr.u32();
            e.char_class = rr.u32();
        }
        return e;
    })};
}

ServerMessage friend_status(Reader& r, uint16_t) {
    FriendStatus m;
    m.result = r.u8();
    m.guid = r.u64();
    if (r.ok() && (m.result == 2 || m.result == 6)) {
        FriendOnline o;
        o.status = r.u8();
        o.zone = r.u32();
        o.level = r.u32();
        o.char_class = r.u32();
        m.online = o;
    }
    return m;
}

ServerMessage ignore_list(Reader& r, uint16_t) {
    uint8_t n = r.u8();
    return IgnoreList{read_list<Guid>(r, n, 0, [](Reader& rr) { return rr.u64(); })};
}

ServerMessage group_list(Reader& r, uint16_t) {
    GroupList m;
    m.group_type = r.u8();
    m.own_flags = r.u8();
    uint32_t n = r.u32();
    m.members = read_list<GroupMember>(r, n, 40, [](Reader& rr) {
        GroupMember g;
        g.name = rr.cstring();
        g.guid = rr.u64();
        g.online = rr.u8();
        g.flags = rr.u8();
        return g;
    });
    m.leader = r.u64();
    if (n != 0) {
        GroupLoot l;
        l.loot_method = r.u8();
        l.master_looter = r.u64();
        l.loot_threshold = r.u8();
        r.skip(1);
        m.loot = l;
    }
    return m;
}

ServerMessage party_command_result(Reader& r, uint16_t) {
    PartyCommandResult m;
    m.operation = r.u32();
    m.member_name = r.cstring();
    m.result = r.u32();
    return m;
}

template <typename T>
ServerMessage name_only(Reader& r, uint16_t) {
    T m;
    m.name = r.cstring();
    return m;
}
template <typename T>
ServerMessage no_body(Reader&, uint16_t) {
    return T{};
}

}  // namespace

void register_social_arms(ArmTable& t) {
    t.add(SMSG_WHO, who);
    t.add(SMSG_FRIEND_LIST, friend_list);
    t.add(SMSG_FRIEND_STATUS, friend_status);
    t.add(SMSG_IGNORE_LIST, ignore_list);
    t.add(SMSG_GROUP_LIST, group_list);
    t.add(SMSG_PARTY_COMMAND_RESULT, party_command_result);
    t.add(SMSG_GROUP_INVITE, name_only<GroupInvite>);
    t.add(SMSG_GROUP_DECLINE, name_only<GroupDecline>);
    t.add(SMSG_GROUP_UNINVITE, no_body<GroupUninvite>);
    t.add(SMSG_GROUP_SET_LEADER, name_only<GroupSetLeader>);
    t.add(SMSG_GROUP_DESTROYED, no_body<GroupDestroyed>);
}

}  // namespace detail
}  // namespace korvath::protocol
