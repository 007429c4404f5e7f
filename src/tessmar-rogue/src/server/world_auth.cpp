#include "server/world_auth.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "korvath/core/le_bytes.hpp"
#include "korvath/protocol/opcodes.hpp"
#include "korvath/protocol/world/session.hpp"
#include "server/world_framing.hpp"
#include "tessmar/rogue/proto/login.hpp"

namespace tessmar::rogue::server {
namespace {

struct AuthRequest {
    std::string_view account;
    uint32_t client_seed = 0;
    korvath::srp::Digest proof{};
};

// Build, a zero word, the account name and its zero byte, the client seed and the proof; the
// add-on block after them is not read.
std::optional<AuthRequest> read_auth_request(std::span<const uint8_t> body) {
    if (body.size() < 8) return std::nullopt;
    const auto name = body.subspan(8);
    const auto end = std::ranges::find(name, uint8_t{0});
    if (end == name.end()) return std::nullopt;
    const size_t length = static_cast<size_t>(end - name.begin());
    const auto rest = name.subspan(length + 1);
    if (rest.size() < 24) return std::nullopt;
    AuthRequest r;
    r.account = {reinterpret_cast<const char*>(name.data()), length};
    r.client_seed = korvath::le_u32(rest, 0);
    std::memcpy(r.proof.data(), rest.data() + 4, r.proof.size());
    return r;
}

}  // namespace

void world_authenticate(RogueServer& server, size_t index, std::span<const uint8_t> body) {
    auto request = read_auth_request(body);
    if (request && server.session_key) {
        auto expected = korvath::protocol::world_auth_proof(request->client_seed, request->account,
                                                            *server.session_key, AUTH_SEED);
        if (expected.digest == request->proof) {
            auto& c = server.world_connections[index];
            c.send_cipher = korvath::srp::HeaderCipher::from_key(*server.session_key);
            c.receive_cipher = c.send_cipher;
            c.cipher_active = true;
            connection_send(server.world_connections, index, proto::build_auth_response());
            return;
        }
    }
    connection_send(server.world_connections, index,
                    {korvath::protocol::SMSG_AUTH_RESPONSE, {AUTH_FAILED}});
}

}  // namespace tessmar::rogue::server
