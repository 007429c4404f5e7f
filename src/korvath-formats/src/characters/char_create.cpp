#include "korvath/formats/characters/char_create.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "characters/character_tables.hpp"

namespace korvath::formats {

namespace {

constexpr ErrorKind kCatalogError{"CatalogError"};

uint16_t race_sex(uint8_t race, uint8_t sex) { return static_cast<uint16_t>(race << 8 | sex); }
uint32_t outfit_key(uint8_t race, uint8_t cls, uint8_t sex) {
    return uint32_t{race} << 16 | uint32_t{cls} << 8 | sex;
}

uint32_t le32(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
           uint32_t(b[at + 3]) << 24;
}

// The header of a table read byte by byte: (field count, record size, record count).
Result<std::tuple<uint32_t, uint32_t, uint32_t>> packed_header(std::span<const uint8_t> b,
                                                               std::string_view table,
                                                               uint32_t fields, uint32_t size) {
    if (b.size() < 20 || b[0] != 'W' || b[1] != 'D' || b[2] != 'B' || b[3] != 'C')
        return fail(kCatalogError, "{}: not a WDBC file", table);
    const uint32_t f = le32(b, 8), s = le32(b, 12);
    if (f != fields || s != size)
        return fail(kCatalogError, "{}: unexpected layout (fields {}, record size {}; expected {}/{})",
                    table, f, s, fields, size);
    return std::tuple{f, s, le32(b, 4)};
}

std::string debug_quoted(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out.push_back('\\');
        out.push_back(c);
    }
    return out + "\"";
}

constexpr detail::TableColumns kNameGenColumns{
    "NameGen", 4,
    detail::column<&NameGenEntry::name>(1),
    detail::column<&NameGenEntry::race>(2),
    detail::column<&NameGenEntry::sex>(3),
};

// The tables below are parsed against their declared columns, so every field a row reads is
// there and of its kind.
std::vector<NameGenEntry> name_gen_rows(const dbc::DbcTable& t) {
    std::vector<NameGenEntry> names;
    for (auto row : t) names.push_back(detail::read_record(kNameGenColumns, t, row));
    return names;
}

void races_from_table(const dbc::DbcTable& t, uint8_t locale, CharCreateCatalog& c) {
    for (auto row : t) {
        if (!row.u32(0)) continue;
        auto r = detail::read_record(detail::kChrRaceColumns, t, row, locale);
        const auto race = static_cast<uint8_t>(r.id);
        c.races.push_back({r.flags, r.faction_template, race});
        c.body_display_ids[race] = {r.display_ids[0], r.display_ids[1]};
        if (r.file_name) c.race_file_names[race] = std::move(*r.file_name);
        if (r.name) c.race_names[race] = std::move(*r.name);
        auto& [male_facial, female_facial, hair] = r.customization;
        if (male_facial && female_facial && hair) c.customization_tokens[race] = {*male_facial, *female_facial, *hair};
    }
}

Result<void> base_info(std::span<const uint8_t> b, CharCreateCatalog& c) {
    auto [fields, size, count] = KORVATH_TRY(packed_header(b, "CharBaseInfo", 2, 2));
    (void)fields;
    (void)size;
    for (uint64_t i = 0; i < count; ++i) {
        if (21 + 2 * i >= b.size()) return fail(kCatalogError, "CharBaseInfo: record {} runs past the file", i);
        const std::pair<uint8_t, uint8_t> pair{b[20 + 2 * i], b[21 + 2 * i]};
        c.race_classes.push_back(pair);
        c.race_class_set.insert(pair);
    }
    return {};
}

Result<void> start_outfits(std::span<const uint8_t> b, CharCreateCatalog& c) {
    auto [fields, size, count] = KORVATH_TRY(packed_header(b, "CharStartOutfit", 41, 152));
    (void)fields;
    for (uint64_t i = 0; i < count; ++i) {
        const uint64_t at = 20 + uint64_t{size} * i;
        if (at + size > b.size()) return fail(kCatalogError, "CharStartOutfit: record {} runs past the file", i);
        std::vector<StartOutfitItem> items;
        for (size_t k = 0; k < 12; ++k) {
            const auto display = static_cast<int32_t>(le32(b, at + 56 + 4 * k));
            const auto inv = static_cast<int32_t>(le32(b, at + 104 + 4 * k));
            if (display > 0 && inv > 0)
                items.push_back({static_cast<uint32_t>(display), static_cast<uint8_t>(inv)});
        }
        c.start_outfits[outfit_key(b[at + 4], b[at + 5], b[at + 6])] = std::move(items);
    }
    return {};
}

using SectionTuple = std::array<uint8_t, 5>;  // race, sex, section, variation, colour

std::set<SectionTuple> section_tuples(const dbc::DbcTable& t) {
    std::set<SectionTuple> tuples;
    for (auto row : t) {
        const auto section = detail::read_record(detail::kCharSectionColumns, t, row);
        if (section.flags & detail::kCharSectionNotSelectable) continue;
        SectionTuple tuple;
        for (size_t i = 0; i < tuple.size(); ++i) tuple[i] = static_cast<uint8_t>(section.key[i]);
        tuples.insert(tuple);
    }
    return tuples;
}

void derive_dials(const std::set<SectionTuple>& tuples,
                  const std::map<uint16_t, std::set<uint8_t>>& facial, CharCreateCatalog& c) {
    for (uint8_t race = 1; race <= 8; ++race) {
        for (uint8_t sex = 0; sex <= 1; ++sex) {
            std::set<uint8_t> skins, faces, styles, colours;
            std::map<uint8_t, uint8_t> per_style;
            for (auto it = tuples.lower_bound({race, sex, 0, 0, 0});
                 it != tuples.end() && (*it)[0] == race && (*it)[1] == sex; ++it) {
                const auto [r, s, section, variation, colour] = *it;
                if (section == 0) skins.insert(colour);
                if (section == 1) faces.insert(variation);
                if (section == 3) {
                    styles.insert(variation);
                    colours.insert(colour);
                    ++per_style[variation];
                }
            }
            DialRanges d;
            d.skin = static_cast<uint8_t>(skins.size());
            d.face = static_cast<uint8_t>(faces.size());
            d.hair_style = static_cast<uint8_t>(styles.size());
            d.hair_color = static_cast<uint8_t>(colours.size());
            auto f = facial.find(race_sex(race, sex));
            d.facial_hair = f == facial.end() ? 0 : static_cast<uint8_t>(f->second.size());
            c.dial_ranges[race_sex(race, sex)] = d;
            std::vector<uint8_t> counts(d.hair_style, 0);
            for (uint8_t s = 0; s < d.hair_style; ++s)
                if (auto p = per_style.find(s); p != per_style.end()) counts[s] = p->second;
            c.hair_colors_per_style[race_sex(race, sex)] = std::move(counts);
        }
    }
}

std::string bracketed(const std::vector<uint8_t>& v) {
    std::string out = "[";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + std::to_string(v[i]);
    return out + "]";
}

Result<void> check(const CharCreateCatalog& c) {
    static const std::array<std::vector<uint8_t>, 8> kShipped = {{
        {1, 2, 4, 5, 8, 9}, {1, 3, 4, 7, 9}, {1, 2, 3, 4, 5, 8}, {1, 3, 4, 5, 11},
        {1, 4, 5, 8, 9}, {1, 3, 7, 11}, {1, 4, 8, 9}, {1, 3, 4, 5, 7, 8}}};
    for (uint8_t race = 1; race <= 8; ++race) {
        std::vector<uint8_t> missing;
        for (uint8_t cls : kShipped[race - 1])
            if (!c.race_class_set.contains({race, cls})) missing.push_back(cls);
        if (!missing.empty())
            return fail(kCatalogError,
                        "CharBaseInfo misparse: race {} lacks shipped classes {} (check the 2-byte "
                        "race/class layout)",
                        race, bracketed(missing));
    }
    static const std::array<std::string_view, 8> kFiles = {"Human", "Orc", "Dwarf", "NightElf",
                                                           "Scourge", "Tauren", "Gnome", "Troll"};
    for (uint8_t race = 1; race <= 8; ++race) {
        auto it = c.race_file_names.find(race);
        if (it == c.race_file_names.end() || it->second != kFiles[race - 1])
            return fail(kCatalogError,
                        "ChrRaces misparse: race {} fileString {} != known {} (check the "
                        "string-column positions in load_races)",
                        race, it == c.race_file_names.end() ? std::string("None") : "Some(" + debug_quoted(it->second) + ")",
                        debug_quoted(kFiles[race - 1]));
    }
    static const std::array<StartOutfitItem, 5> kWarrior = {
        {{9891, 4}, {9892, 7}, {10141, 8}, {1542, 21}, {18730, 14}}};
    const auto warrior = char_create_start_outfit(c, 1, 1, 0);
    for (const auto& item : kWarrior)
        if (std::find(warrior.begin(), warrior.end(), item) == warrior.end())
            return fail(kCatalogError,
                        "CharStartOutfit misparse: Human Warrior male missing display {} inv {} (got "
                        "{}) \u2014 check the 41-field / 152-byte packed layout",
                        item.display_id, item.inv_type, debug_form(warrior));
    for (uint8_t race = 1; race <= 8; ++race) {
        for (uint8_t sex = 0; sex <= 1; ++sex) {
            if (!char_create_race_display_id(c, race, sex))
                return fail(kCatalogError, "ChrRaces: race {} sex {} has no body displayId", race, sex);
            if (!c.customization_tokens.contains(race))
                return fail(kCatalogError, "ChrRaces: race {} has no customization tokens", race);
            const DialRanges& d = c.dial_ranges.at(race_sex(race, sex));
            if (!d.skin || !d.face || !d.hair_style || !d.hair_color || !d.facial_hair)
                return fail(kCatalogError, "customization ranges: race {} sex {} has a zero dial ({})",
                            race, sex, debug_form(d));
        }
    }
    return {};
}

}  // namespace

