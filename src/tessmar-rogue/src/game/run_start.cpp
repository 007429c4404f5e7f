#include <cmath>
#include <numbers>
#include <vector>

#include "tessmar/rogue/game/enemy_damage.hpp"
#include "tessmar/rogue/game/enemy_spawn.hpp"
#include "tessmar/rogue/game/run_create.hpp"
#include "tessmar/rogue/game/simulation.hpp"
#include "tessmar/rogue/proto/chat.hpp"

namespace tessmar::rogue::game {
namespace {

std::string banner_text(const Run& run) {
    constexpr std::string_view templ = "{subtitle} — survive the onslaught!";
    std::string text = content::translated_or(run.translate, templ, templ);
    const std::string subtitle = content::zone_subtitle(*run.zone, run.translate);
    if (const size_t at = text.find("{subtitle}"); at != std::string::npos) text.replace(at, 10, subtitle);
    return text;
}

void schedule_magnets(Run& run) {
    const uint64_t count = 2 + run.rng.below(2);
    const auto bosses = run.zone->bosses;
    const float total = bosses.size() >= 5 ? bosses[4].entry_minute * 60 : 1200;
    const float step = total / static_cast<float>(count);
    run.magnet_schedule.clear();
    for (uint64_t i = 0; i < count; ++i) {
        const float u = 0.6f + 0.4f * run.rng.uniform(0, 1);
        const auto fi = static_cast<float>(i);
        run.magnet_schedule.emplace_back(fi * step, (fi + u) * step);
    }
}

// A showcase hero owns every ability of its class, and all five bosses stand at once.
void showcase_start(Run& run) {
    run.slots.clear();
    content::ability_instances_from_keys(run.cls->abilities, run.slots);
    for (const content::BossDef& boss : run.zone->bosses) spawn_boss(run, boss);
    run.next_boss = run.zone->bosses.size();
}

}  // namespace

void run_start(Run& run) {
    run.phase = RunPhase::playing;
    run.offers.prompt.enabled = run.start.prompts_in_world;
    if (run.showcase) showcase_start(run);
    run.packets.push_back(proto::build_chat_boss_emote(content::zone_display_name(*run.zone, run.translate),
                                                       banner_text(run)));
    run.events.emplace_back(R"({"type":"start"})");
    std::vector<const SummonDef*> summons;
    for (const HeroEffect& e : run.effects) {
        if (e.kind == 29 && e.summon) summons.push_back(e.summon);
    }
    for (size_t i = 0; i < summons.size(); ++i) {
        const float n = static_cast<float>(summons.size());
        spawn_summon(run, *summons[i], (0.5f * static_cast<float>(i) / n + 0.75f) * std::numbers::pi_v<float>);
    }
    if (!run.showcase) {
        for (size_t i = 0; i < run.start.companions.size(); ++i) spawn_companion(run, run.start.companions[i], i);
    }
    for (int i = 0; i < 4; ++i) (void)spawn_enemy(run, 0, std::nullopt);
    for (int i = 0; i < 2; ++i) drop_pickup(run, 2, 1, ring_point_near_hero(run, 18, 50));
    schedule_magnets(run);
}

}  // namespace tessmar::rogue::game
