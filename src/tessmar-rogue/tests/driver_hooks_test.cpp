#include <gtest/gtest.h>

#include "tessmar/rogue/shared_state.hpp"
#include "tessmar/rogue/startup.hpp"

namespace tessmar::rogue {
namespace {

using namespace std::chrono_literals;

struct ManualClock {
    std::chrono::steady_clock::time_point now{};
    MonotonicClock clock() {
        return [this] { return now; };
    }
};

TEST(GameHooks, AutopickTakesTheFirstCardOnlyWhenSwitchedOnByExactlyOne) {
    struct Case {
        const char* value;
        bool picks;
    };
    const Case cases[] = {{"1", true}, {"1 ", false}, {"true", false}, {"01", false}, {nullptr, false}};
    for (const auto& c : cases) {
        ManualClock clock;
        auto shared = std::make_shared<RogueShared>();
        auto hooks = hooks_build(shared, autopick_switch(c.value), clock.clock());
        hooks->emit_event(R"({"type":"choices","level":2})");
        clock.now += 1500ms;
        EXPECT_TRUE(hooks->take_actions().empty()) << (c.value ? c.value : "unset");
        clock.now += 1ms;
        shared->push_action({.kind = PlayerActionKind::Reroll});
        auto actions = hooks->take_actions();
        std::vector<PlayerAction> expected{{.kind = PlayerActionKind::Reroll}};
        if (c.picks) expected.push_back({.kind = PlayerActionKind::PickChoice, .choice = 0});
        EXPECT_EQ(actions, expected) << (c.value ? c.value : "unset");
        clock.now += 10s;
        EXPECT_TRUE(hooks->take_actions().empty());  // the pick is made once
    }
}

TEST(GameHooks, ALaterChoicesEventMovesTheDeadline) {
    ManualClock clock;
    auto shared = std::make_shared<RogueShared>();
    auto hooks = hooks_build(shared, true, clock.clock());
    hooks->emit_event(R"({"type":"choices"})");
    clock.now += 1s;
    hooks->emit_event(R"({"type":"choices"})");
    clock.now += 1s;
    EXPECT_TRUE(hooks->take_actions().empty());
    clock.now += 600ms;
    EXPECT_EQ(hooks->take_actions().size(), 1u);
}

TEST(GameHooks, EventsKeepTheirOrderAndValuesKeepOnlyTheLatest) {
    auto shared = std::make_shared<RogueShared>();
    auto hooks = hooks_build(shared, false);
    hooks->emit_event(R"({"type":"ready"})");
    hooks->emit_event(R"({"type":"start"})");
    hooks->publish_hud("one");
    hooks->publish_hud("two");
    AuraEntry aura;
    aura.name = "Shield";
    aura.spell = 17;
    hooks->publish_auras(std::span(&aura, 1));
    const EffectScale scale{133, 1.25f, true};
    hooks->publish_points(std::span(&scale, 1));
    EXPECT_EQ(shared->take_events(), (std::vector<std::string>{R"({"type":"ready"})", R"({"type":"start"})"}));
    EXPECT_TRUE(shared->take_events().empty());
    EXPECT_EQ(shared->take_hud(), "two");
    EXPECT_FALSE(shared->take_hud());
    EXPECT_EQ(shared->take_auras(), std::vector<AuraEntry>{aura});
    EXPECT_EQ(shared->take_points(), std::vector<EffectScale>{scale});
    EXPECT_FALSE(shared->take_points());
    EXPECT_FALSE(hooks->server_shows_prompts());
}

TEST(RogueShared, EventsBeyondTheLimitDropTheOldest) {
    RogueShared shared;
    for (size_t i = 0; i < RogueShared::EVENT_LIMIT + 3; ++i) shared.push_event(std::to_string(i));
    auto events = shared.take_events();
    ASSERT_EQ(events.size(), RogueShared::EVENT_LIMIT);
    EXPECT_EQ(events.front(), "3");
    EXPECT_EQ(events.back(), std::to_string(RogueShared::EVENT_LIMIT + 2));
}

}  // namespace
}  // namespace tessmar::rogue
