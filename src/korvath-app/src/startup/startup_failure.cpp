#include "korvath/app/startup_failure.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "korvath/formats/game_data/game_data_dir.hpp"
#include "lib/child_environment.hpp"
#include "lib/env_switch.hpp"
#include "lib/run_mode.hpp"

extern char** environ;

namespace korvath::app {

namespace fs = std::filesystem;

namespace {

using lib::env_present;

bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        auto colon = rest.find(':');
        auto dir = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (dir.empty()) continue;
        auto candidate = fs::path(std::string(dir)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
    }
    return false;
}

// The desktop's own dialog program shows the message; without a display or such a program
// the standard-error line is all the player gets.
void show_error_dialog(const std::string& title, const std::string& message) {
    if (!env_present("DISPLAY") && !env_present("WAYLAND_DISPLAY")) return;
    std::vector<std::string> args;
    if (on_path("zenity"))
        args = {"zenity", "--error", "--no-markup", "--title", title, "--text", message};
    else if (on_path("kdialog"))
        args = {"kdialog", "--title", title, "--error", message};
    else
        return;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    auto env = lib::child_environment(environ);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid;
    if (::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return;
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::variant<fs::path, StartupFailure> find_install() {
    if (auto dir = formats::find_game_data_dir()) return *dir;
    auto candidates = formats::game_data_dir_candidates();
    std::string message = "korvath needs a Stavenhold 1.12.1 install and found none.\n";
    if (!candidates.empty()) {
        message += "\nIt looked in:\n";
        for (auto& c : candidates) message += "  " + c.string() + "\n";
    } else {
        message += "\nZAT_DATA is set and empty, which means no install.\n";
    }
    message +=
        "\nPut the install's Data folder at Data/ or ZaT/Data/ beside the korvath binary, or "
        "point ZAT_DATA at it.";
    return StartupFailure{std::move(message), "korvath: no ZaT install found"};
}

bool unattended_run() { return lib::run_is_driverless(); }

int report_startup_failure(const StartupFailure& failure, bool unattended) {
    std::fprintf(stderr, "\tkorvath: %s\n", failure.message.c_str());
    std::fflush(stderr);
    if (!unattended) show_error_dialog(failure.title, failure.message);
    return 1;
}

}  // namespace korvath::app
