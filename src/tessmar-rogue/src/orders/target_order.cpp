#include "tessmar/rogue/orders/target_order.hpp"

#include <algorithm>
#include <compare>
#include <vector>

namespace tessmar::rogue::orders {
namespace {

constexpr float WOUNDED = 0.3f;

struct TargetKey {
    int group = 4;
    float key = 0;
};

TargetKey target_key(const game::Run& run, game::Guid guid, float clock) {
    auto found = std::ranges::find(run.enemies, guid, &game::Enemy::guid);
    if (found == run.enemies.end() || found->polymorphed_until > clock) return {4, 0};
    if (found->boss) return {0, 0};
    if (found->elite) return {1, 0};
    const float f = found->health / found->max_health;
    if (f < WOUNDED) return {2, f};
    return {3, 0};
}

}  // namespace

void target_order_sort(const game::Run& run, std::span<game::Guid> targets, float clock) {
    struct Entry {
        TargetKey key;
        game::Guid guid;
    };
    std::vector<Entry> entries;
    entries.reserve(targets.size());
    for (auto guid : targets) entries.push_back({target_key(run, guid, clock), guid});
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        if (a.key.group != b.key.group) return a.key.group < b.key.group;
        return std::strong_order(a.key.key, b.key.key) < 0;
    });
    for (size_t i = 0; i < entries.size(); ++i) targets[i] = entries[i].guid;
}

}  // namespace tessmar::rogue::orders
