#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "korvath/platform/ecs.hpp"

using namespace korvath::platform;

namespace {

struct Health {
    int v = 0;
};
struct Pos {
    float x = 0;
};
struct Vel {
    float x = 0;
};
struct Score {
    int n = 0;
};
struct Ping {};

template <typename F>
std::unique_ptr<SystemBase> initialized(World& world, F f, std::string name = "the_system") {
    auto system = make_system(std::move(f), std::move(name));
    system->initialize(world);
    return system;
}

}  // namespace

TEST(Access, ChangeFiltersReadTheTicksWritersStamp) {
    World world;
    auto writer = initialized(world, [](Query<Health> q) {
        for (auto h : q) h->v++;
    });
    std::vector<std::unique_ptr<SystemBase>> readers;
    readers.push_back(initialized(world, [](Query<Entity, Changed<Health>>) {}));
    readers.push_back(initialized(world, [](Query<Entity, Added<Health>>) {}));
    readers.push_back(initialized(world, [](Query<const Pos, Or<With<Vel>, Changed<Health>>>) {}));
    readers.push_back(initialized(world, [](Single<Entity, Added<Health>>) {}));
    for (auto& r : readers) EXPECT_TRUE(r->access().conflicts_with(writer->access()));

    // Which entities hold a component changes only at command flushes.
    auto holders =
        initialized(world, [](Query<Entity, With<Health>>, Query<Entity, Without<Health>>) {});
    EXPECT_FALSE(holders->access().conflicts_with(writer->access()));
}

TEST(AccessDeathTest, ASystemWhoseParametersConflictIsRefusedAtInitialisation) {
    struct Case {
        std::function<void(World&)> make;
        const char* message;
    };
    const Case cases[] = {
        {[](World& w) { initialized(w, [](Query<Pos>, Query<Pos>) {}); },
         "Query<.*Pos>.* in system the_system accesses component\\(s\\) .*Pos in a way that "
         "conflicts with a previous system parameter\\."},
        {[](World& w) { initialized(w, [](Query<const Pos, const Vel>, Query<Vel, Pos>) {}); },
         "in system the_system accesses component\\(s\\) .*Vel, .*Pos in a way that conflicts"},
        {[](World& w) { initialized(w, [](Query<Vel, Changed<Pos>>, Query<Pos>) {}); },
         "in system the_system accesses component\\(s\\) .*Pos in a way that conflicts"},
        {[](World& w) { initialized(w, [](Query<Pos, Option<const Pos>>) {}); },
         "in system the_system accesses component\\(s\\) .*Pos in a way that conflicts with a "
         "previous access in this query\\. Mutable component access must be unique\\."},
        {[](World& w) { initialized(w, [](Res<Score>, ResMut<Score>) {}, "scoring"); },
         "ResMut<.*Score> in system scoring conflicts with a previous Res<.*Score> access\\. "
         "Consider removing the duplicate access\\."},
        {[](World& w) { initialized(w, [](ResMut<Score>, std::optional<Res<Score>>) {}); },
         "Res<.*Score> in system the_system conflicts with a previous ResMut<.*Score> access"},
        {[](World& w) { initialized(w, [](MessageReader<Ping>, MessageWriter<Ping>) {}); },
         "MessageWriter<.*Ping> in system the_system conflicts with a previous "
         "Res<.*Messages<.*Ping>+ access"},
    };
    for (const auto& c : cases) {
        EXPECT_DEATH(
            {
                World world;
                c.make(world);
            },
            c.message);
    }
}

TEST(Access, ReadsSharedAndAQueryFilteringOnWhatItWritesAreAccepted) {
    World world;
    auto system = initialized(world, [](Query<Pos, Changed<Pos>>, Query<const Vel>,
                                        Query<const Vel, const Health>, Res<Score>, Res<Score>,
                                        MessageReader<Ping>, MessageReader<Ping>) {});
    EXPECT_EQ(system->access().components_written, std::vector<TypeIndex>{type_index<Pos>()});
}
