#pragma once
// Lookups over shared tables loaded elsewhere: chat channel search, text emote sentences,
// animation data and race language names.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "korvath/formats/creatures/animation_data.hpp"
#include "korvath/formats/social/chat_channels.hpp"
#include "korvath/formats/social/emote_text.hpp"
#include "korvath/formats/social/languages.hpp"

namespace korvath::formats {

// The first channel whose name, its first "%s" taken out and lower-cased, equals the lower-cased
// query or occurs inside it; none for an empty query.
const ChatChannelRecord* chat_channel_find_by_name(std::span<const ChatChannelRecord> channels,
                                                   std::string_view query);
// That channel's ChannelID, or 0.
uint32_t chat_channel_id_by_name(std::span<const ChatChannelRecord> channels, std::string_view query);

struct EmoteTextContext {
    std::string_view actor_name;
    std::string_view target_name;  // empty: no target
    std::string_view own_name;
    bool actor_is_self = false;
    uint8_t gender_index = 0;  // 1: the actor is female
};

// The sentence of a text emote as the chat feed shows it, or none.
std::optional<std::string> emote_text_render(const EmoteTextCatalog& c, uint32_t emote,
                                             const EmoteTextContext& context);

uint32_t animation_data_column2_get(const AnimationDataCatalog& c, uint32_t animation);
std::optional<uint16_t> animation_fallback_get(const AnimationDataCatalog& c, uint32_t animation);

std::optional<std::string_view> race_language_name(const RaceLanguageNames& names, uint32_t race);

}  // namespace korvath::formats
