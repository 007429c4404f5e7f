#include <gtest/gtest.h>

#include <cstring>

#include "korvath/srp/random.hpp"
#include "korvath/testing/byte_writer.hpp"
#include "realmd_test_requests.hpp"
#include "realmd/realm_logon.hpp"

namespace tessmar::rogue::realmd {
namespace {

namespace srp = korvath::srp;
using korvath::testing::ByteWriter;

using testing::logon_challenge_request;
using testing::logon_proof_request;
using testing::realm_list_request;

struct ChallengeAnswer {
    srp::Bytes32 b{}, salt{};
};

ChallengeAnswer read_challenge(std::span<const uint8_t> answer) {
    EXPECT_EQ(answer.size(), 119u);
    ChallengeAnswer out;
    std::memcpy(out.b.data(), answer.data() + 3, 32);
    std::memcpy(out.salt.data(), answer.data() + 70, 32);
    return out;
}

srp::Srp6ClientProof client_proof(std::string_view user, std::string_view password,
                                  const ChallengeAnswer& c) {
    return srp::srp6_client_proof(srp::normalized_string_new(user).value(),
                                  srp::normalized_string_new(password).value(), 7,
                                  srp::LARGE_SAFE_PRIME, c.b, c.salt);
}

// Deterministic random bytes: the same stream on every run.
srp::RandomSource counting_source() {
    return [n = uint8_t{1}](std::span<uint8_t> out) mutable {
        for (auto& b : out) b = n++;
    };
}

TEST(RealmLogon, ChallengeAndProofLeaveTheSessionKey) {
    RealmConnection c;
    auto answer = realm_handle_bytes(c, logon_challenge_request("hero"));
    ASSERT_EQ(answer.size(), 119u);
    EXPECT_EQ((std::vector<uint8_t>(answer.begin(), answer.begin() + 3)), (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_EQ((std::vector<uint8_t>(answer.begin() + 35, answer.begin() + 38)), (std::vector<uint8_t>{1, 7, 32}));
    EXPECT_EQ(0, std::memcmp(answer.data() + 38, srp::LARGE_SAFE_PRIME.data(), 32));
    EXPECT_GE(answer[101], 0x80);  // the salt's top bit
    EXPECT_EQ(answer[118], 0);
    auto parsed = read_challenge(answer);
    EXPECT_NE(parsed.b[31], 0);

    auto proof = client_proof("HERO", "vxq4hemr", parsed);
    auto reply = realm_handle_bytes(c, logon_proof_request(proof));
    ASSERT_EQ(reply.size(), 26u);
    EXPECT_EQ(reply[0], 1);
    EXPECT_EQ(reply[1], 0);
    srp::Digest m2{};
    std::memcpy(m2.data(), reply.data() + 2, 20);
    EXPECT_TRUE(srp::srp6_verify_server_proof(proof, m2));
    EXPECT_EQ((std::vector<uint8_t>(reply.end() - 4, reply.end())), (std::vector<uint8_t>(4, 0)));
    ASSERT_TRUE(c.session_key);
    EXPECT_EQ(*c.session_key, proof.session_key);
    EXPECT_FALSE(c.pending);
    EXPECT_TRUE(c.receive.empty());
}

TEST(RealmLogon, NamesThatCannotBeUsedLogOnAsA) {
    struct Case {
        std::vector<uint8_t> request;
        std::string_view why;
    };
    auto short_size = logon_challenge_request("hero", 29);
    short_size.resize(33);
    auto long_name = logon_challenge_request("ABCDEFGHIJKLMNOPQ");
    auto bad_length = logon_challenge_request("hero");
    bad_length[33] = 5;  // the name would run past the request
    const Case cases[] = {{short_size, "size below 30"},
                          {logon_challenge_request(""), "empty name"},
                          {long_name, "17 characters"},
                          {logon_challenge_request("h\xC3\xA9ro"), "not ASCII"},
                          {bad_length, "length past the size"}};
    for (const auto& k : cases) {
        RealmConnection c;
        auto parsed = read_challenge(realm_handle_bytes(c, k.request));
        ASSERT_TRUE(c.pending) << k.why;
        EXPECT_EQ(c.pending->account.str(), "A") << k.why;
        realm_handle_bytes(c, logon_proof_request(client_proof("A", "VXQ4HEMR", parsed)));
        EXPECT_TRUE(c.session_key) << k.why;
        EXPECT_TRUE(c.receive.empty()) << k.why;
    }
}

TEST(RealmLogon, WrongPasswordGetsTheFailedAnswerAndNoKey) {
    RealmConnection c;
    auto parsed = read_challenge(realm_handle_bytes(c, logon_challenge_request("hero")));
    auto reply = realm_handle_bytes(c, logon_proof_request(client_proof("HERO", "guess", parsed)));
    ASSERT_EQ(reply.size(), 2u);
    EXPECT_EQ(reply[0], 1);
    EXPECT_NE(reply[1], 0);
    EXPECT_FALSE(c.session_key);
    EXPECT_FALSE(c.pending);
    // The pending values are gone: the right proof now is not answered at all.
    EXPECT_TRUE(realm_handle_bytes(c, logon_proof_request(client_proof("HERO", "VXQ4HEMR", parsed))).empty());
}

TEST(RealmLogon, IncompleteCommandsWaitAndSplitReadsAnswerOnce) {
    RealmConnection c;
    auto request = logon_challenge_request("hero");
    for (size_t cut : {1u, 3u, 4u, 33u}) {
        RealmConnection part;
        EXPECT_TRUE(realm_handle_bytes(part, std::span(request).first(cut)).empty()) << cut;
        EXPECT_EQ(part.receive.size(), cut);
        EXPECT_EQ(realm_handle_bytes(part, std::span(request).subspan(cut)).size(), 119u) << cut;
        EXPECT_TRUE(part.receive.empty());
    }
    // A size field of 65535 waits for its bytes; nothing more is kept than was sent.
    auto huge = logon_challenge_request("hero", 0xFFFF);
    EXPECT_TRUE(realm_handle_bytes(c, huge).empty());
    EXPECT_EQ(c.receive.size(), huge.size());
}

TEST(RealmLogon, OneReadWithChallengeProofAndRealmListIsAnsweredInOrder) {
    // Learn B and the salt the fixed random stream gives, then replay it.
    ChallengeAnswer parsed;
    {
        srp::ScopedRandomSource fixed(counting_source());
        RealmConnection probe;
        parsed = read_challenge(realm_handle_bytes(probe, logon_challenge_request("hero")));
    }
    auto proof = client_proof("HERO", "VXQ4HEMR", parsed);
    ByteWriter all;
    all.bytes(logon_challenge_request("hero")).bytes(logon_proof_request(proof)).bytes(realm_list_request());
    srp::ScopedRandomSource fixed(counting_source());
    RealmConnection c;
    c.realms = {{"Elwynn Forest", "mirefall.host:8085", 0.6724f, 1}};
    auto answer = realm_handle_bytes(c, all.data());
    ASSERT_GT(answer.size(), 119u + 26u);
    EXPECT_EQ(answer[0], 0);
    EXPECT_EQ(answer[119], 1);
    EXPECT_EQ(answer[120], 0);
    EXPECT_EQ(answer[145], 0x10);
    EXPECT_TRUE(c.session_key);
}

TEST(RealmLogon, LoneProofsAndUnknownCommands) {
    RealmConnection c;
    ByteWriter w;
    w.u8(1).zeros(74).bytes(realm_list_request());
    auto answer = realm_handle_bytes(c, w.data());
    ASSERT_EQ(answer.size(), 3u + 4 + 1 + 2);  // only the realm list (of no realms)
    EXPECT_EQ(answer[0], 0x10);
    EXPECT_TRUE(c.receive.empty());

    ByteWriter stray;
    stray.u8(0x05).bytes(logon_challenge_request("hero")).bytes(realm_list_request());
    EXPECT_TRUE(realm_handle_bytes(c, stray.data()).empty());
    EXPECT_TRUE(c.receive.empty());
    EXPECT_FALSE(c.pending);
}

TEST(RealmLogon, ManyRequestsInOneReadAreAnsweredInOrder) {
    RealmConnection c;
    constexpr size_t count = 100000;
    ByteWriter w;
    for (size_t i = 0; i < count; ++i) w.bytes(realm_list_request());
    w.u8(0x10);  // the start of one more
    auto answer = realm_handle_bytes(c, w.data());
    EXPECT_EQ(answer.size(), count * 10);
    EXPECT_EQ(c.receive, std::vector<uint8_t>{0x10});
}

TEST(RealmLogon, RealmListNumbersItsRealms) {
    RealmConnection c;
    for (int i = 0; i < 12; ++i)
        c.realms.push_back({"Zone " + std::to_string(i), "mirefall.host:" + std::to_string(8085 + i), 1.5f, 3});
    auto answer = realm_handle_bytes(c, realm_list_request());
    ASSERT_GE(answer.size(), 10u);
    EXPECT_EQ(answer[0], 0x10);
    EXPECT_EQ(static_cast<size_t>(answer[1] | answer[2] << 8), answer.size() - 3);
    EXPECT_EQ(answer[7], 12);
    size_t at = 8;
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(answer[at], 1);  // realm type
        at += 5;
        const std::string name(reinterpret_cast<const char*>(answer.data() + at));
        EXPECT_EQ(name, "Zone " + std::to_string(i));
        at += name.size() + 1;
        const std::string address(reinterpret_cast<const char*>(answer.data() + at));
        EXPECT_EQ(address, "mirefall.host:" + std::to_string(8085 + i));
        at += address.size() + 1;
        float population;
        std::memcpy(&population, answer.data() + at, 4);
        EXPECT_EQ(population, 1.5f);
        at += 4;
        EXPECT_EQ(answer[at], 3);
        EXPECT_EQ(answer[at + 1], 1);
        EXPECT_EQ(answer[at + 2], i + 1);
        at += 3;
    }
    EXPECT_EQ(at + 2, answer.size());
    EXPECT_EQ(answer[at], 0);
    EXPECT_EQ(answer[at + 1], 0);
}

}  // namespace
}  // namespace tessmar::rogue::realmd
