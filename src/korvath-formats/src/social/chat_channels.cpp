#include "korvath/formats/social/chat_channels.hpp"

#include "game_data/ascii_case.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;

using Channel = ChatChannelRecord;
constexpr detail::TableColumns kChannelColumns{
    "ChatChannels", 21,
    column<&Channel::id>(0),
    column<&Channel::flags>(1),
    column<&Channel::name, Localized>(3),
    column<&Channel::shortcut, Localized>(12),
};

constexpr detail::TableColumns kServerMessageColumns{
    "ServerMessages", 10,
    column<&ServerMessageRecord::id>(0),
    column<&ServerMessageRecord::text, Localized>(1),
};

// A pattern list: its file and parse errors carry the table's name.
constexpr auto name_list_columns(std::string_view table_name) {
    return detail::TableColumns{table_name, 2, column<&NameListEntry::id>(0),
                                column<&NameListEntry::pattern>(1)};
}

std::string replace_first_placeholder(std::string text, std::string_view with) {
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, with);
    return text;
}

}  // namespace

std::vector<ChatChannelRecord> chat_channels_from_table(const DbcTable& table, uint8_t locale) {
    std::vector<ChatChannelRecord> channels;
    for (const auto& row : table) {
        // A channel row needs an integer flags field besides its id, and a name in the locale.
        if (!row.u32(0) || !row.u32(1)) continue;
        auto channel = detail::read_record(kChannelColumns, table, row, locale);
        if (channel.name.empty()) continue;
        channels.push_back(std::move(channel));
    }
    return channels;
}

Result<std::vector<ChatChannelRecord>> chat_channels_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kChannelColumns, detail::ReadContext::FileName,
                                                detail::ParseLabel::Bare));
    return chat_channels_from_table(table, data.locale_index);
}

std::vector<ServerMessageRecord> server_messages_from_table(const DbcTable& table, uint8_t locale) {
    std::vector<ServerMessageRecord> messages;
    for (const auto& row : table) {
        if (!row.u32(0)) continue;
        auto message = detail::read_record(kServerMessageColumns, table, row, locale);
        if (message.text.empty()) continue;
        messages.push_back(std::move(message));
    }
    return messages;
}

Result<std::vector<ServerMessageRecord>> server_messages_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kServerMessageColumns, detail::ReadContext::FileName,
                                                detail::ParseLabel::Bare));
    return server_messages_from_table(table, data.locale_index);
}

std::string server_message_text(std::span<const ServerMessageRecord> messages, uint32_t id,
                                std::string_view argument) {
    for (const auto& m : messages) {
        if (m.id != id) continue;
        return argument.empty() ? m.text : replace_first_placeholder(m.text, argument);
    }
    return fmt::format("[{}]: {}", id, argument);
}

std::vector<NameListEntry> name_list_from_table(const DbcTable& table) {
    constexpr auto columns = name_list_columns("");
    std::vector<NameListEntry> entries;
    for (const auto& row : table) {
        if (!row.u32(0)) continue;
        auto entry = detail::read_record(columns, table, row);
        if (entry.pattern.empty()) continue;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The caller names the file, which need not be "DBFilesClient\{table}.dbc": read at that path.
Result<std::vector<NameListEntry>> name_list_load(const GameData& data, std::string_view path,
                                                  std::string_view table_name) {
    auto table = KORVATH_TRY(dbc_load_table_at(data, path, fmt::format("reading {}.dbc", table_name),
                                               detail::table_schema(name_list_columns(table_name)),
                                               table_name));
    return name_list_from_table(table);
}

Result<std::vector<NameListEntry>> spam_messages_load(const GameData& data) {
    return name_list_load(data, "DBFilesClient\\SpamMessages.dbc", "SpamMessages");
}
Result<std::vector<NameListEntry>> chat_profanity_load(const GameData& data) {
    return name_list_load(data, "DBFilesClient\\ChatProfanity.dbc", "ChatProfanity");
}
Result<std::vector<NameListEntry>> names_reserved_load(const GameData& data) {
    return name_list_load(data, "DBFilesClient\\NamesReserved.dbc", "NamesReserved");
}
Result<std::vector<NameListEntry>> names_profanity_load(const GameData& data) {
    return name_list_load(data, "DBFilesClient\\NamesProfanity.dbc", "NamesProfanity");
}

std::string chat_channel_display_name(const ChatChannelRecord& channel, std::string_view zone_name,
                                      std::string_view second_name) {
    if (!(channel.flags & kChatChannelZoneDependent)) return channel.name;
    return replace_first_placeholder(channel.name,
                                     (channel.flags & kChatChannelCityOnly) ? second_name : zone_name);
}

const ChatChannelRecord* chat_channel_find_by_name(std::span<const ChatChannelRecord> channels,
                                                   std::string_view name,
                                                   std::string_view zone_name,
                                                   std::string_view second_name) {
    for (const auto& c : channels) {
        if (detail::equal_ignoring_ascii_case(chat_channel_display_name(c, zone_name, second_name), name)) return &c;
    }
    return nullptr;
}

const ChatChannelRecord* chat_channel_find_by_name(std::span<const ChatChannelRecord> channels,
                                                   std::string_view query) {
    const std::string q = detail::ascii_lower(query);
    for (const auto& channel : channels) {
        std::string fixed = channel.name;
        if (auto at = fixed.find("%s"); at != std::string::npos) fixed.erase(at, 2);
        fixed = detail::ascii_lower(fixed);
        if (fixed.empty() || fixed.size() > q.size()) continue;
        if (q.find(fixed) != std::string::npos) return &channel;
    }
    return nullptr;
}

uint32_t chat_channel_id_by_name(std::span<const ChatChannelRecord> channels, std::string_view query) {
    auto c = chat_channel_find_by_name(channels, query);
    return c ? c->id : 0;
}

}  // namespace korvath::formats
