// Seeds for the realm logon server: a challenge, a successful logon followed by a realm list
// (the proof made against the fuzzer's fixed random stream), and a challenge cut in pieces.

#include "korvath/srp/random.hpp"
#include "korvath/srp/srp6.hpp"
#include "korvath/protocol/auth/logon_messages.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;
namespace srp = korvath::srp;

int main(int argc, char** argv) {
    srp::ScopedRandomSource fixed([n = uint8_t{1}](std::span<uint8_t> out) mutable {
        for (auto& b : out) b = n++;
    });
    auto challenge = korvath::protocol::logon_challenge_write("HERO", 0);
    // The server's first draws on the fuzzer's stream give this challenge.
    const auto user = *srp::normalized_string_new("HERO");
    const auto password = *srp::normalized_string_new("VXQ4HEMR");
    auto server = srp::srp6_server_challenge(user, password);
    auto proof = srp::srp6_client_proof(user, password, 7, srp::LARGE_SAFE_PRIME,
                                        server.server_public_key, server.salt_verifier.salt);

    auto whole = [](std::vector<uint8_t> bytes) {
        bytes.insert(bytes.begin(), 0);
        return bytes;
    };
    std::vector<uint8_t> logon = challenge;
    // The 75-byte proof: command, A, M1, then a zeroed file checksum, key count and flags.
    std::vector<uint8_t> proof_bytes{korvath::protocol::CMD_AUTH_LOGON_PROOF};
    proof_bytes.insert(proof_bytes.end(), proof.client_public_key.begin(), proof.client_public_key.end());
    proof_bytes.insert(proof_bytes.end(), proof.client_proof.begin(), proof.client_proof.end());
    proof_bytes.resize(75, 0);
    logon.insert(logon.end(), proof_bytes.begin(), proof_bytes.end());
    const std::vector<uint8_t> list{0x10, 0, 0, 0, 0};
    logon.insert(logon.end(), list.begin(), list.end());
    auto pieces = challenge;
    pieces.insert(pieces.begin(), 7);

    return write_seed_corpus(argc, argv,
                             {{"challenge", whole(challenge)}, {"logon", whole(logon)}, {"pieces", pieces}});
}
