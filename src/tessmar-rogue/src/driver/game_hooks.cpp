// The hooks through which the server reaches the game screens' shared state.

#include <cstring>

#include "korvath/core/log.hpp"
#include "tessmar/rogue/startup.hpp"

namespace tessmar::rogue {
namespace {

constexpr float AUTOPICK_DELAY = 1.5f;

class GameHooks final : public ServerHooks {
public:
    GameHooks(std::shared_ptr<RogueShared> shared, bool autopick, MonotonicClock now)
        : shared_(std::move(shared)), autopick_(autopick), now_(std::move(now)) {}

    void emit_event(std::string_view text) override {
        if (log_events_) korvath::log::logger("tessmar_rogue::driver").info("rogue: {}", text);
        if (autopick_ && text.find(R"("type":"choices")") != std::string_view::npos)
            autopick_deadline_ = now_();
        shared_->push_event(std::string(text));
    }

    void publish_hud(std::string_view text) override { shared_->set_hud(std::string(text)); }

    std::vector<PlayerAction> take_actions() override {
        auto actions = shared_->take_actions();
        if (autopick_deadline_) {
            const std::chrono::duration<float> waited = now_() - *autopick_deadline_;
            if (waited.count() > AUTOPICK_DELAY) {
                autopick_deadline_.reset();
                actions.push_back({.kind = PlayerActionKind::PickChoice, .choice = 0});
            }
        }
        return actions;
    }

    void publish_auras(std::span<const AuraEntry> auras) override {
        shared_->set_auras({auras.begin(), auras.end()});
    }

    void publish_points(std::span<const EffectScale> points) override {
        shared_->set_points({points.begin(), points.end()});
    }

private:
    std::optional<std::chrono::steady_clock::time_point> autopick_deadline_;
    std::shared_ptr<RogueShared> shared_;
    bool log_events_ = true;
    bool autopick_;
    MonotonicClock now_;
};

}  // namespace

bool autopick_switch(const char* value) { return value && std::strcmp(value, "1") == 0; }

std::unique_ptr<ServerHooks> hooks_build(std::shared_ptr<RogueShared> shared, bool autopick,
                                         MonotonicClock now) {
    if (!now) now = [] { return std::chrono::steady_clock::now(); };
    return std::make_unique<GameHooks>(std::move(shared), autopick, std::move(now));
}

}  // namespace tessmar::rogue
