#include "tessmar/rogue/game/offers/world_prompts.hpp"

#include <cmath>
#include <fmt/format.h>

#include "game/offers/offer_text.hpp"
#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/offers/offer_lines.hpp"
#include "tessmar/rogue/game/run.hpp"
#include "tessmar/rogue/proto/queries.hpp"

namespace tessmar::rogue::game::offers {
namespace {

constexpr uint8_t icon_plain = 0;
constexpr uint8_t icon_battle = 9;

std::string tr(const Run& run, std::string_view english) { return content::translated_or(run.translate, english, english); }

std::string offer_prompt_text(const Run& run, OfferKind kind) {
    switch (kind) {
        case OfferKind::levelup:
            return translated_filled(run.translate, "Level {level}!$B$BChoose a spell. Its rarity decides how strong it is.",
                                     "level", fmt::format("{}", run.level));
        case OfferKind::guardian: return tr(run, "A guardian falls! Choose a ring, a trinket or an amulet.");
        case OfferKind::cache: return tr(run, "A battleground cache! Choose a ring, a trinket or an amulet.");
        case OfferKind::none: break;
    }
    return {};
}

}  // namespace

std::string run_clock_text(float seconds) {
    const double s = std::isfinite(seconds) && seconds > 0 ? static_cast<double>(seconds) : 0.0;
    const uint32_t minutes = saturate_u32(s / 60);
    const auto rest = static_cast<uint32_t>(std::fmod(s, 60.0));
    return fmt::format("{:02}:{:02}", minutes, rest);
}

void show_prompt_menu(Run& run, OfferState& offers, std::string text, std::span<const proto::GossipOption> options) {
    WorldPrompt& p = offers.prompt;
    p.id = ++p.counter;
    p.open = true;
    p.owner = run.hero_guid;
    p.text = std::move(text);
    run.packets.push_back(proto::build_npc_text_update(p.id, p.text));
    run.packets.push_back(proto::build_gossip_message(run.hero_guid, p.id, options));
}

void show_offer_prompt(Run& run, OfferState& offers) {
    if (!offers.prompt.enabled || offers.open == OfferKind::none) return;
    std::vector<proto::GossipOption> options;
    for (OfferOption& o : offer_option_lines(offers.cards, 0, run.translate)) {
        options.push_back({o.id, o.icon, std::move(o.text)});
    }
    if (offers.skip_allowed) {
        options.push_back({prompt_option_skip, icon_plain,
                           translated_filled(run.translate, "Skip (+{skip_gold} gold)", "skip_gold",
                                             fmt::format("{}", skip_reward_base(run.chest_price)))});
    }
    if (run.free_rerolls > 0) {
        options.push_back({prompt_option_reroll, icon_plain,
                           translated_filled(run.translate, "Reroll ({rerolls} left)", "rerolls",
                                             fmt::format("{}", run.free_rerolls))});
    } else if (const uint32_t price = reroll_price(run.rerolls_bought); price <= run.gold) {
        options.push_back({prompt_option_reroll, icon_plain,
                           translated_filled(run.translate, "Reroll ({cost} gold)", "cost", fmt::format("{}", price))});
    }
    show_prompt_menu(run, offers, offer_prompt_text(run, offers.open), options);
}

void show_run_end_prompt(Run& run, OfferState& offers, bool left) {
    if (!offers.prompt.enabled) return;
    const bool victory = run.phase == RunPhase::victory;
    const std::string title = tr(run, victory ? "Victory! The zone is saved."
                                              : (left ? "You left the run." : "You have fallen."));
    std::string summary = tr(run, "Survived {time}, level {level}, {kills} kills, {bosses} bosses slain.");
    summary = fill_placeholder(std::move(summary), "time", run_clock_text(run.clock));
    summary = fill_placeholder(std::move(summary), "level", fmt::format("{}", run.level));
    summary = fill_placeholder(std::move(summary), "kills", fmt::format("{}", run.kills));
    summary = fill_placeholder(std::move(summary), "bosses", fmt::format("{}", run.bosses_killed));
    std::vector<proto::GossipOption> options{{prompt_option_try_again, icon_plain, tr(run, "Try again")}};
    if (victory) options.push_back({prompt_option_keep_fighting, icon_battle, tr(run, "Keep fighting (endless)")});
    options.push_back({prompt_option_character_select, icon_plain, tr(run, "Return to character select")});
    show_prompt_menu(run, offers, fmt::format("{}$B$B{}", title, summary), options);
}

void reshow_prompt(Run& run, OfferState& offers, bool left) {
    if (run.phase == RunPhase::dead || run.phase == RunPhase::victory) return show_run_end_prompt(run, offers, left);
    if (run.phase == RunPhase::choosing) show_offer_prompt(run, offers);
}

std::optional<uint32_t> prompt_option_selected(Run& run, OfferState& offers, uint32_t option) {
    switch (option) {
        case prompt_option_reroll: reroll_offer(run, offers); return std::nullopt;
        case prompt_option_skip: skip_offer(run, offers); return std::nullopt;
        case prompt_option_try_again: return 6;
        case prompt_option_keep_fighting: return 8;
        case prompt_option_character_select: return 9;
        default: apply_offer_pick(run, offers, option); return std::nullopt;
    }
}

}  // namespace tessmar::rogue::game::offers
