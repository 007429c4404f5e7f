#pragma once
// The built-in game server's public face: build it (registered under its local host name)
// and run its thread.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "korvath/protocol/transport.hpp"
#include "korvath/srp/random.hpp"
#include "tessmar/rogue/hero_entry.hpp"
#include "tessmar/rogue/server_hooks.hpp"

namespace tessmar::rogue {

namespace server {
struct ServerCell;
}
// The server record behind its lock, shared by the thread and the host table's connector.
using SharedServer = std::shared_ptr<server::ServerCell>;

struct BuiltServer {
    SharedServer server;
    // Dials reach the server while this lasts; none when another server held the name.
    std::optional<korvath::protocol::LocalHostRegistration> registration;
};

// A variable of the process environment, none when unset. The application hands the server
// its own lookup; the server reads the run switches through it at every run setup.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view)>;

// Builds the server record, then registers its connector under SERVER_HOST_NAME (a refused
// registration is logged). Without an environment every run switch is off.
BuiltServer server_build(std::unique_ptr<ServerHooks> hooks, StartHero start, uint64_t seed,
                         EnvironmentLookup environment = {});

// What the thread draws on: the monotonic clock of its tick times and the random source of
// the logon arithmetic (the system's strong generator when none is given).
struct ServerThreadOptions {
    std::function<std::chrono::steady_clock::time_point()> clock;
    korvath::srp::RandomSource random;
};

// The "rogue-server" thread: every 25 ms it takes the server lock and runs one tick. It stops
// and is joined when this handle is released.
class ServerThread {
public:
    explicit ServerThread(SharedServer server, ServerThreadOptions options = {});
    ~ServerThread();
    ServerThread(ServerThread&&) noexcept;
    ServerThread& operator=(ServerThread&&) = delete;
    ServerThread(const ServerThread&) = delete;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Starts the thread; a failure to start it ends the process ("spawn the rogue server thread").
ServerThread server_spawn_thread(SharedServer server, ServerThreadOptions options = {});

}  // namespace tessmar::rogue
