#include "korvath/formats/social/emote_text.hpp"

#include <vector>

#include "game_data/ascii_case.hpp"
#include "social/emotes_text_table.hpp"

namespace korvath::formats {
namespace {

struct SentenceRow {
    uint32_t id = 0;
    std::string text;
};

constexpr detail::TableColumns kSentenceColumns{
    "EmotesTextData", 10,
    detail::column<&SentenceRow::id>(0),
    detail::column<&SentenceRow::text, detail::Localized>(1),
};

}  // namespace

EmoteTextCatalog emote_text_catalog_from_tables(const DbcTable& texts, const DbcTable& data,
                                                uint8_t locale) {
    EmoteTextCatalog c;
    c.slots_by_text.reserve(texts.record_count());
    for (const auto& row : texts) {
        if (!row.u32(0)) continue;
        auto text = detail::read_record(detail::kEmotesTextColumns, texts, row);
        c.slots_by_text.insert_or_assign(text.id, text.slots);
    }
    c.text_data.reserve(data.record_count());
    for (const auto& row : data) {
        if (!row.u32(0)) continue;
        auto sentence = detail::read_record(kSentenceColumns, data, row, locale);
        // A row without a text in the locale still replaces an earlier one.
        std::optional<std::string> text;
        if (!sentence.text.empty()) text = std::move(sentence.text);
        c.text_data.insert_or_assign(sentence.id, std::move(text));
    }
    return c;
}

Result<EmoteTextCatalog> emote_text_catalog_load(const GameData& data) {
    using detail::ParseLabel;
    using detail::ReadContext;
    auto texts = KORVATH_TRY(
        detail::load_table(data, detail::kEmotesTextColumns, ReadContext::FullPath, ParseLabel::Bare));
    auto sentences =
        KORVATH_TRY(detail::load_table(data, kSentenceColumns, ReadContext::FullPath, ParseLabel::Bare));
    return emote_text_catalog_from_tables(texts, sentences, data.locale_index);
}

std::string emote_text_fill(std::string_view text, std::span<const std::string_view> arguments) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t at = 0;
    for (std::string_view argument : arguments) {
        const size_t hole = text.find("%s", at);
        if (hole == std::string_view::npos) break;
        out.append(text.substr(at, hole - at));
        out.append(argument);
        at = hole + 2;
    }
    out.append(text.substr(at));
    return out;
}

std::optional<std::string> emote_message_build(const EmoteTextCatalog& c, uint32_t emote_text_id,
                                               const EmoteMessageRequest& request) {
    const auto* slots = detail::find_or_null(c.slots_by_text, emote_text_id);
    if (!slots) return std::nullopt;
    const bool has_target = !request.target.empty();
    const bool at_self = has_target && detail::equal_ignoring_ascii_case(request.sender, request.target);
    uint32_t situation;
    if (request.viewer_is_sender) situation = has_target ? 2 : 6;
    else if (!has_target) situation = 4;
    else situation = at_self ? 1 : 0;
    const uint32_t sex = request.sender_sex & 1;

    const uint32_t tries[] = {8 * sex + situation, situation, 8 * sex + 4 + (situation & 2),
                              4 + (situation & 2)};
    for (uint32_t slot : tries) {
        const auto* text = detail::find_or_null(c.text_data, (*slots)[slot]);
        if (!text || !*text) continue;
        std::vector<std::string_view> arguments;
        if (request.viewer_is_sender) {
            arguments = {request.target};
        } else if (at_self && slot % 8 == 1) {
            arguments = {request.sender};
        } else {
            arguments = {request.sender, request.target};
        }
        return emote_text_fill(**text, arguments);
    }
    return std::nullopt;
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

}  // namespace korvath::formats
