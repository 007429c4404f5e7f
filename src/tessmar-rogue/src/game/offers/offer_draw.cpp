// Opening an offer: the weighted draw of the picks and the cards built from them.

#include <algorithm>

#include "game/offers/offer_candidates.hpp"
#include "tessmar/rogue/game/offer_rarity.hpp"
#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/offers/world_prompts.hpp"
#include "tessmar/rogue/game/run.hpp"

namespace tessmar::rogue::game::offers {
namespace {

bool contains(const auto& list, std::string_view key) {
    return std::ranges::any_of(list, [&](const auto& k) { return std::string_view(k) == key; });
}

std::vector<OfferCandidate> spell_candidates(const Run& run, const OfferState& offers) {
    std::vector<OfferCandidate> out;
    const content::ClassDef& cls = run.cls ? *run.cls : content::class_info(run.start.class_id);
    if (run.slots.size() <= 5) {
        const bool has_totem = std::ranges::any_of(
            run.slots, [](const AbilitySlot& s) { return s.def->kind == content::AbilityKind::totem; });
        const float weight = run.slots.size() < 3 ? 1.6f : 0.9f;
        for (std::string_view key : cls.abilities) {
            if (std::ranges::any_of(run.slots, [&](const AbilitySlot& s) { return s.def->key == key; })) continue;
            if (key == "call_of_flame" && !has_totem) continue;
            if (contains(offers.excluded, key) || contains(offers.banished, key)) continue;
            add_candidate(out, weight, NewPick{key});
        }
    }
    for (size_t i = 0; i < run.slots.size(); ++i) {
        const AbilitySlot& slot = run.slots[i];
        if (open_upgrade_dimensions(run, slot, content::rarity_count - 1).empty()) continue;
        if (contains(offers.banished, "rank:" + std::string(slot.def->key))) continue;
        add_candidate(out, 1.3f, UpgradePick{{}, i});
    }
    return out;
}

std::vector<OfferCard> draw_spell_cards(Run& run, const OfferState& offers) {
    const size_t n = offers.four_choices && !offers.first_levelup_answered ? 4 : 3;
    std::vector<OfferCard> cards;
    for (OfferPick& pick : weighted_draw(run, spell_candidates(run, offers), n)) {
        const auto* up = std::get_if<UpgradePick>(&pick);
        const uint32_t rarity = roll_offer_rarity(run, up ? &run.slots[up->index] : nullptr);
        cards.push_back(build_offer_card(run, offers, std::move(pick), rarity));
    }
    if (cards.empty()) cards.push_back(build_offer_card(run, offers, GoldPick{25}, 0));
    return cards;
}

}  // namespace

void draw_offer(Run& run, OfferState& offers, OfferKind kind, bool open) {
    offers.cards = kind == OfferKind::levelup ? draw_spell_cards(run, offers)
                                              : draw_jewelry_picks(run, offers, kind == OfferKind::guardian ? 0.25f : 0);
    for (const OfferCard& card : offers.cards) {
        if (const auto* j = std::get_if<JewelPick>(&card.pick)) offers.seen.emplace_back(j->row->key, card.rarity);
        if (const auto* a = std::get_if<AmuletPick>(&card.pick)) offers.seen.emplace_back(a->amulet.key, card.rarity);
    }
    offers.open = kind;
    if (open) run.phase = RunPhase::choosing;
    run.events.push_back(choices_event_json(run, offers, offer_kind_text(kind)));
    show_offer_prompt(run, offers);
}

}  // namespace tessmar::rogue::game::offers
