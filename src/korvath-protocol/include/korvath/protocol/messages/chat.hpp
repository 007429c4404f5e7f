#pragma once
// Chat, channel and emote messages.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct Messagechat {
    static constexpr uint16_t INDEX = message_index::Messagechat;
    uint8_t chat_type = 0;
    uint32_t language = 0;
    Guid sender_guid = 0;
    Guid target_guid = 0;
    std::optional<std::string> sender_name;
    std::optional<std::string> channel_name;
    std::optional<uint32_t> player_rank;
    std::string text;
    uint8_t chat_tag = 0;
};

// kind 0..6 as the notice table orders them; fields used by each kind:
// 0 guid, 1 value, 2 nothing, 3 guid, 4 name, 5 guid/byte1/byte2, 6 guid/guid2.
struct ChannelNoticeDetail {
    uint8_t kind = 2;
    Guid guid = 0, guid2 = 0;
    uint32_t value = 0;
    std::string name;
    uint8_t byte1 = 0, byte2 = 0;
};
struct ChannelNotify {
    static constexpr uint16_t INDEX = message_index::ChannelNotify;
    uint8_t notice = 0;
    std::string channel;
    ChannelNoticeDetail detail;
};
struct ChannelMember {
    Guid guid = 0;
    uint8_t flags = 0;
};
struct ChannelList {
    static constexpr uint16_t INDEX = message_index::ChannelList;
    std::string channel;
    uint8_t channel_flags = 0;
    std::vector<ChannelMember> members;
};
struct Emote {
    static constexpr uint16_t INDEX = message_index::Emote;
    uint32_t emote = 0;
    Guid guid = 0;
};
struct TextEmote {
    static constexpr uint16_t INDEX = message_index::TextEmote;
    Guid guid = 0;
    uint32_t text_emote = 0;
    std::string name;
};

}  // namespace korvath::protocol
