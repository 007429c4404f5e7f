// The reputation handlers through the real apply step.

#include <gtest/gtest.h>

#include "log_capture.hpp"
#include "net/apply/replication_handlers.hpp"
#include "net/session/reputations.hpp"
#include "net_fixture.hpp"

namespace korvath::app::net::session {
namespace {

using protocol::EventKind;

struct Standings : testing::NetFixture {
    Standings() { apply::register_replication_handlers(app); }
    const Reputations& reputations() { return world().resource<Reputations>(); }
};

TEST(Reputations, SlotsGrowOnDemandAndSlotsPastTheListAreRefused) {
    Standings s;
    testing::LogCapture log("korvath_app::net::session");
    s.send(EventKind::InitializeFactions,
           protocol::InitializeFactions{{{0, 100}, {kFactionKeepHidden, 200}, {0, 300}}});
    s.send(EventKind::SetFactionVisible, protocol::SetFactionVisible{5});
    s.send(EventKind::SetFactionVisible, protocol::SetFactionVisible{70});
    s.send(EventKind::SetFactionStanding, protocol::SetFactionStanding{{{1, 250}, {64, 9}, {2, 310}}});
    s.frame();
    const auto& standings = s.reputations().standings;
    ASSERT_EQ(standings.size(), 6u);
    EXPECT_EQ(standings[3].flags, 0);
    EXPECT_EQ(standings[5].flags, kFactionVisible);
    EXPECT_EQ(standings[1].standing, 250);
    EXPECT_EQ(standings[1].flags, kFactionKeepHidden);  // stored, kept hidden
    EXPECT_EQ(standings[2].flags, kFactionVisible);
    EXPECT_TRUE(log.contains(
        "warning: net: SMSG_SET_FACTION_VISIBLE names reputation slot 70, past the 64-entry faction list — dropped"));
    EXPECT_TRUE(log.contains(
        "warning: net: SMSG_SET_FACTION_STANDING names reputation slot 64, past the 64-entry faction list — dropped"));
    EXPECT_EQ(s.world().resource<ReputationUpdates>().count, 1u);

    // Forced reactions: replaced with a new revision, emptied when the session ends.
    s.send(EventKind::SetForcedReactions, protocol::SetForcedReactions{{{1, 2}, {3, 4}}});
    s.frame();
    EXPECT_EQ(s.reputations().forced_reactions.size(), 2u);
    EXPECT_EQ(s.reputations().revision, 1u);
    s.send(EventKind::SessionEnded, protocol::SessionEndedEvent{"gone", 0});
    s.frame();
    EXPECT_TRUE(s.reputations().forced_reactions.empty());
    EXPECT_EQ(s.reputations().standings.size(), 6u);
}

TEST(Reputations, StandingRanks) {
    const std::pair<int32_t, uint8_t> cases[] = {{-42000, 0}, {-6001, 0}, {-6000, 1}, {-3000, 2}, {-1, 2},
                                                 {0, 3},      {2999, 3},  {3000, 4},  {9000, 5},  {21000, 6},
                                                 {41999, 6},  {42000, 7}};
    for (auto [standing, rank] : cases) EXPECT_EQ(standing_rank(standing), rank) << standing;
}

}  // namespace
}  // namespace korvath::app::net::session
