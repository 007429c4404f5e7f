#include "lib/build_line.hpp"

#include <gtest/gtest.h>

namespace korvath::app::lib {
namespace {

TEST(VersionDisplay, CountsCommitsPastTheTagOfThisVersionOnly) {
    struct Case {
        const char* describe;
        const char* shown;
    };
    const Case cases[] = {
        {"v0.2.0-12-gabcdef12", "0.2.0+12"},
        {"v0.2.0-+7-gabcdef12", "0.2.0+7"},
        {"v0.2.0-0-gabcdef12", "0.2.0"},           // on the tag
        {"v0.1.9-12-gabcdef12", "0.2.0"},          // another version's tag
        {"abcdef12", "0.2.0"},                     // a bare hash
        {"v0.2.0-4294967296-gabc", "0.2.0"},       // the count overflows
        {"v0.2.0-12-abc", "0.2.0"},                // no "g"
        {"v0.2.0-+-gabc", "0.2.0"},                // no digits
        {"-12-gabc", "0.2.0"},                     // no tag
        {"", "0.2.0"},
    };
    for (const auto& c : cases) {
        BuildInfo build;
        build.version = "0.2.0";
        build.describe = c.describe;
        EXPECT_EQ(version_display(build), c.shown) << c.describe;
    }
}

TEST(BuildSummary, CommitDateAndProfileOrTheUnknownCommitForm) {
    BuildInfo build{"0.2.0", "v0.2.0-3-gabcdef12", "abcdef12" + std::string(32, '0'), "abcdef12",
                    "2026-10-19", "release", "", false};
    EXPECT_EQ(build_summary(build), "0.2.0+3 · abcdef12 · 2026-10-19 · release");
    build.extended = true;
    EXPECT_EQ(build_summary(build), "0.2.0+3 · abcdef12 · 2026-10-19 · release · extended");
    build.short_commit.clear();
    EXPECT_EQ(build_summary(build),
              "0.2.0+3 · unknown commit (built without a git checkout) · release · extended");
}

}  // namespace
}  // namespace korvath::app::lib
