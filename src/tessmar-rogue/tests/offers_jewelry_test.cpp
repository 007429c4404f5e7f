#include <gtest/gtest.h>

#include <algorithm>

#include "game_test_run.hpp"
#include "tessmar/rogue/game/offers/offer_flow.hpp"

namespace tessmar::rogue::game::offers {
namespace {

constexpr uint16_t opcode_update_object = 0xA9;
constexpr uint16_t opcode_destroy_object = 0xAA;

struct JewelryRun {
    FlatGround ground{0};
    Run run = zone_run_create(testing::start_values(8), ground);
    OfferState& offers = run.offers;
    JewelryRun() { run.phase = RunPhase::playing; }
    void hold(std::string_view key, float total, uint32_t copies = 1) {
        offers.jewels.push_back({jewelry::find_jewelry_item(key), 0, total, copies});
    }
    // Every jewel offered over many cache draws.
    std::vector<const jewelry::JewelryItem*> offered(int draws = 80) {
        std::vector<const jewelry::JewelryItem*> rows;
        for (int i = 0; i < draws; ++i) {
            draw_offer(run, offers, OfferKind::cache, true);
            for (const OfferCard& c : offers.cards)
                if (const auto* j = std::get_if<JewelPick>(&c.pick)) rows.push_back(j->row);
        }
        return rows;
    }
    void pick_jewel(std::string_view key, uint32_t rarity) {
        OfferCard card = build_offer_card(run, offers, JewelPick{jewelry::find_jewelry_item(key)}, rarity);
        offers.cards = {card};
        offers.open = OfferKind::cache;
        offers.pending_caches = 1;
        run.phase = RunPhase::choosing;
        apply_offer_pick(run, offers, 0);
    }
    size_t packets_with(uint16_t opcode) const {
        return static_cast<size_t>(
            std::ranges::count_if(run.packets, [&](const proto::WorldPacket& p) { return p.opcode == opcode; }));
    }
};

bool has(const std::vector<const jewelry::JewelryItem*>& rows, std::string_view key) {
    return std::ranges::any_of(rows, [&](const auto* r) { return r->key == key; });
}

TEST(OffersJewelry, WhatACacheOffers) {
    {  // two rings held: only those rings come back as rings
        JewelryRun f;
        f.hold("accuria", 0.3f);
        f.hold("quick_strike", 0.1f);
        const auto rows = f.offered();
        for (const auto* r : rows) {
            if (r->slot == jewelry::JewelrySlotKind::ring) {
                EXPECT_TRUE(r->key == "accuria" || r->key == "quick_strike") << r->key;
            }
        }
        EXPECT_TRUE(has(rows, "accuria"));
    }
    for (auto [total, offered] : {std::pair{0.53f, true}, {0.54f, false}}) {  // double cast stops at 0.54
        JewelryRun f;
        f.hold("hoj", total);
        EXPECT_EQ(has(f.offered(), "hoj"), offered) << total;
    }
    {  // soulstones stop at two lives; buffs and afflictions gate their pieces
        JewelryRun f;
        f.hold("soulstone", 2, 2);
        f.offers.lives_granted = 2;
        const auto rows = f.offered();
        EXPECT_FALSE(has(rows, "soulstone"));
        EXPECT_FALSE(has(rows, "seal_damned"));
        f.run.slots.push_back(content::fresh_ability_instance(content::ability_by_name("corruption")));
        EXPECT_TRUE(has(f.offered(), "seal_damned"));
    }
}

TEST(OffersJewelry, FewCandidatesAddOneRareGoldCard) {
    for (auto [price, gold] : {std::pair{20u, 60u}, {200u, 100u}}) {
        JewelryRun f;
        f.run.chest_price = price;
        for (const jewelry::JewelryItem& row : jewelry::jewelry_item_table())
            if (row.key != "tep") f.offers.banished.emplace_back(row.key);
        draw_offer(f.run, f.offers, OfferKind::guardian, true);
        ASSERT_EQ(f.offers.cards.size(), 3u);  // the trinket and a new amulet, then the gold
        EXPECT_EQ(std::ranges::count_if(f.offers.cards, [](const OfferCard& c) { return std::holds_alternative<JewelPick>(c.pick); }), 1);
        EXPECT_EQ(std::ranges::count_if(f.offers.cards, [](const OfferCard& c) { return std::holds_alternative<AmuletPick>(c.pick); }), 1);
        EXPECT_EQ(std::get<GoldPick>(f.offers.cards[2].pick).amount, gold);
        EXPECT_EQ(f.offers.cards[2].rarity, 2u);
        EXPECT_EQ(f.offers.seen.size(), 2u);
    }
}

TEST(OffersJewelry, Amulets) {
    JewelryRun f;
    f.offers.amulet = jewelry::amulet_from_row(jewelry::amulet_table()[0], {});  // Mark of Fordring
    const OfferCard same = build_offer_card(f.run, f.offers, AmuletPick{*f.offers.amulet}, 0);
    EXPECT_EQ(same.title, "Mark of Fordring II");
    EXPECT_EQ(same.text, "+15% » +24% damage");
    const OfferCard other =
        build_offer_card(f.run, f.offers, AmuletPick{jewelry::amulet_from_row(jewelry::amulet_table()[2], {})}, 0);
    f.offers.cards = {same, other};
    const std::string ev = choices_event_json(f.run, f.offers, "guardian");
    EXPECT_NE(ev.find(R"([{"rank":2,"title":"Mark of Fordring II")"), std::string::npos) << ev;
    EXPECT_NE(ev.find(R"({"replaces":"Mark of Fordring","replacesText":"+15% damage","replacesIcon":"INV_Jewelry_Talisman_07",)"
                      R"("replacesRarity":0,"replacesRank":1,"title":"Talvash's Enhancing Necklace")"),
              std::string::npos)
        << ev;
    EXPECT_NE(ev.find(R"("kind":"amulet"})"), std::string::npos);

    // Worn: shown on the neck; a rank up renames it, so it is made anew.
    f.offers.cards = {other};
    f.offers.open = OfferKind::guardian;
    f.run.phase = RunPhase::choosing;
    apply_offer_pick(f.run, f.offers, 0);
    ASSERT_EQ(f.offers.worn.size(), 1u);
    EXPECT_EQ(f.offers.worn[0].slot, 1u);
    EXPECT_EQ(f.offers.worn[0].lines, std::vector<std::string>{"Reduces the cooldown of your spells by 10%."});
    const uint32_t entry = f.offers.worn[0].entry;
    f.run.packets.clear();
    f.offers.cards = {build_offer_card(f.run, f.offers, AmuletPick{*f.offers.amulet}, 0)};
    f.offers.open = OfferKind::guardian;
    f.run.phase = RunPhase::choosing;
    apply_offer_pick(f.run, f.offers, 0);
    EXPECT_EQ(f.offers.amulet->rank, 2u);
    EXPECT_EQ(f.offers.worn[0].name, "Talvash's Enhancing Necklace II");
    EXPECT_NE(f.offers.worn[0].entry, entry);
    EXPECT_EQ(f.packets_with(opcode_destroy_object), 1u);
}

TEST(OffersJewelry, CardsOfHeldAndNewPieces) {
    JewelryRun f;
    f.hold("earthstrike", 0.2f);
    f.offers.banishes = 1;
    f.offers.cards = {build_offer_card(f.run, f.offers, JewelPick{jewelry::find_jewelry_item("earthstrike")}, 0),
                      build_offer_card(f.run, f.offers, JewelPick{jewelry::find_jewelry_item("accuria")}, 0)};
    EXPECT_EQ(f.offers.cards[0].title, "Earthstrike II");
    EXPECT_EQ(f.offers.cards[0].text, "+20% » +32% damage");
    EXPECT_EQ(f.offers.cards[1].title, "Band of Accuria");
    EXPECT_EQ(f.offers.cards[1].text, "+26% damage");
    EXPECT_FALSE(offer_banish_key(f.run, f.offers, f.offers.cards[0]));
    const std::string ev = choices_event_json(f.run, f.offers, "cache");
    EXPECT_NE(ev.find(R"([{"rank":2,"title":"Earthstrike II")"), std::string::npos) << ev;
    EXPECT_NE(ev.find(R"({"worn":0,"banish":true,"title":"Band of Accuria")"), std::string::npos) << ev;
    EXPECT_NE(ev.find(R"("kind":"trinket"})"), std::string::npos);
    EXPECT_NE(ev.find(R"("kind":"ring"})"), std::string::npos);
}

TEST(OffersJewelry, PickedPiecesAreHeldAndShown) {
    JewelryRun f;
    f.pick_jewel("accuria", 2);
    ASSERT_EQ(f.offers.jewels.size(), 1u);
    EXPECT_NEAR(f.offers.jewels[0].total, 1.8f * 0.17f * 1.5f, 1e-6f);
    ASSERT_EQ(f.offers.worn.size(), 1u);
    const EquippedItem ring = f.offers.worn[0];
    EXPECT_EQ(ring.slot, 10u);
    EXPECT_EQ(ring.quality, 3u);
    EXPECT_EQ(ring.display_id, 9840u);
    EXPECT_EQ(f.run.hero_fields.at(486 + 20), ring.entry);
    EXPECT_EQ(f.run.hero_fields.at(487 + 20), 0x40000000u);
    EXPECT_EQ(f.packets_with(opcode_update_object), 1u);

    f.run.packets.clear();
    f.pick_jewel("tep", 0);  // the ring is unchanged: it keeps its item
    EXPECT_EQ(f.offers.worn[0], ring);
    EXPECT_EQ(f.packets_with(opcode_update_object), 1u);
    EXPECT_EQ(f.packets_with(opcode_destroy_object), 0u);

    f.run.packets.clear();
    f.offers.cards = {build_offer_card(f.run, f.offers, GoldPick{25}, 0)};
    f.offers.open = OfferKind::cache;
    f.run.phase = RunPhase::choosing;
    apply_offer_pick(f.run, f.offers, 0);  // nothing shown changes: no item packets
    EXPECT_EQ(f.packets_with(opcode_update_object), 0u);
    EXPECT_EQ(f.packets_with(opcode_destroy_object), 0u);

    f.run.packets.clear();
    f.pick_jewel("accuria", 4);  // a second copy: renamed, made anew, the old one destroyed
    EXPECT_EQ(f.offers.jewels[0].copies, 2u);
    EXPECT_EQ(f.offers.worn[0].name, "Band of Accuria II");
    EXPECT_EQ(f.offers.worn[0].quality, 5u);
    EXPECT_NE(f.offers.worn[0].entry, ring.entry);
    EXPECT_EQ(f.packets_with(opcode_destroy_object), 1u);
}

TEST(OffersJewelry, ItemNumberingRestarts) {
    const auto first_entry = [] {
        JewelryRun f;
        f.pick_jewel("tep", 0);
        return f.offers.worn.at(0).entry;
    };
    reset_item_entries();
    const uint32_t entry = first_entry();
    EXPECT_EQ(entry, 900000u);
    EXPECT_EQ(first_entry(), entry + 1);
    reset_item_entries();
    EXPECT_EQ(first_entry(), entry);
}

TEST(OffersJewelry, ExtraLivesNeverPassTwo) {
    JewelryRun f;
    for (uint32_t rarity : {4u, 4u, 0u}) f.pick_jewel("soulstone", rarity);
    EXPECT_EQ(f.offers.lives_granted, 2u);
    EXPECT_EQ(f.offers.jewels[0].copies, 3u);
    EXPECT_EQ(f.offers.jewels[0].total, 2.0f);
}

// Held rings and trinkets and the worn amulet feed the hero's stats; the amulet's spell modifiers
// reach the abilities already learned.
TEST(OffersJewelry, HeldJewelryRaisesTheHerosStats) {
    struct Case {
        std::string_view key;
        float total;
        float HeroStats::* stat;
        float rise;  // over the stat without the piece
    };
    for (const Case& c : {Case{"accuria", 0.17f, &HeroStats::damage, 0.17f},
                          Case{"carrot", 0.08f, &HeroStats::speed, 0.08f},
                          Case{"hoj", 0.06f, &HeroStats::echo, 0.06f}}) {
        JewelryRun f;
        hero_stats_recalc(f.run);
        const float before = f.run.stats.*c.stat;
        f.hold(c.key, c.total);
        hero_stats_recalc(f.run);
        EXPECT_NEAR(f.run.stats.*c.stat - before, c.rise, 1e-5f) << c.key;
    }
    JewelryRun f;
    hero_stats_recalc(f.run);
    const float health = f.run.stats.max_health;
    f.hold("dark_iron", 0.2f);
    hero_stats_recalc(f.run);
    EXPECT_FLOAT_EQ(f.run.stats.max_health, health * 1.2f);

    ASSERT_FALSE(f.run.slots.empty());
    const float damage = f.run.stats.damage;
    const auto vek = std::ranges::find_if(jewelry::amulet_table(), [](const auto& a) { return a.key == "vek_nilash"; });
    OfferCard card = build_offer_card(f.run, f.offers, AmuletPick{jewelry::amulet_from_row(*vek, {})}, 3);
    f.offers.cards = {card};
    f.offers.open = OfferKind::cache;
    f.offers.pending_caches = 1;
    f.run.phase = RunPhase::choosing;
    apply_offer_pick(f.run, f.offers, 0);
    EXPECT_NEAR(f.run.stats.damage - damage, 0.05f, 1e-5f);
    EXPECT_EQ(f.run.slots[0].jewelry.extra_targets, 1u);
}

}  // namespace
}  // namespace tessmar::rogue::game::offers
