// Item objects and their timers through the real apply step.

#include <gtest/gtest.h>

#include "items/item_query_cache.hpp"
#include "log_capture.hpp"
#include "net/objects/components.hpp"
#include "net/objects/register_object_handlers.hpp"
#include "net/objects/resources.hpp"
#include "net_fixture.hpp"

namespace korvath::app::net::objects {
namespace {

using protocol::EventKind;

constexpr protocol::Guid kItem = 0x4000000000000011, kSelf = 7;

protocol::ItemCreateEvent item_create(uint32_t entry) {
    protocol::ItemCreateEvent e;
    e.guid = kItem;
    e.fields.field_count = 48;
    protocol::fields_set(e.fields, 3, entry);
    protocol::fields_set(e.fields, 6, kSelf);
    return e;
}

struct Items : testing::NetFixture {
    Items() { register_object_handlers(app); }
    const Countdowns* countdowns() {
        auto e = world().resource<GuidEntityMap>().find(kItem);
        return e ? world().get<Countdowns>(*e) : nullptr;
    }
    items::ItemQueryCache& cache() { return world().resource_mut<items::ItemQueryCache>(); }
};

TEST(Items, TimersBeforeTheItemApplyAtItsCreate) {
    Items c;
    testing::LogCapture log("korvath_app::net::objects");
    c.send(EventKind::ItemEnchantTimeUpdate, protocol::ItemEnchantTimeUpdate{kItem, 2, 60});
    c.send(EventKind::ItemEnchantTimeUpdate, protocol::ItemEnchantTimeUpdate{kItem, 7, 60});
    c.send(EventKind::ItemCreate, item_create(25));
    c.send(EventKind::ItemCreate, item_create(25));  // again: merged, nothing spawned
    c.frame();
    ASSERT_TRUE(c.countdowns());
    EXPECT_TRUE(c.countdowns()->enchants[2]);
    EXPECT_TRUE(log.contains("warning: enchant timer: queued slot 7 for 0x4000000000000011 is past the seventh — refused"));
    EXPECT_EQ(c.world().resource<GuidEntityMap>().entities.size(), 1u);
    EXPECT_EQ(c.count_sent<apply::ItemQuery>(), 1u);

    // Held: seconds 0 clear a deadline; a slot past 6 is refused.
    c.send(EventKind::ItemEnchantTimeUpdate, protocol::ItemEnchantTimeUpdate{kItem, 2, 0});
    c.send(EventKind::ItemEnchantTimeUpdate, protocol::ItemEnchantTimeUpdate{kItem, 9, 30});
    c.send(EventKind::ItemTimeUpdate, protocol::ItemTimeUpdate{kItem, 300});
    c.frame();
    EXPECT_FALSE(c.countdowns()->enchants[2]);
    EXPECT_TRUE(c.countdowns()->duration);
    EXPECT_TRUE(log.contains("error: enchant timer: item 0x4000000000000011 slot 9 is past the seventh — refused"));

    // The wire's counts are signed: a negative one clears, never a deadline a lifetime away.
    c.send(EventKind::ItemEnchantTimeUpdate, protocol::ItemEnchantTimeUpdate{kItem, 3, 60});
    c.frame();
    ASSERT_TRUE(c.countdowns()->enchants[3]);
    c.send(EventKind::ItemEnchantTimeUpdate, protocol::ItemEnchantTimeUpdate{kItem, 3, 0xFFFFFFFF});
    c.send(EventKind::ItemTimeUpdate, protocol::ItemTimeUpdate{kItem, 0x80000000});
    c.frame();
    EXPECT_FALSE(c.countdowns()->enchants[3]);
    EXPECT_FALSE(c.countdowns()->duration);
}

TEST(Items, TemplateAnswersClearThePendingEntry) {
    Items c;
    c.send(EventKind::ItemCreate, item_create(25));
    c.frame();
    EXPECT_TRUE(c.cache().records.is_pending(25));
    c.send(EventKind::ItemQuerySingleResponse, protocol::ItemQuerySingleResponse{25, {}});  // no such item
    c.frame();
    EXPECT_FALSE(c.cache().records.is_pending(25));
    EXPECT_TRUE(c.cache().holders.empty());

    protocol::ItemQuerySingleResponse sword{26, std::make_unique<protocol::ItemTemplate>()};
    sword.item->name = "Sword";
    c.send(EventKind::ItemQuerySingleResponse, std::move(sword));
    c.frame();
    ASSERT_NE(c.cache().records.known(26), nullptr);
    EXPECT_EQ(c.cache().records.known(26)->name, "Sword");
}

TEST(ItemQueryCache, WaitingListsAreBounded) {
    items::ItemQueryCache cache;
    for (uint64_t item = 1; item <= items::kPendingLimit + 10; ++item) cache.queue_enchant(item, {0, 5});
    for (uint32_t slot = 0; slot < 3 * items::kPendingLimit; ++slot)
        cache.queue_enchant(1'000'000, {slot % 7, static_cast<int32_t>(slot)});
    EXPECT_LE(cache.queued_items(), items::kPendingLimit);
    EXPECT_TRUE(cache.take_enchants(1).empty());  // the oldest went first
    auto newest = cache.take_enchants(1'000'000);
    EXPECT_EQ(newest.size(), 7u);  // one per slot, the latest value
    for (uint64_t holder = 0; holder < 2 * items::kPendingLimit; ++holder) cache.add_holder(3, holder);
    EXPECT_EQ(cache.holders[3].size(), items::kPendingLimit);
}

}  // namespace
}  // namespace korvath::app::net::objects
