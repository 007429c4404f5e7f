#include "tessmar/rogue/achievements/awards.hpp"

#include <algorithm>
#include <chrono>

#include "achievements/catalogue_rows.hpp"
#include "achievements/gear_ids.hpp"

namespace tessmar::rogue::achievements {
namespace {

constexpr uint64_t zone_count = 12;
constexpr uint64_t codex_entries = 141;
constexpr float early_guardian_clock = 480.0f;
constexpr uint32_t early_guardian_count = 4;

bool cleared(const AchievementSave& save, uint8_t class_id, uint64_t zone) {
    return save.cleared_zones.contains({class_id, zone});
}

uint64_t classes_with_zone(const AchievementSave& save, uint64_t zone) {
    return static_cast<uint64_t>(std::ranges::count_if(class_ids, [&](uint8_t c) { return cleared(save, c, zone); }));
}

uint32_t class_talent_experience(const AchievementSave& save, uint8_t class_id) {
    const auto it = std::ranges::find(save.talent_experience, class_id, &std::pair<uint32_t, uint8_t>::second);
    return it == save.talent_experience.end() ? 0 : it->first;
}

std::pair<uint64_t, uint64_t> legendary_set_progress(const AchievementSave& save) {
    std::pair<uint64_t, uint64_t> best{0, 0};
    float best_ratio = 0;
    bool first = true;
    for (uint8_t id : class_ids) {
        uint64_t owned = 0, total = 0;
        for (uint32_t gear : gear_ids_of_class(id)) {
            if (gear_item_tier(gear) != legendary_tier) continue;
            ++total;
            if (std::ranges::binary_search(save.owned_gear, gear)) ++owned;
        }
        const float ratio = static_cast<float>(owned) / static_cast<float>(std::max<uint64_t>(total, 1));
        if (first || ratio >= best_ratio) {
            best = {owned, total};
            best_ratio = ratio;
            first = false;
        }
    }
    return best;
}

bool feat_passes(const AchievementCondition& c, const RunFeatSnapshot& run) {
    switch (c.feat) {
        case FeatKind::kills: return run.kills >= c.value;
        case FeatKind::early_guardians:
            return run.clock <= early_guardian_clock && run.guardians >= early_guardian_count;
        case FeatKind::endless: return run.won && run.clock >= static_cast<float>(c.value);
        case FeatKind::bare: return run.won && run.no_gear;
        case FeatKind::thrifty: return run.won && run.caches_bought == 0;
        case FeatKind::full_reward: return run.won && run.full_reward;
    }
    return false;
}

void complete_cleared_zones(AchievementSave& save) {
    for (auto [class_id, open] : save.open_zones) {
        if (open < 2) continue;
        for (uint64_t z = 0; z < std::min<uint64_t>(open - 1, zone_count); ++z) save.cleared_zones.insert({class_id, z});
    }
}

void raise_run_counters(AchievementSave& save) {
    uint64_t played = 0, won = 0;
    for (const ClassRecord& r : save.class_records) {
        played += r.runs_played;
        won += r.runs_won;
    }
    auto& runs = save.lifetime[static_cast<size_t>(LifetimeCounter::runs)];
    auto& wins = save.lifetime[static_cast<size_t>(LifetimeCounter::wins)];
    runs = std::max(runs, played);
    wins = std::max(wins, won);
}

}  // namespace

bool save_mark_achievement(AchievementSave& save, std::string_view key, bool dated, uint64_t time) {
    if (!save.earned.emplace(key).second) return false;
    if (dated) {
        const auto at = std::ranges::lower_bound(save.earned_dates, key, std::less<>{},
                                                 [](const auto& e) { return std::string_view(e.first); });
        if (at == save.earned_dates.end() || at->first != key) save.earned_dates.insert(at, {std::string(key), time});
    }
    return true;
}

uint32_t talent_points_earned(uint32_t experience) {
    uint32_t points = 0;
    uint64_t cost = 80, spent = 0;
    while (points < talent_points_per_class && spent + cost <= experience) {
        spent += cost;
        cost += 15;
        ++points;
    }
    return points;
}

std::optional<std::pair<uint64_t, uint64_t>> achievement_progress(const AchievementSave& save,
                                                                  const AchievementDef& def) {
    const AchievementCondition& c = def.condition;
    switch (c.kind) {
        case AchievementKind::zone_any_class: return std::pair<uint64_t, uint64_t>{classes_with_zone(save, c.zone) > 0, 1};
        case AchievementKind::zone_all_classes: return std::pair<uint64_t, uint64_t>{classes_with_zone(save, c.zone), 9};
        case AchievementKind::class_won: {
            bool won = false;
            for (uint64_t z = 0; z < zone_count; ++z) won = won || cleared(save, c.class_id, z);
            return std::pair<uint64_t, uint64_t>{won, 1};
        }
        case AchievementKind::class_zone: return std::pair<uint64_t, uint64_t>{cleared(save, c.class_id, c.zone), 1};
        case AchievementKind::talents: {
            const auto full = std::ranges::count_if(class_ids, [&](uint8_t id) {
                return talent_points_earned(class_talent_experience(save, id)) >= talent_points_per_class;
            });
            return std::pair<uint64_t, uint64_t>{static_cast<uint64_t>(full), c.value};
        }
        case AchievementKind::gear_count: return std::pair<uint64_t, uint64_t>{save.owned_gear.size(), c.value};
        case AchievementKind::legendary_set: return legendary_set_progress(save);
        case AchievementKind::codex_share:
            return std::pair<uint64_t, uint64_t>{save.codex_seen.size(), (c.value * codex_entries + 99) / 100};
        case AchievementKind::lifetime:
            return std::pair<uint64_t, uint64_t>{save.lifetime[static_cast<size_t>(c.counter)], c.value};
        case AchievementKind::feat: break;
    }
    return std::nullopt;
}

std::vector<const AchievementDef*> achievements_award(std::span<const AchievementDef> list, AchievementSave& save,
                                                      bool dated, uint64_t time) {
    complete_cleared_zones(save);
    raise_run_counters(save);
    std::vector<const AchievementDef*> earned;
    for (const AchievementDef& def : list) {
        if (save.earned.contains(def.key)) continue;
        const auto progress = achievement_progress(save, def);
        if (!progress || progress->first < progress->second) continue;
        save_mark_achievement(save, def.key, dated, time);
        earned.push_back(&def);
    }
    return earned;
}

std::vector<const AchievementDef*> achievements_check_run(std::span<const AchievementDef> list, AchievementSave& save,
                                                          const RunFeatSnapshot& run, uint64_t time) {
    std::vector<const AchievementDef*> earned;
    for (const AchievementDef& def : list) {
        if (def.condition.kind != AchievementKind::feat || save.earned.contains(def.key)) continue;
        if (!feat_passes(def.condition, run)) continue;
        save_mark_achievement(save, def.key, true, time);
        earned.push_back(&def);
    }
    return earned;
}

uint64_t unix_now_secs() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    return secs > 0 ? static_cast<uint64_t>(secs) : 0;
}

}  // namespace tessmar::rogue::achievements
