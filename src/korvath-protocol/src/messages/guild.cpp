// Guild messages.

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

ServerMessage guild_query(Reader& r, uint16_t) {
    GuildQueryResponse m;
    m.guild_id = r.u32();
    m.name = r.cstring();
    for (auto& rank : m.rank_names) rank = r.cstring();
    m.emblem_style = r.u32();
    m.emblem_color = r.u32();
    m.border_style = r.u32();
    m.border_color = r.u32();
    m.background_color = r.u32();
    return m;
}

ServerMessage guild_invite(Reader& r, uint16_t) {
    GuildInvite m;
    m.inviter = r.cstring();
    m.guild_name = r.cstring();
    return m;
}

ServerMessage guild_decline(Reader& r, uint16_t) { return GuildDecline{r.cstring()}; }

ServerMessage guild_info(Reader& r, uint16_t) {
    GuildInfo m;
    m.guild_name = r.cstring();
    m.created_day = r.u32();
    m.created_month = r.u32();
    m.created_year = r.u32();
    m.member_count = r.u32();
    m.account_count = r.u32();
    return m;
}

ServerMessage guild_roster(Reader& r, uint16_t) {
    GuildRoster m;
    uint32_t members = r.u32();
    m.motd = r.cstring();
    m.info = r.cstring();
    uint32_t ranks = r.u32();
    m.rank_rights = read_list<uint32_t>(r, ranks, 10, [](Reader& rr) { return rr.u32(); });
    m.members = read_list<GuildRosterMember>(r, members, 2048, [](Reader& rr) {
        GuildRosterMember g;
        g.guid = rr.u64();
        g.status = rr.u8();
        g.name = rr.cstring();
        g.rank = rr.u32();
        g.level = rr.u8();
        g.char_class = rr.u8();
        g.zone = rr.u32();
        if (g.status == 0) g.offline_time = rr.f32();
        g.public_note = rr.cstring();
        g.officer_note = rr.cstring();
        return g;
    });
    return m;
}

ServerMessage guild_event(Reader& r, uint16_t) {
    GuildEvent m;
    m.event = r.u8();
    uint8_t n = r.u8();
    m.strings = read_list<std::string>(r, n, 16, [](Reader& rr) { return rr.cstring(); });
    if (r.ok() && (m.event == 12 || m.event == 13)) m.guid = r.u64();
    return m;
}

ServerMessage guild_command_result(Reader& r, uint16_t) {
    GuildCommandResult m;
    m.command = r.u32();
    m.name = r.cstring();
    m.result = r.u32();
    return m;
}

}  // namespace

void register_guild_arms(ArmTable& t) {
    t.add(SMSG_GUILD_QUERY_RESPONSE, guild_query);
    t.add(SMSG_GUILD_INVITE, guild_invite);
    t.add(SMSG_GUILD_DECLINE, guild_decline);
    t.add(SMSG_GUILD_INFO, guild_info);
    t.add(SMSG_GUILD_ROSTER, guild_roster);
    t.add(SMSG_GUILD_EVENT, guild_event);
    t.add(SMSG_GUILD_COMMAND_RESULT, guild_command_result);
}

}  // namespace korvath::protocol::detail
