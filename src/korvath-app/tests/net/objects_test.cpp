// The object store through the real apply step: create, values and removal events in, entities
// and their components out.

#include <cmath>

#include <gtest/gtest.h>

#include "korvath/platform/query.hpp"
#include "net/motion/spline.hpp"
#include "net/objects/create_spline_switch.hpp"
#include "net/objects/register_object_handlers.hpp"
#include "net/objects/self_player.hpp"
#include "net/objects/values.hpp"
#include "net_fixture.hpp"

namespace korvath::app::net::objects {
namespace {

using protocol::EventKind;
using protocol::UpdateFields;

constexpr protocol::Guid kUnit = 0xF130000000000042;
constexpr protocol::Guid kPlayer = 7;
constexpr protocol::Guid kGameObject = 0xF110000000000009;

UpdateFields typed(uint16_t count, std::initializer_list<std::pair<uint16_t, uint32_t>> values = {}) {
    UpdateFields f;
    f.field_count = count;
    for (auto [i, v] : values) protocol::fields_set(f, i, v);
    return f;
}
UpdateFields delta(std::initializer_list<std::pair<uint16_t, uint32_t>> values) { return typed(0, values); }

protocol::ObjectCreateEvent create(protocol::Guid guid, ObjectKind kind, float x, float y, float z, float o,
                                   UpdateFields fields) {
    protocol::ObjectCreateEvent e;
    e.guid = guid;
    e.object_kind = static_cast<uint8_t>(kind);
    e.position = {x, y, z, o};
    e.fields = std::move(fields);
    return e;
}
protocol::ObjectCreateEvent unit_at(float x, float y, float z, float o) {
    return create(kUnit, ObjectKind::Unit, x, y, z, o, typed(188));
}

struct Objects : testing::NetFixture {
    Objects() { register_object_handlers(app); }
    std::optional<platform::Entity> entity_of(protocol::Guid guid) {
        return world().resource<GuidEntityMap>().find(guid);
    }
    template <typename T>
    const T* component(protocol::Guid guid) {
        auto e = entity_of(guid);
        return e ? world().get<T>(*e) : nullptr;
    }
};

void expect_near(const std::array<float, 3>& got, const std::array<float, 3>& want) {
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], 1e-6) << k;
}

TEST(ObjectCreate, ServerAxesBecomeTheTransformAndASecondCreateReusesTheEntity) {
    Objects c;
    const float o = 0.8f;
    c.send(EventKind::ObjectCreate, unit_at(1, 2, 3, o));
    c.send(EventKind::ObjectCreate, create(kGameObject, ObjectKind::GameObject, 5, 6, 7, 0, typed(26)));
    c.frame();
    auto unit = c.entity_of(kUnit);
    ASSERT_TRUE(unit);
    const Transform* t = c.component<Transform>(kUnit);
    ASSERT_TRUE(t);
    expect_near(t->translation, {-2, 3, -1});
    EXPECT_NEAR(t->rotation[1], std::sin(o / 2), 1e-6);
    EXPECT_NEAR(t->rotation[3], std::cos(o / 2), 1e-6);
    EXPECT_EQ(c.component<Guid>(kUnit)->value, kUnit);
    EXPECT_EQ(c.component<NetEntity>(kUnit)->kind, ObjectKind::Unit);
    EXPECT_EQ(c.component<ObjectStore>(kUnit)->fields.field_count, 188);

    // Again: same entity; the unit moves, the game object keeps its transform.
    c.send(EventKind::ObjectCreate, unit_at(10, 20, 30, 0));
    c.send(EventKind::ObjectCreate, create(kGameObject, ObjectKind::GameObject, 50, 60, 70, 0, typed(26)));
    c.frame();
    EXPECT_EQ(c.entity_of(kUnit), unit);
    EXPECT_EQ(c.world().resource<GuidEntityMap>().entities.size(), 2u);
    expect_near(c.component<Transform>(kUnit)->translation, {-20, 30, -10});
    expect_near(c.component<Transform>(kGameObject)->translation, {-6, 7, -5});
}

TEST(ObjectCreate, NonFinitePositionsAreNeverWritten) {
    Objects c;
    const float nan = std::nanf("");
    c.send(EventKind::ObjectCreate, unit_at(nan, 2, 3, 0));
    c.frame();
    expect_near(c.component<Transform>(kUnit)->translation, {0, 0, 0});
    c.send(EventKind::ObjectCreate, unit_at(1, 2, 3, 0));
    c.send(EventKind::ObjectCreate, unit_at(4, INFINITY, 3, 0));
    c.send(EventKind::ObjectCreate, unit_at(4, 5, 6, nan));
    c.frame();
    const Transform* t = c.component<Transform>(kUnit);
    expect_near(t->translation, {-2, 3, -1});
    for (float q : t->rotation) EXPECT_TRUE(std::isfinite(q));
}

