#include "net/apply/replication_handlers.hpp"

#include "names/net/name_handlers.hpp"
#include "net/objects/register_object_handlers.hpp"
#include "net/session/session_handlers.hpp"

namespace korvath::app::net::apply {

void register_replication_handlers(platform::App& app) {
    session::register_session_handlers(app);
    objects::register_object_handlers(app);
    names::net::register_name_handlers(app);
}

}  // namespace korvath::app::net::apply
