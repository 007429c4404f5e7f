// Entering the world, moving and leaving through the server's message handler, on a link
// without header ciphers, ticked by hand.

#include <gtest/gtest.h>

#include "tessmar/rogue/game/offers/offer_flow.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/transport.hpp"
#include "server/client_messages.hpp"
#include "server/player_actions.hpp"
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
    const auto packets = read_plain(*client);
    const auto sent = opcodes(packets);
    ASSERT_GE(sent.size(), 11u);
    EXPECT_EQ(std::vector(sent.begin(), sent.begin() + 11),
              (std::vector<uint16_t>{protocol::SMSG_LOGIN_VERIFY_WORLD, protocol::SMSG_ACCOUNT_DATA_MD5,
                                     protocol::SMSG_TUTORIAL_FLAGS, protocol::SMSG_BINDPOINTUPDATE,
                                     protocol::SMSG_INITIAL_SPELLS, protocol::SMSG_INITIALIZE_FACTIONS,
                                     protocol::SMSG_LOGIN_SETTIMESPEED, protocol::SMSG_UPDATE_OBJECT,
                                     protocol::SMSG_INIT_WORLD_STATES,
                                     protocol::SMSG_WEATHER, protocol::SMSG_NAME_QUERY_RESPONSE}));
    const std::string greeting = "Ab the Human Warrior enters Elwynn Forest. Move to begin.";
    EXPECT_TRUE(std::ranges::any_of(packets, [&](const Packet& p) {
        return p.opcode == protocol::SMSG_MESSAGECHAT &&
               std::string(p.body.begin(), p.body.end()).find(greeting) != std::string::npos;
    }));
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
    ASSERT_EQ(zone.radius, 120);
    move(move_body(zone.start_x + 125, zone.start_y, zone.start_z, 0));
    EXPECT_FLOAT_EQ(server.run->position.x, zone.start_x + 125);
    move(move_body(zone.start_x + 131, zone.start_y, zone.start_z, 0));
    EXPECT_NEAR(server.run->position.x, zone.start_x + 126, 0.01f);
    bool told = false;
    for (const auto& p : server.run->packets) {
        const std::string body(p.body.begin(), p.body.end());
        told = told || body.find("|cffff4040You cannot leave the battlefield.|r") != std::string::npos;
    }
    EXPECT_TRUE(told);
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

TEST_F(InWorld, QuestionsAndRefusalsOnTheCharacterScreen) {
    struct Case {
        uint16_t asked;
        std::vector<uint8_t> body;
        uint16_t answer;
    };
    const std::vector<Case> cases{
        {protocol::CMSG_CAST_SPELL, {0x85, 0}, protocol::SMSG_CAST_RESULT},
        {protocol::CMSG_DESTROYITEM, {0, 3}, protocol::SMSG_INVENTORY_CHANGE_FAILURE},
        {protocol::CMSG_SWAP_INV_ITEM, {200}, protocol::SMSG_INVENTORY_CHANGE_FAILURE},
        {protocol::CMSG_CREATURE_QUERY, {0x29, 0x23}, protocol::SMSG_CREATURE_QUERY_RESPONSE},
        {protocol::CMSG_CREATURE_QUERY, {0x29, 0x25}, protocol::SMSG_CREATURE_QUERY_RESPONSE},
        {protocol::CMSG_GAMEOBJECT_QUERY, {0x2D, 0x23}, protocol::SMSG_GAMEOBJECT_QUERY_RESPONSE},
        {protocol::CMSG_ITEM_QUERY_SINGLE, {1}, protocol::SMSG_ITEM_QUERY_SINGLE_RESPONSE},
        {protocol::CMSG_QUERY_TIME, {}, protocol::SMSG_QUERY_TIME_RESPONSE},
    };
    for (const auto& c : cases) {
        ask(c.asked, c.body);
        const auto answer = read_plain(*client);
        ASSERT_EQ(answer.size(), 1u) << c.asked;
        EXPECT_EQ(answer[0].opcode, c.answer) << c.asked;
    }
    ask(protocol::CMSG_CAST_SPELL, {0x85, 0});
    EXPECT_EQ(read_plain(*client)[0].body, (std::vector<uint8_t>{0x85, 0, 0, 0, 2, 23}));
    ask(protocol::CMSG_SET_SELECTION, {1, 2, 3});
    EXPECT_EQ(server.selected_unit, 0x030201u);
    ask(0x999, {1, 2, 3});  // not served: no answer
    EXPECT_TRUE(read_plain(*client).empty());
}

