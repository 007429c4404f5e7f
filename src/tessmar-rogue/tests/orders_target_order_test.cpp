#include <gtest/gtest.h>

#include "tessmar/rogue/orders/target_order.hpp"

namespace tessmar::rogue::orders {
namespace {

game::Enemy enemy(game::Guid guid, float health, float max_health = 100) {
    game::Enemy e;
    e.guid = guid;
    e.health = health;
    e.max_health = max_health;
    return e;
}

TEST(TargetOrder, BossesEliteWoundedRestThenTheUnreachable) {
    const content::BossDef boss{};
    game::Run run;
    auto polymorphed = enemy(1, 5);
    polymorphed.polymorphed_until = 12;
    auto elite = enemy(2, 100);
    elite.elite = true;
    auto big = enemy(3, 100);
    big.boss = &boss;
    run.enemies = {polymorphed, elite, big, enemy(4, 25), enemy(5, 10), enemy(6, 30), enemy(7, 90),
                   enemy(8, 50, 0)};
    std::vector<game::Guid> targets{1, 99, 7, 6, 4, 5, 2, 3, 8};
    target_order_sort(run, targets, 10);
    // 30 % is not wounded; a maximum of 0 is never wounded either. The polymorphed 1 and the
    // vanished 99 come last, in their earlier order.
    EXPECT_EQ(targets, (std::vector<game::Guid>{3, 2, 5, 4, 7, 6, 8, 1, 99}));

    // Once the polymorph has worn off, enemy 1 is the most wounded.
    std::vector<game::Guid> later{7, 1, 5};
    target_order_sort(run, later, 12.5f);
    EXPECT_EQ(later, (std::vector<game::Guid>{1, 5, 7}));
}

}  // namespace
}  // namespace tessmar::rogue::orders
