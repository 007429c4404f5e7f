#pragma once
// A client world for handler tests: the session-event channel with its server end, the real
// apply step, and a recorder in place of the network client's command sender.

#include <utility>
#include <vector>

#include "korvath/core/channel.hpp"
#include "korvath/platform/app.hpp"
#include "korvath/platform/message_store.hpp"
#include "net/apply/apply_session_events.hpp"
#include "net/apply/outgoing.hpp"
#include "net/io/event_inbox.hpp"

namespace korvath::app::testing {

struct SentCommands {
    std::vector<net::apply::OutgoingCommand> sent;
    bool closed = false;  // the channel is gone: sends fail
};

struct NetFixture {
    platform::App app;
    core::Sender<protocol::SessionEvent> server;
    std::shared_ptr<SentCommands> out = std::make_shared<SentCommands>();

    NetFixture() : NetFixture(core::channel<protocol::SessionEvent>()) {}
    explicit NetFixture(std::pair<core::Sender<protocol::SessionEvent>, core::Receiver<protocol::SessionEvent>> ends)
        : server(std::move(ends.first)) {
        app.insert_resource(net::NetEventInbox{std::move(ends.second)});
        app.insert_resource(net::apply::OutgoingCommands{[out = out](net::apply::OutgoingCommand c) {
            if (out->closed) return false;
            out->sent.push_back(std::move(c));
            return true;
        }});
    }
    platform::World& world() { return app.world(); }
    template <typename T>
    void send(protocol::EventKind kind, T payload) {
        server.send(protocol::SessionEvent(kind, std::move(payload)));
    }
    void frame() { net::apply::apply_session_events(app.world()); }
    // The messages of type T still held (this frame's and the last).
    template <typename T>
    std::vector<T> messages() {
        const auto& store = world().resource<platform::Messages<T>>();
        std::vector<T> out;
        for (auto id = store.oldest_id(); id < store.count(); ++id) out.push_back(*store.at(id));
        return out;
    }
    template <typename C>
    size_t count_sent() const {
        size_t n = 0;
        for (const auto& c : out->sent) n += std::holds_alternative<C>(c);
        return n;
    }
};

}  // namespace korvath::app::testing