TEST_F(InWorld, LeavingEndsTheRunThenReturnsToTheCharacterScreen) {
    log_in();
    const auto& zone = content::zone_table()[0];
    move(move_body(zone.start_x + 1, zone.start_y, zone.start_z, 0));
    apply_player_action(server, {.kind = PlayerActionKind::SetPaused, .on = true});
    EXPECT_EQ(server.run->phase, game::RunPhase::paused);
    apply_player_action(server, {.kind = PlayerActionKind::LeaveRun});
    ASSERT_TRUE(server.run);
    EXPECT_EQ(server.run->phase, game::RunPhase::dead);
    EXPECT_TRUE(server.world_connections[0].in_world);
    // The end menu's "return to the character screen" option.
    ask(protocol::CMSG_GOSSIP_SELECT_OPTION, {0, 0, 0, 0, 0, 0, 0, 0, 22});
    EXPECT_FALSE(server.run);
    EXPECT_FALSE(server.world_connections[0].in_world);
    EXPECT_EQ(log->events.back(), R"({"type":"logout"})");
}

TEST_F(InWorld, HeldLevelUpsWaitUntilThePlayerOpensThem) {
    apply_player_action(server, {.kind = PlayerActionKind::SetHoldLevelUps, .on = true});
    log_in();
    EXPECT_TRUE(server.run->bank_levels);  // a new run takes the setting
    apply_player_action(server, {.kind = PlayerActionKind::OpenPendingLevelUp});
    EXPECT_FALSE(server.run->spend_stored_levels);  // not playing, nothing pending
    const auto& zone = content::zone_table()[0];
    move(move_body(zone.start_x + 1, zone.start_y, zone.start_z, 0));
    server.run->pending_levelups = 1;
    apply_player_action(server, {.kind = PlayerActionKind::OpenPendingLevelUp});
    EXPECT_TRUE(server.run->spend_stored_levels);
    apply_player_action(server, {.kind = PlayerActionKind::SetHoldLevelUps, .on = false});
    EXPECT_FALSE(server.run->bank_levels);
}

TEST_F(InWorld, OfferAnswersReachTheOpenOffer) {
    log_in();
    const auto& zone = content::zone_table()[0];
    move(move_body(zone.start_x + 1, zone.start_y, zone.start_z, 0));
    auto& run = *server.run;
    run.pending_levelups = 1;
    game::offers::draw_offer(run, run.offers, game::offers::OfferKind::levelup, true);
    ASSERT_EQ(run.offers.open, game::offers::OfferKind::levelup);
    const size_t cards = run.offers.cards.size();
    ASSERT_GT(cards, 0u);
    // A card past the offer changes nothing; the first card closes it.
    apply_player_action(server, {.kind = PlayerActionKind::PickChoice, .choice = 4294967295u});
    EXPECT_EQ(run.offers.open, game::offers::OfferKind::levelup);
    EXPECT_EQ(run.offers.cards.size(), cards);
    apply_player_action(server, {.kind = PlayerActionKind::PickChoice, .choice = 0});
    EXPECT_EQ(run.offers.open, game::offers::OfferKind::none);
}

TEST_F(InWorld, ARestartTeleportsTheHeroIntoANewRun) {
    log_in();
    // Old objects the client must drop: more than one update message holds.
    game::Pickup pickup;
    for (uint32_t i = 0; i < 8000; ++i) {
        pickup.guid = 0xF130000000000000ULL + i + 1;
        server.run->pickups.push_back(pickup);
    }
    const uint32_t counter = server.run->hero_move_counter;
    const uint64_t seed = server.run->start.seed;
    apply_player_action(server, {.kind = PlayerActionKind::Restart});
    ASSERT_TRUE(server.run);
    EXPECT_NE(server.run->start.seed, seed);
    EXPECT_EQ(server.run->hero_move_counter, counter + 12);
    EXPECT_EQ(builds, 1);  // the zone's grid is reused
    const auto sent = opcodes(read_plain(*client));
    ASSERT_GE(sent.size(), 5u);
    EXPECT_EQ(sent[0], protocol::SMSG_UPDATE_OBJECT);  // the old objects, in two batches
    EXPECT_EQ(sent[1], protocol::SMSG_UPDATE_OBJECT);
    EXPECT_EQ(std::vector(sent.end() - 3, sent.end()),
              (std::vector<uint16_t>{protocol::SMSG_UPDATE_OBJECT, protocol::SMSG_FORCE_MOVE_UNROOT,
                                     protocol::MSG_MOVE_TELEPORT_ACK}));
    EXPECT_EQ(log->events.back(), R"({"type":"ready","restart":"1"})");

    // Without anyone in the world the run is only dropped.
    server.world_connections[0].in_world = false;
    apply_player_action(server, {.kind = PlayerActionKind::Restart});
    EXPECT_FALSE(server.run);
}

}  // namespace
}  // namespace tessmar::rogue::server
