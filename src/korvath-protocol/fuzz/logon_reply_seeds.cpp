// Seeds for the logon reply readers: an accepted challenge and proof, refusals of each, the
// built-in server's skip, and a challenge with the extra security fields.
#include <array>

#include "korvath/srp/srp6.hpp"
#include "korvath/testing/protocol/realm_replies.hpp"
#include "korvath/testing/seed_corpus.hpp"

using namespace korvath::testing;
using namespace korvath::testing::protocol;

namespace {

std::vector<uint8_t> join(uint8_t first, std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out{first};
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

ChallengeReply honest(uint8_t security_flags = 0) {
    ChallengeReply r;
    r.server_public_key.fill(0x5A);
    r.modulus.assign(korvath::srp::LARGE_SAFE_PRIME.begin(), korvath::srp::LARGE_SAFE_PRIME.end());
    r.salt.fill(0x33);
    r.security_flags = security_flags;
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::array<uint8_t, 20> m2{};
    m2.fill(0x44);
    ChallengeReply refused;
    refused.result = 4;
    ChallengeReply skip;
    skip.result = 14;
    return write_seed_corpus(
        argc, argv,
        {{"accepted", join(0, {challenge_reply_bytes(honest()), proof_reply_bytes(0, m2)})},
         {"security", join(0, {challenge_reply_bytes(honest(1)), proof_reply_bytes(4, m2)})},
         {"refused", join(0, {challenge_reply_bytes(refused)})},
         {"skip", join(1, {challenge_reply_bytes(skip)})},
         {"proof_skip", join(1, {challenge_reply_bytes(honest()), proof_reply_bytes(14, m2)})}});
}
