#pragma once
// The channel from the built-in server to the game screens: event texts, the HUD, the
// hero's aura entries and effect scales out; the player's actions in.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tessmar/rogue/game/auras.hpp"
#include "tessmar/rogue/player_action.hpp"

namespace tessmar::rogue {

// One of the hero's spells or auras as the screens show it.
using AuraEntry = game::AuraEntry;

// The scale of one of the hero's area spells (its radius, or a cone's range, over the base).
struct EffectScale {
    uint32_t spell = 0;
    float scale = 1.0f;
    bool cone = false;
    friend bool operator==(const EffectScale&, const EffectScale&) = default;
};

class ServerHooks {
public:
    virtual ~ServerHooks() = default;
    virtual void emit_event(std::string_view text) = 0;
    virtual void publish_hud(std::string_view text) = 0;
    virtual std::vector<PlayerAction> take_actions() = 0;
    virtual void publish_auras(std::span<const AuraEntry> auras) = 0;
    virtual void publish_points(std::span<const EffectScale> points) = 0;
    // Whether the server itself shows level-up prompts and end texts; the game's answer is no.
    virtual bool server_shows_prompts() { return false; }
};

}  // namespace tessmar::rogue
