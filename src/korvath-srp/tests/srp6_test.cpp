#include "korvath/srp/srp6.hpp"

#include <gtest/gtest.h>
#include <openssl/bn.h>

#include <memory>

#include "korvath/srp/random.hpp"

namespace korvath::srp {
namespace {

NormalizedString norm(std::string_view s) { return normalized_string_new(s).value(); }

TEST(NormalizedString, AcceptsAndRefuses) {
    EXPECT_EQ(norm("player one").str(), "PLAYER ONE");
    EXPECT_EQ(norm("abc~{"), norm("ABC~{"));
    struct Case {
        std::string_view text;
        std::string_view message;
    };
    const Case cases[] = {
        {"", "string must be 1..=16 bytes"},
        {"ABCDEFGHIJKLMNOPQ", "string must be 1..=16 bytes"},
        {"ABCDEFGHIJKLMNO\n", "character not allowed: '\\n'"},
        {"ABCDEFGHIJKLMNOP\n", "string must be 1..=16 bytes"},  // length is checked first
        {"A\x7f", "character not allowed: '\\u{7f}'"},
        {"caf\xC3\xA9", "character not allowed: '\xC3\xA9'"},
    };
    for (const auto& c : cases) {
        auto r = normalized_string_new(c.text);
        ASSERT_FALSE(r) << c.text;
        EXPECT_EQ(r.error().message(), c.message);
    }
}

TEST(Srp6, PublicKeyCheck) {
    Bytes32 zero{};
    EXPECT_EQ(srp6_check_public_key(zero).error().message(), "public key is zero");
    auto n = srp6_check_public_key(LARGE_SAFE_PRIME);
    ASSERT_FALSE(n);
    EXPECT_EQ(n.error().message(), "public key is 0 mod N");
    EXPECT_EQ(n.error().kind().code, static_cast<int>(PublicKeyError::ModLargeSafePrimeIsZero));
    auto near = LARGE_SAFE_PRIME;
    near[5] ^= 1;
    EXPECT_TRUE(srp6_check_public_key(near));
}

// The server half of the exchange, written independently with plain big-number calls.
struct BnDel {
    void operator()(BIGNUM* b) const { BN_free(b); }
};
using Bn = std::unique_ptr<BIGNUM, BnDel>;
Bn le(std::span<const uint8_t> b) { return Bn(BN_lebin2bn(b.data(), int(b.size()), nullptr)); }
Bytes32 out32(const BIGNUM* b) {
    Bytes32 o{};
    BN_bn2lebinpad(b, o.data(), 32);
    return o;
}

TEST(Srp6, ClientProofAgreesWithServerSide) {
    auto account = norm("tester");
    auto password = norm("secret");
    auto [salt, verifier] = srp6_make_verifier(account, password);
    EXPECT_GE(salt[31], 0x80);

    BN_CTX* ctx = BN_CTX_new();
    auto n = le(LARGE_SAFE_PRIME);
    Bn g(BN_new());
    BN_set_word(g.get(), 7);
    auto v = le(verifier);
    Bytes32 b_secret{};
    for (size_t i = 0; i < 32; ++i) b_secret[i] = uint8_t(i * 7 + 3);
    auto b = le(b_secret);
    Bn gb(BN_new()), big_b(BN_new()), kv(BN_new());
    BN_mod_exp(gb.get(), g.get(), b.get(), n.get(), ctx);
    BN_copy(kv.get(), v.get());
    BN_mul_word(kv.get(), 3);
    BN_mod_add(big_b.get(), kv.get(), gb.get(), n.get(), ctx);
    auto b_bytes = out32(big_b.get());

    auto proof = srp6_client_proof(account, norm("SECRET"), 7, LARGE_SAFE_PRIME, b_bytes, salt);

    // S = (A * v^u)^b mod N on the server side.
    auto u = le(sha1_parts({proof.client_public_key, b_bytes}));
    Bn vu(BN_new()), avu(BN_new()), s(BN_new());
    BN_mod_exp(vu.get(), v.get(), u.get(), n.get(), ctx);
    BN_mod_mul(avu.get(), le(proof.client_public_key).get(), vu.get(), n.get(), ctx);
    BN_mod_exp(s.get(), avu.get(), b.get(), n.get(), ctx);
    auto s_bytes = out32(s.get());
    std::array<uint8_t, 16> even{}, odd{};
    for (int i = 0; i < 16; ++i) even[i] = s_bytes[2 * i], odd[i] = s_bytes[2 * i + 1];
    auto e = sha1_parts({even}), o = sha1_parts({odd});
    SessionKey k{};
    for (int i = 0; i < 20; ++i) k[2 * i] = e[i], k[2 * i + 1] = o[i];
    EXPECT_EQ(proof.session_key, k);

    auto hn = sha1_parts({LARGE_SAFE_PRIME});
    uint8_t g7 = 7;
    auto hg = sha1_parts({std::span<const uint8_t>(&g7, 1)});
    Digest hng{};
    for (int i = 0; i < 20; ++i) hng[i] = hn[i] ^ hg[i];
    auto m1 = sha1_parts({hng, sha1_parts({account.bytes()}), salt, proof.client_public_key,
                          b_bytes, k});
    EXPECT_EQ(proof.client_proof, m1);

    auto m2 = sha1_parts({proof.client_public_key, m1, k});
    auto ok = srp6_verify_server_proof(proof, m2);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->session_key, k);
    m2[19] ^= 1;
    auto bad = srp6_verify_server_proof(proof, m2);
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.error().message(), "server proof mismatch (wrong password?)");
    BN_CTX_free(ctx);
}

