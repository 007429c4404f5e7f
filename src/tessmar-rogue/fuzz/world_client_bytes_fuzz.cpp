// A world connection fed hostile bytes in pieces: the framing cuts them into packets and each
// goes to the client-message handler. The first byte sets the piece length; the server holds
// a session key, so a matching authentication switches the ciphers on mid-stream. A hero can
// be created and enter a run on a grid without terrain, built at once after each tick.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "korvath/protocol/transport.hpp"
#include "server/client_messages.hpp"
#include "server/rogue_server.hpp"
#include "server/server_tick.hpp"
#include "server/world_framing.hpp"

namespace {

class QuietHooks final : public tessmar::rogue::ServerHooks {
public:
    void emit_event(std::string_view) override {}
    void publish_hud(std::string_view) override {}
    std::vector<tessmar::rogue::PlayerAction> take_actions() override { return {}; }
    void publish_auras(std::span<const tessmar::rogue::AuraEntry>) override {}
    void publish_points(std::span<const tessmar::rogue::EffectScale>) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessmar::rogue::server;
    if (size == 0) return 0;
    auto server = server_init(std::make_unique<QuietHooks>(), {}, 1);
    korvath::srp::SessionKey key{};
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<uint8_t>(i);
    server.session_key = key;
    server.grid_builder = [](const tessmar::rogue::nav::WalkGridRequest& request) {
        tessmar::rogue::nav::WalkGrid grid;
        grid.default_height = request.centre[2];
        return grid;
    };
    auto client = korvath::protocol::Connection::local(server_connect(server, 8085));
    server_tick(server, 0);
    const size_t piece = data[0] == 0 ? size : data[0];
    std::span<const uint8_t> rest(data + 1, size - 1);
    while (!rest.empty()) {
        const auto part = rest.first(std::min(piece, rest.size()));
        korvath::protocol::pipe_push(*client.link().tx, part);
        rest = rest.subspan(part.size());
        server_tick(server, 0);
        grid_job_run_now(server);
        korvath::protocol::pipe_take_all(*client.link().rx);
        // Nothing is kept beyond the bytes received.
        for (const auto& c : server.world_connections)
            if (c.receive.size() > size) std::abort();
    }
    return 0;
}
