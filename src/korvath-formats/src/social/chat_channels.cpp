#include "korvath/formats/social/chat_channels.hpp"

#include "tables/table_rows.hpp"
#include "game_data/ascii_case.hpp"
#include "game_data/names.hpp"

namespace korvath::formats {
namespace {

std::string replace_first_placeholder(std::string text, std::string_view with) {
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, with);
    return text;
}

}  // namespace

std::vector<ChatChannelRecord> chat_channels_from_table(const DbcTable& table, uint8_t locale) {
    std::vector<ChatChannelRecord> channels;
    for (const auto& r : table) {
        const auto id = r.u32(0), flags = r.u32(1);
        if (!id || !flags) continue;
        auto name = detail::localized_non_empty(table, r, 3, locale);
        if (!name) continue;
        channels.push_back({std::move(*name), detail::localized_or_empty(table, r, 12, locale), *id, *flags});
    }
    return channels;
}

Result<std::vector<ChatChannelRecord>> chat_channels_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("ChatChannels")
                      .col("ChannelID").col("Flags").col("FactionGroup")
                      .col("Name", DbcColumnKind::String, 8).col("NameMask")
                      .col("Shortcut", DbcColumnKind::String, 8).col("ShortcutMask")
                      .build();
    auto table = KORVATH_TRY(dbc_load_table(data, "ChatChannels", std::move(schema)));
    return chat_channels_from_table(table, data.locale_index);
}

std::vector<ServerMessageRecord> server_messages_from_table(const DbcTable& table, uint8_t locale) {
    std::vector<ServerMessageRecord> messages;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        auto text = detail::localized_non_empty(table, r, 1, locale);
        if (!text) continue;
        messages.push_back({*id, std::move(*text)});
    }
    return messages;
}

Result<std::vector<ServerMessageRecord>> server_messages_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("ServerMessages")
                      .col("ID").col("Text", DbcColumnKind::String, 8).col("TextMask")
                      .build();
    auto table = KORVATH_TRY(dbc_load_table(data, "ServerMessages", std::move(schema)));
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
    std::vector<NameListEntry> entries;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        auto pattern = dbc::dbc_record_string(table, r, 1);
        if (!pattern) continue;
        entries.push_back({std::move(*pattern), *id});
    }
    return entries;
}

Result<std::vector<NameListEntry>> name_list_load(const GameData& data, std::string_view path,
                                                  std::string_view table_name) {
    auto schema = detail::SchemaBuilder(std::string(table_name))
                      .col("ID").col("Pattern", DbcColumnKind::String)
                      .build();
    auto table = KORVATH_TRY(dbc_load_table_at(data, path, fmt::format("reading {}.dbc", table_name),
                                               std::move(schema), table_name));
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
    if (!(channel.flags & 0x02)) return channel.name;
    return replace_first_placeholder(channel.name, (channel.flags & 0x20) ? second_name : zone_name);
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
    const std::string q = detail::ascii_lowered(query);
    for (const auto& channel : channels) {
        std::string fixed = channel.name;
        if (auto at = fixed.find("%s"); at != std::string::npos) fixed.erase(at, 2);
        fixed = detail::ascii_lowered(fixed);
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
