#include <gtest/gtest.h>

#include "korvath/protocol/world/packet.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "server/rogue_server.hpp"
#include "server/server_tick.hpp"
#include "server/world_framing.hpp"
#include "server_test_hooks.hpp"
#include "tessmar/rogue/server_host.hpp"

namespace tessmar::rogue::server {
namespace {

namespace protocol = korvath::protocol;
using korvath::testing::ByteWriter;

RogueServer test_server() {
    return server_init(testing::recording_hooks(std::make_shared<testing::HookLog>()), {}, 1);
}

std::vector<uint8_t> client_packet(uint32_t opcode, std::vector<uint8_t> body,
                                   korvath::srp::HeaderCipher* cipher = nullptr) {
    auto header = protocol::client_header(static_cast<uint16_t>(opcode), body.size());
    header[4] = static_cast<uint8_t>(opcode >> 16);
    header[5] = static_cast<uint8_t>(opcode >> 24);
    if (cipher) korvath::srp::header_encrypt(*cipher, header);
    std::vector<uint8_t> out(header.begin(), header.end());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::array<uint8_t, 40> test_key() {
    std::array<uint8_t, 40> key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(0x31 * i + 7);
    return key;
}

TEST(ServerConnections, DialsBecomeRealmAndWorldConnectionsAtTheTick) {
    struct Case {
        uint16_t port;
        bool realm;
        std::string_view zone;
    };
    const Case cases[] = {{3724, true, ""},      {8090, false, "feralas"}, {8085, false, "elwynn"},
                          {8096, false, "naxx"}, {8000, false, "elwynn"},  {9000, false, "elwynn"},
                          {8097, false, "elwynn"}};
    auto server = test_server();
    std::vector<protocol::Connection> clients;
    for (const auto& c : cases) clients.push_back(protocol::Connection::local(server_connect(server, c.port)));
    EXPECT_EQ(server.pending.size(), std::size(cases));
    server_tick(server, 0);
    EXPECT_TRUE(server.pending.empty());
    ASSERT_EQ(server.realm_connections.size(), 1u);
    ASSERT_EQ(server.world_connections.size(), std::size(cases) - 1);
    size_t world = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto received = protocol::pipe_take_all(*clients[i].link().rx);
        if (cases[i].realm) {
            EXPECT_TRUE(received.empty());
            continue;
        }
        EXPECT_EQ(server.world_connections[world].zone_key, cases[i].zone) << cases[i].port;
        EXPECT_FALSE(server.world_connections[world++].in_world);
        // The authentication challenge: size 6, opcode 0x1EC, the 4-byte seed.
        EXPECT_EQ(received, (std::vector<uint8_t>{0x00, 0x06, 0xEC, 0x01, 0x45, 0x52, 0x49, 0x4D}));
    }
}

TEST(ServerConnections, ClosedClientsAreDroppedAfterTheirBufferedBytes) {
    auto server = test_server();
    {
        auto realm = protocol::Connection::local(server_connect(server, REALM_PORT));
        auto world = protocol::Connection::local(server_connect(server, 8086));
        protocol::pipe_push(*world.link().tx, client_packet(0x1DC, {1, 2, 3, 4}));
    }
    auto kept = protocol::Connection::local(server_connect(server, 8087));
    server_tick(server, 0);
    EXPECT_TRUE(server.realm_connections.empty());
    ASSERT_EQ(server.world_connections.size(), 1u);
    EXPECT_EQ(server.world_connections[0].zone_key, "wsg");
}

TEST(WorldFraming, ReadsHeadersAndBodiesAsTheyArrive) {
    ServerConnection c;
    auto push = [&](std::vector<uint8_t> bytes) { c.receive.insert(c.receive.end(), bytes.begin(), bytes.end()); };
    // Sizes below 4 and exactly 4 give empty bodies.
    push({0x00, 0x02, 0x37, 0x00, 0x00, 0x00});
    push({0x00, 0x04, 0x38, 0x00, 0x00, 0x00});
    for (uint32_t opcode : {0x37u, 0x38u}) {
        auto p = world_read_packet(c);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->opcode, opcode);
        EXPECT_TRUE(p->body.empty());
    }
    // Two packets in one read, then a header whose body arrives later, all ciphered.
    const auto cipher = korvath::srp::HeaderCipher::from_key(test_key());
    c = ServerConnection{};
    c.cipher_active = true;
    c.receive_cipher = cipher;
    auto client_cipher = cipher;
    push(client_packet(0x1ED, {9, 8, 7}, &client_cipher));
    push(client_packet(0x12345678, {6}, &client_cipher));
    auto late = client_packet(0xDA, {1, 2, 3, 4, 5}, &client_cipher);
    push({late.begin(), late.begin() + 8});
    auto a = world_read_packet(c);
    auto b = world_read_packet(c);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->opcode, 0x1EDu);
    EXPECT_EQ(a->body, (std::vector<uint8_t>{9, 8, 7}));
    EXPECT_EQ(b->opcode, 0x12345678u);
    EXPECT_EQ(b->body, (std::vector<uint8_t>{6}));
    EXPECT_FALSE(world_read_packet(c));
    EXPECT_FALSE(world_read_packet(c));  // the pending header is not deciphered again
    push({late.begin() + 8, late.end()});
    auto d = world_read_packet(c);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->opcode, 0xDAu);
    EXPECT_EQ(d->body, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    world_compact_receive(c);
    EXPECT_TRUE(c.receive.empty());
}

