#pragma once
// Registration of one network handler under one event kind. Each call makes a new system
// instance, so a handler registered under several kinds keeps separate local state per kind.
//
//   register_net_handler(app, 196, on_pong, "korvath_app::net::session::on_pong");

#include <cstdint>
#include <string_view>

#include "korvath/platform/app.hpp"
#include "net/handlers/net_handlers.hpp"

namespace korvath::app::net::handlers {

template <typename F>
platform::App& register_net_handler(platform::App& app, uint16_t kind, F handler,
                                    std::string_view name) {
    platform::World& world = app.world();
    platform::SystemId id = platform::register_system(world, handler, std::string(name));
    net_handlers_insert(world.init_resource<NetHandlers>(), kind, {id, name});
    return app;
}

}  // namespace korvath::app::net::handlers
