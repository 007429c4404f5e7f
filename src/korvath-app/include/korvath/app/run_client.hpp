#pragma once
// The single entry point of the korvath client.

#include <cstdint>
#include <functional>
#include <string>

#include "korvath/platform/fwd.hpp"

namespace korvath::app {

struct BuildInfo {
    std::string version;
    std::string describe;
    std::string commit;
    std::string short_commit;
    std::string date;
    std::string profile;
    std::string checkout_root;  // empty: no override of the workspace root
    bool extended = false;      // set by run_client: an extension callback was passed
};

// Adds to the client's application before it runs (plugins, systems of a tool or a test).
using Extension = std::function<void(platform::App&)>;

// Finds the install and runs the client until it exits; returns the process exit code.
uint8_t run_client(const BuildInfo& build, Extension extension = {});

}  // namespace korvath::app
