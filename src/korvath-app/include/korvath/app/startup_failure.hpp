#pragma once
// What the install checks return when the client cannot start, and how it is reported.

#include <filesystem>
#include <string>
#include <variant>

namespace korvath::app {

struct StartupFailure {
    std::string message;  // several lines
    std::string title;
};

// The install's data folder, or the failure titled "korvath: no ZaT install found".
std::variant<std::filesystem::path, StartupFailure> find_install();

// At least one of ZAT_UNATTENDED, ZAT_CAPTURE or ZAT_RIG is present, with any value.
bool unattended_run();

// A tab, "korvath: ", the message and a line break on standard error; outside an unattended
// run also an error dialog with the title, dismissed before this returns. Returns exit code 1.
int report_startup_failure(const StartupFailure& failure, bool unattended);

}  // namespace korvath::app
