#include "korvath/formats/characters/faction_catalog.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

namespace {

using detail::i32_or;
using detail::SchemaBuilder;
using detail::u32_or;
using K = DbcColumnKind;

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
    FactionCatalog c;
    const uint8_t locale = data.locale_index;
    auto templates = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\FactionTemplate.dbc",
        SchemaBuilder("FactionTemplate").col("ID").col("Faction").col("Flags").col("FactionGroup")
            .col("FriendGroup").col("EnemyGroup").numbered("Enemy", 0, 4).numbered("Friend", 0, 4).build(),
        "FactionTemplate"));
    c.templates.reserve(templates.record_count());
    for (auto row : templates) {
        auto id = row.u32(0);
        if (!id) continue;
        FactionTemplateRecord r;
        r.faction = u32_or(row, 1);
        r.faction_group = u32_or(row, 3);
        r.friend_group = u32_or(row, 4);
        r.enemy_group = u32_or(row, 5);
        for (size_t k = 0; k < 4; ++k) {
            r.enemies[k] = u32_or(row, 6 + k);
            r.friends[k] = u32_or(row, 10 + k);
        }
        c.templates.insert_or_assign(*id, r);
    }

    auto factions = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\Faction.dbc",
        SchemaBuilder("Faction").col("ID").col("ReputationIndex", K::Int).numbered("RaceMask", 0, 4)
            .numbered("ClassMask", 0, 4).numbered("Base", 0, 4, K::Int).numbered("RepFlags", 0, 4)
            .col("Team").numbered("Name", 0, 8, K::String).col("NameFlags")
            .numbered("Desc", 0, 8, K::String).col("DescFlags").build(),
        "Faction"));
    c.factions.reserve(factions.record_count());
    c.names.reserve(factions.record_count());
    c.descriptions.reserve(factions.record_count());
    for (auto row : factions) {
        auto id = row.u32(0);
        if (!id) continue;
        FactionRecord f;
        f.reputation_index = i32_or(row, 1);
        for (size_t k = 0; k < 4; ++k) {
            f.race_masks[k] = u32_or(row, 2 + k);
            f.class_masks[k] = u32_or(row, 6 + k);
            f.bases[k] = i32_or(row, 10 + k);
            f.rep_flags[k] = u32_or(row, 14 + k);
        }
        f.team = u32_or(row, 18);
        c.factions.insert_or_assign(*id, f);
        if (auto n = detail::localized_non_empty(factions, row, 19, locale)) c.names.insert_or_assign(*id, *n);
        if (auto d = detail::localized_non_empty(factions, row, 28, locale))
            c.descriptions.insert_or_assign(*id, *d);
    }

    auto groups = KORVATH_TRY(dbc_read_table(
        data, "DBFilesClient\\FactionGroup.dbc",
        SchemaBuilder("FactionGroup").col("ID").col("Mask").col("InternalName", K::String)
            .numbered("Name", 0, 8, K::String).col("NameFlags").build(),
        "FactionGroup"));
    c.group_names.reserve(groups.record_count());
    c.group_internal_names.reserve(groups.record_count());
    for (auto row : groups) {
        auto mask = row.u32(1);
        if (row.size() < 2 || !mask) continue;
        c.groups.push_back({dbc::dbc_record_string(groups, row, 2).value_or(""),
                            detail::localized_or_empty(groups, row, 3, locale), *mask});
    }
    for (auto row : groups) {
        auto mask = row.u32(1);
        if (row.size() < 2 || !mask) continue;
        const uint32_t bit = 1u << (*mask & 31);
        auto name = detail::localized_non_empty(groups, row, 3, locale);
        if (!name) continue;
        if (auto internal = dbc::dbc_record_string(groups, row, 2)) c.group_internal_names[bit] = *internal;
        c.group_names[bit] = *name;
    }

    auto races = KORVATH_TRY(dbc_read_table(data, "DBFilesClient\\ChrRaces.dbc", [] {
        auto s = dbc_schema_numbered("ChrRaces", 29, "f{}", K::Uint);
        for (size_t k : {15, 26, 27, 28}) s.columns[k].kind = K::String;
        return s;
    }(), "ChrRaces"));
    for (auto row : races) {
        auto id = row.u32(0), tmpl = row.u32(2);
        if (!id || *id >= 256 || row.size() < 3 || !tmpl) continue;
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
