// The server message catalogue: every message decodes from a well-formed body into its
// variant, fails cleanly when the body is cut at any byte, and leaves trailing bytes unread.

#include <gtest/gtest.h>

#include <functional>

#include "korvath/protocol/server_message.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "message_test_util.hpp"
#include "messages/arms.hpp"

namespace korvath::protocol {
namespace {

using korvath::testing::ByteWriter;
using K = DecodeError::Kind;

struct Case {
    const char* what;
    uint16_t opcode;
    std::vector<uint8_t> body;
    uint16_t index;
    bool every_cut_fails = true;  // false where a shorter body is a valid other form
    bool reads_to_end = false;    // the message takes every byte of its body
};

ByteWriter w() { return ByteWriter(); }

std::vector<Case> cases() {
    std::vector<uint8_t> equipment;
    {
        ByteWriter e;
        for (int i = 0; i < 20; ++i) e.u32(100 + i).u8(i);
        equipment = e.take();
    }
    auto char_entry = w().u64(7).cstr("Ann").u8(1).u8(2).u8(0).u8(1).u8(2).u8(3).u8(4).u8(5).u8(60)
                          .u32(12).u32(0).f32(1).f32(2).f32(3).u32(0).u32(0).u8(1).u32(0).u32(0).u32(0)
                          .bytes(equipment).take();
    return {
        {"char enum", 0x03B, w().u8(1).bytes(char_entry).take(), 2},
        {"new world", 0x03E, w().u32(1).f32(1).f32(2).f32(3).f32(4).take(), 15},
        {"settimespeed", 0x042, w().u32(0).f32(0.0166f).take(), 19},
        {"logout response", 0x04C, w().u32(0).u8(1).take(), 196},
        {"name query", 0x051, w().u64(5).cstr("Bob").cstr("Realm").u32(1).u32(0).u32(2).take(), 51},
        {"creature query", 0x061,
         w().u32(16).cstr("Wolf").cstr("").cstr("").cstr("").cstr("Beast").u32(0).u32(1).u32(2).u32(0).u32(0)
             .u32(0).u32(77).u8(0).u8(1).take(),
         52, false},
        {"who", 0x063, w().u32(1).u32(9).cstr("Ann").cstr("Guild").u32(60).u32(1).u32(1).u32(12).take(), 234},
        {"friend list", 0x067, w().u8(2).u64(1).u8(0).u64(2).u8(1).u32(12).u32(60).u32(1).take(), 231},
        {"group list", 0x07D,
         w().u8(0).u8(1).u32(1).cstr("Bob").u64(2).u8(1).u8(0).u64(1).u8(2).u64(1).u8(2).u8(0).take(), 205},
        {"party stats", 0x07E,
         w().u8(1).u8(2).u32(0x1FFF).u8(1).u16(90).u16(100).u8(0).u16(5).u16(10).u16(60).u16(12).u16(3).u16(4)
             .u32(0x80000001).u16(11).u16(12).u16(0x3).u16(13).u16(14).u64(9).cstr("Rex").take(),
         207},
        {"guild query", 0x055,
         w().u32(1).cstr("G").cstr("r0").cstr("r1").cstr("r2").cstr("r3").cstr("r4").cstr("r5").cstr("r6")
             .cstr("r7").cstr("r8").cstr("r9").u32(1).u32(2).u32(3).u32(4).u32(5).take(),
         235},
        {"guild roster", 0x08A,
         w().u32(2).cstr("motd").cstr("info").u32(1).u32(0xFF).u64(1).u8(0).cstr("A").u32(0).u8(60).u8(1)
             .u32(12).f32(1.5f).cstr("").cstr("").u64(2).u8(1).cstr("B").u32(1).u8(5).u8(2).u32(1).cstr("p")
             .cstr("o").take(),
         236},
        {"guild event", 0x092, w().u8(12).u8(1).cstr("Ann").u64(5).take(), 237},
        {"chat say", 0x096, w().u8(0).u32(7).u64(1).u64(0).u32(3).cstr("hi!").u8(0).take(), 70},
        {"chat channel", 0x096, w().u8(14).u32(0).cstr("World").u32(0).u64(1).u32(2).cstr("x").u8(0).take(), 70},
        {"chat monster", 0x096, w().u8(13).u32(0).u32(4).cstr("Orc").u64(0).u32(2).cstr("x").u8(0).take(), 70},
        {"channel notify", 0x099, w().u8(12).cstr("World").u64(5).u8(1).u8(2).take(), 71},
        {"channel list", 0x09B, w().cstr("World").u8(0).u32(1).u64(1).u8(0).take(), 72},
        {"text emote", 0x105, w().u64(1).u32(2).u32(0).u32(5).str("Bob").u8(0).u8(0).take(), 67},
        {"destroy object", 0x0AA, w().u64(1).take(), 9},
        {"teleport ack", 0x0C7, w().u8(1).u8(1).u32(0).u32(0).u32(0).f32(1).f32(2).f32(3).f32(0).u32(0).take(), 14},
        {"move set speed", 0x0D1, w().u8(1).u8(1).u32(0).u32(0).zeros(16).u32(0).f32(2.5f).take(), 250},
        {"move toggle", 0x0F5, w().u8(1).u8(1).u32(3).take(), 192},
        {"knock back", 0x0EF, w().u8(1).u8(1).u32(1).f32(1).f32(0).f32(5).f32(-3).take(), 194},
        {"item cooldown", 0x0B0, w().u64(1).u32(2).take(), 113},
        {"inventory failure", 0x112, w().u8(1).u32(40).u64(1).u64(2).u8(0).take(), 83, false},
        {"trade status", 0x120, w().u32(12).u32(3).u8(0).u32(4).take(), 271},
        {"initial spells", 0x12A, w().u8(0).u16(2).u16(1).u16(0).u16(2).u16(0).u16(1).u16(1).u16(0).u16(0)
                                      .i32(1000).i32(0).take(), 84},
        {"learned spell", 0x12B, w().u32(0x00012345).take(), 86},
        {"cast result", 0x130, w().u32(1).u8(2).u8(5).take(), 89, false},
        {"spell start", 0x131,
         w().u8(1).u8(1).u8(1).u8(2).u32(133).u16(0x20).u32(1500).u16(0x0842).u8(1).u8(3).f32(1).f32(2).f32(3)
             .u32(5).u32(6).take(),
         106},
        {"spell go", 0x132,
         w().u8(1).u8(1).u8(1).u8(2).u32(133).u16(0).u8(1).u64(3).u8(2).u64(4).u8(11).u8(0).u64(5).u8(2)
             .u16(0x2000).cstr("t").take(),
         107},
        {"spell cooldown", 0x134, w().u64(1).u32(133).u32(1000).take(), 112, false, true},
        {"attacker state", 0x14A,
         w().u32(2).u8(1).u8(1).u8(1).u8(2).u32(0).u8(2).u32(0x100).f32(1).u32(1).u32(0xFFFFFFFF).u32(0)
             .u32(1).f32(1).u32(1).u32(2).u32(3).u32(1).u32(0).u32(0).u32(10).take(),
         101},
        {"heal log", 0x150, w().u8(1).u8(1).u8(1).u8(2).u32(1).u32(50).u8(1).take(), 126},
        {"loot response", 0x160,
         w().u64(1).u8(1).u32(5).u8(1).u8(0).u32(2).u32(1).u32(3).u32(0).u32(0).u8(0).take(), 175},
        {"item push", 0x166, w().u64(1).u32(5).u32(0).u32(1).u8(0).u32(3).u32(4).u32(0).u32(0).u32(1).take(), 186},
        {"duel winner", 0x16B, w().u8(2).cstr("A").cstr("B").take(), 224},
        {"pet spells", 0x179,
         w().u64(1).u32(0).u32(0).zeros(40).u8(1).u32(0x01000085).u8(1).u8(0).u32(1).u16(2).u32(3).u32(4).take(),
         90, false, true},
        {"gossip message", 0x17D,
         w().u64(1).u32(2).u32(1).u32(0).u8(0).u8(1).cstr("Hi").u32(1).u32(7).u32(2).u32(10).cstr("Q").take(), 159},
        {"npc text", 0x180,
         [] {
             ByteWriter b;
             b.u32(1);
             for (int i = 0; i < 8; ++i) b.f32(0.125f).cstr("m").cstr("f").zeros(28);
             return b.take();
         }(),
         162},
        {"quest details", 0x188,
         w().u64(1).u32(2).cstr("T").cstr("D").cstr("O").u32(0).u32(1).u32(1).u32(2).u32(3).u32(0).u32(5)
             .u32(6).u32(1).u32(1).u32(2).take(),
         144},
        {"request items", 0x18B,
         w().u64(1).u32(2).cstr("T").cstr("R").u32(0).u32(1).u32(0).u32(5).u32(1).u32(9).u32(1).u32(2).u32(0)
             .u32(3).u32(0).u32(0).take(),
         145},
        {"vendor list", 0x19F,
         w().u64(1).u8(1).u32(1).u32(2).u32(3).u32(0xFFFFFFFF).u32(100).u32(0).u32(1).take(), 163},
        {"taxi nodes", 0x1A9, w().u32(1).u64(1).u32(2).zeros(32).take(), 254, false},
        {"trainer list", 0x1B1,
         w().u64(1).u32(0).u32(1).u32(5).u8(0).u32(10).u32(7).u32(1).u8(10).u32(0).u32(0).u32(0).u32(0).u32(0)
             .cstr("Hello").take(),
         169},
        {"petition query", 0x1C7,
         w().u32(1).u64(2).cstr("G").cstr("B").zeros(32).u16(3).u32(10).u32(60).u32(1).cstr("c").u32(9).take(),
         245},
        {"levelup info", 0x1D4, w().zeros(48).take(), 141},
        {"log xp gain", 0x1D0, w().u64(1).u32(100).u8(0).u32(80).f32(1).take(), 139, false},
        {"gm ticket", 0x212, w().u32(6).cstr("help").u8(1).f32(1).f32(2).f32(3).u8(0).u8(1).take(), 22, false},
        {"send mail result", 0x239, w().u32(1).u32(2).u32(0).u32(4).u32(5).take(), 259, false},
        {"mail list", 0x23B,
         w().u8(1).u32(1).u8(0).u64(9).cstr("Hi").u32(0).u32(0).u32(41).u32(7).u32(0).u32(0).u32(0).u8(1)
             .u32(0).u32(0).u32(0).u32(10).u32(0).u32(0).f32(3).u32(0).take(),
         258},
        {"spell log execute", 0x24C,
         w().u8(1).u8(1).u32(5).u32(2).u32(10).u32(1).u64(3).u32(4).u8(1).u32(105).u32(1).u64(9).take(), 138},
        {"periodic aura log", 0x24E,
         w().u8(1).u8(1).u8(1).u8(2).u32(5).u32(2).u32(89).u32(1).u32(2).u32(3).u32(4).u32(64).u32(0).u32(5)
             .f32(1).take(),
         125},
        {"non melee", 0x250, w().u8(1).u8(1).u8(1).u8(2).u32(1).u32(2).u8(3).u32(4).u32(5).u8(2).u8(9).u32(6)
                                 .u32(7).take(), 124},
        {"stabled pets", 0x26F, w().u64(1).u8(1).u8(2).u32(1).u32(2).u32(3).cstr("Rex").u32(4).u8(1).take(), 172},
        {"loot roll", 0x2A2, w().u64(1).u32(0).u64(2).u32(3).u32(0).u32(4).u8(55).u8(1).take(), 182},
        {"rename", 0x2C8, w().u8(0).u64(5).cstr("Newname").take(), 5, false},
        {"init world states", 0x2C2, w().u32(1).u32(2).u16(1).u32(3).u32(4).take(), 273},
        {"battlefield status", 0x2D4, w().u32(0).u32(489).u8(1).u32(2).u32(1).u32(10).u32(20).take(), 33, false},
        {"pvp log", 0x2E0, w().u8(1).u8(0).u32(1).u64(1).zeros(20).u32(10).zeros(40).take(), 34},
        {"positions", 0x2E9, w().u32(1).u64(1).f32(1).f32(2).u8(1).u64(2).f32(3).f32(4).take(), 36, false},
        {"weather", 0x2F4, w().u32(1).f32(0.5f).u32(3).u8(7).take(), 66},
        {"raid info", 0x2CC, w().u32(1).u32(409).u32(100).u32(3).take(), 213},
        {"defense message", 0x33B, w().u32(1).u32(5).str("ab").u8(0).str("cd").take(), 79},
        {"pet name query", 0x053, w().u32(3).cstr("Rex").u32(0).take(), 53},
        {"page text", 0x05B, w().u32(1).cstr("Once upon").u32(2).take(), 55},
        {"quest query", 0x05D,
         w().zeros(15 * 4).zeros(8 * 4).zeros(12 * 4).u32(0).f32(0).f32(0).u32(0).cstr("T").cstr("O").cstr("D")
             .cstr("E").zeros(64).cstr("a").cstr("b").cstr("c").cstr("d").take(),
         150},
        {"gameobject query", 0x05F,
         w().u32(5).u32(3).u32(9).cstr("Chest").cstr("").cstr("").cstr("").cstr("").zeros(96).take(), 54, false},
        {"ignore list", 0x06B, w().u8(2).u64(1).u64(2).take(), 232},
        {"friend status", 0x068, w().u8(2).u64(1).u8(1).u32(12).u32(60).u32(1).take(), 233, false},
        {"guild invite", 0x083, w().cstr("Ann").cstr("Guild").take(), 239},
        {"guild info", 0x088, w().cstr("G").u32(1).u32(2).u32(2000).u32(10).u32(5).take(), 241},
        {"trade status extended", 0x121,
         [] {
             ByteWriter b;
             b.u8(1).u32(7).u32(7).u32(100).u32(0);
             for (int i = 0; i < 7; ++i) b.u8(static_cast<uint8_t>(i)).u32(i == 9 ? 0 : 25).zeros(56);
             return b.take();
         }(),
         272},
        {"initialize factions", 0x122, w().u32(2).u8(1).i32(-5).u8(0).i32(3000).take(), 47},
        {"set faction standing", 0x124, w().u32(1).u32(5).i32(100).take(), 48},
        {"action buttons", 0x129, w().u32(0x01000085).u32(0).u32(0x80000001).take(), 85, false, true},
        {"chain targets", 0x330, w().u64(1).u32(2).u32(2).u64(3).u64(4).take(), 108},
        {"spell log miss", 0x24B, w().u32(1).u64(2).u8(1).u32(1).u64(3).u8(2).u32(0).u32(0).take(), 130},
        {"dispel log", 0x27B, w().u8(1).u8(1).u8(1).u8(2).u32(2).u32(5).u32(6).take(), 135},
        {"summon request", 0x2AB, w().u64(1).u32(12).u32(120000).take(), 44},
        {"duel requested", 0x167, w().u64(1).u64(2).take(), 220},
        {"petition signatures", 0x1BF, w().u64(1).u64(2).u32(3).u8(1).u64(4).u32(0).take(), 243},
        {"petition showlist", 0x1BC, w().u64(1).u8(1).u32(1).u32(5863).u32(16161).u32(1000).u32(0).take(), 242},
        {"auction command", 0x25B, w().u32(1).u32(0).u32(5).u64(2).u32(3).u32(4).take(), 264, false},
        {"loot master list", 0x2A4, w().u8(2).u64(1).u64(2).take(), 185},
        {"bidder notification", 0x25E, w().u32(1).u32(2).u64(3).u32(4).u32(5).u32(6).u32(7).take(), 268},
        {"meetingstone added", 0x299, w().u64(5).take(), 42},
        {"raid target list", 0x321, w().u8(1).u8(1).u64(2).u8(2).u64(3).take(), 210, false, true},
        {"chat bad utf8", 0x096, w().u8(0).u32(0).u64(1).u64(0).u32(3).u8(0xFF).u8(0xFE).u8(0).u8(0).take(), 70},
        {"forced reactions", 0x2A5, w().u32(2).u32(1).u32(2).u32(3).u32(4).take(), 49},
    };
}

TEST(ServerMessageCatalogue, WholeBodiesCutsAndTrailingBytes) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.what);
        auto whole = server_message_decode_counted(c.opcode, c.body);
        ASSERT_TRUE(whole) << whole.error().message;
        EXPECT_EQ(whole->message.index(), c.index);
        EXPECT_EQ(whole->unread, 0u);
        if (c.reads_to_end) continue;
        auto padded = c.body;
        padded.insert(padded.end(), {0xDE, 0xAD, 0xBE});
        auto extra = server_message_decode_counted(c.opcode, padded);
        ASSERT_TRUE(extra);
        EXPECT_EQ(extra->unread, 3u);
        if (!c.every_cut_fails) continue;
        for (size_t n = 0; n < c.body.size(); ++n) {
            auto cut = server_message_decode(c.opcode, std::span(c.body).first(n));
            ASSERT_FALSE(cut) << "cut at " << n;
            EXPECT_EQ(cut.error().kind, K::UnexpectedEof) << n;
        }
    }
}

