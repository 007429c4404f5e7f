// Reads the realm server's logon replies as the client does: the challenge reply, then the
// proof reply, from one stream. The first byte says whether the link is the built-in
// server's (which may skip the proof).

#include <cstddef>
#include <cstdint>

#include "korvath/protocol/auth/logon_messages.hpp"
#include "session_link.hpp"

using namespace korvath::protocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    bool in_process = data[0] & 1;
    Connection link = fuzz::reading({data + 1, size - 1});
    auto challenge = logon_challenge_reply_read(link, in_process);
    if (challenge) (void)logon_proof_reply_read(link, in_process);
    return 0;
}