std::string debug_form(const DialRanges& d) {
    return fmt::format("DialRanges {{ skin: {}, face: {}, hair_style: {}, hair_color: {}, facial_hair: {} }}",
                       d.skin, d.face, d.hair_style, d.hair_color, d.facial_hair);
}

std::string debug_form(const StartOutfitItem& item) {
    return fmt::format("StartOutfitItem {{ display_id: {}, inv_type: {} }}", item.display_id, item.inv_type);
}

std::string debug_form(std::span<const StartOutfitItem> items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + debug_form(items[i]);
    return out + "]";
}

Result<CharCreateCatalog> char_create_catalog_load(const GameData& data) {
    CharCreateCatalog c;
    using detail::ParseLabel;
    using detail::ReadContext;
    auto names = detail::load_table(data, kNameGenColumns, ReadContext::FullPath, ParseLabel::Bare);
    auto races = KORVATH_TRY(detail::load_table(data, detail::kChrRaceColumns, ReadContext::FullPath, ParseLabel::Bare));
    races_from_table(races, data.locale_index, c);

    const std::string base_path = "DBFilesClient\\CharBaseInfo.dbc";
    auto base = KORVATH_TRY_CTX(game_data_read_file(data, base_path), "reading " + base_path);
    KORVATH_TRY(base_info(base, c));

    if (names) c.names = name_gen_rows(*names);
    else c.name_warning = fmt::format("{:#}", names.error());

    const std::string outfit_path = "DBFilesClient\\CharStartOutfit.dbc";
    auto outfits = KORVATH_TRY_CTX(game_data_read_file(data, outfit_path), "reading " + outfit_path);
    KORVATH_TRY(start_outfits(outfits, c));

    auto sections = KORVATH_TRY(
        detail::load_table(data, detail::kCharSectionColumns, ReadContext::FullPath, ParseLabel::Bare));
    auto facial_table = KORVATH_TRY(
        detail::load_table(data, detail::kFacialHairColumns, ReadContext::FullPath, ParseLabel::Bare));
    std::map<uint16_t, std::set<uint8_t>> facial;
    for (auto row : facial_table) {
        const auto [race, sex, variation] = detail::read_record(detail::kFacialHairColumns, facial_table, row).key;
        facial[race_sex(static_cast<uint8_t>(race), static_cast<uint8_t>(sex))].insert(static_cast<uint8_t>(variation));
    }
    derive_dials(section_tuples(sections), facial, c);
    KORVATH_TRY(check(c));
    c.race_class_set.erase({3, 8});
    return c;
}

