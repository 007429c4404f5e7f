#include <gtest/gtest.h>

#include <vector>

#include "korvath/protocol/opcodes.hpp"
#include "net/io/command_encoder.hpp"
#include "net/io/world_capture.hpp"

namespace korvath::app::net::io {
namespace {

using namespace protocol;
using testing::WorldCapture;

struct EncodeCase {
    const char* what;
    NetCommand command;
    uint16_t opcode;
};

// The rows whose message does not follow from the variant's name alone, and the movement
// kinds whose message numbers are out of the kinds' order.
TEST(EncodeCommand, SendsTheMessageOfEachCommand) {
    const EncodeCase cases[] = {
        {"heartbeat", command::Move{.kind = MoveKind::Heartbeat}, MSG_MOVE_HEARTBEAT},
        {"jump", command::Move{.kind = MoveKind::Jump}, MSG_MOVE_JUMP},
        {"set run mode", command::Move{.kind = MoveKind::SetRunMode}, MSG_MOVE_SET_RUN_MODE},
        {"unroot", command::MoveModeAck{.mode = MoveMode::Root, .apply = false}, CMSG_FORCE_MOVE_UNROOT_ACK},
        {"root", command::MoveModeAck{.mode = MoveMode::Root, .apply = true}, CMSG_FORCE_MOVE_ROOT_ACK},
        {"hover off", command::MoveModeAck{.mode = MoveMode::Hover, .apply = false}, CMSG_MOVE_HOVER_ACK},
        {"swim back speed", command::ForceSpeedAck{.kind = SpeedKind::SwimBack}, CMSG_FORCE_SWIM_BACK_SPEED_CHANGE_ACK},
        {"group leave", command::GroupLeave{}, CMSG_GROUP_DISBAND},
        {"force logout", command::ForceLogout{}, CMSG_PLAYER_LOGOUT},
        {"logout", command::Logout{}, CMSG_LOGOUT_REQUEST},
        {"lottery query", command::LotteryQuery{}, CMSG_LOTTERY_QUERY_OBSOLETE},
        {"lottery ticket", command::BuyLotteryTicket{.first = 1, .second = 2}, CMSG_BUY_LOTTERY_TICKET_OBSOLETE},
        {"addon message", command::AddonMessage{.distribution = AddonDistribution::Guild, .text = "a"}, CMSG_MESSAGECHAT},
        {"cast at corpse", command::CastSpellCorpse{.spell_id = 9}, CMSG_CAST_SPELL},
        {"ready check answer", command::ReadyCheckAnswer{.ready = true}, MSG_RAID_READY_CHECK},
        {"taxi express", command::ActivateTaxiExpress{.guid = 1, .total_cost = 2, .nodes = {3, 4}}, CMSG_ACTIVATETAXIEXPRESS},
    };
    for (const auto& c : cases) {
        WorldCapture capture;
        auto writer = capture.take_writer();
        ASSERT_TRUE(encode_command(writer, c.command).has_value()) << c.what;
        auto sent = capture.take_all();
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].opcode, c.opcode) << c.what;
    }
}

// Every variant, with its fields at their defaults, goes out as exactly one message.
TEST(EncodeCommand, WritesOneMessagePerCommand) {
    const std::vector<NetCommand> every = {
#define KORVATH_NET_COMMAND(variant, writer, ...) command::variant{},
#include "net/io/net_command.def"
    };
    ASSERT_EQ(every.size(), 257u);
    for (size_t tag = 0; tag < every.size(); ++tag) {
        ASSERT_EQ(every[tag].tag(), tag);
        WorldCapture capture;
        auto writer = capture.take_writer();
        ASSERT_TRUE(encode_command(writer, every[tag]).has_value()) << command_debug_text(every[tag]);
        EXPECT_EQ(capture.take_all().size(), 1u) << command_debug_text(every[tag]);
    }
}

