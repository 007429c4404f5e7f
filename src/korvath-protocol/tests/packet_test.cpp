#include <gtest/gtest.h>

#include "korvath/protocol/world/packet.hpp"

namespace korvath::protocol {
namespace {

struct LinkPair {
    Connection client, server;
    LinkPair() : LinkPair(local_pipe_new()) {}
    explicit LinkPair(std::pair<PipeRef, PipeRef> p)
        : client(Connection::local({p.first, p.second})), server(Connection::local({p.second, p.first})) {}
};

std::array<uint8_t, 40> key() {
    std::array<uint8_t, 40> k{};
    for (size_t i = 0; i < 40; ++i) k[i] = static_cast<uint8_t>(i * 11 + 1);
    return k;
}

TEST(WorldPacket, PlainHeaders) {
    LinkPair link;
    ASSERT_TRUE(world_send_packet(link.client, nullptr, 0x37, {}));
    EXPECT_EQ(pipe_take_all(*link.server.link().rx), (std::vector<uint8_t>{0x00, 0x04, 0x37, 0, 0, 0}));
    std::vector<uint8_t> body(100, 0xAA);
    ASSERT_TRUE(world_send_packet(link.client, nullptr, 0x1ED, body));
    auto sent = pipe_take_all(*link.server.link().rx);
    ASSERT_EQ(sent.size(), 106u);
    EXPECT_EQ(std::vector<uint8_t>(sent.begin(), sent.begin() + 6),
              (std::vector<uint8_t>{0x00, 0x68, 0xED, 0x01, 0, 0}));
}

TEST(WorldPacket, OversizedBodyIsRefusedBeforeEnciphering) {
    LinkPair link;
    auto c = HeaderCipher::from_key(key());
    std::vector<uint8_t> body(65532);
    auto r = world_send_packet(link.client, &c, 0x95, body);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message(), "sending opcode 0x95: body of 65532 bytes exceeds 65531");
    EXPECT_EQ(c.index, 0);
    body.resize(65531);
    EXPECT_TRUE(world_send_packet(link.client, &c, 0x95, body));
}

TEST(WorldPacket, EncipheredRoundTripBothDirections) {
    LinkPair link;
    auto client_enc = HeaderCipher::from_key(key()), client_dec = client_enc;
    auto server_enc = client_enc, server_dec = client_enc;
    for (uint16_t op : {0x1DC, 0x095, 0x0B5}) {
        std::vector<uint8_t> body(op % 17, static_cast<uint8_t>(op));
        ASSERT_TRUE(world_send_packet(link.client, &client_enc, op, body));
        auto got = read_client_packet(link.server, &server_dec);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->opcode, op);
        EXPECT_EQ(got->body, body);
        auto framed = frame_server_packet(&server_enc, static_cast<uint16_t>(op + 1), body);
        ASSERT_TRUE(connection_write_all(link.server, framed));
        auto back = read_world_packet(link.client, &client_dec);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->opcode, op + 1);
        EXPECT_EQ(back->body, body);
    }
}

TEST(WorldPacket, ServerSizesBelowTwoGiveAnEmptyBody) {
    for (uint8_t size : {0, 1, 2}) {
        LinkPair link;
        const uint8_t header[] = {0, size, 0x4D, 0};
        ASSERT_TRUE(connection_write_all(link.server, header));
        auto p = read_world_packet(link.client, nullptr);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->body.empty());
    }
    LinkPair cut;
    const uint8_t header[] = {0, 10, 0x4D, 0, 1};
    ASSERT_TRUE(connection_write_all(cut.server, header));
    pipe_close(*cut.client.link().rx);
    auto p = read_world_packet(cut.client, nullptr);
    ASSERT_FALSE(p);
    EXPECT_EQ(p.error().message(),
              "reading world body (opcode 0x4d, 8 bytes): local server closed the connection");
}

using Seen = std::vector<std::pair<uint32_t, std::vector<uint8_t>>>;

OutgoingPacketObserver recorder(Seen& seen) {
    return [&seen](uint32_t op, std::span<const uint8_t> b) { seen.emplace_back(op, std::vector<uint8_t>(b.begin(), b.end())); };
}

TEST(WorldPacket, ObserverSeesSentBodiesWithPasswordsMasked) {
    Seen seen;
    LinkPair link;
    link.client.set_outgoing_observer(recorder(seen));
    const uint8_t join[] = {'W', 'o', 'r', 'l', 'd', 0, 's', 'e', 'c', 'r', 'e', 't', 0};
    ASSERT_TRUE(world_send_packet(link.client, nullptr, 0x097, join));
    const uint8_t password[] = {'W', 0, 'p', 'w', 0};
    ASSERT_TRUE(world_send_packet(link.client, nullptr, 0x09C, password));
    const uint8_t say[] = {1, 2, 3};
    ASSERT_TRUE(world_send_packet(link.client, nullptr, 0x095, say));
    pipe_close(*link.client.link().tx);
    EXPECT_FALSE(world_send_packet(link.client, nullptr, 0x095, say));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].first, 0x097u);
    EXPECT_EQ(std::string(seen[0].second.begin(), seen[0].second.end()), std::string("World\0****\0", 11));
    EXPECT_EQ(std::string(seen[1].second.begin(), seen[1].second.end()), std::string("W\0****\0", 7));
    EXPECT_EQ(seen[2].second, (std::vector<uint8_t>{1, 2, 3}));
}

// Each connection has its own observer: another connection's sends are not seen, and the
// observer goes with the write half of a split and back through the rejoin.
TEST(WorldPacket, ObserverBelongsToItsConnection) {
    Seen seen;
    const uint8_t say[] = {1};
    {
        LinkPair watched, other;
        watched.client.set_outgoing_observer(recorder(seen));
        ASSERT_TRUE(world_send_packet(other.client, nullptr, 0x095, say));
        EXPECT_TRUE(seen.empty());
        auto halves = connection_split(std::move(watched.client));
        ASSERT_TRUE(halves);
        EXPECT_FALSE(halves->first.outgoing_observer());
        ASSERT_TRUE(world_send_packet(halves->second, nullptr, 0x1DC, say));
        Connection rejoined = connection_rejoin(std::move(halves->first), std::move(halves->second));
        ASSERT_TRUE(world_send_packet(rejoined, nullptr, 0x1DD, say));
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, 0x1DCu);
    EXPECT_EQ(seen[1].first, 0x1DDu);
}

}  // namespace
}  // namespace korvath::protocol
