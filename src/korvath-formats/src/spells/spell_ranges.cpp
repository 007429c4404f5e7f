#include "korvath/formats/spells/spell_ranges.hpp"

#include <algorithm>

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;

// SpellCastTimes.dbc and SpellDuration.dbc share their shape: an id and three integers.
constexpr auto level_scaled_columns(std::string_view name) {
    return detail::TableColumns{
        name, 4,
        column<&SpellLevelScaledRecord::base>(1),
        column<&SpellLevelScaledRecord::per_level>(2),
        column<&SpellLevelScaledRecord::bound>(3),
    };
}

constexpr detail::TableColumns kRangeColumns{
    "SpellRange", 22,
    column<&SpellRangeRecord::min_range>(1),
    column<&SpellRangeRecord::max_range>(2),
    column<&SpellRangeRecord::flags>(3),
};

constexpr uint32_t kRunningFlags = 0x200D;
constexpr float kRunningLeeway = 2.6666667f;
constexpr uint32_t kAttributesAnyRange = 0x404;  // either bit: the spell reaches 0 to 100 yards
constexpr uint32_t kRangeMelee = 0x1;

bool running(const UnitReach& u) {
    return (u.move_flags & kRunningFlags) != 0 && u.speed > 2.0f * u.walk_speed;
}

float with_leeway(float maximum, const UnitReach& caster, const UnitReach& reference, bool melee) {
    if (running(caster) && running(reference) && (melee || reference.is_player)) {
        return maximum + kRunningLeeway;
    }
    return maximum;
}

}  // namespace

SpellLevelScaledTable spell_level_scaled_from_table(const DbcTable& table) {
    return detail::records_by_id(level_scaled_columns("SpellCastTimes"), table);
}

SpellRangeTable spell_ranges_from_table(const DbcTable& table) { return detail::records_by_id(kRangeColumns, table); }

Result<SpellLevelScaledTable> spell_cast_times_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, level_scaled_columns("SpellCastTimes")));
    return spell_level_scaled_from_table(table);
}

Result<SpellLevelScaledTable> spell_durations_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, level_scaled_columns("SpellDuration")));
    return spell_level_scaled_from_table(table);
}

Result<SpellRangeTable> spell_ranges_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kRangeColumns));
    return spell_ranges_from_table(table);
}

std::optional<SpellLevelScaledRecord> spell_level_scaled_get(const SpellLevelScaledTable& t, uint32_t id) {
    return detail::find_copy(t, id);
}

std::optional<SpellRangeRecord> spell_range_get(const SpellRangeTable& t, uint32_t id) {
    return detail::find_copy(t, id);
}

int32_t spell_cast_time_at_level(const SpellLevelScaledRecord& r, int32_t level, int32_t base_level) {
    const uint32_t steps = static_cast<uint32_t>(level) - static_cast<uint32_t>(base_level);
    const auto value = static_cast<int32_t>(static_cast<uint32_t>(r.base) +
                                            static_cast<uint32_t>(r.per_level) * steps);
    return std::max(value, r.bound);
}

std::optional<std::pair<float, float>> spell_effective_range(
    const SpellRecord& spell, const std::optional<SpellRangeRecord>& row, const UnitReach& caster,
    const SpellRangeTargets& targets) {
    if (spell.attributes & kAttributesAnyRange) return std::pair{0.0f, 100.0f};
    if (!row) return std::nullopt;
    if (row->flags & kRangeMelee) {
        const UnitReach* reference = targets.target ? &*targets.target
                                     : targets.fallback_target ? &*targets.fallback_target
                                                               : nullptr;
        const float other = reference ? reference->combat_reach : caster.combat_reach;
        const double sum = static_cast<double>(caster.combat_reach) + other + 1.3333333730697632;
        const float maximum = static_cast<float>(std::max(sum, 5.0));
        if (!reference) return std::pair{0.0f, maximum};
        return std::pair{0.0f, with_leeway(maximum, caster, *reference, true)};
    }
    if (row->min_range == 0.0f && row->max_range == 0.0f) return std::nullopt;
    if (!targets.target) return std::pair{row->min_range, row->max_range};
    const double reach = static_cast<double>(targets.target->combat_reach) + caster.combat_reach;
    const float maximum = static_cast<float>(row->max_range + reach);
    const float minimum = row->min_range != 0.0f ? static_cast<float>(row->min_range + reach) : 0.0f;
    return std::pair{minimum, with_leeway(maximum, caster, *targets.target, false)};
}

}  // namespace korvath::formats
