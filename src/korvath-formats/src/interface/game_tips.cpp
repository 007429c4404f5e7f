#include "korvath/formats/interface/game_tips.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {

namespace {

struct TipRow {
    std::string text;
};

// Field 0, the tip's id, is not read.
constexpr detail::TableColumns kTipColumns{
    "GameTips", 10,
    detail::column<&TipRow::text, detail::Localized>(1),
};

// Unicode white space (the White_Space property) at the front of `s`: its length, or 0.
size_t white_space_at(std::string_view s) {
    static constexpr std::string_view kSpaces[] = {
        "\t", "\n", "\v", "\f", "\r", " ", "\xC2\x85", "\xC2\xA0", "\xE1\x9A\x80", "\xE2\x80\x80",
        "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
        "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
        "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
    for (auto sp : kSpaces)
        if (s.starts_with(sp)) return sp.size();
    return 0;
}

bool has_visible_character(std::string_view s) {
    while (!s.empty()) {
        const size_t n = white_space_at(s);
        if (n == 0) return true;
        s.remove_prefix(n);
    }
    return false;
}

}  // namespace

Result<std::vector<std::string>> game_tips_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kTipColumns, detail::ReadContext::FileName,
                                                detail::ParseLabel::Bare));
    std::vector<std::string> tips;
    for (const auto& row : table) {
        auto tip = detail::read_record(kTipColumns, table, row, data.locale_index);
        if (has_visible_character(tip.text)) tips.push_back(std::move(tip.text));
    }
    return tips;
}

}  // namespace korvath::formats
