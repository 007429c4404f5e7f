#include <gtest/gtest.h>

#include "korvath/protocol/writers.hpp"

namespace korvath::protocol {
namespace {

// A writer on an in-process link; `take` deciphers what reached the server's side.
struct Capture {
    PipeRef to_server;
    HeaderCipher server_cipher;
    WorldWriter writer;  // made after the two members above

    Capture() : writer(make()) {}
    WorldWriter make() {
        auto [a, b] = local_pipe_new();
        to_server = b;
        std::array<uint8_t, 40> key{};
        for (size_t i = 0; i < 40; ++i) key[i] = static_cast<uint8_t>(i * 7 + 3);
        server_cipher = HeaderCipher::from_key(key);
        return WorldWriter{Connection::local({a, b}), 7, HeaderCipher::from_key(key),
                           MovementClock([] { return 0x01020304u; })};
    }
    RawPacket take() {
        auto bytes = pipe_take_all(*to_server);
        EXPECT_GE(bytes.size(), 6u);
        srp::header_decrypt(server_cipher, std::span(bytes).first(6));
        RawPacket p;
        p.opcode = static_cast<uint16_t>(bytes[2] | bytes[3] << 8);
        EXPECT_EQ(size_t(bytes[0] << 8 | bytes[1]), bytes.size() - 2);
        p.body.assign(bytes.begin() + 6, bytes.end());
        return p;
    }
};

using Bytes = std::vector<uint8_t>;

TEST(Writers, SimpleBodies) {
    Capture c;
    ASSERT_TRUE(send_logout(c.writer));
    auto p = c.take();
    EXPECT_EQ(p.opcode, 0x04B);
    EXPECT_TRUE(p.body.empty());
    ASSERT_TRUE(send_name_query(c.writer, 1));
    EXPECT_EQ(c.take().body, (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(send_join_channel(c.writer, "x", ""));
    EXPECT_EQ(c.take().body, (Bytes{'x', 0, 0}));
    ASSERT_TRUE(send_ready_check_start(c.writer));
    EXPECT_TRUE(c.take().body.empty());
    ASSERT_TRUE(send_ready_check_answer(c.writer, true));
    EXPECT_EQ(c.take().body, (Bytes{1}));
    ASSERT_TRUE(send_pet_spell_autocast(c.writer, 1, 2, true));
    auto autocast = c.take().body;
    EXPECT_EQ(autocast.size(), 13u);
    EXPECT_EQ(autocast.back(), 1);
    ASSERT_TRUE(send_set_looking_for_group(c.writer, {1, 2, 3}, "hi"));
    EXPECT_EQ(c.take().body.size(), 15u);
    // A text holding a zero byte ends there and cannot spill into later fields.
    ASSERT_TRUE(send_guild_set_public_note(c.writer, std::string_view("ab\0cd", 5), "n"));
    EXPECT_EQ(c.take().body, (Bytes{'a', 'b', 0, 'n', 0}));
}

TEST(Writers, PackedGuids) {
    struct Case {
        Guid guid;
        Bytes packed;
    };
    for (const auto& c : {Case{0, {0}}, Case{1, {1, 1}}, Case{0xF130000000001234ULL, {0xC3, 0x34, 0x12, 0x30, 0xF1}}}) {
        Bytes out;
        write_packed_guid(out, c.guid);
        EXPECT_EQ(out, c.packed);
    }
}

TEST(Writers, SpellTargets) {
    Capture c;
    ASSERT_TRUE(send_cast_spell(c.writer, 133, std::nullopt));
    EXPECT_EQ(c.take().body, (Bytes{0x85, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(send_cast_spell(c.writer, 133, Guid{0}));
    EXPECT_EQ(c.take().body, (Bytes{0x85, 0, 0, 0, 0x02, 0, 0}));
    ASSERT_TRUE(send_cast_spell_corpse(c.writer, 1, CorpseSide::Ally, 5));
    auto ally = c.take().body;
    EXPECT_EQ(ally[4], 0x00);
    EXPECT_EQ(ally[5], 0x80);
    ASSERT_TRUE(send_cast_spell_at_dest(c.writer, 1, {1, 2, 3}));
    EXPECT_EQ(c.take().body.size(), 18u);
    ASSERT_TRUE(send_use_item(c.writer, 255, 3, 0, TargetSource{{1, 2, 3}}));
    auto use = c.take().body;
    EXPECT_EQ(use.size(), 17u);
    EXPECT_EQ(use[3], 0x20);
    ASSERT_TRUE(send_use_item(c.writer, 255, 3, 0, TargetSelf{}));
    EXPECT_EQ(c.take().body, (Bytes{255, 3, 0, 0, 0}));
    ASSERT_TRUE(send_pet_set_action(c.writer, 9, {}));
    EXPECT_EQ(c.take().body.size(), 8u);
}

TEST(Writers, ChatAndWho) {
    Capture c;
    ASSERT_TRUE(send_chat(c.writer, 0, std::nullopt, std::nullopt, "hi"));
    EXPECT_EQ(c.take().body, (Bytes{0, 0, 0, 0, 7, 0, 0, 0, 'h', 'i', 0}));
    ASSERT_TRUE(send_chat(c.writer, 6, 1u, std::nullopt, "x"));
    EXPECT_EQ(c.take().body, (Bytes{6, 0, 0, 0, 1, 0, 0, 0, 0, 'x', 0}));
    ASSERT_TRUE(send_chat(c.writer, 1, std::nullopt, std::string_view("Bob"), "x"));
    EXPECT_EQ(c.take().body.size(), 10u);
    ASSERT_TRUE(send_addon_message(c.writer, 1, "a"));
    EXPECT_EQ(c.take().body, (Bytes{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'a', 0}));
    WhoRequest who;
    for (uint32_t z = 0; z < 12; ++z) who.zones.push_back(z);
    ASSERT_TRUE(send_who(c.writer, who));
    auto body = c.take().body;
    EXPECT_EQ(body.size(), 4u + 4 + 1 + 1 + 4 + 4 + 4 + 40 + 4);
    EXPECT_EQ(body[18], 10);
}

TEST(Writers, FixedFieldsAndCountedLists) {
    Capture c;
    ASSERT_TRUE(send_destroy_item(c.writer, 255, 23, 1));
    EXPECT_EQ(c.take().body, (Bytes{0xFF, 0x17, 1, 0, 0, 0}));
    ASSERT_TRUE(send_accept_trade(c.writer));
    EXPECT_EQ(c.take().body, (Bytes{1, 0, 0, 0}));
    ASSERT_TRUE(send_send_mail(c.writer, 1, "", "", "", 0, 0, 0, 0, 0));
    EXPECT_EQ(c.take().body.size(), 44u);
    ASSERT_TRUE(send_auction_list_items(c.writer, 1, 0, "", 0, 0, 0, 0, 0, 0, 0));
    auto auction = c.take().body;
    EXPECT_EQ(auction.size(), 32u);
    EXPECT_EQ(auction[12], 0);
    ASSERT_TRUE(send_petition_buy(c.writer, 1, "A"));
    EXPECT_EQ(c.take().body.size(), 73u);
    ASSERT_TRUE(send_gm_ticket_create(c.writer, 1, 0, {}, ""));
    auto ticket = c.take().body;
    EXPECT_EQ(ticket.size(), 42u);
    EXPECT_EQ(std::string(ticket.end() - 24, ticket.end() - 1), "Reserved for future use");

    std::vector<SurveyAnswer> answers = {{5, 1, ""}, {0, 2, "x"}, {7, 3, ""}};
    ASSERT_TRUE(send_gm_survey_submit(c.writer, 9, {}, ""));
    EXPECT_EQ(c.take().body.size(), 9u);
    ASSERT_TRUE(send_gm_survey_submit(c.writer, 9, answers, ""));
    EXPECT_EQ(c.take().body.size(), 4u + 6 + 4 + 1);
    std::vector<SurveyAnswer> twelve(12, SurveyAnswer{1, 1, ""});
    ASSERT_TRUE(send_gm_survey_submit(c.writer, 9, twelve, ""));
    EXPECT_EQ(c.take().body.size(), 65u);
    ASSERT_TRUE(send_activate_taxi_express(c.writer, 1, 5, {}));
    EXPECT_EQ(c.take().body.size(), 16u);
    ASSERT_TRUE(send_gossip_select_option(c.writer, 1, 2, std::nullopt));
    EXPECT_EQ(c.take().body.size(), 12u);
}

TEST(Writers, MovementBlocks) {
    Capture c;
    ASSERT_TRUE(send_move(c.writer, 0x0B5, 0, {1, 2, 3}, 0.5f, 0, 9, std::nullopt, std::nullopt));
    auto plain = c.take();
    EXPECT_EQ(plain.opcode, 0x0B5);
    EXPECT_EQ(plain.body, (Bytes{0, 0, 0, 0, 4, 3, 2, 1, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40, 0, 0, 0x40, 0x40,
                                 0, 0, 0, 0x3F, 9, 0, 0, 0}));
    ASSERT_TRUE(send_move(c.writer, 0x0EE, 0x02000000 | 0x00200000 | 0x00002000 | 0x04000000, {}, 0, 0.25f, 0,
                          std::nullopt, std::nullopt));
    auto full = c.take().body;
    ASSERT_EQ(full.size(), 72u);
    EXPECT_EQ(full[3], 0x02);  // the spline-elevation flag is not announced
    // The server's reader decodes what the client wrote.
    std::vector<uint8_t> relay{0};
    relay.insert(relay.end(), full.begin(), full.end());
    auto decoded = server_message_decode(0x0EE, relay);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->get<MoveRelay>().movement.pitch, 0.25f);

    ASSERT_TRUE(send_move_mode_ack(c.writer, 1, 2, MoveMode::Root, true, 0, {}, 0));
    auto root = c.take();
    EXPECT_EQ(root.opcode, 0x0E9);
    EXPECT_EQ(root.body.size(), 40u);
    ASSERT_TRUE(send_move_mode_ack(c.writer, 1, 2, MoveMode::Hover, false, 0, {}, 0));
    auto hover = c.take();
    EXPECT_EQ(hover.opcode, 0x0F6);
    EXPECT_EQ(hover.body.size(), 44u);
    ASSERT_TRUE(send_move_spline_done(c.writer, 0, {}, 0, 7));
    auto done = c.take().body;
    EXPECT_EQ(done.size(), 36u);
    EXPECT_EQ(Bytes(done.end() - 4, done.end()), (Bytes{0, 0, 0x80, 0x3F}));
    ASSERT_TRUE(send_teleport_ack(c.writer, 1, 2));
    EXPECT_EQ(c.take().body, (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 4, 3, 2, 1}));
    ASSERT_TRUE(send_force_speed_ack(c.writer, SpeedKind::SwimBack, 1, 2, 3, 0, {}, 0, 0, 0, {}, {}));
    EXPECT_EQ(c.take().opcode, 0x2DD);
    ASSERT_TRUE(send_knock_back_ack(c.writer, 1, 2, JumpInfo{1, 2, 3, 4}, 0, {}, 0, std::nullopt));
    EXPECT_EQ(c.take().body.size(), 40u);
}

TEST(MovementClock, NeverZero) {
    MovementClock zero([] { return 0u; });
    EXPECT_EQ(zero.now_ms(), 1u);
    MovementClock steady;
    uint32_t first = steady.now_ms();
    EXPECT_GE(first, 1u);
    EXPECT_LE(first, 1000u);  // started at its first reading
    EXPECT_GE(steady.now_ms(), first);
}

TEST(Writers, ClosedLinkFailsEveryWriter) {
    Capture c;
    pipe_close(*c.to_server);
    auto r = send_logout(c.writer);
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.error().message().ends_with("local server closed the connection"));
    EXPECT_FALSE(send_ping(c.writer, 1, 0));
    EXPECT_TRUE(pipe_take_all(*c.to_server).empty());
}

}  // namespace
}  // namespace korvath::protocol
