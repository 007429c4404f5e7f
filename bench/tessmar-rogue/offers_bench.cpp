// Level-up offers: drawing an offer (candidates, weighted draw, rarities, cards and the "choices"
// event) and answering it with a pick, on a hero with three learned spells and two rings.

#include <benchmark/benchmark.h>

#include "tessmar/rogue/game/ground.hpp"
#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/run_create.hpp"

namespace {

using namespace tessmar::rogue::game;
using namespace tessmar::rogue::game::offers;
namespace content = tessmar::rogue::content;
namespace jewelry = tessmar::rogue::jewelry;

struct OfferBench {
    FlatGround ground{68};
    Run run;
    OfferState& offers = run.offers;
    OfferBench() {
        StartValues start;
        start.class_id = 8;
        start.seed = 11;
        run = zone_run_create(start, ground);
        run.phase = RunPhase::playing;
        for (auto key : {"frostbolt", "frost_nova"}) {
            run.slots.push_back(content::fresh_ability_instance(content::ability_by_name(key)));
        }
        for (auto key : {"accuria", "quick_strike"}) offers.jewels.push_back({jewelry::find_jewelry_item(key), 1, 0.3f, 1});
    }
};

void BM_DrawLevelUpOffer(benchmark::State& state) {
    OfferBench b;
    for (auto _ : state) {
        draw_offer(b.run, b.offers, OfferKind::levelup, true);
        b.run.events.clear();
        b.run.packets.clear();
        benchmark::DoNotOptimize(b.offers.cards.data());
    }
}
BENCHMARK(BM_DrawLevelUpOffer);

void BM_DrawCacheOffer(benchmark::State& state) {
    OfferBench b;
    for (auto _ : state) {
        draw_offer(b.run, b.offers, OfferKind::cache, true);
        b.run.events.clear();
        b.offers.seen.clear();
        benchmark::DoNotOptimize(b.offers.cards.data());
    }
}
BENCHMARK(BM_DrawCacheOffer);

// One offer drawn and a gold card picked: the pick path without growing the hero.
void BM_DrawAndPickGold(benchmark::State& state) {
    OfferBench b;
    for (auto _ : state) {
        b.run.pending_levelups = 1;
        draw_offer(b.run, b.offers, OfferKind::levelup, true);
        b.offers.cards = {build_offer_card(b.run, b.offers, GoldPick{25}, 0)};
        apply_offer_pick(b.run, b.offers, 0);
        b.run.events.clear();
        b.run.packets.clear();
        b.run.hero_fields.clear();
        b.run.buffs.clear();
    }
}
BENCHMARK(BM_DrawAndPickGold);

}  // namespace
