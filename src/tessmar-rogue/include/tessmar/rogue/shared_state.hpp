#pragma once
// The state the built-in server shares with the game screens, under one lock: event texts
// and player actions queued in order, and the latest HUD, aura and effect-scale values.

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tessmar/rogue/player_action.hpp"
#include "tessmar/rogue/server_hooks.hpp"

namespace tessmar::rogue {

class RogueShared {
public:
    // Event texts the screens have not taken; past this the oldest are dropped.
    static constexpr size_t EVENT_LIMIT = 4096;

    void push_event(std::string text);
    std::vector<std::string> take_events();

    void push_action(PlayerAction action);
    std::vector<PlayerAction> take_actions();

    void set_hud(std::string text);
    std::optional<std::string> take_hud();
    void set_auras(std::vector<AuraEntry> auras);
    std::optional<std::vector<AuraEntry>> take_auras();
    void set_points(std::vector<EffectScale> points);
    std::optional<std::vector<EffectScale>> take_points();

private:
    std::mutex lock_;
    std::deque<std::string> events_;
    bool dropping_reported_ = false;
    std::vector<PlayerAction> actions_;
    std::optional<std::string> hud_;
    std::optional<std::vector<AuraEntry>> auras_;
    std::optional<std::vector<EffectScale>> points_;
};

}  // namespace tessmar::rogue
