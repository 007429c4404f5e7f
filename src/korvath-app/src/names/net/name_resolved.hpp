#pragma once
// Written when a name or creature record becomes known for an object the client shows.

#include "korvath/platform/app.hpp"
#include "korvath/protocol/messages/types.hpp"

namespace korvath::app::names::net {

struct NameResolved {
    protocol::Guid guid = 0;
};

// Skipped when already registered.
void register_name_resolved(platform::App& app);

}  // namespace korvath::app::names::net
