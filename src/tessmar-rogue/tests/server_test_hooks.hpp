#pragma once
// Hooks that record what the server hands the game screens.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tessmar/rogue/server_hooks.hpp"

namespace tessmar::rogue::testing {

struct HookLog {
    std::vector<std::string> events;
    std::vector<std::string> huds;
    int aura_publications = 0;
    int point_publications = 0;
    int takes = 0;
    std::vector<PlayerAction> queued;
    std::function<void()> on_take;  // runs inside take_actions
};

class RecordingHooks : public ServerHooks {
public:
    explicit RecordingHooks(std::shared_ptr<HookLog> log) : log_(std::move(log)) {}
    void emit_event(std::string_view text) override { log_->events.emplace_back(text); }
    void publish_hud(std::string_view text) override { log_->huds.emplace_back(text); }
    std::vector<PlayerAction> take_actions() override {
        ++log_->takes;
        if (log_->on_take) log_->on_take();
        return std::exchange(log_->queued, {});
    }
    void publish_auras(std::span<const AuraEntry>) override { ++log_->aura_publications; }
    void publish_points(std::span<const EffectScale>) override { ++log_->point_publications; }

private:
    std::shared_ptr<HookLog> log_;
};

inline std::unique_ptr<ServerHooks> recording_hooks(std::shared_ptr<HookLog> log) {
    return std::make_unique<RecordingHooks>(std::move(log));
}

}  // namespace tessmar::rogue::testing
