#pragma once
// The environment handed to programs the client starts: its own, without the log-in secrets.

#include <string>
#include <vector>

namespace korvath::app::lib {

// "NAME=value" entries of `environment` (a null-terminated list) except ZAT_PASS and
// ZAT_ALLOW_ACCOUNT.
std::vector<std::string> child_environment(char* const* environment);

}  // namespace korvath::app::lib
