// The request steps of the record caches and the storing of an arrived record.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "items/item_query_cache.hpp"
#include "log_capture.hpp"
#include "net/net_fixture.hpp"
#include "records/record_answers.hpp"
#include "records/page_text_cache.hpp"
#include "records/quest_cache.hpp"

namespace korvath::app::records {
namespace {

using net::apply::OutgoingCommand;
using net::apply::OutgoingCommands;

struct RequestStep {
    const char* target;
    std::function<void(const OutgoingCommands*)> ask;
    std::string line;
    OutgoingCommand command;
};

bool same(const OutgoingCommand& a, const OutgoingCommand& b) {
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& x) {
            using C = std::decay_t<decltype(x)>;
            const auto& y = std::get<C>(b);
            if constexpr (std::is_same_v<C, net::apply::QuestQuery>) {
                return x.quest == y.quest;
            } else if constexpr (std::is_same_v<C, net::apply::PageTextQuery>) {
                return x.page_id == y.page_id && x.guid == y.guid;
            } else if constexpr (std::is_same_v<C, net::apply::ItemQuery>) {
                return x.entry == y.entry && x.guid == y.guid;
            } else {
                return false;
            }
        },
        a);
}

const std::vector<RequestStep>& request_steps() {
    static const std::vector<RequestStep> rows{
        {"korvath_app::items", [](auto* out) { items::item_query_ask(25, 0x40, out); },
         "debug: items: asking template (entry 25)", net::apply::ItemQuery{25, 0x40}},
        {"korvath_app::ui_item_text", [](auto* out) { page_text_query_ask(3, 0xF110000000000abc, out); },
         "debug: page text: asking page 3 (object 0xf110000000000abc)",
         net::apply::PageTextQuery{3, 0xF110000000000abc}},
        {"korvath_app::ui_quest_log", [](auto* out) { quest_query_ask(783, out); },
         "debug: ui_quest_log: asking quest template (quest 783)", net::apply::QuestQuery{783}},
    };
    return rows;
}

TEST(RecordQueries, EachStepLogsAndSendsItsCommandWhateverTheLogLevel) {
    for (const auto& row : request_steps()) {
        SCOPED_TRACE(row.target);
        std::vector<OutgoingCommand> sent;
        OutgoingCommands out{[&](OutgoingCommand c) {
            sent.push_back(std::move(c));
            return true;
        }};
        {
            testing::LogCapture log(row.target);
            row.ask(&out);
            EXPECT_EQ(log.lines(), std::vector<std::string>{row.line});
        }
        auto& logger = log::logger(row.target);
        const auto level = logger.level();
        logger.set_level(spdlog::level::info);
        row.ask(&out);
        logger.set_level(level);
        ASSERT_EQ(sent.size(), 2u);
        for (const auto& c : sent) EXPECT_TRUE(same(c, row.command));

        // A closed channel or no sender at all: dropped quietly.
        OutgoingCommands closed{[](OutgoingCommand) { return false; }};
        row.ask(&closed);
        row.ask(nullptr);
    }
}

TEST(RecordQueries, CachesAskOnceForAMissingRecord) {
    std::vector<OutgoingCommand> sent;
    OutgoingCommands out{[&](OutgoingCommand c) {
        sent.push_back(std::move(c));
        return true;
    }};
    PageTextCache pages;
    QuestTemplateCache quests;
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_EQ(page_text_lookup(pages, 3, names::QueryPolicy::Ask, &out, 0x99), nullptr);
        EXPECT_EQ(quest_template_lookup(quests, 783, names::QueryPolicy::Ask, &out), nullptr);
    }
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(same(sent[0], net::apply::PageTextQuery{3, 0x99}));
    EXPECT_TRUE(same(sent[1], net::apply::QuestQuery{783}));

    pages.pages.store(3, {"Dear reader", 4});
    protocol::QuestQueryPayload quest;
    quest.title = "Wolves";
    quests.quests.store(783, std::move(quest));
    ASSERT_NE(page_text_lookup(pages, 3, names::QueryPolicy::Ask, &out, 0x99), nullptr);
    EXPECT_EQ(page_text_lookup(pages, 3, names::QueryPolicy::Ask, &out, 0x99)->next_page, 4u);
    ASSERT_NE(quest_template_lookup(quests, 783, names::QueryPolicy::Ask, &out), nullptr);
    EXPECT_EQ(quest_template_lookup(quests, 783, names::QueryPolicy::Ask, &out)->title, "Wolves");
    EXPECT_EQ(sent.size(), 2u);
}

TEST(RecordQueries, StoringClearsPendingAndRefusedAndCountsEveryStore) {
    PageTextCache cache;
    auto& pages = cache.pages;
    (void)page_text_lookup(cache, 3, names::QueryPolicy::Ask, nullptr, 0);  // pending
    (void)page_text_lookup(cache, 5, names::QueryPolicy::Ask, nullptr, 0);
    pages.refuse(5);  // refused
    pages.store(3, {"first", 0});
    pages.store(3, {"second", 0});
    pages.store(5, {"five", 0});
    for (uint32_t id : {3u, 5u}) {
        EXPECT_FALSE(pages.is_pending(id));
        EXPECT_FALSE(pages.is_refused(id));
    }
    ASSERT_NE(pages.known(3), nullptr);
    EXPECT_EQ(pages.known(3)->text, "second");
    EXPECT_EQ(pages.revision(), 4u);  // the refusal and three stores
}

TEST(RecordAnswers, AnswersFillTheCachesThroughTheApplyStep) {
    testing::NetFixture c;
    register_record_handlers(c.app);
    using protocol::EventKind;
    auto quest = [](uint32_t id) {
        protocol::QuestQueryResponse answer{std::make_unique<protocol::QuestQueryPayload>()};
        answer.quest->quest_id = id;
        answer.quest->title = "Wolves";
        return answer;
    };
    c.send(EventKind::PageTextQueryResponse, protocol::PageTextQueryResponse{3, "Dear reader", 4});
    c.send(EventKind::PageTextQueryResponse, protocol::PageTextQueryResponse{0, "no page", 0});
    c.send(EventKind::QuestQueryResponse, quest(783));
    c.send(EventKind::QuestQueryResponse, quest(0));
    c.send(EventKind::QuestQueryResponse, protocol::QuestQueryResponse{});
    c.frame();

    const auto& pages = c.world().resource<PageTextCache>().pages;
    ASSERT_NE(pages.known(3), nullptr);
    EXPECT_EQ(pages.known(3)->text, "Dear reader");
    EXPECT_EQ(pages.known(3)->next_page, 4u);
    EXPECT_EQ(pages.revision(), 1u);
    const auto& quests = c.world().resource<QuestTemplateCache>().quests;
    ASSERT_NE(quests.known(783), nullptr);
    EXPECT_EQ(quests.known(783)->title, "Wolves");
    EXPECT_EQ(quests.revision(), 1u);
}

}  // namespace
}  // namespace korvath::app::records
