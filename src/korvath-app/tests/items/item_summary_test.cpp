// The equipment visuals' look at an item slot's record, through the real item record cache.

#include "items/item_summary.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace korvath::app::items {
namespace {

constexpr uint32_t kEntry = 2500;

struct Slot {
    ItemQueryCache cache;
    std::vector<net::apply::OutgoingCommand> sent;
    net::apply::OutgoingCommands out{[this](net::apply::OutgoingCommand c) {
        sent.push_back(std::move(c));
        return true;
    }};
    ItemSummary look(bool changed) { return item_summary(cache, &out, changed, kEntry); }
    size_t asked() const {
        size_t n = 0;
        for (const auto& c : sent) {
            const auto* q = std::get_if<net::apply::ItemQuery>(&c);
            n += q && q->entry == kEntry && q->guid == 0;
        }
        return n;
    }
    // The entry asked for once and refused by the server.
    void refuse() {
        (void)look(false);
        cache.records.refuse(kEntry);
        sent.clear();
    }
};

TEST(ItemSummary, AnUnknownEntryIsAskedOnceAndReadWhenItArrives) {
    Slot s;
    for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(s.look(false).present);
    EXPECT_EQ(s.asked(), 1u);

    protocol::ItemTemplate t;
    t.display_info_id = 11, t.inventory_type = 13, t.sheath = 3, t.item_class = 2, t.subclass = 7, t.material = 1;
    s.cache.records.store(kEntry, t);
    for (bool changed : {false, true}) {
        auto got = s.look(changed);
        ASSERT_TRUE(got.present);
        EXPECT_EQ((std::vector<uint32_t>{got.display_id, got.inventory_type, got.sheath_type, got.item_class,
                                         got.subclass, got.material}),
                  (std::vector<uint32_t>{11, 13, 3, 2, 7, 1}));
    }
    EXPECT_EQ(s.asked(), 1u);
}

TEST(ItemSummary, ARefusedEntryIsAskedAgainOnlyWhenTheSlotChanged) {
    Slot s;
    s.refuse();
    EXPECT_FALSE(s.look(false).present);
    EXPECT_EQ(s.asked(), 0u);
    EXPECT_TRUE(s.cache.records.is_refused(kEntry));

    EXPECT_FALSE(s.look(true).present);
    EXPECT_EQ(s.asked(), 1u);
    EXPECT_FALSE(s.cache.records.is_refused(kEntry));
    EXPECT_TRUE(s.cache.records.is_pending(kEntry));

    // Still pending: neither an unchanged nor a changed look asks again.
    EXPECT_FALSE(s.look(true).present);
    EXPECT_FALSE(s.look(false).present);
    EXPECT_EQ(s.asked(), 1u);
}

}  // namespace
}  // namespace korvath::app::items
