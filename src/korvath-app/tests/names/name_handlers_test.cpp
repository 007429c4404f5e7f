// The name answers through the real apply step.

#include <gtest/gtest.h>

#include "korvath/platform/message_store.hpp"
#include "names/net/name_handlers.hpp"
#include "net/objects/register_object_handlers.hpp"
#include "net/objects/resources.hpp"
#include "net/net_fixture.hpp"

namespace korvath::app::names::net {
namespace {

using protocol::EventKind;

struct Names : testing::NetFixture {
    Names() {
        register_name_handlers(app);
        app::net::objects::register_object_handlers(app);
    }
    NameCache& cache() { return world().resource_mut<NameCache>(); }
    size_t resolved() { return world().resource<platform::Messages<NameResolved>>().len(); }
};

TEST(NameAnswers, StoreResolveRefuseAndInvalidate) {
    Names n;
    const protocol::Guid unit = 0xF130000000000042;
    protocol::ObjectCreateEvent create;
    create.guid = unit;
    create.object_kind = 1;
    create.fields.field_count = 188;
    protocol::fields_set(create.fields, 3, 77);
    n.send(EventKind::ObjectCreate, create);
    n.send(EventKind::NameQueryResponse, protocol::NameQueryResponse{7, "Ardent", 1, 0, 1});
    n.send(EventKind::NameQueryResponse, protocol::NameQueryResponse{7, "Ardent", 1, 0, 1});  // nothing new
    protocol::CreatureQueryEvent wolf;
    wolf.entry = 77;
    wolf.found = true;
    wolf.name = "Wolf";
    n.send(EventKind::CreatureQueryResponse, wolf);
    n.frame();
    ASSERT_NE(n.cache().players.known(7), nullptr);
    EXPECT_EQ(n.cache().players.known(7)->name, "Ardent");
    EXPECT_EQ(n.cache().creatures.known(77)->name, "Wolf");
    EXPECT_FALSE(n.cache().creatures.is_pending(77));
    EXPECT_EQ(n.resolved(), 2u);  // the player once, the wolf unit once

    // The server has no such creature: the record goes, the id is refused.
    protocol::CreatureQueryEvent missing;
    missing.entry = 77;
    n.send(EventKind::CreatureQueryResponse, missing);
    n.send(EventKind::InvalidatePlayer, protocol::InvalidatePlayer{7});
    n.frame();
    EXPECT_EQ(n.cache().creatures.known(77), nullptr);
    EXPECT_TRUE(n.cache().creatures.is_refused(77));
    EXPECT_EQ(n.cache().players.known(7), nullptr);
    EXPECT_EQ(names_player_lookup(n.cache(), 7, QueryPolicy::Ask, nullptr), nullptr);
    EXPECT_TRUE(n.cache().players.is_pending(7));
}

}  // namespace
}  // namespace korvath::app::names::net
