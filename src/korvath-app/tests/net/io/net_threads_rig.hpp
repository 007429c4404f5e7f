#pragma once
// The network threads on their channels for a test: the writer thread started here, the
// reader body chosen by the test, the main thread's ends kept to drive them.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/io/net_client.hpp"
#include "net/io/net_writer.hpp"

namespace korvath::app::net::io::testing {

struct NetThreadsRig {
    NetClientParts parts = net_client_parts();
    NetClientHandles& main = parts.handles;
    std::thread writer, reader;

    NetThreadsRig() {
        writer = std::thread([ends = std::move(parts.writer)]() mutable {
            net_writer_main(std::move(ends.commands), std::move(ends.handoff), std::move(ends.ping));
        });
    }
    ~NetThreadsRig() {
        close();
        if (writer.joinable()) writer.join();
    }
    NetThreadsRig(const NetThreadsRig&) = delete;
    NetThreadsRig& operator=(const NetThreadsRig&) = delete;

    // Drops the main thread's glue and command ends and waits for the reader to end.
    void close() {
        main.glue = {core::channel<GlueCommand>().first};
        main.glue_control = {core::channel<GlueCommand>().first};
        main.client = {core::channel<NetCommand>().first};
        if (reader.joinable()) reader.join();
    }
    void glue(GlueCommand command) { ASSERT_TRUE(main.glue.sender.send(std::move(command)).has_value()); }

    // The next session event, checked against the kind expected.
    protocol::SessionEvent next(protocol::EventKind expected) {
        auto event = main.events.receiver.recv_timeout(std::chrono::seconds(10));
        if (!event) {
            ADD_FAILURE() << "no event, expected kind " << static_cast<int>(expected);
            return protocol::SessionEvent(protocol::EventKind::LoginState, protocol::LoginStateEvent{99});
        }
        EXPECT_EQ(event->kind(), static_cast<uint16_t>(expected));
        return std::move(*event);
    }
};

}  // namespace korvath::app::net::io::testing
