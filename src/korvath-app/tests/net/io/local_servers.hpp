#pragma once
// The test's servers behind one in-process host name: the world port reaches the world
// server, any other port the realm server.

#include <optional>
#include <string_view>

#include "net/io/realm_server.hpp"
#include "net/io/world_server.hpp"

namespace korvath::app::net::io::testing {

inline constexpr std::string_view LOCAL_HOST = "mirefall.test";
inline constexpr uint16_t LOCAL_WORLD_PORT = 8085;

// Either server may be missing; a dial to a missing one is answered by a closed link.
[[nodiscard]] inline std::optional<protocol::LocalHostRegistration> host_servers(TestRealmServer* realm,
                                                                                 TestWorldServer* world) {
    return protocol::register_local_host(LOCAL_HOST, [realm, world](uint16_t port) {
        if (port == LOCAL_WORLD_PORT && world) return world->dial();
        if (port != LOCAL_WORLD_PORT && realm) return realm->dial();
        auto [a, b] = protocol::local_pipe_new();
        protocol::pipe_close(*a);
        protocol::pipe_close(*b);
        return protocol::LocalLink{a, b};
    });
}

}  // namespace korvath::app::net::io::testing
