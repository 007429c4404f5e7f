#pragma once
// The SRP6 arithmetic of the realm logon: public-key check, client proof with the 40-byte
// session key, server proof check, and the built-in server's salt and verifier.
// Every number travels as a little-endian byte string.

#include <array>
#include <cstdint>
#include <optional>

#include "korvath/core/error.hpp"
#include "korvath/srp/normalized_string.hpp"
#include "korvath/srp/sha1.hpp"

namespace korvath::srp {

using Bytes32 = std::array<uint8_t, 32>;
using SessionKey = std::array<uint8_t, 40>;

// The protocol's fixed safe prime, little-endian.
extern const Bytes32 LARGE_SAFE_PRIME;

// Kind "PublicKeyError": code 0 IsZero ("public key is zero"),
// code 1 ModLargeSafePrimeIsZero ("public key is 0 mod N").
enum class PublicKeyError { IsZero = 0, ModLargeSafePrimeIsZero = 1 };
inline constexpr std::string_view PUBLIC_KEY_ERROR = "PublicKeyError";

Result<Bytes32> srp6_check_public_key(const Bytes32& key);

struct Srp6ClientProof {
    NormalizedString account;
    Bytes32 client_public_key;  // A
    SessionKey session_key;     // K
    Digest client_proof;        // M1
};

// Draws a from the thread's random source (see random.hpp).
Srp6ClientProof srp6_client_proof(const NormalizedString& account,
                                  const NormalizedString& password, uint8_t generator,
                                  const Bytes32& modulus, const Bytes32& server_public_key,
                                  const Bytes32& salt);

// Kind "SrpError" code SERVER_PROOF_MISMATCH: "server proof mismatch (wrong password?)".
inline constexpr int SERVER_PROOF_MISMATCH = 2;
struct VerifiedLogon {
    NormalizedString account;
    SessionKey session_key;
};
Result<VerifiedLogon> srp6_verify_server_proof(const Srp6ClientProof& proof,
                                               const Digest& server_proof);
// The expected server proof H(A | M1 | K), for servers and for the mismatch report.
Digest srp6_expected_server_proof(const Srp6ClientProof& proof);

SessionKey srp6_session_key(const Srp6ClientProof& proof);

struct SaltVerifier {
    Bytes32 salt;
    Bytes32 verifier;
};
// With the fixed prime and g = 7.
SaltVerifier srp6_make_verifier(const NormalizedString& account,
                                const NormalizedString& password);

// The server half of the logon, for the built-in realm server.
struct Srp6ServerChallenge {
    NormalizedString account;
    SaltVerifier salt_verifier;
    std::array<uint8_t, 19> private_b{};  // b, little-endian
    Bytes32 server_public_key{};          // B = (k v + g^b) mod N, its top byte non-zero
};
// A fresh salt, verifier and b from the thread's random source; b is drawn again while B's
// most significant byte is 0.
Srp6ServerChallenge srp6_server_challenge(const NormalizedString& account,
                                          const NormalizedString& password);
// The same for a kept salt and verifier; `any_top_byte` takes the first B drawn, also one
// whose most significant byte is 0 (a server that tests a client's handling of short keys).
Srp6ServerChallenge srp6_server_challenge_for(const NormalizedString& account,
                                              const SaltVerifier& salt_verifier,
                                              bool any_top_byte = false);

struct Srp6ServerLogon {
    SessionKey session_key;  // K
    Digest server_proof;     // M2 = H(A | M1 | K)
};
// Checks the client's proof M1 against the challenge; none when it does not match or when A
// is 0 mod N (a key that would fix S without the password).
std::optional<Srp6ServerLogon> srp6_server_verify(const Srp6ServerChallenge& challenge,
                                                  const Bytes32& client_public_key,
                                                  const Digest& client_proof);

}  // namespace korvath::srp