TEST(ServerMessageCatalogue, ArmTableCoversTheHandledOpcodes) {
    size_t arms = 0;
    for (auto a : detail::arm_table().arms) arms += a != nullptr;
    EXPECT_EQ(arms, 316u);
    // Every opcode decodes any body without crashing, and names its result.
    std::vector<uint8_t> noise(300);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 37 + 11);
    for (uint32_t op = 0; op <= 0x33B; ++op)
        for (size_t len : {0u, 1u, 7u, 64u, 300u}) {
            auto m = server_message_decode(static_cast<uint16_t>(op), std::span(noise).first(len));
            if (m) {
                EXPECT_FALSE(server_message_name(*m).empty());
            }
        }
}

TEST(ServerMessageCatalogue, ArmSpecificErrorsAndForms) {
    struct Err {
        uint16_t opcode;
        std::vector<uint8_t> body;
        DecodeError error;
    };
    const Err errors[] = {
        {0x096, w().u8(0).u32(0).u64(1).u64(0).u32(50).zeros(20).take(),
         {K::UnexpectedEof, "chat text length 50 exceeds remaining 20"}},
        {0x099, w().u8(40).cstr("x").take(), {K::InvalidData, "SMSG_CHANNEL_NOTIFY: unknown notice type 0x0028"}},
        {0x099, w().u8(40).str("x").take(), {K::UnexpectedEof, "failed to fill whole buffer"}},
        {0x24C, w().u8(0).u32(1).u32(1).u32(77).u32(1).u64(1).take(),
         {K::InvalidData, "SMSG_SPELLLOGEXECUTE: unknown effect 77"}},
        {0x24E, w().u8(0).u8(0).u32(1).u32(1).u32(6).take(),
         {K::InvalidData, "SMSG_PERIODICAURALOG: unknown aura type 6"}},
        {0x33B, w().u32(1).u32(10).zeros(6).take(),
         {K::UnexpectedEof, "SMSG_DEFENSE_MESSAGE: length 10 overruns the 6 body bytes left"}},
        {0x063, w().u32(1'000'000).u32(0).cstr("a").cstr("b").zeros(16).take(),
         {K::UnexpectedEof, "failed to fill whole buffer"}},
        {0x330, w().u64(1).u32(2).u32(0xFFFFFFFF).u64(3).take(), {K::UnexpectedEof, "failed to fill whole buffer"}},
        {0x2C2, w().u32(1).u32(2).u16(0xFFFF).u32(3).take(), {K::UnexpectedEof, "failed to fill whole buffer"}},
        {0x2E0, w().u8(0).u32(1).u64(1).zeros(20).u32(0xFFFFFFFF).take(),
         {K::UnexpectedEof, "failed to fill whole buffer"}},
        {0x2E9, w().u32(0xFFFFFFFF).u64(1).f32(0).f32(0).take(), {K::UnexpectedEof, "failed to fill whole buffer"}},
    };
    for (const auto& e : errors) {
        auto m = server_message_decode(e.opcode, e.body);
        ASSERT_FALSE(m) << e.error.message;
        EXPECT_EQ(m.error(), e.error);
    }
    auto bad_utf8 = server_message_decode(0x096, w().u8(0).u32(0).u64(1).u64(0).u32(3).u8(0xFF).u8(0xFE).u8(0)
                                                      .u8(0).take());
    EXPECT_EQ(msg_as<Messagechat>(*bad_utf8).text, "\xEF\xBF\xBD\xEF\xBF\xBD");
    auto empty_effect = server_message_decode(0x24C, w().u8(0).u32(1).u32(1).u32(77).u32(0).take());
    EXPECT_EQ(msg_as<Spelllogexecute>(*empty_effect).effects[0].effect, 77u);
}

