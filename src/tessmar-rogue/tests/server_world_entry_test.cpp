// Entering the world, moving and leaving through the server's message handler, on a link
// without header ciphers, ticked by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/transport.hpp"
#include "server/client_messages.hpp"
#include "server/server_tick.hpp"
#include "server_test_hooks.hpp"

namespace tessmar::rogue::server {
namespace {

namespace protocol = korvath::protocol;

struct Packet {
    uint16_t opcode;
    std::vector<uint8_t> body;
};

// The server's plain frames: a big-endian size over opcode and body, a little-endian opcode.
std::vector<Packet> read_plain(protocol::Connection& client) {
    auto bytes = protocol::pipe_take_all(*client.link().rx);
    std::vector<Packet> out;
    size_t at = 0;
    while (at + 4 <= bytes.size()) {
        const size_t size = static_cast<size_t>(bytes[at] << 8 | bytes[at + 1]);
        const auto opcode = static_cast<uint16_t>(bytes[at + 2] | bytes[at + 3] << 8);
        out.push_back({opcode, {bytes.begin() + static_cast<ptrdiff_t>(at + 4),
                                bytes.begin() + static_cast<ptrdiff_t>(at + 2 + size)}});
        at += 2 + size;
    }
    return out;
}

std::vector<uint16_t> opcodes(const std::vector<Packet>& packets) {
    std::vector<uint16_t> out;
    for (const auto& p : packets) out.push_back(p.opcode);
    return out;
}

std::vector<uint8_t> move_body(float x, float y, float z, float facing, size_t size = 24) {
    std::vector<uint8_t> body(24);
    for (auto [at, v] : {std::pair{8, x}, {12, y}, {16, z}, {20, facing}})
        std::memcpy(body.data() + at, &v, 4);
    body.resize(size);
    return body;
}

struct InWorld : ::testing::Test {
    std::shared_ptr<testing::HookLog> log = std::make_shared<testing::HookLog>();
    RogueServer server = server_init(testing::recording_hooks(log), {}, 7);
    std::optional<protocol::Connection> client;
    int builds = 0;
    double t = 0;

