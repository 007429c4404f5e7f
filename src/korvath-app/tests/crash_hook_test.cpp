#include "lib/crash_hook.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "korvath/testing/temp_dir.hpp"

namespace korvath::app::lib {
namespace {

TEST(CrashReport, NamesTheBuildTheTimeAndTheBacktrace) {
    BuildInfo build{"0.2.0", "v0.2.0-3-gabcdef12", "abcdef12cafe", "abcdef12", "2026-10-19",
                    "release", "", false};
    const std::string text = crash_report_text(build, 2.25, "abort");
    EXPECT_TRUE(text.starts_with("build:     0.2.0+3 · abcdef12 · 2026-10-19 · release (sha "
                                 "abcdef12cafe)\ntime:      "))
        << text;
    for (const char* line : {" unix, 2.2 s after launch\n", "\nplatform:  ", "\nthread:    ",
                             "\nat:        ", "\npanic:     abort\n", "\n\nbacktrace:\n",
                             "last 0 log lines (oldest first):\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

// In a child process: the hook stays installed for the rest of the process.
TEST(CrashHookDeathTest, AnAbortWritesTheReportThenEndsAsBefore) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    korvath::testing::TempDir tmp;
    EXPECT_DEATH(
        {
            if (::chdir(tmp.path().c_str()) != 0) std::exit(1);
            BuildInfo build;
            build.version = "0.2.0";
            install_crash_hook(build);
            std::abort();
        },
        "crash report written to Diagnostics/crash-[0-9]+\\.txt");
}

}  // namespace
}  // namespace korvath::app::lib