std::vector<uint8_t> char_create_classes_for_race(const CharCreateCatalog& c, uint8_t race) {
    std::vector<uint8_t> out;
    for (auto [r, cls] : c.race_classes)
        if (r == race && !(race == 3 && cls == 8)) out.push_back(cls);
    return out;
}

uint8_t char_create_hair_colors_for_style(const CharCreateCatalog& c, uint8_t race, uint8_t sex,
                                          uint8_t style) {
    auto it = c.hair_colors_per_style.find(race_sex(race, sex));
    if (it == c.hair_colors_per_style.end() || style >= it->second.size()) return 0;
    return it->second[style];
}

std::optional<uint32_t> char_create_race_display_id(const CharCreateCatalog& c, uint8_t race,
                                                    uint8_t sex) {
    if (sex > 1) return std::nullopt;
    auto it = c.body_display_ids.find(race);
    if (it == c.body_display_ids.end()) return std::nullopt;
    const uint32_t id = sex == 0 ? it->second.first : it->second.second;
    if (id == 0) return std::nullopt;
    return id;
}

std::span<const StartOutfitItem> char_create_start_outfit(const CharCreateCatalog& c, uint8_t race,
                                                          uint8_t cls, uint8_t sex) {
    auto it = c.start_outfits.find(outfit_key(race, cls, sex));
    if (it == c.start_outfits.end()) return {};
    return it->second;
}