    void SetUp() override {
        server.grid_builder = [this](const nav::WalkGridRequest& r) {
            ++builds;
            nav::WalkGrid grid;
            grid.default_height = r.centre[2];
            return grid;
        };
        client = protocol::Connection::local(server_connect(server, WORLD_PORT_BASE));
        tick();
        const std::vector<uint8_t> create{'A', 'b', 0, 1, 1, 0, 0, 0, 0, 0, 0};
        handle_client_message(server, 0, protocol::CMSG_CHAR_CREATE, create);
        read_plain(*client);
    }
    void tick() {
        server_tick(server, t);
        t += 0.025;
    }
    void ask(uint16_t opcode, const std::vector<uint8_t>& body) {
        handle_client_message(server, 0, opcode, body);
    }
    void move(const std::vector<uint8_t>& body) {
        handle_client_message(server, 0, protocol::MSG_MOVE_HEARTBEAT, body);
    }
    std::vector<Packet> log_in() {
        ask(protocol::CMSG_PLAYER_LOGIN, {1, 0, 0, 0, 0, 0, 0, 0});
        grid_job_run_now(server);  // the server thread's build outside the lock
        tick();
        return read_plain(*client);
    }
};

TEST_F(InWorld, TheLoginWaitsForItsGridThenSendsTheLoginPackets) {
    ask(protocol::CMSG_PLAYER_LOGIN, {9});  // no such hero
    EXPECT_FALSE(server.grid_job);
    ask(protocol::CMSG_PLAYER_LOGIN, {1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(server.run);  // nothing is built under the lock
    ASSERT_TRUE(server.grid_job);
    EXPECT_TRUE(read_plain(*client).empty());
    grid_job_run_now(server);
    tick();
    ASSERT_TRUE(server.run);
    EXPECT_TRUE(server.world_connections[0].in_world);
    EXPECT_EQ(builds, 1);
    // The login packets, then the run's own, with its greeting, in the same tick.
    const auto sent = opcodes(read_plain(*client));
    ASSERT_GE(sent.size(), 11u);
    EXPECT_EQ(std::vector(sent.begin(), sent.begin() + 11),
              (std::vector<uint16_t>{protocol::SMSG_LOGIN_VERIFY_WORLD, protocol::SMSG_ACCOUNT_DATA_MD5,
                                     protocol::SMSG_TUTORIAL_FLAGS, protocol::SMSG_BINDPOINTUPDATE,
                                     protocol::SMSG_INITIAL_SPELLS, protocol::SMSG_INITIALIZE_FACTIONS,
                                     protocol::SMSG_LOGIN_SETTIMESPEED, protocol::SMSG_UPDATE_OBJECT,
                                     protocol::SMSG_INIT_WORLD_STATES,
                                     protocol::SMSG_WEATHER, protocol::SMSG_NAME_QUERY_RESPONSE}));
    EXPECT_NE(std::ranges::find(sent.begin() + 11, sent.end(), protocol::SMSG_MESSAGECHAT), sent.end());
    ASSERT_FALSE(log->events.empty());
    EXPECT_EQ(log->events.back(),
              R"({"type":"ready","class":"Warrior","race":"Human","hero":"Ab","bg":"Elwynn Forest",)"
              R"("subtitle":")" + content::zone_subtitle(content::zone_table()[0], {}) + R"("})");
}

TEST_F(InWorld, ReportsWithoutFiniteCoordinatesOrFacingMoveNothing) {
    log_in();
    const auto& zone = content::zone_table()[0];
    const float x = zone.start_x, y = zone.start_y, z = zone.start_z;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto before = server.run->position;
    for (const auto& body : {move_body(nan, y, z, 0), move_body(x + 1, y, inf, 0),
                             move_body(x + 1, y, z, nan), move_body(x + 1, y, z, inf)}) {
        move(body);
        EXPECT_EQ(server.run->position, before);
        EXPECT_EQ(server.run->phase, game::RunPhase::ready);
    }
    move(move_body(x + 1, y, z, -1));
    EXPECT_EQ(server.run->phase, game::RunPhase::playing);
    EXPECT_NEAR(server.run->facing, 2 * std::numbers::pi_v<float> - 1, 1e-5f);
}

TEST_F(InWorld, AFarReportIsTurnedBackAtTheBoundary) {
    log_in();
    const auto& zone = content::zone_table()[0];
    move(move_body(zone.start_x + 0.3f, zone.start_y, zone.start_z, 0));
    ASSERT_EQ(server.run->phase, game::RunPhase::playing);
    move(move_body(zone.start_x + 1e30f, zone.start_y, zone.start_z, 0));
    EXPECT_LT(std::abs(server.run->position.x - zone.start_x), zone.radius + 10);
}

TEST_F(InWorld, QueriesAndTheLogout) {
    ask(protocol::CMSG_NAME_QUERY, {5});
    ask(protocol::CMSG_PING, {7, 0, 0});
    auto before = read_plain(*client);
    ASSERT_EQ(before.size(), 1u);  // no name before the login
    EXPECT_EQ(before[0].opcode, protocol::SMSG_PONG);
    EXPECT_EQ(before[0].body, (std::vector<uint8_t>{7, 0, 0, 0}));

    log_in();
    ask(protocol::CMSG_NAME_QUERY, {5});
    auto named = read_plain(*client);
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].opcode, protocol::SMSG_NAME_QUERY_RESPONSE);
    EXPECT_EQ(named[0].body[0], 5);

    ask(protocol::CMSG_LOGOUT_REQUEST, {});
    EXPECT_FALSE(server.run);
    EXPECT_FALSE(server.player);
    EXPECT_FALSE(server.world_connections[0].in_world);
    const auto out = read_plain(*client);
    EXPECT_EQ(opcodes(out), (std::vector<uint16_t>{protocol::SMSG_LOGOUT_RESPONSE,
                                                   protocol::SMSG_LOGOUT_COMPLETE}));
    EXPECT_EQ(out[0].body, (std::vector<uint8_t>{0, 0, 0, 0, 1}));
    EXPECT_EQ(log->events.back(), R"({"type":"logout"})");
    // Deleting an unknown hero still answers success.
    ask(protocol::CMSG_CHAR_DELETE, {42});
    const auto deleted = read_plain(*client);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0].body, (std::vector<uint8_t>{57}));
    EXPECT_EQ(server.roster.size(), 1u);
}

}  // namespace
}  // namespace tessmar::rogue::server