TEST(ObjectCreate, SplinesAreAcceptedOnlyWhenTheyCanStillRun) {
    struct Case {
        const char* what;
        size_t points;
        uint32_t passed, duration;
        bool enabled, accepted;
    };
    const Case cases[] = {
        {"running", 3, 1500, 4000, true, true},
        {"passed equals duration", 3, 4000, 4000, true, false},
        {"duration 0", 3, 0, 0, true, false},
        {"one point", 1, 0, 4000, true, false},
        {"switched off", 3, 0, 4000, false, false},
        {"longest duration", 3, 0, 0xFFFFFFFFu, true, true},
    };
    for (const auto& k : cases) {
        Objects c;
        c.world().resource_mut<CreateSplineSwitch>().enabled = k.enabled;
        auto e = unit_at(1, 2, 3, 0);
        protocol::MovementSpline s;
        for (size_t i = 0; i < k.points; ++i) s.points.push_back({float(i), 0, 0});
        s.time_passed = k.passed;
        s.duration = k.duration;
        s.flying = true;
        e.spline = s;
        auto before = std::chrono::steady_clock::now();
        c.send(EventKind::ObjectCreate, e);
        c.frame();
        const auto* spline = c.component<motion::Spline>(kUnit);
        ASSERT_EQ(spline != nullptr, k.accepted) << k.what;
        if (!spline) continue;
        EXPECT_FALSE(spline->linear) << k.what;
        EXPECT_LE(spline->start, before - std::chrono::milliseconds(k.passed) + std::chrono::seconds(1)) << k.what;
        EXPECT_EQ(spline->duration, std::chrono::milliseconds(k.duration)) << k.what;
        // A later create without a path takes the held one away.
        c.send(EventKind::ObjectCreate, unit_at(1, 2, 3, 0));
        c.frame();
        EXPECT_EQ(c.component<motion::Spline>(kUnit), nullptr) << k.what;
    }
}

TEST(CreateSplineSwitch, OnlyExactZeroOrOffDisables) {
    EXPECT_TRUE(create_spline_enabled(std::nullopt));
    for (const char* on : {"", "1", "OFF", "false", "off "}) EXPECT_TRUE(create_spline_enabled(on)) << on;
    for (const char* off : {"0", "off"}) EXPECT_FALSE(create_spline_enabled(off)) << off;
}

// Runs the merge inside a one-shot system, as the handlers do, and returns the changed fields.
std::vector<uint16_t> merge(Objects& c, protocol::Guid guid, UpdateFields d) {
    auto id = platform::register_system(c.world(), [](platform::In<std::pair<protocol::Guid, UpdateFields>> in,
                                                      ObjectsParams p) {
        auto entity = p.index->find(in->first);
        return entity ? objects_apply_values(p, *entity, in->first, in->second) : std::vector<uint16_t>{};
    });
    auto out = platform::run_system_with<std::vector<uint16_t>>(c.world(), id, std::pair{guid, std::move(d)});
    EXPECT_TRUE(out);
    return out.value_or(std::vector<uint16_t>{});
}

TEST(ObjectValues, MergeReportsOnlyRealChangesAndSeedsAStorelessEntity) {
    Objects c;
    c.send(EventKind::ObjectCreate, create(kUnit, ObjectKind::Unit, 0, 0, 0, 0, typed(188, {{22, 100}})));
    c.frame();
    EXPECT_TRUE(merge(c, kUnit, delta({{22, 100}})).empty());
    EXPECT_EQ(merge(c, kUnit, delta({{22, 90}, {24, 5}})), (std::vector<uint16_t>{22, 24}));

    // Through the handler: a values block lands in the store; unmapped GUIDs are dropped.
    c.send(EventKind::ObjectValues, protocol::ObjectValuesEvent{kUnit, delta({{22, 80}})});
    c.send(EventKind::ObjectValues, protocol::ObjectValuesEvent{99, delta({{22, 1}})});
    c.frame();
    EXPECT_EQ(protocol::fields_u32(c.component<ObjectStore>(kUnit)->fields, 22), 80u);
    EXPECT_EQ(c.world().resource<GuidEntityMap>().entities.size(), 1u);

    // A mapped entity without a store is seeded from the delta, reporting nothing; the next
    // delta reports its changes.
    platform::Entity bare = c.world().spawn(Guid{kPlayer});
    c.world().resource_mut<GuidEntityMap>().entities.emplace(kPlayer, bare);
    EXPECT_TRUE(merge(c, kPlayer, delta({{22, 1}})).empty());
    ASSERT_TRUE(c.component<ObjectStore>(kPlayer));
    EXPECT_EQ(c.component<ObjectStore>(kPlayer)->fields, delta({{22, 1}}));
    // Its type comes with the next create block; from then on changes are reported.
    EXPECT_EQ(merge(c, kPlayer, typed(1282, {{22, 2}})), std::vector<uint16_t>{22});
    EXPECT_EQ(merge(c, kPlayer, delta({{22, 3}})), std::vector<uint16_t>{22});
}

