// Feeds arbitrary server messages through decode, session events and the real apply step with
// the session, object and name handlers registered. The input is a run of records: a route
// byte, a 16-bit little-endian length, then that many bytes: an opcode and a body (even
// route) or an update-object body (odd route). All records are decoded and queued, applied in
// one frame, then the session ends and a second frame applies that.

#include <cstddef>
#include <cstdint>
#include <span>

#include "korvath/core/channel.hpp"
#include "korvath/platform/app.hpp"
#include "korvath/protocol/events.hpp"
#include "korvath/protocol/opcodes.hpp"
#include "net/apply/apply_session_events.hpp"
#include "net/apply/replication_handlers.hpp"
#include "net/io/event_inbox.hpp"

using namespace korvath;
using protocol::SessionEvent;

namespace {

void queue_decoded(core::Sender<SessionEvent>& server, uint16_t opcode, std::span<const uint8_t> body) {
    auto message = protocol::server_message_decode(opcode, body);
    if (!message) return;
    for (auto& event : protocol::server_message_to_events(std::move(*message))) server.send(std::move(event));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto [server, inbox] = core::channel<SessionEvent>();
    platform::App app;
    app.insert_resource(app::net::NetEventInbox{std::move(inbox)});
    app::net::apply::register_replication_handlers(app);

    std::span<const uint8_t> rest(data, size);
    while (rest.size() >= 3) {
        uint8_t route = rest[0];
        size_t len = std::min<size_t>(rest[1] | rest[2] << 8, rest.size() - 3);
        auto record = rest.subspan(3, len);
        rest = rest.subspan(3 + len);
        if (route % 2 == 1) {
            queue_decoded(server, protocol::SMSG_UPDATE_OBJECT, record);
        } else if (record.size() >= 2) {
            queue_decoded(server, static_cast<uint16_t>(record[0] | record[1] << 8), record.subspan(2));
        }
    }
    app::net::apply::apply_session_events(app.world());
    server.send(SessionEvent(protocol::EventKind::SessionEnded, protocol::SessionEndedEvent{"fuzz", 1}));
    app::net::apply::apply_session_events(app.world());
    return 0;
}
