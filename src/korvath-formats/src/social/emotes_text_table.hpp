#pragma once
// EmotesText.dbc, read by the emote catalog (the commands and their emotes) and by the emote text
// catalog (the sentence slots).

#include <cstdint>
#include <string>

#include "korvath/formats/social/emote_text.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats::detail {

struct EmotesTextRow {
    uint32_t id = 0;
    std::string command;
    uint32_t emote = 0;
    EmoteTextSlots slots{};
};

inline constexpr TableColumns kEmotesTextColumns{
    "EmotesText", 19,
    column<&EmotesTextRow::id>(0),
    column<&EmotesTextRow::command>(1),
    column<&EmotesTextRow::emote>(2),
    column<&EmotesTextRow::slots>(3),
};

}  // namespace korvath::formats::detail
