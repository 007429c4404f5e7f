#include "korvath/formats/characters/char_sections.hpp"

#include "characters/character_tables.hpp"

namespace korvath::formats {

// The rows are read field by field: a row made in memory may be short, and a key field that is
// absent (not 0) leaves the row out.
CharSectionTable char_section_table_build(const dbc::DbcTable& table) {
    constexpr size_t kKey = detail::field_of<&detail::CharSectionRow::key>(detail::kCharSectionColumns);
    constexpr size_t kTextures = detail::field_of<&detail::CharSectionRow::textures>(detail::kCharSectionColumns);
    constexpr size_t kFlags = detail::field_of<&detail::CharSectionRow::flags>(detail::kCharSectionColumns);
    CharSectionTable out;
    out.sections.reserve(table.record_count());
    for (auto row : table) {
        if (row.size() < kKey + 5) continue;
        std::array<uint32_t, 5> v{};
        bool ok = true;
        for (size_t k = 0; k < 5 && ok; ++k) {
            const auto x = row.u32(kKey + k);
            ok = x.has_value();
            if (ok) v[k] = *x;
        }
        if (!ok) continue;
        const CharSectionKey key{static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]),
                                 static_cast<uint8_t>(v[3]), static_cast<uint8_t>(v[4])};
        std::array<std::string, 3> names;
        for (size_t i = 0; i < 3; ++i) names[i] = dbc_record_string(table, row, kTextures + i).value_or("");
        const auto flags = row.size() > kFlags ? row.u32(kFlags) : std::nullopt;
        if (flags && (*flags & detail::kCharSectionNotSelectable)) {
            out.sections.try_emplace(key, std::move(names));
        } else {
            out.sections.insert_or_assign(key, std::move(names));
        }
    }
    return out;
}

Result<CharSectionTable> char_section_table_load(const GameData& data) {
    const auto table = KORVATH_TRY(detail::load_table(data, detail::kCharSectionColumns, detail::ReadContext::FullPath,
                                                      detail::ParseLabel::Bare));
    return char_section_table_build(table);
}

std::optional<std::string> char_section_texture(const CharSectionTable& table, uint8_t race, uint8_t sex,
                                                uint8_t section, uint8_t variation, uint8_t color, size_t index) {
    const auto it = table.sections.find({race, sex, section, variation, color});
    if (it == table.sections.end() || index > 2 || it->second[index].empty()) return std::nullopt;
    return it->second[index];
}

std::optional<std::string> char_hair_texture(const CharSectionTable& table, uint8_t race, uint8_t sex,
                                             uint8_t hair_style, uint8_t hair_color) {
    if (auto t = char_section_texture(table, race, sex, kSectionHair, hair_style, hair_color, 0)) return t;
    return char_section_texture(table, race, sex, kSectionHair, 1, hair_color, 0);
}

std::optional<std::string> char_skin_extra_texture(const CharSectionTable& table, uint8_t race, uint8_t sex,
                                                   uint8_t skin_color) {
    return char_section_texture(table, race, sex, kSectionSkin, 0, skin_color, 1);
}

}  // namespace korvath::formats
