#pragma once
// The network plugin's handler registrations in its order: the session module's, the object
// module's, then the name module's.

#include "korvath/platform/app.hpp"

namespace korvath::app::net::apply {

void register_replication_handlers(platform::App& app);

}  // namespace korvath::app::net::apply