TEST(ObjectRemoval, OutOfRangeListsAndDestroys) {
    Objects c;
    c.world().resource_mut<SelfGuid>().guid = kPlayer;
    const protocol::Guid item = 0x4000000000000011;
    c.send(EventKind::ObjectCreate, create(kPlayer, ObjectKind::Player, 0, 0, 0, 0, typed(1282)));
    c.send(EventKind::ObjectCreate, unit_at(1, 1, 1, 0));
    c.send(EventKind::ObjectCreate, create(kGameObject, ObjectKind::GameObject, 0, 0, 0, 0, typed(26)));
    c.send(EventKind::ObjectCreate, create(item, ObjectKind::Other, 0, 0, 0, 0, typed(48, {{6, kPlayer}, {3, 25}})));
    c.frame();
    auto unit = *c.entity_of(kUnit), go = *c.entity_of(kGameObject), it = *c.entity_of(item);

    // Only the own GUID: nothing changes. The same GUID twice: unmapped once, faded.
    c.send(EventKind::ObjectsOutOfRange, protocol::ObjectsOutOfRangeEvent{{kPlayer}});
    c.send(EventKind::ObjectsOutOfRange, protocol::ObjectsOutOfRangeEvent{{kUnit, kPlayer, kUnit, 1234}});
    c.world().insert(go, DespawnAnimAnnounced{});
    c.send(EventKind::DestroyObject, protocol::DestroyObject{kGameObject});
    c.send(EventKind::DestroyObject, protocol::DestroyObject{item});
    c.frame();
    EXPECT_TRUE(c.entity_of(kPlayer));
    EXPECT_EQ(c.world().resource<GuidEntityMap>().entities.size(), 1u);
    EXPECT_FALSE(c.world().has<Guid>(unit));
    ASSERT_TRUE(c.world().get<DespawnFade>(unit));
    EXPECT_EQ(c.world().get<DespawnFade>(unit)->start, -1.0f);
    EXPECT_TRUE(c.world().has<PendingDestroy>(go));
    EXPECT_FALSE(c.world().has<DespawnFade>(go));
    EXPECT_FALSE(c.world().is_alive(it));  // items go at once, no fade
    const auto& feed = c.world().resource<OwnItemFeed>().records;
    ASSERT_EQ(feed.size(), 1u);
    EXPECT_EQ(feed[0].item, item);
    EXPECT_EQ(feed[0].entry, 25u);
}

TEST(OwnCorpse, FollowsTheOwnCorpseUntilBones) {
    Objects c;
    const protocol::Guid corpse = 0xF100000000000500, other = 0xF100000000000501;
    c.world().resource_mut<SelfGuid>().guid = kPlayer;
    c.send(EventKind::ObjectCreate, create(other, ObjectKind::Corpse, 0, 0, 0, 0, typed(38, {{6, 99}, {35, 0}})));
    c.send(EventKind::ObjectCreate, create(corpse, ObjectKind::Corpse, 0, 0, 0, 0, typed(38, {{6, kPlayer}, {35, 0}})));
    c.frame();
    EXPECT_EQ(c.world().resource<OwnCorpse>().guid, corpse);
    c.send(EventKind::ObjectValues, protocol::ObjectValuesEvent{corpse, delta({{35, 1}})});
    c.frame();
    EXPECT_EQ(c.world().resource<OwnCorpse>().guid, std::nullopt);
}

