#pragma once
// Guild messages.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct GuildQueryResponse {
    static constexpr uint16_t INDEX = message_index::GuildQueryResponse;
    uint32_t guild_id = 0;
    std::string name;
    std::array<std::string, 10> rank_names;
    uint32_t emblem_style = 0, emblem_color = 0, border_style = 0, border_color = 0, background_color = 0;
};
struct GuildInvite {
    static constexpr uint16_t INDEX = message_index::GuildInvite;
    std::string inviter, guild_name;
};
struct GuildDecline {
    static constexpr uint16_t INDEX = message_index::GuildDecline;
    std::string name;
};
struct GuildInfo {
    static constexpr uint16_t INDEX = message_index::GuildInfo;
    std::string guild_name;
    uint32_t created_day = 0, created_month = 0, created_year = 0, member_count = 0, account_count = 0;
};
struct GuildRosterMember {
    Guid guid = 0;
    uint8_t status = 0;
    std::string name;
    uint32_t rank = 0;
    uint8_t level = 0, char_class = 0;
    uint32_t zone = 0;
    float offline_time = 0;
    std::string public_note, officer_note;
};
struct GuildRoster {
    static constexpr uint16_t INDEX = message_index::GuildRoster;
    std::string motd, info;
    std::vector<uint32_t> rank_rights;
    std::vector<GuildRosterMember> members;
};
struct GuildEvent {
    static constexpr uint16_t INDEX = message_index::GuildEvent;
    uint8_t event = 0;
    std::vector<std::string> strings;
    std::optional<Guid> guid;
};
struct GuildCommandResult {
    static constexpr uint16_t INDEX = message_index::GuildCommandResult;
    uint32_t command = 0;
    std::string name;
    uint32_t result = 0;
};

}  // namespace korvath::protocol
