#include "korvath/formats/interface/realm_list.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {
namespace {

using detail::ParseLabel;
using detail::ReadContext;
using detail::u32_or;

}  // namespace

Result<StationeryCatalog> stationery_catalog_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("Stationery")
                      .col("ID").col("Item").col("Texture", DbcColumnKind::String).col("Flags").build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "Stationery", std::move(schema)));
    StationeryCatalog c;
    for (const auto& r : table) {
        const auto id = r.u32(0), item = r.u32(1), flags = r.u32(3);
        if (!id || !item || !flags) continue;
        auto texture = dbc::dbc_record_string(table, r, 2);
        if (!texture) continue;
        c.textures.insert_or_assign(*id, *texture);
        c.entries.push_back({std::move(*texture), *id, *item, *flags});
    }
    return c;
}

std::string stationery_texture(const StationeryCatalog& c, uint32_t id) {
    const auto* texture = detail::find_or_null(c.textures, id);
    return texture ? *texture : std::string("STATIONERYTEST");
}

Result<PageTextMaterialCatalog> page_text_material_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("PageTextMaterial").col("ID").col("Name", DbcColumnKind::String).build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "PageTextMaterial", std::move(schema)));
    PageTextMaterialCatalog c;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        auto name = dbc::dbc_record_string(table, r, 1);
        if (id && name) c.insert_or_assign(*id, std::move(*name));
    }
    return c;
}

Result<std::vector<RealmConfigRecord>> realm_configs_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("Cfg_Configs")
                      .col("ID").col("RealmType").col("PlayerKillingAllowed").col("RoleplayingRealm").build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "Cfg_Configs", std::move(schema), ReadContext::FullPath,
                                              ParseLabel::Bare));
    std::vector<RealmConfigRecord> out;
    for (const auto& r : table) {
        const auto type = r.u32(1), pk = r.u32(2), rp = r.u32(3);
        if (type && pk && rp) out.push_back({*type, *pk != 0, *rp != 0});
    }
    return out;
}

Result<std::vector<RealmCategoryRecord>> realm_categories_load(const GameData& data, uint32_t region) {
    auto schema = detail::SchemaBuilder("Cfg_Categories")
                      .col("ID").col("Region").numbered("Name", 0, 8, DbcColumnKind::String).col("NameFlags")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "Cfg_Categories", std::move(schema), ReadContext::FullPath,
                                              ParseLabel::Bare));
    std::vector<RealmCategoryRecord> out;
    for (const auto& r : table) {
        const auto id = r.u32(0), row_region = r.u32(1);
        if (!id || !row_region || *row_region != region) continue;
        out.push_back({detail::localized_or_empty(table, r, 2, data.locale_index), *id});
    }
    return out;
}

SkillTiersCatalog skill_tiers_from_table(const DbcTable& table) {
    SkillTiersCatalog c;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        std::array<uint32_t, 16> prices{};
        for (size_t i = 0; i < 16; ++i) prices[i] = u32_or(r, 1 + i);
        c.insert_or_assign(*id, prices);
    }
    return c;
}

Result<SkillTiersCatalog> skill_tiers_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("SkillTiers").col("ID").numbered("F", 0, 32).build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "SkillTiers", std::move(schema), ReadContext::FullPath,
                                              ParseLabel::Bare));
    return skill_tiers_from_table(table);
}

std::vector<ExhaustionRecord> exhaustion_from_table(const DbcTable& table, uint8_t locale) {
    std::vector<ExhaustionRecord> out;
    out.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0);
        const auto factor = r.f32(2);
        if (!id || !factor) continue;
        out.push_back({detail::localized_or_empty(table, r, 5, locale), *id, *factor});
    }
    return out;
}

Result<std::vector<ExhaustionRecord>> exhaustion_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("Exhaustion")
                      .col("ID").col("Xp").col("Factor", DbcColumnKind::Float)
                      .col("OutdoorHours", DbcColumnKind::Float).col("InnHours", DbcColumnKind::Float)
                      .numbered("Name", 0, 8, DbcColumnKind::String).col("NameFlags").col("Threshold")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "Exhaustion", std::move(schema), ReadContext::FullPath,
                                              ParseLabel::Bare));
    return exhaustion_from_table(table, data.locale_index);
}

std::vector<LfgDungeonRecord> lfg_dungeons_from_table(const DbcTable& table, uint8_t locale) {
    std::vector<LfgDungeonRecord> out;
    for (const auto& r : table) {
        const auto id = r.u32(0), lo = r.u32(10), hi = r.u32(11), type = r.u32(12), faction = r.u32(13);
        if (!id || r.size() < 14 || !lo || !hi || !type || !faction) continue;
        out.push_back({detail::localized_or_empty(table, r, 1, locale), *id, *lo, *hi, *type, *faction});
    }
    return out;
}

Result<std::vector<LfgDungeonRecord>> lfg_dungeons_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("LFGDungeons")
                      .col("ID").numbered("Name", 0, 8, DbcColumnKind::String).col("NameFlags")
                      .col("MinLevel").col("MaxLevel").col("Type").col("Faction")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "LFGDungeons", std::move(schema), ReadContext::FullPath,
                                              ParseLabel::Bare));
    return lfg_dungeons_from_table(table, data.locale_index);
}

}  // namespace korvath::formats
