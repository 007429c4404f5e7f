#pragma once
// Offers and the end of a run shown as a dialog menu in the world, for servers that show their
// choices there; nothing is sent while the run's prompt flag is clear.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tessmar/rogue/game/offers/offer_card.hpp"
#include "tessmar/rogue/proto/gossip.hpp"

namespace tessmar::rogue::game::offers {

// Menu options the answers come back as.
inline constexpr uint32_t prompt_option_reroll = 9;
inline constexpr uint32_t prompt_option_skip = 10;
inline constexpr uint32_t prompt_option_try_again = 20;
inline constexpr uint32_t prompt_option_keep_fighting = 21;
inline constexpr uint32_t prompt_option_character_select = 22;

void show_offer_prompt(Run& run, OfferState& offers);
// `left`: the player left the run rather than fell.
void show_run_end_prompt(Run& run, OfferState& offers, bool left);
void reshow_prompt(Run& run, OfferState& offers, bool left);
void show_prompt_menu(Run& run, OfferState& offers, std::string text, std::span<const proto::GossipOption> options);

// Applies a chosen option; the end-of-run options answer the run request they stand for:
// 6 try again, 8 keep fighting, 9 return to character select.
[[nodiscard]] std::optional<uint32_t> prompt_option_selected(Run& run, OfferState& offers, uint32_t option);

// "01:15": whole minutes and seconds of a run time, at least two digits each.
[[nodiscard]] std::string run_clock_text(float seconds);

}  // namespace tessmar::rogue::game::offers
