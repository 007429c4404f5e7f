#pragma once
// Emote commands, their emotes, animations, flags and sounds (EmotesText, EmotesTextSound and
// Emotes).

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "korvath/formats/game_data/game_data.hpp"

namespace korvath::formats {

// Emotes flag bits that mark the emote a speaking character plays: for a statement, a question,
// an exclamation, a shout, a laugh.
inline constexpr uint32_t kEmoteFlagTalk = 0x8;
inline constexpr uint32_t kEmoteFlagQuestion = 0x10;
inline constexpr uint32_t kEmoteFlagExclamation = 0x20;
inline constexpr uint32_t kEmoteFlagShout = 0x40;
inline constexpr uint32_t kEmoteFlagLaugh = 0x100;
// The order of EmoteCatalog::flag_emotes; an emote takes the first of these its flags set.
inline constexpr std::array<uint32_t, 5> kSpeechEmoteFlags = {
    kEmoteFlagTalk, kEmoteFlagQuestion, kEmoteFlagExclamation, kEmoteFlagShout, kEmoteFlagLaugh};

struct EmoteCatalog {
    // Per speech flag, the first emote (in file order of each emote's last row) that takes it.
    std::array<std::optional<uint32_t>, kSpeechEmoteFlags.size()> flag_emotes;
    std::unordered_map<std::string, uint32_t> text_by_name;  // ASCII upper case
    std::unordered_map<uint32_t, uint32_t> text_emote;
    std::map<std::tuple<uint32_t, uint32_t, uint32_t>, uint32_t> text_sound;  // (text, race, sex)
    std::unordered_map<uint32_t, uint32_t> sound_by_emote;
    std::unordered_map<uint32_t, uint32_t> anim_by_emote;
    std::unordered_map<uint32_t, uint32_t> flags_by_emote;
    std::unordered_map<uint32_t, uint32_t> proc_by_emote;
    std::unordered_map<uint32_t, uint32_t> param_by_emote;
};

Result<EmoteCatalog> emote_catalog_load(const GameData& data);
std::optional<uint32_t> emote_text_by_name(const EmoteCatalog& c, std::string_view name);
std::optional<uint32_t> emote_text_emote(const EmoteCatalog& c, uint32_t text_id);
std::optional<uint32_t> emote_text_sound(const EmoteCatalog& c, uint32_t text_id, uint32_t race, uint32_t sex);
std::optional<uint32_t> emote_anim(const EmoteCatalog& c, uint32_t emote);
std::optional<uint32_t> emote_anim_nonzero(const EmoteCatalog& c, uint32_t emote);
std::optional<uint32_t> emote_flags(const EmoteCatalog& c, uint32_t emote);
std::optional<uint32_t> emote_event_sound(const EmoteCatalog& c, uint32_t emote);
std::optional<uint32_t> emote_proc_kind(const EmoteCatalog& c, uint32_t emote);
// The parameter of an emote whose special-processing kind is 1.
std::optional<uint32_t> emote_proc_param(const EmoteCatalog& c, uint32_t emote);

}  // namespace korvath::formats
