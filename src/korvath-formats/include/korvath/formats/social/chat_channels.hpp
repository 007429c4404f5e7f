#pragma once
// Built-in chat channels, server message texts and the chat filters' pattern lists.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

// ChatChannels flags as the display name reads them.
inline constexpr uint32_t kChatChannelZoneDependent = 0x02;  // the name's "%s" takes the zone's name
inline constexpr uint32_t kChatChannelCityOnly = 0x20;       // ... the city's name in its place

struct ChatChannelRecord {
    std::string name;      // may hold "%s" where the zone name goes
    std::string shortcut;  // empty when absent
    uint32_t id = 0;
    uint32_t flags = 0;
};

struct ServerMessageRecord {
    uint32_t id = 0;
    std::string text;
};

struct NameListEntry {
    std::string pattern;
    uint32_t id = 0;
};

Result<std::vector<ChatChannelRecord>> chat_channels_load(const GameData& data);
std::vector<ChatChannelRecord> chat_channels_from_table(const dbc::DbcTable& table, uint8_t locale);
Result<std::vector<ServerMessageRecord>> server_messages_load(const GameData& data);
std::vector<ServerMessageRecord> server_messages_from_table(const dbc::DbcTable& table, uint8_t locale);
// The first row's text with its first "%s" filled, or "[{id}]: {argument}" without a row.
std::string server_message_text(std::span<const ServerMessageRecord> messages, uint32_t id,
                                std::string_view argument);

Result<std::vector<NameListEntry>> name_list_load(const GameData& data, std::string_view path,
                                                  std::string_view table_name);
std::vector<NameListEntry> name_list_from_table(const dbc::DbcTable& table);
Result<std::vector<NameListEntry>> spam_messages_load(const GameData& data);
Result<std::vector<NameListEntry>> chat_profanity_load(const GameData& data);
Result<std::vector<NameListEntry>> names_reserved_load(const GameData& data);
Result<std::vector<NameListEntry>> names_profanity_load(const GameData& data);

// The name with "%s" replaced by the zone name when kChatChannelZoneDependent is set (by the
// second name when kChatChannelCityOnly is set too).
std::string chat_channel_display_name(const ChatChannelRecord& channel, std::string_view zone_name,
                                      std::string_view second_name);
// The first channel whose display name equals `name` ignoring ASCII case.
const ChatChannelRecord* chat_channel_find_by_name(std::span<const ChatChannelRecord> channels,
                                                   std::string_view name,
                                                   std::string_view zone_name,
                                                   std::string_view second_name);

// The first channel whose name, its first "%s" taken out and lower-cased, equals the lower-cased
// query or occurs inside it; none for an empty query.
const ChatChannelRecord* chat_channel_find_by_name(std::span<const ChatChannelRecord> channels,
                                                   std::string_view query);

// That channel's ChannelID, or 0.
uint32_t chat_channel_id_by_name(std::span<const ChatChannelRecord> channels, std::string_view query);

}  // namespace korvath::formats