std::optional<std::string> char_create_hair_token(const CharCreateCatalog& c, uint8_t race) {
    auto t = detail::find_or_null(c.customization_tokens, race);
    if (!t) return std::nullopt;
    return t->hair;
}

std::optional<std::string> char_create_facial_hair_token(const CharCreateCatalog& c, uint8_t race,
                                                         uint8_t sex) {
    auto t = detail::find_or_null(c.customization_tokens, race);
    if (!t) return std::nullopt;
    return sex == 0 ? t->male_facial_hair : t->female_facial_hair;
}

std::optional<DialRanges> char_create_customization_limits(const CharCreateCatalog& c, uint8_t race,
                                                           uint8_t sex) {
    return detail::find_copy(c.dial_ranges, race_sex(race, sex));
}

std::optional<std::string> char_create_race_file_name(const CharCreateCatalog& c, uint8_t race) {
    return detail::find_copy(c.race_file_names, race);
}

std::optional<std::string> char_create_race_name(const CharCreateCatalog& c, uint8_t race) {
    return detail::find_copy(c.race_names, race);
}

Result<DialRanges> char_customization_ranges(const CharCreateCatalog& c, uint8_t race, uint8_t sex) {
    const auto it = c.dial_ranges.find(static_cast<uint16_t>((race << 8) | sex));
    if (it == c.dial_ranges.end()) return fail(ErrorKind{"CharCreateError", 0}, "no ranges for race {} sex {}", race, sex);
    return it->second;
}

}  // namespace korvath::formats
