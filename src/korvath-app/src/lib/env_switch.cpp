#include "lib/env_switch.hpp"

#include <cstdlib>

#include "korvath/core/utf8.hpp"

namespace korvath::app::lib {

bool env_present(const char* name) { return std::getenv(name) != nullptr; }

std::optional<std::string> env_text(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !utf8::valid(v)) return std::nullopt;
    return std::string(v);
}

bool env_set(const char* name) { return env_text(name).has_value(); }

bool env_is(const char* name, std::string_view value) {
    const char* v = std::getenv(name);
    return v && value == v;
}

}  // namespace korvath::app::lib
