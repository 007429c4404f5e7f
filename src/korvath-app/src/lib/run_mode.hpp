#pragma once
// Runs that log on by themselves: whether the environment carries credentials, the account
// guard of a checkout's probe identity, and whether a run that cannot go on ends itself.

#include <optional>
#include <string>
#include <string_view>

namespace korvath::app::lib {

// True when ZAT_UNATTENDED, ZAT_CAPTURE or ZAT_RIG is present, whatever its value.
bool run_is_driverless();

// ZAT_USER and then ZAT_PASS present with valid text (empty counts).
bool env_credentials_present();

// The warning when the checkout's .probe-identity declares another account than `user`.
std::optional<std::string> probe_identity_conflict(std::string_view user);
// The same against a given file's text (for the caller that already read it).
std::optional<std::string> probe_identity_conflict_in(std::string_view user, std::string_view file_text);

// Logs the reason of an unrecoverable set-up problem; true when the caller must end the run
// with exit code 1 (a driverless run).
bool run_mode_fatal(std::string_view reason);

}  // namespace korvath::app::lib
