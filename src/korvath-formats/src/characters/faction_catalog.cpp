#include "korvath/formats/characters/faction_catalog.hpp"

#include "characters/character_tables.hpp"

namespace korvath::formats {

namespace {

using detail::column;
using detail::Localized;

using Template = FactionTemplateRecord;
constexpr detail::TableColumns kTemplateColumns{
    "FactionTemplate", 14,
    column<&Template::faction>(1),     column<&Template::faction_group>(3),
    column<&Template::friend_group>(4), column<&Template::enemy_group>(5),
    column<&Template::enemies>(6),     column<&Template::friends>(10),
};

constexpr detail::TableColumns kFactionColumns{
    "Faction", 37,
    column<&FactionRecord::reputation_index>(1),
    column<&FactionRecord::race_masks>(2),
    column<&FactionRecord::class_masks>(6),
    column<&FactionRecord::bases>(10),
    column<&FactionRecord::rep_flags>(14),
    column<&FactionRecord::team>(18),
};
// The localized name and description, kept by id beside the records.
constexpr size_t kFactionName = 19;
constexpr size_t kFactionDescription = 28;

using Group = FactionGroupRecord;
constexpr detail::TableColumns kGroupColumns{
    "FactionGroup", 12,
    column<&Group::mask>(1),
    column<&Group::internal_name>(2),
    column<&Group::name, Localized>(3),
};

constexpr size_t kChrRaceFactionTemplate =
    detail::field_of<&detail::ChrRaceRow::faction_template>(detail::kChrRaceColumns);

bool in_list(const std::array<uint32_t, 4>& list, uint32_t faction) {
    for (uint32_t f : list) {
        if (f == 0) return false;
        if (f == faction) return true;
    }
    return false;
}

bool entry_applies(const FactionRecord& f, size_t i, uint8_t race, uint8_t cls) {
    const uint32_t r = race == 0 ? 1 : race, c = cls == 0 ? 1 : cls;
    const uint32_t race_bit = 1u << ((r - 1) & 31), class_bit = 1u << ((c - 1) & 31);
    const uint32_t rm = f.race_masks[i], cm = f.class_masks[i];
    if (rm == 0 && cm == 0) return false;
    return (rm == 0 || (rm & race_bit)) && (cm == 0 || (cm & class_bit));
}

std::optional<std::string> by_first_bit(const std::unordered_map<uint32_t, std::string>& map, uint32_t mask) {
    if (map.empty()) return std::nullopt;
    for (uint32_t b = 0; b < 32; ++b)
        if (mask & (1u << b))
            if (auto it = map.find(1u << b); it != map.end()) return it->second;
    return std::nullopt;
}

}  // namespace

Result<FactionCatalog> faction_catalog_load(const GameData& data) {
    using detail::ParseLabel;
    using detail::ReadContext;
    FactionCatalog c;
    const uint8_t locale = data.locale_index;
    auto templates = KORVATH_TRY(detail::load_table(data, kTemplateColumns, ReadContext::FullPath, ParseLabel::Bare));
    c.templates = detail::records_by_id(kTemplateColumns, templates);

    auto factions = KORVATH_TRY(detail::load_table(data, kFactionColumns, ReadContext::FullPath, ParseLabel::Bare));
    c.factions = detail::records_by_id(kFactionColumns, factions);
    // The names follow the records' rule: the last row of an id gives them, or takes them away.
    c.names.reserve(factions.record_count());
    c.descriptions.reserve(factions.record_count());
    for (auto row : factions) {
        auto id = row.u32(0);
        if (!id) continue;
        auto name = detail::localized_non_empty(factions, row, kFactionName, locale);
        auto description = detail::localized_non_empty(factions, row, kFactionDescription, locale);
        detail::assign_or_erase(c.names, *id, name.has_value(), std::move(name).value_or(""));
        detail::assign_or_erase(c.descriptions, *id, description.has_value(), std::move(description).value_or(""));
    }

    // Every row with a mask is a group; the names by group bit come from the rows with a name.
    auto groups = KORVATH_TRY(detail::load_table(data, kGroupColumns, ReadContext::FullPath, ParseLabel::Bare));
    c.group_names.reserve(groups.record_count());
    c.group_internal_names.reserve(groups.record_count());
    const size_t mask_field = detail::field_of<&FactionGroupRecord::mask>(kGroupColumns);
    for (auto row : groups) {
        if (row.size() <= mask_field || !row.u32(mask_field)) continue;
        c.groups.push_back(detail::read_record(kGroupColumns, groups, row, locale));
    }
    for (auto row : groups) {
        auto mask = row.u32(mask_field);
        if (row.size() <= mask_field || !mask) continue;
        const uint32_t bit = 1u << (*mask & 31);
        auto name = detail::localized_non_empty(groups, row, detail::field_of<&FactionGroupRecord::name>(kGroupColumns), locale);
        if (!name) continue;
        if (auto internal = dbc::dbc_record_string(groups, row, detail::field_of<&FactionGroupRecord::internal_name>(kGroupColumns)))
            c.group_internal_names[bit] = *internal;
        c.group_names[bit] = *name;
    }

    auto races = KORVATH_TRY(detail::load_table(data, detail::kChrRaceColumns, ReadContext::FullPath, ParseLabel::Bare));
    for (auto row : races) {
        auto id = row.u32(0), tmpl = row.u32(kChrRaceFactionTemplate);
        if (!id || *id > UINT8_MAX || row.size() <= kChrRaceFactionTemplate || !tmpl) continue;
        c.race_templates[static_cast<uint8_t>(*id)] = *tmpl;
    }
    return c;
}

const FactionTemplateRecord* faction_template_get(const FactionCatalog& c, uint32_t id) {
    return detail::find_or_null(c.templates, id);
}

const FactionTemplateRecord* faction_template_for_race(const FactionCatalog& c, uint8_t race) {
    auto t = detail::find_or_null(c.race_templates, race);
    return t ? faction_template_get(c, *t) : nullptr;
}

const FactionRecord* faction_get(const FactionCatalog& c, uint32_t id) {
    auto f = detail::find_or_null(c.factions, id);
    return f && f->reputation_index >= 0 ? f : nullptr;
}

const std::unordered_map<uint32_t, FactionRecord>& faction_records_iter(const FactionCatalog& c) {
    return c.factions;
}

std::optional<std::string> faction_name(const FactionCatalog& c, uint32_t id) {
    return detail::find_copy(c.names, id);
}

std::optional<std::string> faction_description(const FactionCatalog& c, uint32_t id) {
    return detail::find_copy(c.descriptions, id);
}

std::optional<std::string> faction_group_name(const FactionCatalog& c, uint32_t mask) {
    return by_first_bit(c.group_names, mask);
}

std::optional<std::string> faction_group_internal_name(const FactionCatalog& c, uint32_t mask) {
    return by_first_bit(c.group_internal_names, mask);
}

uint8_t faction_reaction(const FactionTemplateRecord& a, const FactionTemplateRecord& b) {
    if (a.enemy_group & b.faction_group) return kReactionHostile;
    if (in_list(a.enemies, b.faction)) return kReactionHostile;
    if (a.friend_group & b.faction_group) return kReactionFriendly;
    if (in_list(a.friends, b.faction)) return kReactionFriendly;
    if (b.friend_group & a.faction_group) return kReactionFriendly;
    if (in_list(b.friends, a.faction)) return kReactionFriendly;
    return kReactionNeutral;
}

std::optional<size_t> faction_reputation_entry(const FactionRecord& f, uint8_t race, uint8_t cls) {
    for (size_t i = 4; i-- > 0;)
        if (entry_applies(f, i, race, cls)) return i;
    return std::nullopt;
}

int32_t faction_base_reputation(const FactionRecord& f, uint8_t race, uint8_t cls) {
    auto i = faction_reputation_entry(f, race, cls);
    return i ? f.bases[*i] : 0;
}

bool faction_shown_for(const FactionRecord& f, uint8_t race, uint8_t cls) {
    for (size_t i = 0; i < 4; ++i)
        if (entry_applies(f, i, race, cls)) return !(f.rep_flags[i] & 4);
    return false;
}

}  // namespace korvath::formats