TEST(SelfPlayer, TaggedWhileItCarriesTheOwnGuidAndAnnouncedEachTime) {
    Objects c;
    c.app.add_systems(platform::Update{}, platform::system(self_player_tag));
    c.app.add_systems(platform::Update{}, platform::system(active_mover_announce));
    c.send(EventKind::ObjectCreate, create(kPlayer, ObjectKind::Player, 0, 0, 0, 0, typed(1282)));
    c.frame();
    auto step = [&] { c.world().run_schedule(platform::label_of(platform::Update{})); };
    step();
    step();
    EXPECT_EQ(c.count_sent<apply::SetActiveMover>(), 0u);  // no own GUID yet

    c.world().resource_mut<SelfGuid>().guid = kPlayer;
    step();
    step();
    auto self = *c.entity_of(kPlayer);
    EXPECT_TRUE(c.world().has<SelfPlayer>(self));
    EXPECT_EQ(c.count_sent<apply::SetActiveMover>(), 1u);

    c.world().resource_mut<SelfGuid>().guid.reset();
    step();
    EXPECT_FALSE(c.world().has<SelfPlayer>(self));
    c.world().resource_mut<SelfGuid>().guid = kPlayer;
    step();
    step();
    EXPECT_EQ(c.count_sent<apply::SetActiveMover>(), 2u);
}

TEST(ObjectCreate, NamesAreAskedOnceForNewPlayersAndUnits) {
    Objects c;
    c.send(EventKind::ObjectCreate, create(kPlayer, ObjectKind::Player, 0, 0, 0, 0, typed(1282)));
    c.send(EventKind::ObjectCreate, create(kPlayer, ObjectKind::Player, 0, 0, 0, 0, typed(1282)));
    c.send(EventKind::ObjectCreate, create(kUnit, ObjectKind::Unit, 0, 0, 0, 0, typed(188, {{3, 77}, {139, 5}})));
    c.send(EventKind::ObjectCreate, create(kGameObject, ObjectKind::GameObject, 0, 0, 0, 0, typed(26, {{3, 12}})));
    c.frame();
    EXPECT_EQ(c.count_sent<apply::NameQuery>(), 1u);
    EXPECT_EQ(c.count_sent<apply::PetNameQuery>(), 1u);
    EXPECT_EQ(c.count_sent<apply::CreatureQuery>(), 1u);
    EXPECT_EQ(c.count_sent<apply::GameObjectQuery>(), 1u);
}

TEST(GameObjects, AnimationsAndTemplateAnswers) {
    Objects c;
    c.send(EventKind::ObjectCreate, create(kGameObject, ObjectKind::GameObject, 0, 0, 0, 0, typed(26, {{3, 12}})));
    c.send(EventKind::GameobjectCustomAnim, protocol::GameobjectCustomAnim{0x99, 4});  // unmapped: still queued
    c.send(EventKind::GameobjectDespawnAnim, protocol::GameobjectDespawnAnim{0x98});   // unmapped: nothing
    c.send(EventKind::GameobjectDespawnAnim, protocol::GameobjectDespawnAnim{kGameObject});
    c.send(EventKind::GameobjectUnknown, protocol::GameobjectUnknownEvent{55});  // never asked: ignored
    protocol::GameobjectQueryEvent answer;
    answer.entry = 12;
    answer.info.name = "Chest";
    c.send(EventKind::GameobjectQueryResponse, answer);
    c.frame();
    const auto& anims = c.world().resource<GoCustomAnims>().anims;
    ASSERT_EQ(anims.size(), 1u);
    EXPECT_EQ(anims[0].guid, 0x99u);
    EXPECT_TRUE(c.world().has<DespawnAnimAnnounced>(*c.entity_of(kGameObject)));
    auto& templates = c.world().resource_mut<GoTemplateCache>().templates;
    EXPECT_FALSE(templates.is_refused(55));
    ASSERT_NE(templates.known(12), nullptr);
    EXPECT_EQ(templates.known(12)->name, "Chest");

    c.send(EventKind::GameobjectUnknown, protocol::GameobjectUnknownEvent{12});
    c.frame();
    EXPECT_EQ(templates.known(12), nullptr);
    EXPECT_TRUE(templates.is_refused(12));
}

TEST(ObjectQueues, AFloodKeepsTheNewestEntriesWithTheirSequence) {
    Objects c;
    const uint32_t flood = kQueueLimit + 1000;
    for (uint32_t n = 0; n < flood; ++n)
        c.send(EventKind::GameobjectCustomAnim, protocol::GameobjectCustomAnim{kGameObject, n});
    c.frame();
    const auto& anims = c.world().resource<GoCustomAnims>();
    ASSERT_EQ(anims.anims.size(), kQueueLimit);
    EXPECT_EQ(anims.count, flood);
    EXPECT_EQ(anims.anims.front().sequence, 1000u);
    EXPECT_EQ(anims.anims.back().animation, flood - 1);
}

}  // namespace
}  // namespace korvath::app::net::objects
