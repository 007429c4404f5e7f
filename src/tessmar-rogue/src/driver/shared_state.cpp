#include "tessmar/rogue/shared_state.hpp"

#include "korvath/core/log.hpp"

namespace tessmar::rogue {
namespace {

// A slot that keeps only the latest value until it is taken.
template <typename T>
void put_latest(std::mutex& lock, std::optional<T>& slot, T value) {
    std::lock_guard guard(lock);
    slot = std::move(value);
}

template <typename T>
std::optional<T> take_latest(std::mutex& lock, std::optional<T>& slot) {
    std::lock_guard guard(lock);
    return std::exchange(slot, std::nullopt);
}

}  // namespace

void RogueShared::push_event(std::string text) {
    std::lock_guard guard(lock_);
    if (events_.size() >= EVENT_LIMIT) {
        events_.pop_front();
        if (!dropping_reported_) {
            dropping_reported_ = true;
            korvath::log::logger("tessmar_rogue::driver")
                .warn("the game screens are not taking events; dropping the oldest beyond {}",
                      EVENT_LIMIT);
        }
    }
    events_.push_back(std::move(text));
}

std::vector<std::string> RogueShared::take_events() {
    std::lock_guard guard(lock_);
    std::vector<std::string> out(std::make_move_iterator(events_.begin()),
                                 std::make_move_iterator(events_.end()));
    events_.clear();
    return out;
}

void RogueShared::push_action(PlayerAction action) {
    std::lock_guard guard(lock_);
    actions_.push_back(action);
}

std::vector<PlayerAction> RogueShared::take_actions() {
    std::lock_guard guard(lock_);
    return std::exchange(actions_, {});
}

void RogueShared::set_hud(std::string text) { put_latest(lock_, hud_, std::move(text)); }
std::optional<std::string> RogueShared::take_hud() { return take_latest(lock_, hud_); }

void RogueShared::set_auras(std::vector<AuraEntry> auras) {
    put_latest(lock_, auras_, std::move(auras));
}
std::optional<std::vector<AuraEntry>> RogueShared::take_auras() { return take_latest(lock_, auras_); }

void RogueShared::set_points(std::vector<EffectScale> points) {
    put_latest(lock_, points_, std::move(points));
}
std::optional<std::vector<EffectScale>> RogueShared::take_points() {
    return take_latest(lock_, points_);
}

}  // namespace tessmar::rogue
