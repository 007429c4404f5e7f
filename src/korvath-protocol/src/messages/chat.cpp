// Chat, channel and emote messages.

#include <fmt/format.h>

#include <algorithm>

#include "messages/arms.hpp"

namespace korvath::protocol::detail {
namespace {

std::string length_prefixed(Reader& r) {
    uint32_t len = r.u32();
    if (!r.ok() || len == 0) return {};
    if (len > r.remaining()) {
        r.fail(DecodeError::Kind::UnexpectedEof,
               fmt::format("chat text length {} exceeds remaining {}", len, r.remaining()));
        return {};
    }
    return r.cstring();
}

ServerMessage message_chat(Reader& r, uint16_t) {
    Messagechat m;
    m.chat_type = r.u8();
    m.language = r.u32();
    switch (m.chat_type) {
    case 0: case 1: case 5:
        m.sender_guid = r.u64();
        m.target_guid = r.u64();
        break;
    case 11: case 12:
        m.sender_guid = r.u64();
        m.sender_name = length_prefixed(r);
        m.target_guid = r.u64();
        break;
    case 13: case 26: case 89: case 90:
        m.sender_name = length_prefixed(r);
        m.target_guid = r.u64();
        break;
    case 14:
        m.channel_name = r.cstring();
        m.player_rank = r.u32();
        m.sender_guid = r.u64();
        break;
    default: m.sender_guid = r.u64(); break;
    }
    m.text = length_prefixed(r);
    m.chat_tag = r.u8();
    return m;
}

int notice_kind(uint8_t notice) {
    switch (notice) {
    case 0: case 1: return 0;
    case 2: return 1;
    case 7: case 8: case 13: case 14: case 15: case 16: case 23: case 24: return 3;
    case 9: case 11: case 22: case 29: case 30: return 4;
    case 12: return 5;
    case 18: case 20: case 21: return 6;
    default: return 2;
    }
}

ServerMessage channel_notify(Reader& r, uint16_t) {
    ChannelNotify m;
    m.notice = r.u8();
    m.channel = r.cstring();
    if (!r.ok()) return m;
    if (m.notice > 31) {
        r.fail(DecodeError::Kind::InvalidData,
               fmt::format("SMSG_CHANNEL_NOTIFY: unknown notice type {:#06x}", m.notice));
        return m;
    }
    auto& d = m.detail;
    d.kind = static_cast<uint8_t>(notice_kind(m.notice));
    switch (d.kind) {
    case 0: case 3: d.guid = r.u64(); break;
    case 1: d.value = r.u32(); r.skip(4); break;
    case 4: d.name = r.cstring(); break;
    case 5: d.guid = r.u64(); d.byte1 = r.u8(); d.byte2 = r.u8(); break;
    case 6: d.guid = r.u64(); d.guid2 = r.u64(); break;
    default: break;
    }
    return m;
}

ServerMessage channel_list(Reader& r, uint16_t) {
    ChannelList m;
    m.channel = r.cstring();
    m.channel_flags = r.u8();
    uint32_t n = r.u32();
    m.members = read_list<ChannelMember>(r, n, 256, [](Reader& rr) {
        ChannelMember c;
        c.guid = rr.u64();
        c.flags = rr.u8();
        return c;
    });
    return m;
}

ServerMessage emote(Reader& r, uint16_t) {
    Emote m;
    m.emote = r.u32();
    m.guid = r.u64();
    return m;
}

ServerMessage text_emote(Reader& r, uint16_t) {
    TextEmote m;
    m.guid = r.u64();
    m.text_emote = r.u32();
    r.skip(4);
    uint32_t len = r.u32();
    auto bytes = r.bytes(len);
    auto zero = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    m.name = lossy_utf8({bytes.begin(), zero});
    return m;
}

}  // namespace

void register_chat_arms(ArmTable& t) {
    t.add(SMSG_MESSAGECHAT, message_chat);
    t.add(SMSG_CHANNEL_NOTIFY, channel_notify);
    t.add(SMSG_CHANNEL_LIST, channel_list);
    t.add(SMSG_EMOTE, emote);
    t.add(SMSG_TEXT_EMOTE, text_emote);
}

}  // namespace korvath::protocol::detail
