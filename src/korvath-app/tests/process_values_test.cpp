#include "lib/process_values.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace korvath::app::lib {
namespace {

// In a child process, so that the once-cell is filled under the test's TMPDIR.
TEST(RunStateFolderDeathTest, TmpdirThenTheProcessIdThenTheConfigFolderOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ::setenv("TMPDIR", "/var/tmp", 1);
            const std::string want =
                "/var/tmp/korvath-run-" + std::to_string(::getpid()) + "/korvath-config";
            const bool first = run_state_folder() == want;
            ::setenv("TMPDIR", "/elsewhere", 1);
            std::exit(first && run_state_folder() == want ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(ProcessReferenceInstant, IsTheFirstReading) {
    const auto first = process_reference_instant();
    EXPECT_LE(first, std::chrono::steady_clock::now());
    EXPECT_EQ(process_reference_instant(), first);
}

}  // namespace
}  // namespace korvath::app::lib
