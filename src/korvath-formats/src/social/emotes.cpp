#include "korvath/formats/social/emotes.hpp"

#include "tables/table_rows.hpp"
#include "game_data/ascii_case.hpp"

namespace korvath::formats {
namespace {

using detail::ParseLabel;
using detail::ReadContext;

DbcSchema f_columns(const char* name, uint32_t count, std::optional<size_t> string_column) {
    auto schema = dbc_schema_numbered(name, count, "f{}", DbcFieldKind::Uint);
    if (string_column) schema.columns[*string_column].kind = DbcFieldKind::Str;
    return schema;
}

std::optional<uint32_t> non_zero(std::optional<uint32_t> v) {
    if (v && *v == 0) return std::nullopt;
    return v;
}

}  // namespace

Result<EmoteCatalog> emote_catalog_load(const GameData& data) {
    EmoteCatalog c;
    auto texts = KORVATH_TRY(detail::load_dbc(data, "EmotesText", f_columns("EmotesText", 19, 1),
                                              ReadContext::FileName, ParseLabel::Bare));
    c.text_by_name.reserve(texts.record_count());
    c.text_emote.reserve(texts.record_count());
    for (const auto& r : texts) {
        const auto id = r.u32(0);
        if (!id) continue;
        if (auto name = dbc::dbc_record_string(texts, r, 1)) c.text_by_name.insert_or_assign(detail::ascii_upper(*name), *id);
        c.text_emote.insert_or_assign(*id, detail::u32_or(r, 2));
    }
    auto sounds = KORVATH_TRY(detail::load_dbc(data, "EmotesTextSound", f_columns("EmotesTextSound", 5, std::nullopt),
                                               ReadContext::FileName, ParseLabel::Bare));
    for (const auto& r : sounds) {
        const auto text = r.u32(1), race = r.u32(2), sex = r.u32(3), kit = r.u32(4);
        if (text && race && sex && kit) c.text_sound.insert_or_assign({*text, *race, *sex}, *kit);
    }
    auto emotes = KORVATH_TRY(detail::load_dbc(data, "Emotes", f_columns("Emotes", 7, 1), ReadContext::FileName,
                                               ParseLabel::Bare));
    constexpr uint32_t kFlagBits[5] = {0x8, 0x10, 0x20, 0x40, 0x100};
    for (const auto& r : emotes) {
        const auto id = r.u32(0);
        if (!id) continue;
        if (const auto flags = r.u32(3)) {
            for (size_t slot = 0; slot < 5; ++slot) {
                if (!(*flags & kFlagBits[slot])) continue;
                if (!c.flag_emotes[slot]) c.flag_emotes[slot] = *id;
                break;
            }
        }
        if (auto sound = r.u32(6)) c.sound_by_emote.insert_or_assign(*id, *sound);
        if (auto v = r.u32(2)) c.anim_by_emote.insert_or_assign(*id, *v);
        if (auto v = r.u32(3)) c.flags_by_emote.insert_or_assign(*id, *v);
        if (auto v = r.u32(4)) c.proc_by_emote.insert_or_assign(*id, *v);
        if (auto v = r.u32(5)) c.param_by_emote.insert_or_assign(*id, *v);
    }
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