TEST(WorldFraming, ManyPacketsInOneReadAreTakenInOrder) {
    ServerConnection c;
    ByteWriter w;
    constexpr uint32_t count = 100000;
    for (uint32_t i = 0; i < count; ++i) w.bytes(client_packet(0xEE, {uint8_t(i), uint8_t(i >> 8), uint8_t(i >> 16), 0}));
    c.receive = w.take();
    uint32_t seen = 0;
    while (auto p = world_read_packet(c)) {
        ASSERT_EQ(p->body[0] | p->body[1] << 8 | p->body[2] << 16, static_cast<int>(seen));
        ++seen;
    }
    EXPECT_EQ(seen, count);
    world_compact_receive(c);
    EXPECT_TRUE(c.receive.empty());
}

TEST(WorldFraming, WritesHeadersThroughTheSendCipher) {
    ServerConnection c;
    std::vector<uint8_t> out;
    ASSERT_TRUE(world_write_packet(c, {0x1EE, std::vector<uint8_t>(10, 0xAA)}, out));
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 4),
              (std::vector<uint8_t>{0x00, 0x0C, 0xEE, 0x01}));
    EXPECT_EQ(out.size(), 14u);

    // Eleven headers: the deciphered stream matches, and the 41st byte reuses key[0].
    c.cipher_active = true;
    c.send_cipher = korvath::srp::HeaderCipher::from_key(test_key());
    auto reader = c.send_cipher;
    out.clear();
    for (uint16_t i = 0; i < 11; ++i) ASSERT_TRUE(world_write_packet(c, {uint16_t(0x100 + i), {}}, out));
    ASSERT_EQ(out.size(), 44u);
    const uint8_t expected41 = static_cast<uint8_t>((0x00 ^ test_key()[0]) + out[39]);
    EXPECT_EQ(out[40], expected41);
    korvath::srp::header_decrypt(reader, out);
    for (uint16_t i = 0; i < 11; ++i) {
        EXPECT_EQ(out[4 * i + 1], 2);
        EXPECT_EQ(out[4 * i + 2] | out[4 * i + 3] << 8, 0x100 + i);
    }
}

TEST(WorldFraming, RefusesBodiesTheSizeFieldCannotHold) {
    auto server = test_server();
    auto client = protocol::Connection::local(server_connect(server, 8085));
    server_tick(server, 0);
    protocol::pipe_take_all(*client.link().rx);
    connection_send(server.world_connections, 0, {0x96, std::vector<uint8_t>(65534)});
    EXPECT_TRUE(protocol::pipe_take_all(*client.link().rx).empty());
    connection_send(server.world_connections, 0, {0x96, std::vector<uint8_t>(65533)});
    auto sent = protocol::pipe_take_all(*client.link().rx);
    ASSERT_EQ(sent.size(), 65537u);
    EXPECT_EQ(sent[0], 0xFF);
    EXPECT_EQ(sent[1], 0xFF);
}

TEST(ServerConnections, ZoneKeyFollowsTheSelectionForAFixedHero) {
    auto server = test_server();
    auto client = protocol::Connection::local(server_connect(server, 8090));
    server_tick(server, 0);
    EXPECT_EQ(connection_zone_key(server, 0), "feralas");
    server.fixed_hero = true;
    server.selection.zone_key = "naxx";
    EXPECT_EQ(connection_zone_key(server, 0), "naxx");
    server.selection.zone_key = "Naxx";
    EXPECT_EQ(connection_zone_key(server, 0), "elwynn");
}

}  // namespace
}  // namespace tessmar::rogue::server
