// The "choices" event through which the game screens learn the open offer.

#include <algorithm>

#include "game/offers/offer_text.hpp"
#include "tessmar/rogue/game/json_text.hpp"
#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/offers/offer_lines.hpp"
#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game::offers {
namespace {

std::string_view pick_kind_text(const OfferPick& pick) {
    if (std::holds_alternative<NewPick>(pick)) return "new";
    if (std::holds_alternative<UpgradePick>(pick)) return "upgrade";
    if (std::holds_alternative<AmuletPick>(pick)) return "amulet";
    if (const auto* j = std::get_if<JewelPick>(&pick)) {
        return j->row->slot == jewelry::JewelrySlotKind::ring ? "ring" : "trinket";
    }
    return "gold";
}

std::string card_json(const Run& run, const OfferState& offers, const OfferCard& card) {
    JsonObject o;
    if (const auto* up = std::get_if<UpgradePick>(&card.pick); up && up->index < run.slots.size()) {
        o.num("rank", run.slots[up->index].rank + 1);
    }
    if (const auto* j = std::get_if<JewelPick>(&card.pick)) {
        if (const JewelSlot* owned = held_jewel(offers, j->row->key)) {
            o.num("rank", owned->copies + 1);
        } else {
            const auto same_slot = [&](const JewelSlot& s) { return s.row->slot == j->row->slot; };
            o.num("worn", static_cast<double>(std::ranges::count_if(offers.jewels, same_slot)));
        }
    }
    if (const auto* a = std::get_if<AmuletPick>(&card.pick); a && offers.amulet) {
        const jewelry::Amulet& worn = *offers.amulet;
        if (worn.key == a->amulet.key) {
            o.num("rank", worn.rank + 1);
        } else {
            o.str("replaces", worn.name)
                .str("replacesText", join_lines(jewelry::amulet_effect_lines(worn, run.translate), "\n"))
                .str("replacesIcon", worn.icon)
                .num("replacesRarity", worn.rarity)
                .num("replacesRank", worn.rank);
        }
    }
    if (offers.banishes > 0 && offer_banish_key(run, offers, card)) o.boolean("banish", true);
    o.str("title", card.title)
        .str("name", card.name)
        .str("lines", join_lines(card.lines, "\n"))
        .str("text", card.text)
        .str("icon", card.icon)
        .num("rarity", card.rarity)
        .str("rarityName", rarity_display_name(card.rarity, run.translate))
        .str("kind", pick_kind_text(card.pick));
    return o.finish();
}

}  // namespace

uint32_t reroll_price(uint32_t paid) {
    uint64_t price = 100;
    for (uint32_t i = 0; i < paid; ++i) {
        price *= 3;
        if (price > UINT32_MAX) return UINT32_MAX;
    }
    return static_cast<uint32_t>(price);
}

uint32_t skip_reward_base(uint32_t cache_price) { return std::max(cache_price / 4, 10u); }

std::string choices_event_json(const Run& run, const OfferState& offers, std::string_view why) {
    JsonArray cards;
    for (const OfferCard& card : offers.cards) cards.push_raw(card_json(run, offers, card));
    return JsonObject{}
        .str("type", "choices")
        .str("why", why)
        .num("level", run.level)
        .num("rerolls", run.free_rerolls)
        .num("rerollCost", run.free_rerolls > 0 ? 0 : reroll_price(run.rerolls_bought))
        .num("gold", run.gold)
        .num("banishes", offers.banishes)
        .boolean("skip", offers.skip_allowed)
        .num("skipGold", skip_reward_base(run.chest_price))
        .raw("choices", cards.finish())
        .finish();
}

}  // namespace tessmar::rogue::game::offers
