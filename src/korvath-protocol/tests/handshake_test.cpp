#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "loopback_listener.hpp"
#include "test_world_server.hpp"

namespace korvath::protocol {
namespace {

using namespace korvath::protocol::testing;
using std::chrono::seconds;

std::optional<std::chrono::nanoseconds> timeout_of(const Connection& c) {
    return connection_read_timeout(c).value();
}

struct SeenStep {
    HandshakeStep step;
    std::optional<std::chrono::nanoseconds> timeout;
    std::optional<uint32_t> queue_position;
    friend bool operator==(const SeenStep&, const SeenStep&) = default;
};

// The whole exchange, run over either transport: challenge, proof, queue, acceptance,
// entering the world, the split, traffic both ways, and the rejoin. The read timeout is read
// back from the connection at every step: 10 s up to the queue, 300 s while queued, 10 s again
// once accepted, none in the world, 10 s after the rejoin. A local link has none throughout.
void run_session(Connection client, std::future<ServerLog> server_log, bool tcp) {
    auto key = test_session_key();
    std::vector<SeenStep> seen;
    auto session = world_session_open(std::move(client), "PLAYER", key, [&](const HandshakeProgress& p) {
        seen.push_back({p.step, timeout_of(p.connection), p.queue_position});
        if (tcp && p.step == HandshakeStep::Challenged) {
            int nodelay = 0;
            socklen_t len = sizeof nodelay;
            ::getsockopt(p.connection.fd(), IPPROTO_TCP, TCP_NODELAY, &nodelay, &len);
            EXPECT_NE(nodelay, 0);
        }
        return true;
    });
    ASSERT_TRUE(session) << fmt::format("{:#}", session.error());
    EXPECT_EQ(session->billing, (BillingInfo{7, 1, 9}));
    auto limit = [&](seconds s) { return tcp ? std::optional<std::chrono::nanoseconds>(s) : std::nullopt; };
    std::vector<SeenStep> expect = {
        {HandshakeStep::Authenticating, std::nullopt, std::nullopt},
        {HandshakeStep::Challenged, limit(seconds(10)), std::nullopt},
        {HandshakeStep::Queued, limit(seconds(300)), 2u},
        {HandshakeStep::Queued, limit(seconds(300)), 1u},
        {HandshakeStep::Accepted, limit(seconds(10)), std::nullopt},
    };
    EXPECT_EQ(seen, expect);
    EXPECT_EQ(timeout_of(session->connection), limit(seconds(10)));

    std::pair<Guid, uint8_t> races[] = {{0x42, 5}};
    world_session_note_characters(*session, races);
    ASSERT_TRUE(world_session_send(*session, CMSG_CHAR_ENUM, {}));
    ASSERT_TRUE(world_session_enter(*session, 0x42));
    EXPECT_EQ(session->chat_language, 1u);

    auto halves = world_session_split(std::move(*session));
    ASSERT_TRUE(halves);
    auto& [reader, writer] = *halves;
    EXPECT_EQ(timeout_of(reader.connection), std::nullopt);
    EXPECT_EQ(timeout_of(writer.connection), std::nullopt);
    if (tcp) {
        EXPECT_NE(reader.connection.fd(), writer.connection.fd());
    }
    std::vector<uint8_t> ping{1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(world_send_packet(writer.connection, &writer.write_cipher, 0x1DC, ping));
    auto pushed = read_world_packet(reader.connection, &reader.read_cipher);
    ASSERT_TRUE(pushed);
    EXPECT_EQ(pushed->opcode, 0x1DD);

    auto rejoined = world_session_rejoin(std::move(reader), std::move(writer));
    ASSERT_TRUE(rejoined);
    EXPECT_EQ(timeout_of(rejoined->connection), limit(seconds(10)));
    ASSERT_TRUE(world_session_send(*rejoined, CMSG_CHAR_ENUM, {}));
    { WorldSession drop = std::move(*rejoined); }

    auto log = server_log.get();
    EXPECT_TRUE(log.proof_ok);
    EXPECT_EQ(log.addon_size_word, 342u);
    ASSERT_EQ(log.addon_list.size(), 342u);
    EXPECT_EQ(std::string(log.addon_list.begin(), log.addon_list.begin() + 18), "Kestrane_AuctionUI");
    ByteWriter list;
    for (auto name : BUILTIN_ADDONS) list.cstr(name).u8(1).u32(ADDON_SIGNATURE_CRC).u32(0);
    EXPECT_EQ(log.addon_list, list.take());
    ASSERT_EQ(log.received.size(), 4u);
    EXPECT_EQ(log.received[0].opcode, CMSG_CHAR_ENUM);
    EXPECT_EQ(log.received[1].opcode, CMSG_PLAYER_LOGIN);
    EXPECT_EQ(log.received[1].body, char_delete_body(0x42));
    EXPECT_EQ(log.received[2].opcode, 0x1DC);
    EXPECT_EQ(log.received[2].body, ping);
    EXPECT_EQ(log.received[3].opcode, CMSG_CHAR_ENUM);
}

ServerScript queued_script() {
    ServerScript s;
    s.key = test_session_key();
    s.results = {AUTH_WAIT_QUEUE, AUTH_WAIT_QUEUE, AUTH_OK};
    return s;
}

std::vector<std::pair<uint16_t, std::vector<uint8_t>>> pong() {
    return {{0x1DD, {9, 0, 0, 0}}};
}

TEST(WorldHandshake, OverTcp) {
    Listener listener;
    auto log = std::async(std::launch::async, [&] {
        return run_world_server(*listener.accept(), queued_script(), pong());
    });
    auto client = connection_dial(fmt::format("127.0.0.1:{}", listener.port), DEFAULT_WORLD_PORT);
    ASSERT_TRUE(client) << fmt::format("{:#}", client.error());
    run_session(std::move(*client), std::move(log), true);
}

TEST(WorldHandshake, OverTheInProcessLink) {
    std::promise<LocalLink> server_end;
    auto server_end_future = server_end.get_future();
    auto registration = register_local_host("Korvath.Local", [&](uint16_t port) {
        EXPECT_EQ(port, 8086);
        auto [a, b] = local_pipe_new();
        server_end.set_value(LocalLink{b, a});
        return LocalLink{a, b};
    });
    ASSERT_TRUE(registration);
    EXPECT_TRUE(is_local_host("KORVATH.local"));
    EXPECT_FALSE(is_local_host("korvath.local2"));
    EXPECT_FALSE(register_local_host("other", [](uint16_t) { return LocalLink{}; }));
    auto log = std::async(std::launch::async, [&] {
        return run_world_server(Connection::local(server_end_future.get()), queued_script(), pong());
    });
    auto client = connection_dial("korvath.LOCAL:8086", DEFAULT_WORLD_PORT);
    ASSERT_TRUE(client);
    EXPECT_TRUE(client->is_local());
    run_session(std::move(*client), std::move(log), false);
}

// Both ends of a new in-process link; the pair holds no references of its own.
struct LocalPair {
    Connection client, server;
    LocalPair() : LocalPair(local_pipe_new()) {}
    explicit LocalPair(std::pair<PipeRef, PipeRef> p)
        : client(Connection::local({p.first, p.second})), server(Connection::local({p.second, p.first})) {}
};

// Each way a handshake ends early, with its text; a refusal carries the server's code.
TEST(WorldHandshake, RefusalsAbandonsAndBadInput) {
    struct Case {
        std::string name;
        ServerScript script;
        std::string account = "player";
        std::optional<HandshakeStep> abandon_at;
        std::chrono::seconds reply_wait = REPLY_WAIT_LIMIT;
        std::string chain;
        std::optional<uint8_t> refused;
    };
    ServerScript honest;
    honest.key = test_session_key();
    auto with = [&](auto edit) {
        ServerScript s = honest;
        edit(s);
        return s;
    };
    auto refused = with([](ServerScript& s) { s.results = {0x0D}; });
    auto queued = with([](ServerScript& s) { s.results = {AUTH_WAIT_QUEUE, AUTH_OK}; });
    auto chatty = with([](ServerScript& s) { s.before_answers = {{SMSG_PONG, {1, 0, 0, 0}}}; });
    const Case cases[] = {
        {"refused", refused, "player", {}, REPLY_WAIT_LIMIT, "world server refused the session: result 0x0d", 0x0D},
        {"wrong first", with([](ServerScript& s) { s.send_wrong_first = true; }), "player", {}, REPLY_WAIT_LIMIT,
         "expected SMSG_AUTH_CHALLENGE, got SMSG_AUTH_RESPONSE", {}},
        {"long name", honest, "ABCDEFGHIJKLMNOPQ", {}, REPLY_WAIT_LIMIT,
         "invalid username: string must be 1..=16 bytes", {}},
        {"abandoned connect", honest, "player", HandshakeStep::Authenticating, REPLY_WAIT_LIMIT,
         "world connect abandoned", {}},
        {"abandoned queue", queued, "player", HandshakeStep::Queued, REPLY_WAIT_LIMIT, "login queue abandoned", {}},
        {"other messages", chatty, "player", {}, std::chrono::seconds(0),
         "no answer to the session proof after 0 s of other messages", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalPair pair;
        std::thread server([&] { run_world_server(std::move(pair.server), c.script); });
        auto s = world_session_open(
            std::move(pair.client), c.account, test_session_key(),
            [&](const HandshakeProgress& p) { return p.step != c.abandon_at; }, c.reply_wait);
        server.join();
        ASSERT_FALSE(s);
        EXPECT_EQ(fmt::format("{:#}", s.error()), c.chain);
        EXPECT_EQ(session_refused_of(s.error()), c.refused);
    }
    // The server's other messages are let through while the wait lasts; the account name is
    // sent normalised, so the lower-case name proves as "PLAYER".
    LocalPair pair;
    std::thread server([&] { run_world_server(std::move(pair.server), chatty); });
    auto s = world_session_open(std::move(pair.client), "player", test_session_key());
    ASSERT_TRUE(s) << fmt::format("{:#}", s.error());
    { WorldSession drop = std::move(*s); }
    server.join();

    auto unreachable = world_handshake("127.0.0.1:1", "player", test_session_key());
    ASSERT_FALSE(unreachable);
    EXPECT_EQ(fmt::format("{:#}", unreachable.error()), "connecting to world server: nothing answered at 127.0.0.1:1");
}

// A pipe stands in for a socket whose receive timeout cannot be set: each failure keeps its
// context over the socket error, and a failed split releases the connection.
TEST(WorldHandshake, TimeoutFailuresNameTheirStep) {
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    const std::string socket_error = fmt::format("{}", os_error(ENOTSOCK));
    WorldSession s{std::nullopt, {}, {}, std::nullopt, Connection::tcp(fds[0]), {}, {}, 7, {}};
    auto set = world_session_set_read_timeout(s, 300, 0);
    ASSERT_FALSE(set);
    EXPECT_EQ(fmt::format("{:#}", set.error()), "setting world socket read timeout: " + socket_error);

    auto split = world_session_split(std::move(s));
    ASSERT_FALSE(split);
    EXPECT_EQ(fmt::format("{:#}", split.error()), "clearing handshake read timeout: " + socket_error);
    EXPECT_EQ(::fcntl(fds[0], F_GETFD), -1);  // released

    WorldReader reader{std::nullopt, {}, {}, Connection::tcp(::fcntl(fds[1], F_DUPFD_CLOEXEC, 0)), {}};
    WorldWriter writer{Connection::tcp(fds[1]), 7, {}, {}};
    auto rejoined = world_session_rejoin(std::move(reader), std::move(writer));
    ASSERT_FALSE(rejoined);
    EXPECT_EQ(rejoined.error().message(), "restoring the park's read timeout");
    EXPECT_EQ(fmt::format("{:#}", rejoined.error()),
              "restoring the park's read timeout: setting world socket read timeout: " + socket_error);
}

// With no descriptor left for the read half, the split fails after clearing the timeout and
// releases the connection.
TEST(WorldHandshake, SplitWithoutAFreeDescriptor) {
    Listener listener;
    auto client = connect_tcp("127.0.0.1", listener.port);
    ASSERT_TRUE(client);
    Connection server = *listener.accept();
    int fd = client->fd();
    WorldSession s{std::nullopt, {}, {}, std::nullopt, std::move(*client), {}, {}, 7, {}};
    ASSERT_TRUE(world_session_set_read_timeout(s, 10, 0));

    // Built before the descriptors run out: the sanitizers' first look at a type needs one.
    const std::string expected = fmt::format(
        "{:#}", Error(os_error(EMFILE)).context("splitting the world connection"));
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old), 0);
    rlimit low = old;
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> filler;
    for (int f; (f = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) filler.push_back(f);
    auto split = world_session_split(std::move(s));
    for (int f : filler) ::close(f);
    ::setrlimit(RLIMIT_NOFILE, &old);

    ASSERT_FALSE(split);
    EXPECT_EQ(fmt::format("{:#}", split.error()), expected);
    EXPECT_EQ(::fcntl(fd, F_GETFD), -1);  // released
}

// An undecodable message is dropped by the tolerant read; an add-on list replaces the
// session's records; the end of the stream is an error for both reads.
TEST(WorldSessionMessages, TolerantReadDropsOnlyUndecodableMessages) {
    LocalPair pair;
    auto key = test_session_key();
    HeaderCipher server = HeaderCipher::from_key(key);
    auto push = [&](uint16_t opcode, std::vector<uint8_t> body) {
        ASSERT_TRUE(connection_write_all(pair.server, frame_server_packet(&server, opcode, body)));
    };
    push(SMSG_AUTH_RESPONSE, {});
    push(SMSG_ADDON_INFO, ByteWriter().u8(2).u8(0).u8(0).take());
    push(SMSG_AUTH_RESPONSE, {});
    { Connection closed = std::move(pair.server); }
    WorldSession s{std::nullopt, {}, {}, std::nullopt, std::move(pair.client), HeaderCipher::from_key(key),
                   HeaderCipher::from_key(key), 7, {}};
    auto dropped = try_read_session_message(s);
    ASSERT_TRUE(dropped);
    EXPECT_FALSE(*dropped);
    auto addons = try_read_session_message(s);
    ASSERT_TRUE(addons && *addons);
    ASSERT_TRUE(s.addon_info);
    EXPECT_EQ(s.addon_info->size(), 1u);
    auto strict = read_session_message(s);
    ASSERT_FALSE(strict);
    EXPECT_EQ(strict.error().message(), "parsing opcode 0x1ee: failed to fill whole buffer");
    auto end = try_read_session_message(s);
    ASSERT_FALSE(end);
    EXPECT_EQ(end.error().message(), "reading world header: local server closed the connection");
}

TEST(WorldHandshake, DeadConnectionRefusesLaterSends) {
    LocalPair pair;
    pipe_close(*pair.client.link().tx);  // the server closes its side
    HeaderCipher c = HeaderCipher::from_key(test_session_key());
    auto first = world_send_packet(pair.client, &c, 0x37, {});
    ASSERT_FALSE(first);
    EXPECT_EQ(first.error().message(), "sending opcode 0x37: local server closed the connection");
    auto index = c.index;
    auto second = world_send_packet(pair.client, &c, 0x1DC, {});
    EXPECT_EQ(second.error().message(), "sending opcode 0x1dc: local server closed the connection");
    EXPECT_EQ(c.index, index);  // nothing more was enciphered
}

TEST(WorldSessionBodies, AuthSessionLayoutAndAddonBlock) {
    auto key = test_session_key();
    auto proof = world_auth_proof(1, "ABC", key, 2);
    auto body = auth_session_body(CLIENT_BUILD, "ABC", 1, proof.digest, BUILTIN_ADDONS);
    std::vector<uint8_t> head{0xF3, 0x16, 0, 0, 0, 0, 0, 0, 'A', 'B', 'C', 0, 1, 0, 0, 0};
    ASSERT_GT(body.size(), 36u + 4);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), body.begin()));
    EXPECT_TRUE(std::equal(proof.digest.begin(), proof.digest.end(), body.begin() + 16));
    std::vector<uint8_t> block(body.begin() + 36, body.end());
    EXPECT_EQ(block, addon_block(BUILTIN_ADDONS));
    EXPECT_EQ(auth_session_body(CLIENT_BUILD, "ABC", 1, proof.digest, {}).size(), 3u + 33);
    EXPECT_EQ(char_create_body({"Bob", 1, 2, 0, 3, 4, 5, 6, 7}).size(), 3u + 10);
    EXPECT_EQ(char_rename_body(1, "Al").size(), 2u + 9);
}