TEST(Srp6, DrawLoopEndsAtTheLastDraw) {
    // a = 0 gives A = 1, whose byte 31 is 0: every draw but the last is retried.
    int draws = 0;
    ScopedRandomSource fixed([&](std::span<uint8_t> out) {
        ++draws;
        std::fill(out.begin(), out.end(), 0);
    });
    Bytes32 b{};
    b[0] = 5;
    auto proof = srp6_client_proof(norm("a"), norm("b"), 7, LARGE_SAFE_PRIME, b, b);
    EXPECT_EQ(draws, 512);
    Bytes32 one{};
    one[0] = 1;
    EXPECT_EQ(proof.client_public_key, one);
}

TEST(Srp6, ServerHalfAgreesWithClientHalf) {
    auto challenge = srp6_server_challenge(norm("HERO"), norm("PASS"));
    EXPECT_NE(challenge.server_public_key[31], 0);
    const auto& salt = challenge.salt_verifier.salt;
    auto proof = srp6_client_proof(norm("hero"), norm("pass"), 7, LARGE_SAFE_PRIME,
                                   challenge.server_public_key, salt);
    auto logon = srp6_server_verify(challenge, proof.client_public_key, proof.client_proof);
    ASSERT_TRUE(logon);
    EXPECT_EQ(logon->session_key, proof.session_key);
    EXPECT_TRUE(srp6_verify_server_proof(proof, logon->server_proof));

    auto wrong = srp6_client_proof(norm("hero"), norm("other"), 7, LARGE_SAFE_PRIME,
                                   challenge.server_public_key, salt);
    EXPECT_FALSE(srp6_server_verify(challenge, wrong.client_public_key, wrong.client_proof));

    // A = N makes S = 0 whatever the password: the proof of that key is refused.
    std::array<uint8_t, 16> zeros{};
    auto half = sha1_parts({zeros});
    SessionKey k{};
    for (int i = 0; i < 20; ++i) k[2 * i] = half[i], k[2 * i + 1] = half[i];
    auto hn = sha1_parts({LARGE_SAFE_PRIME});
    uint8_t g7 = 7;
    auto hg = sha1_parts({std::span<const uint8_t>(&g7, 1)});
    Digest hng{};
    for (int i = 0; i < 20; ++i) hng[i] = hn[i] ^ hg[i];
    auto forged = sha1_parts({hng, sha1_parts({norm("HERO").bytes()}), salt, LARGE_SAFE_PRIME,
                              challenge.server_public_key, k});
    EXPECT_FALSE(srp6_server_verify(challenge, LARGE_SAFE_PRIME, forged));
}

}  // namespace
}  // namespace korvath::srp
