#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <tuple>
#include <fmt/format.h>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/experience.hpp"
#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/run_control.hpp"
#include "tessmar/rogue/game/simulation.hpp"
#include "tessmar/rogue/game/offers/offer_lines.hpp"

namespace tessmar::rogue::game::offers {
namespace {

// A run standing at its first level-up, as experience leaves it.
struct OfferRun {
    FlatGround ground{0};
    Run run = zone_run_create(testing::start_values(8), ground);  // a mage
    OfferState& offers = run.offers;
    OfferRun() {
        run.phase = RunPhase::playing;
        run.level = 2;
        run.pending_levelups = 1;
        run.gold = 7;
        offers.skip_allowed = false;
    }
    void open() { draw_offer(run, offers, OfferKind::levelup, true); }
    void learn(std::string_view key) { run.slots.push_back(content::fresh_ability_instance(content::ability_by_name(key))); }
};

bool has_new(const OfferState& offers) {
    return std::ranges::any_of(offers.cards, [](const OfferCard& c) { return std::holds_alternative<NewPick>(c.pick); });
}

TEST(OffersFlow, FirstLevelUpShowsThreeCardsAndPickResumes) {
    OfferRun f;
    f.open();
    ASSERT_EQ(f.run.phase, RunPhase::choosing);
    ASSERT_EQ(f.offers.cards.size(), 3u);
    ASSERT_EQ(f.run.events.size(), 1u);
    const std::string& ev = f.run.events[0];
    EXPECT_TRUE(ev.starts_with(R"({"type":"choices","why":"levelup","level":2,"rerolls":3,"rerollCost":0,"gold":7,)"
                               R"("banishes":0,"skip":false,"skipGold":10,"choices":[{)"))
        << ev;
    EXPECT_EQ(ev.find("\"banish\""), std::string::npos);
    for (const OfferCard& c : f.offers.cards) {
        const std::string tail = fmt::format(R"("rarity":{},"rarityName":"{}","kind":"{}"}})", c.rarity,
                                             rarity_display_name(c.rarity, {}),
                                             std::holds_alternative<NewPick>(c.pick) ? "new" : "upgrade");
        EXPECT_NE(ev.find(tail), std::string::npos) << tail;
    }

    const size_t learned = f.run.slots.size();
    apply_offer_pick(f.run, f.offers, 5);  // past the cards: ignored
    EXPECT_EQ(f.run.phase, RunPhase::choosing);
    apply_offer_pick(f.run, f.offers, 0);
    EXPECT_EQ(f.run.phase, RunPhase::playing);
    EXPECT_EQ(f.offers.open, OfferKind::none);
    EXPECT_EQ(f.run.pending_levelups, 0u);
    EXPECT_EQ(f.run.events.back(), R"({"type":"resume"})");
    EXPECT_GE(f.run.slots.size(), learned);
    const auto grace = std::ranges::find_if(f.run.buffs, [](const HeroBuff& b) { return b.spell == 1020; });
    ASSERT_NE(grace, f.run.buffs.end());
    EXPECT_EQ(grace->kind, 11u);
    EXPECT_FLOAT_EQ(grace->ends_at, f.run.clock + 1.0f);
}

TEST(OffersFlow, DrawRepeatsForASeed) {
    auto script = [] {
        reset_item_entries();  // shown items are numbered process-wide
        OfferRun f;
        f.open();
        reroll_offer(f.run, f.offers);
        apply_offer_pick(f.run, f.offers, 1);
        f.run.pending_levelups = 1;
        f.run.phase = RunPhase::playing;
        f.open();
        f.offers.pending_guardians = 1;
        skip_offer(f.run, f.offers);  // not allowed: the level-up stays
        apply_offer_pick(f.run, f.offers, 0);  // the guardian's jewelry follows
        apply_offer_pick(f.run, f.offers, 0);
        return std::tuple{f.run.events, f.run.slots.size(), f.run.packets, f.offers.seen};
    };
    EXPECT_EQ(script(), script());
}

TEST(OffersFlow, WhoIsOffered) {
    {  // six learned: rank-ups only
        OfferRun f;
        f.run.slots.clear();
        for (auto key : {"fireball", "frostbolt", "arcane_missiles", "frost_nova", "arcane_explosion", "flamestrike"})
            f.learn(key);
        for (int i = 0; i < 20; ++i) {
            f.open();
            EXPECT_FALSE(has_new(f.offers));
        }
    }
    {  // call of flame waits for a totem
        OfferRun f;
        f.run = zone_run_create(testing::start_values(7), f.ground);
        f.run.phase = RunPhase::playing;
        auto offered = [&] {
            for (int i = 0; i < 60; ++i) {
                f.open();
                for (const OfferCard& c : f.offers.cards)
                    if (auto* n = std::get_if<NewPick>(&c.pick); n && n->key == "call_of_flame") return true;
            }
            return false;
        };
        EXPECT_FALSE(offered());
        f.learn("magma_totem");
        EXPECT_TRUE(offered());
    }
}

TEST(OffersFlow, FourChoicesUntilTheFirstAnswer) {
    OfferRun f;
    f.offers.four_choices = true;
    f.open();
    EXPECT_EQ(f.offers.cards.size(), 4u);
    reroll_offer(f.run, f.offers);
    EXPECT_EQ(f.offers.cards.size(), 4u);
    f.run.pending_levelups = 2;
    apply_offer_pick(f.run, f.offers, 0);
    EXPECT_EQ(f.offers.cards.size(), 3u);
}

TEST(OffersFlow, NothingLeftGivesOnePouchOfGold) {
    OfferRun f;
    f.run.slots.clear();
    for (std::string_view key : f.run.cls->abilities) f.offers.excluded.push_back(key);
    f.offers.banishes = 2;
    f.open();
    ASSERT_EQ(f.offers.cards.size(), 1u);
    const OfferCard& gold = f.offers.cards[0];
    EXPECT_EQ(gold.title, "A Pouch of Gold");
    EXPECT_EQ(gold.text, "+25 gold");
    EXPECT_EQ(gold.rarity, 0u);
    EXPECT_EQ(f.run.events.back().find("\"banish\""), std::string::npos);
    banish_offer_card(f.run, f.offers, 0);  // a gold card keeps the banish
    EXPECT_EQ(f.offers.banishes, 2u);

    f.run.stats.gold = 1.5f;
    f.run.gold = 0;
    apply_offer_pick(f.run, f.offers, 0);
    EXPECT_EQ(f.run.gold, 38u);
    EXPECT_EQ(f.run.gold_earned, 38u);
    EXPECT_EQ(f.run.hero_fields.at(1176), 380000u);
}

TEST(OffersFlow, BanishedKeysStayOut) {
    OfferRun f;
    f.offers.banishes = 5;
    f.open();
    const auto key = offer_banish_key(f.run, f.offers, f.offers.cards[0]);
    ASSERT_TRUE(key);
    banish_offer_card(f.run, f.offers, 0);
    EXPECT_EQ(f.offers.banishes, 4u);
    EXPECT_EQ(f.run.free_rerolls, 3u);
    for (int i = 0; i < 30; ++i) {
        draw_offer(f.run, f.offers, OfferKind::levelup, false);
        for (const OfferCard& c : f.offers.cards) EXPECT_NE(offer_banish_key(f.run, f.offers, c), key);
    }
}

TEST(OffersFlow, RerollPrices) {
    struct Case {
        uint32_t paid, price;
    };
    for (auto [paid, price] : {Case{0, 100}, {1, 300}, {2, 900}, {4, 8100}, {15, 1434890700}, {16, 4294967295},
                               {21, 4294967295}}) {
        EXPECT_EQ(reroll_price(paid), price) << paid;
    }

    OfferRun f;
    f.open();
    f.run.gold = 1399;
    for (uint32_t cost : {0u, 0u, 0u, 100u, 300u, 900u}) {
        const uint32_t before = f.run.gold;
        reroll_offer(f.run, f.offers);
        EXPECT_EQ(before - f.run.gold, cost);
    }
    EXPECT_EQ(f.run.gold, 99u);
    EXPECT_NE(f.run.events.back().find(R"("rerolls":0,"rerollCost":2700,)"), std::string::npos);
    const auto cards = f.offers.cards;
    reroll_offer(f.run, f.offers);  // 99 gold, none free: refused
    EXPECT_EQ(f.offers.cards, cards);
    EXPECT_EQ(f.run.gold, 99u);
}

TEST(OffersFlow, SkipsPayAndOpenWhatWaits) {
    struct Case {
        uint32_t price, reward;
    };
    for (auto [price, reward] : {Case{40, 10}, {100, 25}, {0, 10}}) {
        OfferRun f;
        f.offers.skip_allowed = true;
        f.run.chest_price = price;
        f.run.gold = 0;
        f.run.stats.gold = 1;
        f.open();
        skip_offer(f.run, f.offers);
        EXPECT_EQ(f.run.gold, reward) << price;
        EXPECT_EQ(f.run.phase, RunPhase::playing);
    }
    OfferRun f;
    f.open();
    skip_offer(f.run, f.offers);  // not allowed
    EXPECT_EQ(f.run.phase, RunPhase::choosing);
    f.offers.skip_allowed = true;
    f.offers.pending_caches = 1;
    skip_offer(f.run, f.offers);
    EXPECT_EQ(f.run.phase, RunPhase::choosing);
    EXPECT_EQ(f.offers.open, OfferKind::cache);
    EXPECT_NE(f.run.events.back().find(R"("why":"cache")"), std::string::npos);
}

TEST(OffersFlow, StoredLevelsWaitForTheirRequest) {
    OfferRun f;
    f.run.bank_levels = true;
    f.run.pending_levelups = 2;
    f.offers.pending_caches = 1;
    draw_offer(f.run, f.offers, OfferKind::cache, true);
    apply_offer_pick(f.run, f.offers, 0);
    EXPECT_EQ(f.run.phase, RunPhase::playing);
    EXPECT_EQ(f.run.pending_levelups, 2u);
}

TEST(OffersFlow, OrbsUnderTheHeroAreCollectedOnResume) {
    OfferRun f;
    f.run.stats.experience = 0.3f;
    f.run.pickups.push_back({0, 1, f.run.position});
    f.run.pickups.push_back({1, 5, f.run.position});
    Position far = f.run.position;
    far.x += 500;
    f.run.pickups.push_back({0, 9, far});
    const uint32_t xp = f.run.experience;
    f.open();
    apply_offer_pick(f.run, f.offers, 0);
    EXPECT_EQ(f.run.experience, xp + 1);
    EXPECT_EQ(f.run.pickups.size(), 2u);
}

TEST(OffersFlow, LegendaryTwoDimensionRankUp) {
    OfferRun f;
    f.run.slots.clear();
    f.learn("fireball");
    const float power = f.run.slots[0].power;
    OfferCard card = build_offer_card(f.run, f.offers, UpgradePick{{}, 0}, 4);
    const auto& dims = std::get<UpgradePick>(card.pick).dims;
    ASSERT_EQ(dims.size(), 2u);
    EXPECT_EQ(card.lines.size(), 2u);
    EXPECT_EQ(card.title, "Fireball rank 2");
    EXPECT_EQ(card.text, card.lines[0] + ", " + card.lines[1]);
    f.offers.cards = {card};
    f.offers.open = OfferKind::levelup;
    f.run.phase = RunPhase::choosing;
    apply_offer_pick(f.run, f.offers, 0);
    const AbilitySlot& s = f.run.slots[0];
    EXPECT_EQ(s.rank, 3u);
    float expected = power * 1.04f * (1 + 0.04f / 1.125f);
    for (uint8_t d : dims)
        if (d == 0) expected *= 1 + content::power_step[4];
    EXPECT_NEAR(s.power, expected, 1e-5f);
}

// Experience gathered in play opens the level-up offer in the same tick, unless levels are stored,
// the run is a showcase or levels were already stored; a pick applies the card and play resumes.
TEST(OffersFlow, LevelGainedInTheTickOpensTheOffer) {
    const auto tick_with_orb = [](bool bank, bool showcase) {
        auto f = std::make_unique<OfferRun>();
        f->run.level = 1;
        f->run.pending_levelups = 0;
        f->run.director_disabled = true;
        f->run.bank_levels = bank;
        f->run.showcase = showcase;
        f->run.pickups.push_back({.kind = 0, .amount = 5, .position = f->run.position});
        simulation_tick(f->run, 0.05f);
        return f;
    };
    for (const auto& [bank, showcase] : {std::pair{true, false}, std::pair{false, true}}) {
        const auto f = tick_with_orb(bank, showcase);
        EXPECT_EQ(f->run.pending_levelups, 1u);
        EXPECT_EQ(f->run.phase, RunPhase::playing);
        EXPECT_EQ(f->offers.open, OfferKind::none);
    }
    const auto f = tick_with_orb(false, false);
    ASSERT_EQ(f->run.level, 2u);
    ASSERT_EQ(f->run.phase, RunPhase::choosing);
    ASSERT_EQ(f->offers.open, OfferKind::levelup);
    ASSERT_EQ(f->run.events.size(), 1u);
    EXPECT_TRUE(f->run.events[0].starts_with(R"({"type":"choices","why":"levelup","level":2,)")) << f->run.events[0];
    const size_t learned = f->run.slots.size();
    const bool new_spell = std::holds_alternative<NewPick>(f->offers.cards[0].pick);
    apply_offer_pick(f->run, f->offers, 0);
    EXPECT_EQ(f->run.slots.size(), learned + (new_spell ? 1 : 0));
    EXPECT_EQ(f->run.pending_levelups, 0u);
    EXPECT_EQ(f->run.phase, RunPhase::playing);
    EXPECT_EQ(f->run.events.back(), R"({"type":"resume"})");

    f->run.pickups.push_back({.kind = 1, .amount = 3, .position = f->run.position});
    pickups_step(f->run);
    EXPECT_EQ(f->run.hero_fields.at(1176), f->run.gold * 10000u);  // coinage in copper
}

// A bought cache or a fallen guardian opens its jewelry offer at once while the run plays; while a
// level-up offer is open it waits, and follows that offer's answer.
TEST(OffersFlow, CacheAndGuardianOffersOpenOrWait) {
    for (const auto& [kind, why] : {std::pair{OfferKind::cache, "cache"}, std::pair{OfferKind::guardian, "guardian"}}) {
        OfferRun f;
        f.run.pending_levelups = 0;
        queue_jewelry_offer(f.run, kind);
        EXPECT_EQ(f.run.phase, RunPhase::choosing);
        EXPECT_EQ(f.offers.open, kind);
        ASSERT_EQ(f.run.events.size(), 1u);
        EXPECT_NE(f.run.events[0].find(fmt::format(R"("why":"{}")", why)), std::string::npos) << f.run.events[0];

        OfferRun waiting;
        waiting.open();
        queue_jewelry_offer(waiting.run, kind);
        EXPECT_EQ(waiting.offers.open, OfferKind::levelup);
        apply_offer_pick(waiting.run, waiting.offers, 0);
        EXPECT_EQ(waiting.offers.open, kind);
        EXPECT_EQ(waiting.run.phase, RunPhase::choosing);
        apply_offer_pick(waiting.run, waiting.offers, 0);
        EXPECT_EQ(waiting.run.phase, RunPhase::playing);
        EXPECT_EQ(waiting.offers.pending_caches + waiting.offers.pending_guardians, 0u);
    }
    OfferRun showcase;
    showcase.run.showcase = true;
    queue_jewelry_offer(showcase.run, OfferKind::cache);
    EXPECT_EQ(showcase.run.phase, RunPhase::playing);
    EXPECT_EQ(showcase.offers.pending_caches, 1u);
}

// Leaving while choosing drops the open offer and everything that waited.
TEST(OffersFlow, LeavingDropsTheOffers) {
    OfferRun f;
    f.open();
    queue_jewelry_offer(f.run, OfferKind::guardian);
    ASSERT_TRUE(run_leave(f.run));
    EXPECT_EQ(f.offers.open, OfferKind::none);
    EXPECT_TRUE(f.offers.cards.empty());
    EXPECT_EQ(f.run.pending_levelups + f.offers.pending_guardians, 0u);
}

// Held level-ups wait until the player asks for them or lets go of the hold.
TEST(OffersFlow, HeldLevelUpsOpenWhenAskedOrReleased) {
    const std::array<std::pair<const char*, void (*)(game::Run&)>, 2> releases{{
        {"asked", [](game::Run& run) { open_pending_level_up(run); }},
        {"released", [](game::Run& run) { hold_level_ups(run, false); }},
    }};
    for (const auto& [name, release] : releases) {
        OfferRun f;
        hold_level_ups(f.run, true);
        run_grant_xp(f.run, level_need(f.run.level));
        EXPECT_EQ(f.run.phase, RunPhase::playing) << name;
        EXPECT_EQ(f.run.pending_levelups, 2u) << name;
        release(f.run);
        EXPECT_EQ(f.offers.open, OfferKind::levelup) << name;
        EXPECT_EQ(f.run.phase, RunPhase::choosing) << name;
    }
}

}  // namespace
}  // namespace tessmar::rogue::game::offers
