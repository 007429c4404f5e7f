#pragma once
// The ways the client tests an environment switch: present (any value, even empty or "0"),
// set (present with valid UTF-8 text), or exactly one value.

#include <optional>
#include <string>
#include <string_view>

namespace korvath::app::lib {

bool env_present(const char* name);
// The value when it is present and valid UTF-8.
std::optional<std::string> env_text(const char* name);
bool env_set(const char* name);
bool env_is(const char* name, std::string_view value);

}  // namespace korvath::app::lib
