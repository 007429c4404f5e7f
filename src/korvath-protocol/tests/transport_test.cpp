#include <gtest/gtest.h>

#include <optional>

#include <thread>

#include "korvath/protocol/transport.hpp"

namespace korvath::protocol {
namespace {

TEST(ParseHostPort, Table) {
    struct Case {
        std::string_view text;
        std::string host;
        uint16_t port;
    };
    const Case cases[] = {
        {"realm.example", "realm.example", 3724},
        {"realm.example:8086", "realm.example", 8086},
        {"realm.example:+80", "realm.example", 80},
        {"realm.example:", "realm.example:", 3724},
        {"realm.example:+", "realm.example:+", 3724},
        {"realm.example:65536", "realm.example:65536", 3724},
        {"realm.example:-1", "realm.example:-1", 3724},
        {"realm.example:80x", "realm.example:80x", 3724},
        {"::1:80", "::1:80", 3724},
        {"h:65535", "h", 65535},
    };
    for (const auto& c : cases) {
        auto [host, port] = parse_host_port(c.text, 3724);
        EXPECT_EQ(host, c.host) << c.text;
        EXPECT_EQ(port, c.port) << c.text;
    }
}

TEST(ParseHostPort, FirstIpv4AddressSkipsIpv6) {
    ResolvedAddress v6{10, {}}, v4{2, {127, 0, 0, 9}}, v4b{2, {10, 0, 0, 1}};
    std::vector<ResolvedAddress> list{v6, v4, v4b};
    EXPECT_EQ(first_ipv4_address(list), (std::array<uint8_t, 4>{127, 0, 0, 9}));
    EXPECT_EQ(first_ipv4_address(std::span(list).first(1)), std::nullopt);
}

TEST(LocalLink, ReadWaitsForTheWholeCountThenDrainsAfterClose) {
    auto [a, b] = local_pipe_new();
    Connection client = Connection::local({a, b});
    std::array<uint8_t, 6> buf{};
    const uint8_t first[] = {1, 2, 3, 4};
    pipe_push(*a, first);
    std::thread late([q = a] {
        const uint8_t rest[] = {5, 6};
        pipe_push(*q, rest);
    });
    ASSERT_TRUE(connection_read_exact(client, buf));
    late.join();
    EXPECT_EQ(buf, (std::array<uint8_t, 6>{1, 2, 3, 4, 5, 6}));

    std::vector<uint8_t> ten(10, 7);
    pipe_push(*a, ten);
    pipe_close(*a);
    pipe_push(*a, ten);  // discarded
    EXPECT_EQ(connection_poll_readable(client).value(), Readiness::Ready);
    std::array<uint8_t, 4> four{};
    EXPECT_TRUE(connection_read_exact(client, four));
    EXPECT_TRUE(connection_read_exact(client, four));
    auto r = connection_read_exact(client, four);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message(), "local server closed the connection");
    EXPECT_EQ(r.error().kind().code, static_cast<int>(IoErrorKind::UnexpectedEof));
    EXPECT_EQ(pipe_take_all(*a).size(), 2u);
    EXPECT_TRUE(pipe_take_all(*a).empty());
    EXPECT_EQ(connection_poll_readable(client).value(), Readiness::Closed);
}

// Reads and writes interleaved keep the byte order while the consumed front is dropped.
TEST(LocalLink, InterleavedReadsAndWritesKeepOrder) {
    auto [a, b] = local_pipe_new();
    Connection client = Connection::local({a, b});
    std::vector<uint8_t> expected, got;
    uint8_t next = 0;
    for (size_t round = 0; round < 50; ++round) {
        std::vector<uint8_t> chunk(round % 7 + 3);
        for (auto& byte : chunk) byte = next++;
        pipe_push(*a, chunk);
        expected.insert(expected.end(), chunk.begin(), chunk.end());
        std::vector<uint8_t> part(round % 5 + 1);
        if (expected.size() - got.size() < part.size()) continue;
        ASSERT_TRUE(connection_read_exact(client, part));
        got.insert(got.end(), part.begin(), part.end());
    }
    auto rest = pipe_take_all(*a);
    got.insert(got.end(), rest.begin(), rest.end());
    EXPECT_EQ(got, expected);
}

TEST(LocalLink, ReleaseClosesTxOnlyWithTheLastClientHandle) {
    auto [a, b] = local_pipe_new();
    LocalLink server{b, a};
    Connection client = Connection::local({std::move(a), std::move(b)});
    EXPECT_EQ(connection_poll_readable(client).value(), Readiness::Nothing);
    auto halves = connection_split(std::move(client));
    ASSERT_TRUE(halves);
    { Connection drop = std::move(halves->first); }
    EXPECT_FALSE(pipe_is_closed(*server.rx));
    const uint8_t x[] = {1};
    ASSERT_TRUE(connection_write_all(halves->second, x));
    EXPECT_FALSE(pipe_is_empty(*server.rx));
    { Connection drop = std::move(halves->second); }
    EXPECT_TRUE(pipe_is_closed(*server.rx));
    // Nothing has closed the server's own tx.
    EXPECT_FALSE(pipe_is_closed(*server.tx));
}

TEST(LocalLink, AServerClosingReachesAClientThatSplitItsConnection) {
    auto [a, b] = local_pipe_new();
    std::optional<Connection> server = Connection::local({b, a});
    auto halves = connection_split(Connection::local({std::move(a), std::move(b)}));
    ASSERT_TRUE(halves);
    server.reset();
    uint8_t byte[1];
    auto read = connection_read_exact(halves->first, byte);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().kind().code, static_cast<int>(IoErrorKind::UnexpectedEof));
}

