#include <gtest/gtest.h>

#include <cstring>

#include "korvath/protocol/auth/logon.hpp"
#include "korvath/protocol/auth/logon_messages.hpp"
#include "test_realm_server.hpp"

namespace korvath::protocol {
namespace {

using namespace korvath::protocol::testing;
using Over = TestRealmServer::Over;

LogonRequest request_for(const TestRealmServer& server, std::string account = "player",
                         std::string password = "secret") {
    return LogonRequest{server.host(), std::move(account), std::move(password), 0x656E5553};
}

std::string chain(const Error& e) { return fmt::format("{:#}", e); }

// The whole logon over both transports: a lower-case name logs on under its upper-case form,
// both sides hold the same key, the realm list arrives and the link stays open for a refresh.
TEST(RealmLogon, LogsOnAndKeepsTheLinkOverBothTransports) {
    for (Over over : {Over::Tcp, Over::Pipe}) {
        RealmScript script;
        script.account = "ALICE";
        TestRealmServer server(over, script);
        auto outcome = realm_logon(request_for(server, "alice"));
        ASSERT_TRUE(outcome) << chain(outcome.error());
        EXPECT_EQ(outcome->realm_link.is_local(), over == Over::Pipe);
        {
            std::lock_guard lock(server.log().mutex);
            ASSERT_EQ(server.log().challenges.size(), 1u);
            const auto& sent = server.log().challenges[0];
            ASSERT_EQ(sent.size(), 4u + 35u);
            EXPECT_EQ(sent[2] | sent[3] << 8, 35);
            EXPECT_EQ(std::string(sent.end() - 5, sent.end()), "ALICE");
            EXPECT_EQ(sent[sent.size() - 6], 5);
            uint32_t country;
            std::memcpy(&country, sent.data() + 4 + 17, 4);
            EXPECT_EQ(country, 0x656E5553u);
            EXPECT_EQ(server.log().session_key, outcome->session_key);
        }
        ASSERT_EQ(outcome->realms.size(), 1u);
        EXPECT_EQ(outcome->realms[0], (Realm{"Mirewood", "127.0.0.1:8085", 1.0f, 1, 2, 0, 1, 7}));
        ASSERT_TRUE(realm_list_send(outcome->realm_link));
        auto refreshed = realm_list_read(outcome->realm_link);
        ASSERT_TRUE(refreshed) << chain(refreshed.error());
        EXPECT_EQ(*refreshed, outcome->realms);
    }
}

// Result 14 skips the proof only from the built-in server; over TCP it is a refusal.
TEST(RealmLogon, ResultFourteenSkipsTheProofOnlyInProcess) {
    for (bool at_proof : {false, true}) {
        RealmScript script;
        (at_proof ? script.proof_result : script.challenge_result) = LOGON_RESULT_NO_PROOF;
        {
            TestRealmServer server(Over::Pipe, script);
            auto outcome = realm_logon(request_for(server));
            ASSERT_TRUE(outcome) << chain(outcome.error());
            EXPECT_EQ(outcome->realms.size(), 1u);
            if (!at_proof) {
                EXPECT_EQ(outcome->session_key, SessionKey{});
            }
        }
        TestRealmServer server(Over::Tcp, script);
        auto refused = realm_logon(request_for(server));
        ASSERT_FALSE(refused);
        EXPECT_EQ(chain(refused.error()), at_proof ? "reading logon proof reply: server rejected logon: result 0x0e"
                                                   : "reading logon challenge reply: server rejected logon: result 0x0e");
        EXPECT_EQ(auth_reject_of(refused.error()), (AuthReject{14, static_cast<uint8_t>(at_proof)}));
    }
}

TEST(RealmLogon, RedialsWhileTheServerKeyHasAZeroTopByte) {
    for (auto [zero_dials, dials] : {std::pair{2, 3u}, std::pair{8, 8u}}) {
        RealmScript script;
        script.zero_top_byte_dials = zero_dials;
        TestRealmServer server(Over::Pipe, script);
        auto outcome = realm_logon(request_for(server));
        ASSERT_TRUE(outcome) << chain(outcome.error());
        std::lock_guard lock(server.log().mutex);
        EXPECT_EQ(server.log().challenges.size(), dials);
        EXPECT_EQ(server.log().session_key, outcome->session_key);
    }
}

// Every refusal and malformed reply ends the logon with its text and its typed cause.
TEST(RealmLogon, FailuresGiveTheirChain) {
    using Edit = std::function<void(ChallengeReply&)>;
    auto reply_with = [](Edit edit) {
        return [edit](ChallengeReply r) {
            edit(r);
            return korvath::testing::protocol::challenge_reply_bytes(r);
        };
    };
    struct Case {
        std::string name;
        std::string account = "player", password = "secret";
        uint8_t challenge_result = 0, proof_result = 0;
        std::function<std::vector<uint8_t>(ChallengeReply)> challenge_reply;
        std::string chain;
        std::optional<AuthReject> reject;
    };
    const Case cases[] = {
        {"long account", "ABCDEFGHIJKLMNOPQ", "secret", 0, 0, {},
         "invalid username: string must be 1..=16 bytes", std::nullopt},
        {"empty password", "player", "", 0, 0, {}, "invalid password: string must be 1..=16 bytes", std::nullopt},
        {"accented name", "caf\xC3\xA9", "secret", 0, 0, {}, "invalid username: character not allowed: '\xC3\xA9'", std::nullopt},
        {"challenge refused", "player", "secret", 4, 0, {},
         "reading logon challenge reply: server rejected logon: result 0x04", AuthReject{4, 0}},
        {"proof refused", "player", "secret", 0, 4, {},
         "reading logon proof reply: server rejected logon: result 0x04", AuthReject{4, 1}},
        {"wrong password", "player", "guess", 0, 0, {},
         "server proof mismatch (wrong password?): server proof mismatch (wrong password?)", std::nullopt},
        {"wrong command", "player", "secret", 0, 0, reply_with([](ChallengeReply& r) { r.command = 5; }),
         "reading logon challenge reply: expected CMD_AUTH_LOGON_CHALLENGE (0x00), got 0x5", std::nullopt},
        {"empty generator", "player", "secret", 0, 0, reply_with([](ChallengeReply& r) { r.generator.clear(); }),
         "reading logon challenge reply: server sent an empty generator", std::nullopt},
        {"long prime", "player", "secret", 0, 0, reply_with([](ChallengeReply& r) { r.modulus.resize(64); }),
         "reading logon challenge reply: large safe prime was 64 bytes, expected 32", std::nullopt},
        {"empty prime", "player", "secret", 0, 0, reply_with([](ChallengeReply& r) { r.modulus.clear(); }),
         "reading logon challenge reply: large safe prime was 0 bytes, expected 32", std::nullopt},
        {"longest prime", "player", "secret", 0, 0, reply_with([](ChallengeReply& r) { r.modulus.resize(255); }),
         "reading logon challenge reply: large safe prime was 255 bytes, expected 32", std::nullopt},
        {"prime cut short", "player", "secret", 0, 0,
         [](ChallengeReply r) {
             r.modulus.resize(64);
             auto bytes = korvath::testing::protocol::challenge_reply_bytes(r);
             bytes.resize(bytes.size() - 100);  // inside the prime
             return bytes;
         },
         "reading logon challenge reply: local server closed the connection", std::nullopt},
        {"other generator", "player", "secret", 0, 0, reply_with([](ChallengeReply& r) { r.generator = {3}; }),
         "reading logon challenge reply: server sent an unexpected SRP6 group", std::nullopt},
        {"other prime", "player", "secret", 0, 0, reply_with([](ChallengeReply& r) { r.modulus[0] ^= 2; }),
         "reading logon challenge reply: server sent an unexpected SRP6 group", std::nullopt},
        {"long generator", "player", "secret", 0, 0,
         reply_with([](ChallengeReply& r) { r.generator.resize(255, 9); }),
         // only the first byte counts: the logon goes on to a proof this server never answers
         "reading logon proof reply: local server closed the connection", std::nullopt},
        {"zero key", "player", "secret", 0, 0, reply_with([](ChallengeReply& r) { r.server_public_key = {}; }),
         "invalid server public key: public key is zero", std::nullopt},
        {"key equal to the prime", "player", "secret", 0, 0,
         reply_with([](ChallengeReply& r) { std::copy_n(r.modulus.begin(), 32, r.server_public_key.begin()); }),
         "invalid server public key: public key is 0 mod N", std::nullopt},
        {"cut short", "player", "secret", 0, 0,
         [](ChallengeReply r) {
             auto bytes = korvath::testing::protocol::challenge_reply_bytes(r);
             bytes.resize(40);
             return bytes;
         },
         "reading logon challenge reply: local server closed the connection", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RealmScript script;
        script.challenge_result = c.challenge_result;
        script.proof_result = c.proof_result;
        script.challenge_reply = c.challenge_reply;
        TestRealmServer server(Over::Pipe, script);
        auto outcome = realm_logon(request_for(server, c.account, c.password));
        ASSERT_FALSE(outcome);
        EXPECT_EQ(chain(outcome.error()), c.chain);
        EXPECT_EQ(auth_reject_of(outcome.error()), c.reject);
    }
}

TEST(RealmLogon, DialFailuresNameTheAddress) {
    auto unresolved = realm_logon({"no-such-host.invalid", "player", "secret", 0});
    ASSERT_FALSE(unresolved);
    EXPECT_TRUE(unresolved.error().message().starts_with("resolving no-such-host.invalid: "));
    EXPECT_EQ(dial_failure_of(unresolved.error()), (DialFailure{"no-such-host.invalid:3724", true}));
    EXPECT_TRUE(chain(unresolved.error()).ends_with(": cannot find a server called no-such-host.invalid:3724"));

    auto refused = realm_logon({"127.0.0.1:1", "player", "secret", 0});
    ASSERT_FALSE(refused);
    EXPECT_EQ(chain(refused.error()), "connecting: Connection refused (os error 111): nothing answered at 127.0.0.1:1");
    EXPECT_EQ(dial_failure_of(refused.error()), (DialFailure{"127.0.0.1:1", false}));
    EXPECT_FALSE(auth_reject_of(refused.error()));
}

// A server that accepts and never answers costs the read time-out, then the logon fails.
TEST(RealmLogon, SilentServerTimesOut) {
    Listener listener;
    std::optional<Connection> held;
    std::thread accept([&] { held = listener.accept(); });
    LogonRequest request{fmt::format("127.0.0.1:{}", listener.port), "player", "secret", 0,
                         std::chrono::milliseconds(100)};
    auto outcome = realm_logon(request);
    accept.join();
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().message(), "reading logon challenge reply");
    EXPECT_EQ(outcome.error().kind(), (ErrorKind{IO_ERROR, static_cast<int>(IoErrorKind::TimedOut)}));
}

}  // namespace
}  // namespace korvath::protocol
