#pragma once
// Emote sentences: the 16 situation slots of each emote text and the localized sentences, with
// the placeholder filling and the message builder that picks a slot.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "korvath/dbc/table.hpp"
#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

using EmoteTextSlots = std::array<uint32_t, 16>;

struct EmoteTextCatalog {
    std::unordered_map<uint32_t, EmoteTextSlots> slots_by_text;
    std::unordered_map<uint32_t, std::optional<std::string>> text_data;
};

struct EmoteMessageRequest {
    std::string_view sender;
    std::string_view target;  // empty: no target
    bool viewer_is_sender = false;
    uint8_t sender_sex = 0;   // 0 or 1
};

Result<EmoteTextCatalog> emote_text_catalog_load(const GameData& data);
EmoteTextCatalog emote_text_catalog_from_tables(const dbc::DbcTable& texts,
                                                const dbc::DbcTable& text_data, uint8_t locale);
// Fills the "%s" placeholders in order; extra placeholders stay, extra arguments are ignored.
std::string emote_text_fill(std::string_view text, std::span<const std::string_view> arguments);
std::optional<std::string> emote_message_build(const EmoteTextCatalog& c, uint32_t emote_text_id,
                                               const EmoteMessageRequest& request);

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

}  // namespace korvath::formats