TEST(Connect, ErrorsNameTheAddress) {
    auto missing = connect_tcp("no-such-host.invalid", 1234);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message(), "cannot find a server called no-such-host.invalid:1234");
    // Port 1 on loopback: nothing listens there.
    auto refused = connect_tcp("127.0.0.1", 1);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), "nothing answered at 127.0.0.1:1");
    EXPECT_FALSE(connect_local_host("anything", 1));  // no host registered in this process
}

// The registration lasts as long as its handle, so a test that registers leaves the table
// as it found it.
TEST(Connect, LocalHostRegistrationEndsWithItsHandle) {
    for (int round = 0; round < 2; ++round) {
        auto registration = register_local_host("Here", [](uint16_t) {
            auto [a, b] = local_pipe_new();
            return LocalLink{a, b};
        });
        ASSERT_TRUE(registration);
        EXPECT_FALSE(register_local_host("there", [](uint16_t) { return LocalLink{}; }));
        auto moved = std::move(*registration);
        registration.reset();  // the moved-from handle ends nothing
        auto c = connect_local_host("HERE", 1);
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->is_local());
    }
    EXPECT_FALSE(is_local_host("here"));
}

}  // namespace
}  // namespace korvath::protocol

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korvath::protocol {
namespace {

TEST(TcpConnection, PollReadsAndCloseOverLoopback) {
    int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    socklen_t len = sizeof a;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    auto client = connect_tcp("127.0.0.1", ntohs(a.sin_port));
    ASSERT_TRUE(client);
    Connection server = Connection::tcp(::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC));
    ::close(listener);

    EXPECT_EQ(connection_poll_readable(*client).value(), Readiness::Nothing);
    const uint8_t two[] = {1, 2};
    ASSERT_TRUE(connection_write_all(server, two));
    // The bytes may take a moment to cross loopback; the poll itself never blocks.
    Readiness seen = Readiness::Nothing;
    for (int i = 0; i < 100000 && seen == Readiness::Nothing; ++i) seen = connection_poll_readable(*client).value();
    EXPECT_EQ(seen, Readiness::Ready);
    ASSERT_TRUE(connection_set_read_timeout(*client, std::chrono::seconds(3)));
    EXPECT_EQ(connection_read_timeout(*client).value(), std::chrono::seconds(3));
    ASSERT_TRUE(connection_set_read_timeout(*client, std::nullopt));
    EXPECT_EQ(connection_read_timeout(*client).value(), std::nullopt);

    { Connection drop = std::move(server); }
    std::array<uint8_t, 4> four{};
    auto r = connection_read_exact(*client, four);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().message(), "failed to fill whole buffer");
    EXPECT_EQ(r.error().kind().code, static_cast<int>(IoErrorKind::UnexpectedEof));
    EXPECT_EQ(connection_poll_readable(*client).value(), Readiness::Closed);
}

}  // namespace
}  // namespace korvath::protocol
