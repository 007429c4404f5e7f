#include "net/io/net_client.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "net/io/net_reader.hpp"
#include "net/io/net_writer.hpp"

namespace korvath::app::net::io {
namespace {

// Starts a detached, named thread; a refusal stops the program with `what` and the cause.
template <typename Body>
void spawn_detached(const char* name, const char* what, Body body) {
    try {
        std::thread thread(std::move(body));
        pthread_setname_np(thread.native_handle(), name);
        thread.detach();
    } catch (const std::system_error& e) {
        fmt::print(stderr, "{}: {}\n", what, e.what());
        std::abort();
    }
}

}  // namespace

NetClientParts net_client_parts(bool refuse_login) {
    auto [event_tx, event_rx] = core::channel<protocol::SessionEvent>();
    auto [command_tx, command_rx] = core::channel<NetCommand>();
    auto [glue_tx, glue_rx] = core::channel<GlueCommand>();
    auto [login_tx, login_rx] = core::channel<LoginCredentials>();
    auto [handoff_tx, handoff_rx] = core::channel<WriterHandoff>();
    auto generation = std::make_shared<std::atomic<uint64_t>>(0);
    auto ping = std::make_shared<protocol::SharedPing>();
    return NetClientParts{
        .handles = {.events = {std::move(event_rx)},
                    .client = {std::move(command_tx)},
                    .glue = {glue_tx},
                    .glue_control = {glue_tx},
                    .logins = {std::move(login_tx)},
                    .login_generation = {generation},
                    .shared = {ping}},
        .reader = {.events = std::move(event_tx),
                   .handoff = std::move(handoff_tx),
                   .glue = std::move(glue_rx),
                   .logins = std::move(login_rx),
                   .generation = generation,
                   .ping = ping,
                   .refuse_login = std::make_shared<std::atomic<bool>>(refuse_login)},
        .writer = {.commands = std::move(command_rx), .handoff = std::move(handoff_rx), .ping = ping},
    };
}

NetClientHandles net_client_create(bool spawn_threads, bool refuse_login) {
    auto parts = net_client_parts(refuse_login);
    if (spawn_threads) {
        // The writer first, so the hand-off channel has its thread before the reader sends.
        spawn_detached("zat-net-write", "spawn zat-net-write thread", [ends = std::move(parts.writer)]() mutable {
            net_writer_main(std::move(ends.commands), std::move(ends.handoff), std::move(ends.ping));
        });
        spawn_detached("zat-net", "spawn zat-net thread",
                       [ends = std::move(parts.reader)]() mutable { net_reader_main(std::move(ends)); });
    }
    return std::move(parts.handles);  // without threads the thread-side ends go here
}

std::expected<void, NetCommand> net_command_send(const NetClient& client, NetCommand command) {
    return client.commands.send(std::move(command));
}

}  // namespace korvath::app::net::io
