#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/server_message.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "tessmar/rogue/proto/chat.hpp"
#include "tessmar/rogue/proto/gossip.hpp"
#include "tessmar/rogue/proto/json_quote.hpp"
#include "tessmar/rogue/proto/login.hpp"
#include "tessmar/rogue/proto/movement.hpp"
#include "tessmar/rogue/proto/objects.hpp"
#include "tessmar/rogue/proto/queries.hpp"
#include "tessmar/rogue/proto/spell_texts.hpp"
#include "tessmar/rogue/proto/spells.hpp"

namespace tessmar::rogue::proto {
namespace {

namespace kp = korvath::protocol;
using korvath::testing::ByteWriter;

constexpr Guid kHero = 0x0000000000000042ull;
constexpr Guid kWolf = 0xF130000300000007ull;

kp::ServerMessage decode_whole(const WorldPacket& p, size_t unread = 0) {
    auto m = kp::server_message_decode_counted(p.opcode, p.body);
    EXPECT_TRUE(m.has_value()) << std::hex << p.opcode << ": " << (m ? "" : m.error().message);
    if (!m) return kp::Unhandled{};
    EXPECT_EQ(m->unread, unread) << std::hex << p.opcode;
    return std::move(m->message);
}

template <typename T>
T decode_as(const WorldPacket& p) {
    auto m = decode_whole(p);
    EXPECT_TRUE(m.holds<T>()) << kp::server_message_name(m);
    if (!m.holds<T>()) return T{};
    return std::move(m.get<T>());
}

std::vector<uint8_t> bytes(ByteWriter& w) { return w.take(); }

struct Sample {
    const char* name;
    WorldPacket packet;
    size_t unread = 0;     // trailing bytes the client does not read
    bool handled = true;   // whether the client decodes the message at all
};

ItemQueryInfo sample_item(std::vector<std::string> lines) {
    ItemQueryInfo item;
    item.name = "Band of Embers";
    item.effect_lines = std::move(lines);
    item.description = "Warm to the touch.";
    item.entry = 90001;
    item.class_id = 4;
    item.subclass = 0;
    item.display_id = 9834;
    item.quality = 3;
    item.inventory_type = 11;
    item.sheath = 0;
    item.armor = 12;
    item.health_bonus = 35;
    return item;
}

// Every builder gives a body that the client decodes whole, as a message it handles (the
// account data digest it skips, the spell damage log's last byte it leaves).
TEST(ProtoWorldPackets, EveryBuilderDecodesWholeInTheClient) {
    CharEnumEntry hero{.guid = kHero, .name = "Bob", .race = 1, .class_id = 1, .gender = 0,
                       .appearance = {1, 2, 3, 4, 5}, .level = 7, .zone = 12, .map = 0,
                       .position = {-8949.95f, -132.49f, 83.53f}};
    const std::vector<std::pair<uint32_t, uint32_t>> cooldowns{{133, 1500}, {116, 0}};
    const std::vector<GossipOption> options{{0, 0, "Fireball"}, {9, 0, "Reroll (3 left)"}};
    const std::vector<Guid> hits{kWolf, kWolf + 1};
    const std::vector<Sample> samples = {
        {"auth", build_auth_response()},
        {"char enum", build_char_enum(std::span(&hero, 1))},
        {"verify world", build_login_verify_world(0, {1, 2, 3}, 0.5f)},
        {"account md5", build_account_data_md5(), 0, false},
        {"tutorials", build_tutorial_flags()},
        {"bind point", build_bind_point_update({1, 2, 3}, 0, 12)},
        {"initial spells", build_initial_spells(std::vector<uint32_t>{133, 0x12345})},
        {"factions", build_initialize_factions()},
        {"time speed", build_login_set_time_speed(14, 30)},
        {"world states", build_init_world_states(0, 12)},
        {"weather", build_weather(1, 0.25f)},
        {"action buttons", build_action_buttons(std::vector<std::pair<uint32_t, uint32_t>>{{0, 133}})},
        {"name", build_name_query_response(kHero, "Bob", 1, 0, 1)},
        {"creature", build_creature_query_response(299, "Young Wolf", "", 1, 0, 447)},
        {"creature unknown", build_creature_query_not_found(9001)},
        {"gameobject", build_gameobject_query_response(180000, 3, 259, "Cache")},
        {"item", build_item_query_response(sample_item({"+5% damage"}))},
        {"item unknown", build_item_query_not_found(5)},
        {"npc text", build_npc_text_update(7, "Level 2!")},
        {"system chat", build_chat_system("You found a cache.")},
        {"yell", build_chat_monster_yell(kWolf, "Hogger", "Grr!")},
        {"boss emote", build_chat_boss_emote("Hogger", "%s enters the battlefield!")},
        {"addon", build_addon_whisper(kHero, "QVX", "hp=230")},
        {"notification", build_notification("Not enough gold.")},
        {"sound", build_play_sound(1204)},
        {"gossip", build_gossip_message(kHero, 7, options)},
        {"gossip complete", build_gossip_complete()},
        {"poi", build_gossip_poi("Lair", 10.5f, -3.0f)},
        {"move path", build_monster_move_path(kWolf, {1, 2, 3}, {4, 5, 6}, 11, 1500)},
        {"move face", build_monster_move_face(kWolf, {1, 2, 3}, 12, kHero)},
        {"move stop", build_monster_move_stop(kWolf, {1, 2, 3}, 13)},
        {"root", build_force_move_root(kHero, 1)},
        {"unroot", build_force_move_unroot(kHero, 2)},
        {"run speed", build_force_run_speed_change(kHero, 3, 9.5f)},
        {"teleport", build_move_teleport_ack(kHero, 4, {1, 2, 3}, 1.25f)},
        {"cast result", build_cast_result(133, 173)},
        {"spell start unit", build_spell_start(kHero, 133, 1500, SpellTargetUnit{kWolf})},
        {"spell start point", build_spell_start(kHero, 133, 0, SpellTargetPoint{{1, 2, 3}})},
        {"spell go", build_spell_go(kHero, 133, hits, SpellTargetNone{}, {})},
        {"spell go ammo", build_spell_go(kHero, 75, hits, SpellTargetUnit{kWolf}, {1, 5996, 24})},
        {"cooldown", build_spell_cooldown(kHero, cooldowns)},
        {"melee", build_melee_hit(kWolf, kHero, 17, true)},
        {"spell damage", build_spell_damage_log(kWolf, kHero, 133, 40, 2, true), 1},
        {"periodic", build_periodic_damage_log(kWolf, kHero, 172, 9, 5)},
        {"heal", build_heal_log(kHero, kHero, 2061, 120, 1)},
        {"destroy", build_destroy_object(kWolf)},
        {"inventory failure", build_inventory_change_failure(3, 0x4000000000000103ull)},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.name);
        auto m = decode_whole(s.packet, s.unread);
        EXPECT_EQ(!m.holds<kp::Unhandled>(), s.handled);
    }
}

TEST(ProtoWorldPackets, FixedBodies) {
    struct Case {
        const char* name;
        WorldPacket packet;
        uint16_t opcode;
        std::vector<uint8_t> body;
    };
    ByteWriter time;
    time.u32(0x6539800 + 14 * 64 + 30).f32(0.016666668f);
    ByteWriter auth;
    auth.u8(12).u32(0).u8(0).u32(0);
    ByteWriter weather;
    weather.u32(2).f32(0.5f).u32(0).u8(0);
    ByteWriter cast;
    cast.u32(133).u8(2).u8(173);
    ByteWriter failure;
    failure.u8(3).u64(0x4000000000000103ull).u64(0).u8(0);
    const std::vector<Case> cases = {
        {"auth", build_auth_response(), kp::SMSG_AUTH_RESPONSE, bytes(auth)},
        {"creature unknown", build_creature_query_not_found(9001), kp::SMSG_CREATURE_QUERY_RESPONSE,
         {0x29, 0x23, 0x00, 0x80}},
        {"time speed", build_login_set_time_speed(14, 30), kp::SMSG_LOGIN_SETTIMESPEED, bytes(time)},
        {"weather", build_weather(2, 0.5f), kp::SMSG_WEATHER, bytes(weather)},
        {"cast result", build_cast_result(133, 173), kp::SMSG_CAST_RESULT, bytes(cast)},
        {"inventory failure", build_inventory_change_failure(3, 0x4000000000000103ull),
         kp::SMSG_INVENTORY_CHANGE_FAILURE, bytes(failure)},
        {"gossip complete", build_gossip_complete(), kp::SMSG_GOSSIP_COMPLETE, {}},
        {"tutorials", build_tutorial_flags(), kp::SMSG_TUTORIAL_FLAGS, std::vector<uint8_t>(32, 0xFF)},
        {"account md5", build_account_data_md5(), kp::SMSG_ACCOUNT_DATA_MD5, std::vector<uint8_t>(128, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.packet.opcode, c.opcode);
        EXPECT_EQ(c.packet.body, c.body);
    }
}

TEST(ProtoWorldPackets, CharacterListRoundTrips) {
    CharEnumEntry a{.guid = kHero, .name = "Bob", .race = 2, .class_id = 3, .gender = 1,
                    .appearance = {1, 2, 3, 4, 5}, .level = 9, .zone = 12, .map = 1,
                    .position = {1.5f, -2.5f, 3.25f}};
    a.equipment[4] = {1234, 5};
    a.equipment[18] = {77, 19};
    CharEnumEntry b;
    b.guid = 0xFFFFFF;
    b.name = "Ann";
    auto got = decode_as<kp::CharEnum>(build_char_enum(std::vector{a, b})).characters;
    ASSERT_EQ(got.size(), 2u);
    kp::CharEnumEntry want{.guid = kHero, .name = "Bob", .race = 2, .char_class = 3, .gender = 1, .skin = 1,
                           .face = 2, .hair_style = 3, .hair_color = 4, .facial_hair = 5, .level = 9,
                           .zone = 12, .map = 1, .position = {1.5f, -2.5f, 3.25f}};
    want.equipment = a.equipment;
    EXPECT_EQ(got[0], want);
    EXPECT_EQ(got[1].name, "Ann");
    EXPECT_EQ(got[1].guid, 0xFFFFFFu);
}

TEST(ProtoWorldPackets, ChatLinesRoundTrip) {
    auto yell = decode_as<kp::Messagechat>(build_chat_monster_yell(kWolf, "Hogger", "Grr!"));
    EXPECT_EQ(yell.chat_type, 12);
    EXPECT_EQ(yell.sender_guid, kWolf);
    EXPECT_EQ(yell.sender_name, "Hogger");
    EXPECT_EQ(yell.text, "Grr!");

    auto addon = decode_as<kp::Messagechat>(build_addon_whisper(kHero, "QVX", "hp=230;dmg=1.000"));
    EXPECT_EQ(addon.chat_type, 6);
    EXPECT_EQ(addon.language, 0xFFFFFFFFu);
    EXPECT_EQ(addon.sender_guid, kHero);
    EXPECT_EQ(addon.text, "QVX\thp=230;dmg=1.000");

    auto system = decode_as<kp::Messagechat>(build_chat_system("Loot: [Band]"));
    EXPECT_EQ(system.chat_type, 10);
    EXPECT_EQ(system.text, "Loot: [Band]");

    // An empty speaker name still carries its length word and closing byte.
    auto emote = build_chat_boss_emote("", "%s arrives");
    ByteWriter want;
    want.u8(90).u32(0).u32(1).u8(0).u64(0).u32(11).cstr("%s arrives").u8(0);
    EXPECT_EQ(emote.body, bytes(want));
    EXPECT_EQ(decode_as<kp::Messagechat>(emote).text, "%s arrives");
}

TEST(ProtoWorldPackets, SpellGoCutsHitsAndPutsAmmunitionLast) {
    std::vector<Guid> hits(300);
    for (size_t i = 0; i < hits.size(); ++i) hits[i] = kWolf + i;
    auto go = decode_as<kp::SpellGo>(build_spell_go(kHero, 133, hits, SpellTargetNone{}, {}));
    EXPECT_EQ(go.cast_flags, 0x100);
    ASSERT_EQ(go.hits.size(), 255u);
    EXPECT_EQ(go.hits.back(), kWolf + 254);
    EXPECT_TRUE(go.misses.empty());

    auto shot = build_spell_go(kHero, 75, std::span(hits).first(1), SpellTargetUnit{kWolf}, {1, 5996, 24});
    ByteWriter tail;
    tail.u16(0x0002).u8(0xD1).u8(0x07).u8(0x03).u8(0x30).u8(0xF1).u32(5996).u32(24);
    auto want_tail = bytes(tail);
    ASSERT_GE(shot.body.size(), want_tail.size());
    EXPECT_TRUE(std::equal(want_tail.begin(), want_tail.end(), shot.body.end() - want_tail.size()));
    auto decoded = decode_as<kp::SpellGo>(shot);
    EXPECT_EQ(decoded.cast_flags, 0x120);
    EXPECT_EQ(decoded.targets.unit_target, kWolf);
    EXPECT_EQ(decoded.ammo_display_id, 5996u);
}

TEST(ProtoWorldPackets, SpellTargetBlocks) {
    // A unit of Guid 0 is the flag word 2 and the single mask byte 0.
    auto zero = build_spell_start(kHero, 133, 0, SpellTargetUnit{0});
    EXPECT_EQ(std::vector<uint8_t>(zero.body.end() - 3, zero.body.end()), (std::vector<uint8_t>{2, 0, 0}));
    auto point = decode_as<kp::SpellStart>(build_spell_start(kHero, 133, 2500, SpellTargetPoint{{1, 2, 3}}));
    EXPECT_EQ(point.targets.target_flags, 0x40);
    EXPECT_EQ(point.targets.destination, (kp::Vector3{1, 2, 3}));
}

TEST(ProtoWorldPackets, MonsterMovesRoundTrip) {
    auto path = decode_as<kp::MonsterMove>(build_monster_move_path(kWolf, {1, 2, 3}, {4, 5, 6}, 11, 0));
    EXPECT_EQ(path.guid, kWolf);
    EXPECT_EQ(path.start, (kp::Vector3{1, 2, 3}));
    EXPECT_EQ(path.spline_id, 11u);
    EXPECT_EQ(path.duration, 1u);  // 0 is sent as 1
    EXPECT_TRUE(path.run_mode);
    ASSERT_FALSE(path.path.empty());
    EXPECT_EQ(path.path.back(), (kp::Vector3{4, 5, 6}));

    EXPECT_TRUE(decode_as<kp::MonsterMove>(build_monster_move_stop(kWolf, {1, 2, 3}, 12)).stopped);
}

TEST(ProtoWorldPackets, ItemRecordSpellsFromEffectLines) {
    const std::vector<std::string> six{"one", "two", "three", "four", "five", "six"};
    auto item = decode_as<kp::ItemQuerySingleResponse>(build_item_query_response(sample_item(six)));
    ASSERT_TRUE(item.item);
    EXPECT_EQ(item.item_id, 90001u);
    EXPECT_EQ(item.item->name, "Band of Embers");
    EXPECT_EQ(item.item->description, "Warm to the touch.");
    EXPECT_EQ(item.item->bonding, 1u);
    EXPECT_EQ(item.item->armor, 12u);
    EXPECT_EQ(item.item->allowable_class, 0xFFFFFFFFu);
    ASSERT_EQ(item.item->spells.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(effect_text_for_spell(item.item->spells[i].spell_id), six[i]);
        EXPECT_EQ(item.item->spells[i].trigger, 1u);
    }
    EXPECT_EQ(effect_text_for_spell(item.item->spells[4].spell_id), "five\nEquip: six");

    auto plain = decode_as<kp::ItemQuerySingleResponse>(build_item_query_response(sample_item({})));
    ASSERT_TRUE(plain.item);
    EXPECT_EQ(plain.item->bonding, 0u);
    EXPECT_TRUE(plain.item->spells.empty());
    ByteWriter empty_spells;
    for (int i = 0; i < 5; ++i) empty_spells.u32(0).u32(0).i32(0).i32(-1).u32(0).i32(-1);
    auto pattern = bytes(empty_spells);
    auto body = build_item_query_response(sample_item({})).body;
    EXPECT_NE(std::search(body.begin(), body.end(), pattern.begin(), pattern.end()), body.end());
    ASSERT_FALSE(plain.item->stats.empty());
    EXPECT_EQ(plain.item->stats[0].value, 35);

    EXPECT_FALSE(decode_as<kp::ItemQuerySingleResponse>(build_item_query_not_found(5)).item);
}

TEST(ProtoWorldPackets, ActionButtonsAndInitialSpells) {
    const std::vector<std::pair<uint32_t, uint32_t>> pairs{{0, 1}, {119, 2}, {120, 3}, {0, 4}, {500, 5}};
    auto packet = build_action_buttons(pairs);
    ASSERT_EQ(packet.body.size(), 480u);
    std::vector<uint8_t> want(480, 0);
    want[0] = 4;
    want[119 * 4] = 2;
    EXPECT_EQ(packet.body, want);

    ByteWriter spells;
    spells.u8(0).u16(2).u16(0x2345).u16(0).u16(133).u16(0).u16(0);
    EXPECT_EQ(build_initial_spells(std::vector<uint32_t>{0x12345, 133}).body, bytes(spells));
}

TEST(ProtoWorldPackets, EffectTextRegistry) {
    const uint32_t a = effect_text_spell_id("registry: Increases damage by 5%.");
    EXPECT_GE(a, FIRST_TEXT_SPELL_ID);
    EXPECT_EQ(effect_text_spell_id("registry: Increases damage by 5%."), a);
    const uint32_t b = effect_text_spell_id("registry: increases damage by 5%.");
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(effect_text_for_spell(b), "registry: increases damage by 5%.");
    EXPECT_EQ(effect_text_for_spell(FIRST_TEXT_SPELL_ID - 1), std::nullopt);
    EXPECT_EQ(effect_text_for_spell(0xFFFFFFFF), std::nullopt);
}

TEST(ProtoWorldPackets, JsonQuote) {
    struct Case {
        std::string in, out;
    };
    const std::vector<Case> cases = {
        {"a\tb", "\"a\\u0009b\""},
        {"", "\"\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {"l1\nl2\r", "\"l1\\nl2\\u000d\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {"Zaubererstäbe", "\"Zaubererstäbe\""},
    };
    for (const auto& c : cases) EXPECT_EQ(json_quote(c.in), c.out) << c.in;
    EXPECT_EQ(json_quote("a\tb").size(), 10u);
}

}  // namespace
}  // namespace tessmar::rogue::proto
