// Seeds for the realm logon server: a challenge, a successful logon followed by a realm list
// (the proof made against the fuzzer's fixed random stream), and a challenge cut in pieces.

#include "korvath/srp/random.hpp"
#include "korvath/srp/srp6.hpp"
#include "korvath/testing/protocol/realm_requests.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;
namespace srp = korvath::srp;

int main(int argc, char** argv) {
    srp::ScopedRandomSource fixed([n = uint8_t{1}](std::span<uint8_t> out) mutable {
        for (auto& b : out) b = n++;
    });
    auto challenge = protocol::logon_challenge_request("hero");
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
    auto proof_bytes = protocol::logon_proof_request(proof.client_public_key, proof.client_proof);
    logon.insert(logon.end(), proof_bytes.begin(), proof_bytes.end());
    auto list = protocol::realm_list_request();
    logon.insert(logon.end(), list.begin(), list.end());
    auto pieces = challenge;
    pieces.insert(pieces.begin(), 7);

    return write_seed_corpus(argc, argv,
                             {{"challenge", whole(challenge)}, {"logon", whole(logon)}, {"pieces", pieces}});
}
