// The player's answers to an open offer: a pick, a reroll, a banish or a skip, and what follows
// when an offer ends.

#include <algorithm>
#include <array>
#include <cmath>

#include "game/offers/worn_jewelry.hpp"
#include "tessmar/rogue/game/auras.hpp"
#include "tessmar/rogue/game/experience.hpp"
#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/run.hpp"
#include "tessmar/rogue/proto/gossip.hpp"
#include "tessmar/rogue/proto/login.hpp"
#include "tessmar/rogue/proto/spells.hpp"

namespace tessmar::rogue::game::offers {
namespace {

constexpr uint16_t opcode_learned_spell = 0x12B;
constexpr uint32_t grace_spell = 1020;
constexpr size_t action_button_count = 120;
constexpr size_t racial_button = 11;

bool answerable(const Run& run, const OfferState& offers) {
    return run.phase == RunPhase::choosing && offers.open != OfferKind::none;
}

void add_gold(Run& run, uint32_t gain) {
    run.gold += gain;
    run.gold_earned += gain;
    set_hero_coinage(run);
}

uint32_t scaled_gold(uint32_t amount, float multiplier) {
    return saturate_u32(std::round(static_cast<double>(amount) * static_cast<double>(multiplier)));
}

void send_action_bar(Run& run) {
    std::array<std::pair<uint32_t, uint32_t>, action_button_count> buttons{};
    for (size_t k = 0; k < buttons.size(); ++k) buttons[k].first = static_cast<uint32_t>(k);
    for (size_t k = 0; k < std::min(run.slots.size(), buttons.size()); ++k) buttons[k].second = run.slots[k].def->spell;
    if (run.racial.def) buttons[racial_button].second = run.racial.def->spell;
    run.packets.push_back(proto::build_action_buttons(buttons));
}

void learn_spell(Run& run, const OfferState& offers, std::string_view key, uint32_t rarity) {
    content::AbilityInstance inst = offered_ability_instance(offers, key);
    (void)content::rank_up_ability(inst, rarity, run.translate);
    run.slots.push_back(inst);
    const uint32_t spell = inst.def->spell;
    run.packets.push_back({opcode_learned_spell,
                           {static_cast<uint8_t>(spell), static_cast<uint8_t>(spell >> 8),
                            static_cast<uint8_t>(spell >> 16), static_cast<uint8_t>(spell >> 24)}});
    send_action_bar(run);
}

void raise_dimensions(Run& run, const UpgradePick& pick, uint32_t rarity) {
    if (pick.index >= run.slots.size()) return;
    AbilitySlot& slot = run.slots[pick.index];
    for (uint8_t d : pick.dims) {
        const auto dim = static_cast<content::UpgradeDim>(d);
        ++slot.rank;
        const float v = content::upgrade_step_value(slot, dim, rarity);
        switch (dim) {
            case content::UpgradeDim::power: slot.power *= 1 + v; break;
            case content::UpgradeDim::cooldown: slot.cooldown -= v; break;
            case content::UpgradeDim::targets: slot.extra_targets += saturate_u32(v); break;
            case content::UpgradeDim::area: slot.area += v; break;
            case content::UpgradeDim::duration: slot.duration += v; break;
        }
        if (d < slot.upgrades.size()) ++slot.upgrades[d];
        const float past_two = static_cast<float>(slot.rank > 2 ? slot.rank - 2 : 0);
        slot.power *= 1 + 0.04f / (1 + 0.125f * past_two);
    }
}

void take_jewel(Run& run, OfferState& offers, const jewelry::JewelryItem& row, uint32_t rarity) {
    const float v = jewel_offer_value(offers, row, rarity);
    if (row.type == jewelry::extra_lives_type) {
        offers.lives_granted += saturate_u32(v);
        run.lives_left += saturate_u32(v);
    }
    auto held = std::ranges::find_if(offers.jewels, [&](const JewelSlot& s) { return s.row->key == row.key; });
    if (held == offers.jewels.end()) {
        offers.jewels.push_back({&row, rarity, v, 1});
        return;
    }
    held->total += v;
    ++held->copies;
    held->best_rarity = std::max(held->best_rarity, rarity);
}

void collect_experience_under_hero(Run& run) {
    const float r2 = run.stats.pickup * run.stats.pickup;
    uint64_t sum = 0;
    std::erase_if(run.pickups, [&](const Pickup& p) {
        if (p.kind != 0 || distance2_xy(p.position, run.position) > r2) return false;
        sum += p.amount;
        return true;
    });
    if (sum == 0) return;
    const double xp = std::round(static_cast<double>(sum) * static_cast<double>(run.stats.experience));
    run_grant_xp(run, std::max(saturate_u32(xp), 1u));
}

void resume_play(Run& run, OfferState& offers) {
    offers.open = OfferKind::none;
    run.spend_stored_levels = false;
    if (offers.prompt.open) {
        offers.prompt.open = false;
        run.packets.push_back(proto::build_gossip_complete());
    }
    run.phase = RunPhase::playing;
    std::erase_if(run.buffs, [](const HeroBuff& b) { return b.spell == grace_spell; });
    run.buffs.push_back({.spell = grace_spell,
                         .kind = static_cast<uint32_t>(content::EffectKind::immunity),
                         .ends_at = run.clock + 1.0f});
    const std::array<Guid, 1> hit{run.hero_guid};
    run.packets.push_back(
        proto::build_spell_go(run.hero_guid, grace_spell, hit, proto::SpellTargetUnit{run.hero_guid}, {}));
    hero_aura_slots_sync(run);
    run.events.emplace_back(R"({"type":"resume"})");
}

void count_off(Run& run, OfferState& offers, OfferKind kind) {
    const auto down = [](uint32_t& n) { n = n > 0 ? n - 1 : 0; };
    switch (kind) {
        case OfferKind::levelup:
            down(run.pending_levelups);
            offers.first_levelup_answered = true;
            break;
        case OfferKind::cache: down(offers.pending_caches); break;
        case OfferKind::guardian: down(offers.pending_guardians); break;
        case OfferKind::none: break;
    }
}

}  // namespace

void apply_offer_pick(Run& run, OfferState& offers, size_t index) {
    if (!answerable(run, offers) || index >= offers.cards.size()) return;
    const OfferKind kind = offers.open;
    const OfferPick pick = offers.cards[index].pick;
    const uint32_t rarity = offers.cards[index].rarity;
    if (const auto* p = std::get_if<NewPick>(&pick)) learn_spell(run, offers, p->key, rarity);
    if (const auto* p = std::get_if<UpgradePick>(&pick)) raise_dimensions(run, *p, rarity);
    if (const auto* p = std::get_if<JewelPick>(&pick)) take_jewel(run, offers, *p->row, rarity);
    if (const auto* p = std::get_if<AmuletPick>(&pick)) {
        if (offers.amulet && offers.amulet->key == p->amulet.key) {
            ++offers.amulet->rank;
        } else {
            offers.amulet = p->amulet;
        }
        refresh_jewelry_effects(run);
    }
    if (const auto* p = std::get_if<GoldPick>(&pick)) add_gold(run, scaled_gold(p->amount, run.stats.gold));
    refresh_worn_jewelry(run, offers);
    hero_stats_recalc(run);
    finish_offer(run, offers, kind);
}

void reroll_offer(Run& run, OfferState& offers) {
    if (!answerable(run, offers)) return;
    if (run.free_rerolls > 0) {
        --run.free_rerolls;
    } else {
        const uint32_t price = reroll_price(run.rerolls_bought);
        if (run.gold < price) return;
        run.gold -= price;
        ++run.rerolls_bought;
        set_hero_coinage(run);
    }
    draw_offer(run, offers, offers.open, false);
}

void banish_offer_card(Run& run, OfferState& offers, size_t index) {
    if (!answerable(run, offers) || offers.banishes == 0 || index >= offers.cards.size()) return;
    std::optional<std::string> key = offer_banish_key(run, offers, offers.cards[index]);
    if (!key) return;
    --offers.banishes;
    offers.banished.push_back(std::move(*key));
    draw_offer(run, offers, offers.open, false);
}

void skip_offer(Run& run, OfferState& offers) {
    if (!answerable(run, offers) || !offers.skip_allowed) return;
    add_gold(run, scaled_gold(skip_reward_base(run.chest_price), run.stats.gold));
    finish_offer(run, offers, offers.open);
}

void finish_offer(Run& run, OfferState& offers, OfferKind kind) {
    count_off(run, offers, kind);
    offers.cards.clear();
    collect_experience_under_hero(run);
    if (offers.pending_caches > 0) return draw_offer(run, offers, OfferKind::cache, false);
    if (offers.pending_guardians > 0) return draw_offer(run, offers, OfferKind::guardian, false);
    if (run.pending_levelups > 0 && (!run.bank_levels || run.spend_stored_levels)) {
        return draw_offer(run, offers, OfferKind::levelup, false);
    }
    resume_play(run, offers);
}

}  // namespace tessmar::rogue::game::offers