TEST(ServerMessageCatalogue, BodyChosenFormsAndNames) {
    struct Form {
        uint16_t opcode;
        std::vector<uint8_t> body;
        uint16_t index;
        const char* name;
    };
    const Form forms[] = {
        {0x160, w().u64(1).u8(0).u8(3).take(), 176, "SMSG_LOOT_RESPONSE (error)"},
        {0x321, w().u8(0).u8(1).u64(2).take(), 209, "MSG_RAID_TARGET_UPDATE"},
        {0x321, w().u8(1).u8(1).u64(2).u8(2).u64(3).take(), 210, "MSG_RAID_TARGET_UPDATE"},
        {0x322, {}, 211, "MSG_RAID_READY_CHECK"},
        {0x322, w().u64(1).u8(1).take(), 212, "MSG_RAID_READY_CHECK"},
        {0x297, w().u8(9).take(), 42, "SMSG_MEETINGSTONE_SUCCESS"},
        {0x2BB, w().u8(9).take(), 42, "SMSG_MEETINGSTONE_JOIN_FAILED"},
        {0x148, {}, 102, "SMSG_ATTACKSWING_DEADTARGET/CANT_ATTACK"},
        {0x0EA, w().u8(1).u8(1).u32(0).take(), 192, "SMSG_FORCE_MOVE_UNROOT"},
        {0x21B, w().u32(1).take(), 26, "SMSG_GMTICKETSYSTEMSTATUS"},
        {0x2F2, w().u8(1).u8(1).u32(0).take(), 207, "SMSG_PARTY_MEMBER_STATS_FULL"},
        {0x16F, w().u32(1).take(), 251, "SMSG_DISMOUNTRESULT"},
        {0x266, w().u8(1).u8(2).i32(-5).take(), 116, "SMSG_SET_FLAT_SPELL_MODIFIER"},
        {0x2ED, w().u64(1).take(), 40, "SMSG_BATTLEGROUND_PLAYER_LEFT"},
        {0x0D8, w().u8(1).u8(1).zeros(28).f32(3.14f).take(), 250, "MSG_MOVE_SET_TurnRate_SPEED"},
        {0x055, w().u32(1).cstr("").zeros(10).zeros(20).take(), 235, "SMSG_GUILD_QUERY_RESPONSE"},
        {0x058, w().u32(0x80000034).take(), 69, "SMSG_ITEM_QUERY_SINGLE_RESPONSE"},
    };
    for (const auto& f : forms) {
        auto m = server_message_decode(f.opcode, f.body);
        ASSERT_TRUE(m) << f.name << ": " << m.error().message;
        EXPECT_EQ(m->index(), f.index) << f.name;
        EXPECT_EQ(server_message_name(*m), f.name);
    }
    auto unknown_item = server_message_decode(0x058, w().u32(0x80000034).take());
    EXPECT_EQ(msg_as<ItemQuerySingleResponse>(*unknown_item).item_id, 52u);
    EXPECT_FALSE(msg_as<ItemQuerySingleResponse>(*unknown_item).item);
}

