#include "lib/crash_hook.hpp"

#include <execinfo.h>
#include <pthread.h>
#include <sys/utsname.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "lib/build_line.hpp"

namespace korvath::app::lib {

namespace fs = std::filesystem;

namespace {

struct CrashHook {
    BuildInfo build;
    std::chrono::steady_clock::time_point launched;
    struct sigaction previous_abort {};
    std::terminate_handler previous_terminate = nullptr;
};

CrashHook* installed = nullptr;  // process-wide: set once, never freed
std::atomic<bool> writing{false};

std::string backtrace_text() {
    std::array<void*, 64> frames{};
    const int n = ::backtrace(frames.data(), int(frames.size()));
    std::string out;
    char** names = ::backtrace_symbols(frames.data(), n);
    for (int i = 0; i < n; ++i)
        out += fmt::format("  {:2}: {}\n", i, names ? names[i] : "?");
    std::free(names);
    return out;
}

void write_report(const char* what) {
    if (!installed || writing.exchange(true)) return;
    const double after = std::chrono::duration<double>(std::chrono::steady_clock::now() -
                                                       installed->launched)
                             .count();
    const std::string text = crash_report_text(installed->build, after, what);
    std::error_code ec;
    fs::create_directories("Diagnostics", ec);
    const fs::path file =
        fs::path("Diagnostics") / fmt::format("crash-{}.txt", std::time(nullptr));
    std::ofstream out(file);
    out << text;
    if (out) std::fprintf(stderr, "crash report written to %s\n", file.c_str());
}

void on_abort(int signal) {
    write_report("abort");
    sigaction(SIGABRT, &installed->previous_abort, nullptr);
    std::raise(signal);
}

void on_terminate() {
    write_report("terminate");
    if (installed->previous_terminate) installed->previous_terminate();
    std::abort();
}

}  // namespace

std::string crash_report_text(const BuildInfo& build, double seconds_after_launch,
                              const char* what) {
    struct utsname host {};
    ::uname(&host);
    std::array<char, 32> thread{};
    if (pthread_getname_np(pthread_self(), thread.data(), thread.size()) != 0) thread[0] = '\0';
    std::string text;
    text += fmt::format("build:     {} (sha {})\n", build_summary(build), build.commit);
    text += fmt::format("time:      {} unix, {:.1f} s after launch\n",
                        static_cast<long long>(std::time(nullptr)), seconds_after_launch);
    text += fmt::format("platform:  {} {}\n", host.sysname, host.machine);
    text += fmt::format("thread:    {}\n", thread[0] ? thread.data() : "<unnamed>");
    text += "at:        unknown\n";
    text += fmt::format("panic:     {}\n", what);
    text += fmt::format("\nbacktrace:\n{}", backtrace_text());
    text += "last 0 log lines (oldest first):\n";
    return text;
}

void install_crash_hook(const BuildInfo& build) {
    if (installed) return;
    installed = new CrashHook{build, std::chrono::steady_clock::now(), {}, nullptr};
    struct sigaction action {};
    action.sa_handler = on_abort;
    sigemptyset(&action.sa_mask);
    sigaction(SIGABRT, &action, &installed->previous_abort);
    installed->previous_terminate = std::set_terminate(on_terminate);
}

}  // namespace korvath::app::lib