// The chat kinds and add-on distributions become the wire's chat types; the whisper's target
// is written after the language.
TEST(EncodeCommand, ChatCarriesTheWireChatType) {
    struct ChatCase {
        NetCommand command;
        uint32_t wire_type;
    };
    const ChatCase cases[] = {
        {command::Chat{.kind = ChatKind::Say, .text = "hi"}, 0},
        {command::Chat{.kind = ChatKind::RaidWarning, .text = "hi"}, 88},
        {command::Chat{.kind = ChatKind::BattlegroundLeader, .text = "hi"}, 93},
        {command::Chat{.kind = ChatKind::Afk, .text = "hi"}, 20},
        {command::Chat{.kind = ChatKind::Whisper, .target = "Bob", .text = "hi", .language = 1}, 6},
        {command::AddonMessage{.distribution = AddonDistribution::Battleground, .text = "x"}, 92},
    };
    for (const auto& c : cases) {
        WorldCapture capture;
        auto writer = capture.take_writer();
        ASSERT_TRUE(encode_command(writer, c.command).has_value());
        auto sent = capture.take_all();
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_GE(sent[0].body.size(), 4u);
        EXPECT_EQ(sent[0].body[0], c.wire_type) << command_debug_text(c.command);
    }
    WorldCapture capture;
    auto writer = capture.take_writer();
    ASSERT_TRUE(encode_command(writer, command::Chat{.kind = ChatKind::Whisper, .target = "Bob", .text = "hi",
                                                      .language = 1})
                    .has_value());
    auto body = capture.take_all().at(0).body;
    EXPECT_EQ(body, (std::vector<uint8_t>{6, 0, 0, 0, 1, 0, 0, 0, 'B', 'o', 'b', 0, 'h', 'i', 0}));
}

TEST(EncodeCommand, GivesBackTheWriteError) {
    WorldCapture capture;
    auto writer = capture.take_writer();
    capture.close_server();
    auto sent = encode_command(writer, command::AttackStop{});
    ASSERT_FALSE(sent.has_value());
    EXPECT_NE(sent.error().full().find("local server closed the connection"), std::string::npos)
        << sent.error().full();
}

TEST(CommandText, ShowsFieldsAndWithholdsPrivateTexts) {
    struct TextCase {
        NetCommand command;
        const char* debug;
        const char* trace;
    };
    const TextCase cases[] = {
        {command::CreatureQuery{.entry = 1234, .guid = 17}, "CreatureQuery { entry: 1234, guid: 17 }",
         "CreatureQuery { entry: 1234, guid: 17 }"},
        {command::AttackStop{}, "AttackStop", "AttackStop"},
        {command::Chat{.kind = ChatKind::Say, .text = "secret"},
         "Chat { kind: Say, target: None, text: \"secret\", language: None }", "Chat { text: <withheld> }"},
        {command::SendMail{.receiver = "Al", .subject = "s", .body = "b"}, nullptr, "SendMail { text: <withheld> }"},
        {command::GmTicketUpdate{.category = 2, .text = "help"}, nullptr, "GmTicketUpdate { text: <withheld> }"},
        {command::JoinChannel{.name = "Trade", .password = "pw"}, "JoinChannel { name: \"Trade\", password: \"pw\" }",
         "JoinChannel { name: \"Trade\", password: <redacted> }"},
        {command::ChannelPassword{.name = "x\"y", .password = "pw"}, nullptr,
         "ChannelPassword { name: \"x\\\"y\", password: <redacted> }"},
        {command::Move{.kind = MoveKind::Jump, .pos = {1, 2.5f, -3}, .jump = JumpInfo{.zspeed = 7}}, nullptr,
         "Move { kind: Jump, flags: 0, pos: [1.0, 2.5, -3.0], orientation: 0.0, pitch: 0.0, fall_time: 0, "
         "jump: Some(JumpInfo { zspeed: 7.0, cos_angle: 0.0, sin_angle: 0.0, xy_speed: 0.0 }), transport: None }"},
        {command::UseItem{.bag_index = 255, .slot = 3, .target = TargetCorpse{CorpseSide::Enemy, 5}}, nullptr,
         "UseItem { bag_index: 255, slot: 3, spell_index: 0, target: Corpse(Enemy, 5) }"},
        {command::PetSetAction{.pet_guid = 1, .entries = {{2, 3}}}, nullptr,
         "PetSetAction { pet_guid: 1, entries: [(2, 3)] }"},
    };
    for (const auto& c : cases) {
        if (c.debug) {
            EXPECT_EQ(command_debug_text(c.command), c.debug);
        }
        EXPECT_EQ(command_trace_text(c.command), c.trace);
    }
}

}  // namespace
}  // namespace korvath::app::net::io