TEST(ServerMessageCatalogue, ItemTemplateFilters) {
    ByteWriter b;
    b.u32(7).u32(2).u32(1).cstr("Sword").cstr("").cstr("").cstr("");
    for (int i = 0; i < 20; ++i) b.u32(i == 5 ? 25 : 0);  // inventory type 25
    b.u32(0).i32(5).u32(3).i32(0).u32(0).i32(0);          // stat slots: (0,5) (3,0) kept
    b.zeros(7 * 8);
    b.f32(2).f32(0).u32(1);  // damage slot 0 with max 0: not listed
    b.f32(1).f32(3).u32(2);
    b.zeros(3 * 12);
    b.u32(0).zeros(24).u32(2000).u32(0).f32(0);
    const uint32_t ids[] = {0, 100, 200}, triggers[] = {0, 1, 0};
    for (int i = 0; i < 5; ++i) b.u32(i < 3 ? ids[i] : 0).u32(i < 3 ? triggers[i] : 0).i32(i == 0 ? -3 : 0)
                                     .i32(0).u32(0).i32(0);
    b.u32(1).cstr("desc").zeros(14 * 4);
    auto body = b.take();
    auto m = server_message_decode(0x058, body);
    ASSERT_TRUE(m) << m.error().message;
    const auto& t = *msg_as<ItemQuerySingleResponse>(*m).item;
    EXPECT_EQ(t.stats.size(), 2u);
    ASSERT_EQ(t.damages.size(), 1u);
    EXPECT_EQ(t.dmg_min, 2.0f);
    ASSERT_EQ(t.spells.size(), 2u);
    EXPECT_EQ(t.spells[1].index, 2);
    EXPECT_EQ(t.use_spell->spell_id, 200u);
    EXPECT_EQ(t.spell_charges_0, -3);
    EXPECT_FALSE(item_template_has_first_slot_spell(t));
    EXPECT_EQ(item_template_on_use_spell(t), 2);
    EXPECT_TRUE(item_template_is_consumable(t));
    EXPECT_EQ(t.description, "desc");
    body.pop_back();
    EXPECT_FALSE(server_message_decode(0x058, body));
}

