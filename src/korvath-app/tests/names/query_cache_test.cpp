#include "names/query_cache.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "names/name_cache.hpp"

namespace korvath::app::names {
namespace {

struct Asked {
    std::vector<uint32_t> ids;
    auto ask() {
        return [this](uint32_t id) { ids.push_back(id); };
    }
};

TEST(QueryCache, PoliciesOnEachStateOfAnId) {
    QueryCache<uint32_t, std::string> cache;
    Asked asked;
    // Key 0 never asks; CachedOnly never marks.
    for (auto policy : {QueryPolicy::CachedOnly, QueryPolicy::Ask, QueryPolicy::Retry})
        EXPECT_EQ(cache.lookup(0, policy, asked.ask()), nullptr);
    EXPECT_EQ(cache.lookup(5, QueryPolicy::CachedOnly, asked.ask()), nullptr);
    EXPECT_FALSE(cache.is_pending(5));
    EXPECT_TRUE(asked.ids.empty());

    // Two asks of a missing id in one frame: one query; Retry on a pending id: none.
    cache.lookup(5, QueryPolicy::Ask, asked.ask());
    cache.lookup(5, QueryPolicy::Ask, asked.ask());
    cache.lookup(5, QueryPolicy::Retry, asked.ask());
    EXPECT_EQ(asked.ids, std::vector<uint32_t>{5});

    // Refused: Ask sends nothing, Retry sends once and leaves it pending.
    EXPECT_EQ(cache.refuse(5), RefuseOutcome::PendingRefused);
    cache.lookup(5, QueryPolicy::Ask, asked.ask());
    EXPECT_EQ(asked.ids.size(), 1u);
    cache.lookup(5, QueryPolicy::Retry, asked.ask());
    EXPECT_EQ(asked.ids, (std::vector<uint32_t>{5, 5}));
    EXPECT_TRUE(cache.is_pending(5));
    EXPECT_FALSE(cache.is_refused(5));

    // Known: every policy returns it and asks nothing.
    cache.store(5, "five");
    for (auto policy : {QueryPolicy::CachedOnly, QueryPolicy::Ask, QueryPolicy::Retry}) {
        auto* got = cache.lookup(5, policy, asked.ask());
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(*got, "five");
    }
    EXPECT_EQ(asked.ids.size(), 2u);
}

TEST(QueryCache, RefusalsRevisionAndClear) {
    QueryCache<uint32_t, std::string> cache;
    Asked asked;
    EXPECT_EQ(cache.refuse(9), RefuseOutcome::Ignored);
    EXPECT_EQ(cache.revision(), 0u);
    cache.store(9, "nine");
    EXPECT_EQ(cache.refuse(9), RefuseOutcome::KnownDropped);
    EXPECT_EQ(cache.revision(), 2u);
    EXPECT_EQ(cache.lookup(9, QueryPolicy::Ask, asked.ask()), nullptr);
    EXPECT_TRUE(asked.ids.empty());

    cache.clear();
    EXPECT_EQ(cache.revision(), 2u);
    cache.lookup(9, QueryPolicy::Ask, asked.ask());
    EXPECT_EQ(asked.ids, std::vector<uint32_t>{9});
}

TEST(NameCache, AClosedChannelLeavesTheIdPending) {
    NameCache names;
    int sends = 0;
    net::apply::OutgoingCommands closed{[&](net::apply::OutgoingCommand) {
        ++sends;
        return false;
    }};
    EXPECT_EQ(names_player_lookup(names, 42, QueryPolicy::Ask, &closed), nullptr);
    EXPECT_EQ(names_player_lookup(names, 42, QueryPolicy::Ask, &closed), nullptr);
    EXPECT_EQ(sends, 1);
    EXPECT_TRUE(names.players.is_pending(42));
}

}  // namespace
}  // namespace korvath::app::names
