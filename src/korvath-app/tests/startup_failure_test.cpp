#include "korvath/app/startup_failure.hpp"

#include <gtest/gtest.h>

#include "korvath/testing/temp_dir.hpp"

namespace korvath::app {
namespace {

using korvath::testing::ScopedEnv;
using korvath::testing::TempDir;

TEST(FindInstall, NoFolderListsTheCandidatesTried) {
    ScopedEnv env("ZAT_DATA", "/nonexistent/zat/Data");
    auto found = find_install();
    auto* failure = std::get_if<StartupFailure>(&found);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->title, "korvath: no ZaT install found");
    EXPECT_TRUE(failure->message.starts_with(
        "korvath needs a Stavenhold 1.12.1 install and found none.\n\nIt looked in:\n"
        "  /nonexistent/zat/Data\n"))
        << failure->message;
    EXPECT_TRUE(failure->message.ends_with(
        "\n\nPut the install's Data folder at Data/ or ZaT/Data/ beside the korvath binary, or "
        "point ZAT_DATA at it."))
        << failure->message;
}

TEST(FindInstall, EmptyZatDataSaysSo) {
    ScopedEnv env("ZAT_DATA", "");
    auto found = find_install();
    auto* failure = std::get_if<StartupFailure>(&found);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->message,
              "korvath needs a Stavenhold 1.12.1 install and found none.\n\n"
              "ZAT_DATA is set and empty, which means no install.\n\n"
              "Put the install's Data folder at Data/ or ZaT/Data/ beside the korvath binary, or "
              "point ZAT_DATA at it.");
}

TEST(FindInstall, ExistingFolderIsTheInstall) {
    TempDir tmp;
    std::filesystem::create_directories(tmp.path() / "Data");
    ScopedEnv env("ZAT_DATA", (tmp.path() / "Data").c_str());
    auto found = find_install();
    ASSERT_TRUE(std::holds_alternative<std::filesystem::path>(found));
    EXPECT_EQ(std::get<std::filesystem::path>(found), tmp.path() / "Data");
}

TEST(UnattendedRun, AnyOfTheThreeSwitchesPresentWithAnyValue) {
    ScopedEnv a("ZAT_UNATTENDED", nullptr), b("ZAT_CAPTURE", nullptr), c("ZAT_RIG", nullptr);
    EXPECT_FALSE(unattended_run());
    for (const char* name : {"ZAT_UNATTENDED", "ZAT_CAPTURE", "ZAT_RIG"}) {
        ScopedEnv on(name, "");
        EXPECT_TRUE(unattended_run()) << name;
    }
}

}  // namespace
}  // namespace korvath::app
