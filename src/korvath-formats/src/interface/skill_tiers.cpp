#include "korvath/formats/interface/skill_tiers.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

struct TierRow {
    uint32_t id = 0;
    std::array<uint32_t, 16> prices{};
};

// Fields 17 to 32 are not read.
constexpr detail::TableColumns kTierColumns{
    "SkillTiers", 33,
    detail::column<&TierRow::id>(0),
    detail::column<&TierRow::prices>(1),
};

}  // namespace

SkillTiersCatalog skill_tiers_from_table(const DbcTable& table) {
    SkillTiersCatalog c;
    detail::for_each_record(kTierColumns, table, 0, [&](uint32_t id, const TierRow& tier) {
        c.insert_or_assign(id, tier.prices);
    });
    return c;
}

Result<SkillTiersCatalog> skill_tiers_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kTierColumns, detail::ReadContext::FullPath,
                                                detail::ParseLabel::Bare));
    return skill_tiers_from_table(table);
}

}  // namespace korvath::formats