TEST(WorldSessionBodies, MergeAddonInfo) {
    std::vector<AddonInfoEntry> server = {{1, true, false, 5u, std::nullopt},
                                          {2, false, false, std::nullopt, "u"},
                                          {3, true, true, 0u, std::nullopt}};
    auto merged = merge_addon_info(server, BUILTIN_ADDONS);
    ASSERT_EQ(merged.size(), 12u);
    EXPECT_EQ(merged[1].url, "u");
    EXPECT_EQ(merged[11].name, "Kestrane_TrainerUI");
    for (size_t i = 3; i < merged.size(); ++i) {
        EXPECT_EQ(merged[i].name, BUILTIN_ADDONS[i]);
        EXPECT_EQ(merged[i].addon_type, 3) << i;
        EXPECT_FALSE(merged[i].info_present || merged[i].key_present) << i;
        EXPECT_FALSE(merged[i].update_available || merged[i].url) << i;
    }
    EXPECT_TRUE(merge_addon_info({}, BUILTIN_ADDONS).empty());
}

TEST(WorldSessionBodies, DecodeErrorsNameTheOpcode) {
    auto bad = decode_world_packet(RawPacket{0x1EE, {}});
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message(), "parsing opcode 0x1ee: failed to fill whole buffer");
    EXPECT_EQ(bad.error().kind().code, 0x1EE);
    EXPECT_TRUE(decode_world_packet(RawPacket{0x1EE, {0x0C}}));
}

