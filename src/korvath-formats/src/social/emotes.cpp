#include "korvath/formats/social/emotes.hpp"

#include <unordered_set>

#include "game_data/ascii_case.hpp"
#include "social/emotes_text_table.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::ParseLabel;
using detail::ReadContext;

struct TextSoundRow {
    uint32_t text = 0;
    uint32_t race = 0;
    uint32_t sex = 0;
    uint32_t sound = 0;
};

// Field 0, the row's id, is not read: a sound is keyed by (text, race, sex), the last row winning.
constexpr detail::TableColumns kTextSoundColumns{
    "EmotesTextSound", 5,
    column<&TextSoundRow::text>(1),
    column<&TextSoundRow::race>(2),
    column<&TextSoundRow::sex>(3),
    column<&TextSoundRow::sound>(4),
};

struct EmoteRow {
    uint32_t id = 0;
    uint32_t anim = 0;
    uint32_t flags = 0;
    uint32_t proc = 0;
    uint32_t param = 0;
    uint32_t sound = 0;
};

// Field 1, the emote's name, is not read.
constexpr detail::TableColumns kEmoteColumns{
    "Emotes", 7,
    column<&EmoteRow::id>(0),
    column<&EmoteRow::anim>(2),
    column<&EmoteRow::flags>(3),
    column<&EmoteRow::proc>(4),
    column<&EmoteRow::param>(5),
    column<&EmoteRow::sound>(6),
};

// Calls visit(record) for the last row of each id, from the end of the table back: the maps by id
// keep the last row, and so do the indexes built beside them (by command, by speech flag).
template <typename Columns, typename Visit>
void for_each_last_row_backwards(const Columns& columns, const DbcTable& table, Visit visit) {
    std::unordered_set<uint32_t> seen;
    seen.reserve(table.record_count());
    for (size_t r = table.record_count(); r-- > 0;) {
        const auto row = table.record(r);
        const auto id = row.u32(0);
        if (!id || !seen.insert(*id).second) continue;
        visit(detail::read_record(columns, table, row));
    }
}

std::optional<uint32_t> non_zero(std::optional<uint32_t> v) {
    if (v && *v == 0) return std::nullopt;
    return v;
}

}  // namespace

Result<EmoteCatalog> emote_catalog_load(const GameData& data) {
    EmoteCatalog c;
    auto texts = KORVATH_TRY(
        detail::load_table(data, detail::kEmotesTextColumns, ReadContext::FileName, ParseLabel::Bare));
    c.text_by_name.reserve(texts.record_count());
    c.text_emote.reserve(texts.record_count());
    for_each_last_row_backwards(detail::kEmotesTextColumns, texts, [&](const detail::EmotesTextRow& t) {
        // Backwards, so emplace keeps a command's last text.
        if (!t.command.empty()) c.text_by_name.emplace(detail::ascii_upper(t.command), t.id);
        c.text_emote.emplace(t.id, t.emote);
    });

    auto sounds = KORVATH_TRY(
        detail::load_table(data, kTextSoundColumns, ReadContext::FileName, ParseLabel::Bare));
    for (const auto& row : sounds) {
        const auto s = detail::read_record(kTextSoundColumns, sounds, row);
        c.text_sound.insert_or_assign({s.text, s.race, s.sex}, s.sound);
    }

    auto emotes =
        KORVATH_TRY(detail::load_table(data, kEmoteColumns, ReadContext::FileName, ParseLabel::Bare));
    for_each_last_row_backwards(kEmoteColumns, emotes, [&](const EmoteRow& e) {
        for (size_t slot = 0; slot < kSpeechEmoteFlags.size(); ++slot) {
            if (!(e.flags & kSpeechEmoteFlags[slot])) continue;
            c.flag_emotes[slot] = e.id;  // backwards: the earliest emote is assigned last
            break;
        }
        c.sound_by_emote.emplace(e.id, e.sound);
        c.anim_by_emote.emplace(e.id, e.anim);
        c.flags_by_emote.emplace(e.id, e.flags);
        c.proc_by_emote.emplace(e.id, e.proc);
        c.param_by_emote.emplace(e.id, e.param);
    });
    return c;
}

std::optional<uint32_t> emote_text_by_name(const EmoteCatalog& c, std::string_view name) {
    return detail::find_copy(c.text_by_name, detail::ascii_upper(name));
}
std::optional<uint32_t> emote_text_emote(const EmoteCatalog& c, uint32_t text_id) {
    return non_zero(detail::find_copy(c.text_emote, text_id));
}
std::optional<uint32_t> emote_text_sound(const EmoteCatalog& c, uint32_t text_id, uint32_t race, uint32_t sex) {
    return detail::find_copy(c.text_sound, std::tuple{text_id, race, sex});
}
std::optional<uint32_t> emote_anim(const EmoteCatalog& c, uint32_t emote) {
    return detail::find_copy(c.anim_by_emote, emote);
}
std::optional<uint32_t> emote_anim_nonzero(const EmoteCatalog& c, uint32_t emote) {
    return non_zero(emote_anim(c, emote));
}
std::optional<uint32_t> emote_flags(const EmoteCatalog& c, uint32_t emote) {
    return detail::find_copy(c.flags_by_emote, emote);
}
std::optional<uint32_t> emote_event_sound(const EmoteCatalog& c, uint32_t emote) {
    return non_zero(detail::find_copy(c.sound_by_emote, emote));
}
std::optional<uint32_t> emote_proc_kind(const EmoteCatalog& c, uint32_t emote) {
    return detail::find_copy(c.proc_by_emote, emote);
}
std::optional<uint32_t> emote_proc_param(const EmoteCatalog& c, uint32_t emote) {
    if (emote_proc_kind(c, emote) != 1u) return std::nullopt;
    return detail::find_copy(c.param_by_emote, emote);
}

}  // namespace korvath::formats
