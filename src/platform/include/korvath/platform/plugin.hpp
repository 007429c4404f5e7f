#pragma once
// A plugin wires one part of the application into an App (see app.hpp): build() when it is
// added, then ready(), finish() and cleanup() once the application is assembled.

#include <string>

#include "korvath/platform/fwd.hpp"

namespace korvath::platform {

class Plugin {
public:
    virtual ~Plugin() = default;
    virtual void build(App& app) = 0;
    // Called until it answers yes before finish(); for plugins that wait on a task.
    virtual bool ready(App&) { return true; }
    virtual void finish(App&) {}
    virtual void cleanup(App&) {}
    // The name in diagnostics; empty means the type's qualified name.
    virtual std::string name() const { return {}; }
    virtual bool is_unique() const { return true; }
};

}  // namespace korvath::platform