TEST(WorldSessionBodies, HexPreview) {
    std::vector<uint8_t> two{0x01, 0xAB};
    EXPECT_EQ(hex_preview(two, 64), "01 ab");
    std::vector<uint8_t> many(65, 0x10);
    auto text = hex_preview(many, 64);
    EXPECT_EQ(text.size(), 64u * 3 + 3);
    EXPECT_TRUE(text.ends_with("10 \xE2\x80\xA6"));
}

TEST(WorldSessionBodies, ChatLanguageByRaceAndTutorialFlags) {
    LocalPair pair;
    WorldSession s{std::nullopt, {}, {{1, 1}, {9, 9}, {8, 8}}, std::nullopt, std::move(pair.client), {}, {}, 7, {}};
    for (auto [guid, lang] : {std::pair<Guid, uint32_t>{1, 7}, {9, 7}, {8, 1}, {77, 7}}) {
        ASSERT_TRUE(world_session_enter(s, guid));
        EXPECT_EQ(s.chat_language, lang) << guid;
    }
    world_session_keep_tutorial_flags(s, TutorialFlags{{1, 0, 0, 0, 2, 0, 0, 0}});
    world_session_keep_tutorial_flags(s, TutorialFlags{{3, 0, 0, 0}});
    world_session_keep_tutorial_flags(s, Unhandled{0x43});
    EXPECT_EQ(s.tutorial_flags, (std::vector<uint32_t>{3}));
    world_session_keep_addon_info(s, Unhandled{0x43});
    EXPECT_FALSE(s.addon_info);
    world_session_keep_addon_info(s, AddonInfo{{AddonInfoEntry{2, false, false, std::nullopt, std::nullopt}}});
    ASSERT_TRUE(s.addon_info);
    EXPECT_EQ(s.addon_info->size(), 1u);
    EXPECT_TRUE(world_session_set_read_timeout(s, 5, 0));  // nothing to do on a local link
}

}  // namespace
}  // namespace korvath::protocol
