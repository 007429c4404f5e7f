#pragma once
// The object handlers' registrations under their event kinds, in the network plugin's order.

#include "korvath/platform/app.hpp"

namespace korvath::app::net::objects {

// Inserts the object store's resources that are missing, then registers the handlers.
void register_object_handlers(platform::App& app);

}  // namespace korvath::app::net::objects
