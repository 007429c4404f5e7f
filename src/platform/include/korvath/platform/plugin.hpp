#pragma once
// A plugin wires one part of the application into an App (see app.hpp): build() when it is
// added, then ready(), finish() and cleanup() once the application is assembled.

#include <string>

#include "korvath/platform/fwd.hpp"
#include "korvath/platform/type_info.hpp"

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

// A function `void(App&)` as a plugin named by the function: add_plugins(FunctionPlugin<f>{}).
// A function passed as a pointer, add_plugins(f), is named only by its address.
template <auto F>
class FunctionPlugin final : public Plugin {
public:
    void build(App& app) override { F(app); }
    std::string name() const override { return std::string(function_name<F>()); }
};

}  // namespace korvath::platform
