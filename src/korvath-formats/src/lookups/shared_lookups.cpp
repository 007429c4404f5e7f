#include "korvath/formats/lookups/shared_lookups.hpp"

#include <array>

#include "game_data/names.hpp"

namespace korvath::formats {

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

std::optional<std::string> emote_text_render(const EmoteTextCatalog& c, uint32_t emote,
                                             const EmoteTextContext& ctx) {
    if (c.slots_by_text.empty() || c.text_data.empty()) return std::nullopt;
    auto row = c.slots_by_text.find(emote);
    if (row == c.slots_by_text.end()) return std::nullopt;
    const size_t g = ctx.gender_index;
    size_t w;
    std::array<std::string_view, 2> names{};
    size_t name_count;
    if (ctx.actor_is_self) {
        w = ctx.target_name.empty() ? 6 : 2;
        names = {ctx.target_name, {}};
        name_count = 1;
    } else if (ctx.target_name.empty()) {
        w = 4;
        names = {ctx.actor_name, ctx.target_name};
        name_count = 2;
    } else if (detail::equal_ignoring_ascii_case(ctx.target_name, ctx.own_name)) {
        w = 1;
        names = {ctx.actor_name, {}};
        name_count = 1;
    } else {
        w = 0;
        names = {ctx.actor_name, ctx.target_name};
        name_count = 2;
    }
    for (size_t slot : {g * 8 + w, w, g * 8 + 4 + (w & 2), 4 + (w & 2)}) {
        if (slot >= row->second.size()) continue;
        auto text = c.text_data.find(row->second[slot]);
        if (text == c.text_data.end() || !text->second) continue;
        return emote_text_fill(*text->second, std::span(names.data(), name_count));
    }
    return std::nullopt;
}

uint32_t animation_data_column2_get(const AnimationDataCatalog& c, uint32_t animation) {
    auto it = c.info.find(static_cast<uint16_t>(animation));
    return it == c.info.end() ? 0 : it->second.weapon_flags;
}

std::optional<uint16_t> animation_fallback_get(const AnimationDataCatalog& c, uint32_t animation) {
    return animation_fallback(c, static_cast<uint16_t>(animation));
}

std::optional<std::string_view> race_language_name(const RaceLanguageNames& names, uint32_t race) {
    auto it = names.find(race);
    if (it == names.end() || !it->second) return std::nullopt;
    return std::string_view(*it->second);
}

}  // namespace korvath::formats
