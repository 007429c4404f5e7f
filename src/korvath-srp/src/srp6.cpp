#include "korvath/srp/srp6.hpp"

#include <openssl/bn.h>

#include <memory>

#include "korvath/srp/random.hpp"

namespace korvath::srp {
namespace {

constexpr ErrorKind kSrpError{"SrpError", SERVER_PROOF_MISMATCH};

struct BnFree {
    void operator()(BIGNUM* b) const { BN_clear_free(b); }
};
struct CtxFree {
    void operator()(BN_CTX* c) const { BN_CTX_free(c); }
};
using Bn = std::unique_ptr<BIGNUM, BnFree>;
using Ctx = std::unique_ptr<BN_CTX, CtxFree>;

Bn bn_new() {
    Bn b(BN_new());
    if (!b) std::abort();
    return b;
}

Bn from_le(std::span<const uint8_t> bytes) {
    Bn b(BN_lebin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
    if (!b) std::abort();
    return b;
}

Bytes32 to_le32(const BIGNUM* b) {
    Bytes32 out{};
    // Every value written here is reduced below a 32-byte modulus.
    if (BN_bn2lebinpad(b, out.data(), 32) != 32) std::abort();
    return out;
}

Ctx ctx_new() {
    Ctx c(BN_CTX_new());
    if (!c) std::abort();
    return c;
}

std::span<const uint8_t> bytes_of(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// x = H(s | H(U | ":" | P)) as a little-endian number.
Bn private_exponent(const NormalizedString& account, const NormalizedString& password,
                    std::span<const uint8_t> salt) {
    auto inner = sha1_parts({account.bytes(), bytes_of(":"), password.bytes()});
    auto outer = sha1_parts({salt, inner});
    return from_le(outer);
}

Bn mod_exp(const BIGNUM* base, const BIGNUM* exp, const BIGNUM* mod, BN_CTX* ctx) {
    auto r = bn_new();
    if (BN_is_zero(mod) || BN_is_one(mod)) {
        BN_zero(r.get());
        return r;
    }
    if (BN_mod_exp(r.get(), base, exp, mod, ctx) != 1) std::abort();
    return r;
}

SessionKey interleave_key(const Bytes32& s) {
    std::array<uint8_t, 16> even{}, odd{};
    for (size_t i = 0; i < 16; ++i) {
        even[i] = s[2 * i];
        odd[i] = s[2 * i + 1];
    }
    auto e = sha1_parts({even});
    auto o = sha1_parts({odd});
    SessionKey k{};
    for (size_t i = 0; i < 20; ++i) {
        k[2 * i] = e[i];
        k[2 * i + 1] = o[i];
    }
    return k;
}

// H(N) xor H(g), the group's part of the client proof.
Digest group_digest(std::span<const uint8_t> modulus, uint8_t generator) {
    auto hn = sha1_parts({modulus});
    auto hg = sha1_parts({std::span<const uint8_t>(&generator, 1)});
    Digest out{};
    for (size_t i = 0; i < 20; ++i) out[i] = hn[i] ^ hg[i];
    return out;
}

}  // namespace

const Bytes32 LARGE_SAFE_PRIME = {
    0xB7, 0x9B, 0x3E, 0x2A, 0x87, 0x82, 0x3C, 0xAB, 0x8F, 0x5E, 0xBF, 0xBF, 0x8E, 0xB1, 0x01, 0x08,
    0x53, 0x50, 0x06, 0x29, 0x8B, 0x5B, 0xAD, 0xBD, 0x5B, 0x53, 0xE1, 0x89, 0x5E, 0x64, 0x4B, 0x89,
};

Result<Bytes32> srp6_check_public_key(const Bytes32& key) {
    auto x = from_le(key);
    if (BN_is_zero(x.get()))
        return fail(ErrorKind{PUBLIC_KEY_ERROR, static_cast<int>(PublicKeyError::IsZero)},
                    "public key is zero");
    auto n = from_le(LARGE_SAFE_PRIME);
    auto r = bn_new();
    auto ctx = ctx_new();
    if (BN_mod(r.get(), x.get(), n.get(), ctx.get()) != 1) std::abort();
    if (BN_is_zero(r.get()))
        return fail(ErrorKind{PUBLIC_KEY_ERROR,
                              static_cast<int>(PublicKeyError::ModLargeSafePrimeIsZero)},
                    "public key is 0 mod N");
    return key;
}

Srp6ClientProof srp6_client_proof(const NormalizedString& account,
                                  const NormalizedString& password, uint8_t generator,
                                  const Bytes32& modulus, const Bytes32& server_public_key,
                                  const Bytes32& salt) {
    auto ctx = ctx_new();
    auto n = from_le(modulus);
    auto g = bn_new();
    BN_set_word(g.get(), generator);
    auto b = from_le(server_public_key);

    auto x = private_exponent(account, password, salt);
    auto v = mod_exp(g.get(), x.get(), n.get(), ctx.get());
    auto kv = bn_new();
    if (BN_mul_word(v.get(), 3) != 1) std::abort();
    BN_copy(kv.get(), v.get());

    auto hng = group_digest(modulus, generator);
    auto hu = sha1_parts({account.bytes()});

    // The base B - kv, reduced into 0..N-1 once; it does not depend on the draw.
    auto base = bn_new();
    if (BN_sub(base.get(), b.get(), kv.get()) != 1) std::abort();
    if (!BN_is_zero(n.get()) && BN_nnmod(base.get(), base.get(), n.get(), ctx.get()) != 1)
        std::abort();

    Srp6ClientProof out{account, {}, {}, {}};
    for (int draw = 1;; ++draw) {
        const bool last = draw == 512;
        Bytes32 a_bytes{};
        random_fill(a_bytes);
        auto a = from_le(a_bytes);
        a_bytes.fill(0);
        auto big_a = to_le32(mod_exp(g.get(), a.get(), n.get(), ctx.get()).get());
        if (!last && big_a[31] == 0) continue;

        auto u = from_le(sha1_parts({big_a, server_public_key}));
        auto exp = bn_new();
        if (BN_mul(exp.get(), u.get(), x.get(), ctx.get()) != 1) std::abort();
        if (BN_add(exp.get(), exp.get(), a.get()) != 1) std::abort();
        auto s = to_le32(mod_exp(base.get(), exp.get(), n.get(), ctx.get()).get());
        if (!last && s[0] == 0) continue;

        auto k = interleave_key(s);
        s.fill(0);
        if (!last && k[39] == 0) continue;

        auto m1 = sha1_parts({hng, hu, salt, big_a, server_public_key, k});
        if (!last && m1[19] == 0) continue;

        out.client_public_key = big_a;
        out.session_key = k;
        out.client_proof = m1;
        return out;
    }
}

Digest srp6_expected_server_proof(const Srp6ClientProof& proof) {
    return sha1_parts({proof.client_public_key, proof.client_proof, proof.session_key});
}

Result<VerifiedLogon> srp6_verify_server_proof(const Srp6ClientProof& proof,
                                               const Digest& server_proof) {
    if (srp6_expected_server_proof(proof) != server_proof)
        return fail(kSrpError, "server proof mismatch (wrong password?)");
    return VerifiedLogon{proof.account, proof.session_key};
}

SessionKey srp6_session_key(const Srp6ClientProof& proof) { return proof.session_key; }

SaltVerifier srp6_make_verifier(const NormalizedString& account,
                                const NormalizedString& password) {
    SaltVerifier out{};
    random_fill(out.salt);
    out.salt[31] |= 0x80;
    auto ctx = ctx_new();
    auto x = private_exponent(account, password, out.salt);
    auto g = bn_new();
    BN_set_word(g.get(), 7);
    auto n = from_le(LARGE_SAFE_PRIME);
    out.verifier = to_le32(mod_exp(g.get(), x.get(), n.get(), ctx.get()).get());
    return out;
}

Srp6ServerChallenge srp6_server_challenge(const NormalizedString& account,
                                          const NormalizedString& password) {
    return srp6_server_challenge_for(account, srp6_make_verifier(account, password));
}

Srp6ServerChallenge srp6_server_challenge_for(const NormalizedString& account,
                                              const SaltVerifier& salt_verifier,
                                              bool any_top_byte) {
    Srp6ServerChallenge out{account, salt_verifier, {}, {}};
    auto ctx = ctx_new();
    auto n = from_le(LARGE_SAFE_PRIME);
    auto g = bn_new();
    BN_set_word(g.get(), 7);
    auto kv = from_le(out.salt_verifier.verifier);
    if (BN_mul_word(kv.get(), 3) != 1) std::abort();
    for (;;) {
        random_fill(out.private_b);
        auto b = from_le(out.private_b);
        auto gb = mod_exp(g.get(), b.get(), n.get(), ctx.get());
        auto big_b = bn_new();
        if (BN_mod_add(big_b.get(), kv.get(), gb.get(), n.get(), ctx.get()) != 1) std::abort();
        out.server_public_key = to_le32(big_b.get());
        if (any_top_byte || out.server_public_key[31] != 0) return out;
    }
}

std::optional<Srp6ServerLogon> srp6_server_verify(const Srp6ServerChallenge& challenge,
                                                  const Bytes32& client_public_key,
                                                  const Digest& client_proof) {
    if (!srp6_check_public_key(client_public_key)) return std::nullopt;
    auto ctx = ctx_new();
    auto n = from_le(LARGE_SAFE_PRIME);
    auto a = from_le(client_public_key);
    auto v = from_le(challenge.salt_verifier.verifier);
    auto b = from_le(challenge.private_b);
    auto u = from_le(sha1_parts({client_public_key, challenge.server_public_key}));
    auto vu = mod_exp(v.get(), u.get(), n.get(), ctx.get());
    auto base = bn_new();
    if (BN_mod_mul(base.get(), a.get(), vu.get(), n.get(), ctx.get()) != 1) std::abort();
    auto s = to_le32(mod_exp(base.get(), b.get(), n.get(), ctx.get()).get());
    auto k = interleave_key(s);
    s.fill(0);

    auto hng = group_digest(LARGE_SAFE_PRIME, 7);
    auto hu = sha1_parts({challenge.account.bytes()});
    auto expected = sha1_parts({hng, hu, challenge.salt_verifier.salt, client_public_key,
                                challenge.server_public_key, k});
    if (expected != client_proof) return std::nullopt;
    return Srp6ServerLogon{k, sha1_parts({client_public_key, client_proof, k})};
}

}  // namespace korvath::srp