TEST(ClientSideHelpers, PartyAurasLootRollsPetActionsAndNpcText) {
    std::optional<std::vector<PartyAura>> none;
    party_auras_apply(none, std::vector<PartyAura>{{3, 0}});
    EXPECT_EQ(none, std::vector<PartyAura>{});
    std::optional<std::vector<PartyAura>> list = std::vector<PartyAura>{{1, 10}, {4, 40}};
    party_auras_apply(list, std::vector<PartyAura>{{4, 0}, {2, 20}, {1, 11}});
    EXPECT_EQ(list, (std::vector<PartyAura>{{1, 11}, {2, 20}}));

    for (auto [roll, has] : {std::pair{1, true}, {100, true}, {0, false}, {101, false}, {128, false}}) {
        LootRoll r;
        r.roll = static_cast<uint8_t>(roll);
        EXPECT_EQ(loot_roll_has_number(r), has) << roll;
    }
    for (auto [top, spell] : {std::pair{0x01u, true}, {0x05u, true}, {0x00u, false}, {0x06u, false},
                              {0x40u, false}, {0xC1u, true}})
        EXPECT_EQ(pet_action_is_spell(top << 24 | 0x123456), spell) << top;

    std::vector<NpcTextOption> two = {{0.5f, "A", ""}, {0.5f, "B", ""}};
    EXPECT_EQ(npc_text_pick(two, false, 1.9999f), "A");
    EXPECT_EQ(npc_text_pick(two, false, 1.0f), "B");
    EXPECT_EQ(npc_text_pick(two, true, 1.0f), std::nullopt);
    std::vector<NpcTextOption> zero = {{0, "", "x"}, {0, "", "y"}};
    EXPECT_EQ(npc_text_pick(zero, true, 1.5f), "x");
}

}  // namespace
}  // namespace korvath::protocol
