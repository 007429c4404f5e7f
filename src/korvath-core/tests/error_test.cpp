#include "korvath/core/error.hpp"

#include <gtest/gtest.h>

namespace korvath {
namespace {

constexpr ErrorKind kMpq{"MpqError", 3};

Result<int> parse_header(bool ok) {
    if (!ok) return fail(kMpq, "header of {} bytes is too short", 12);
    return 7;
}

Result<int> open_archive(bool ok) {
    int v = KORVATH_TRY_CTX(parse_header(ok), std::string("opening patch.MPQ"));
    return v + 1;
}

Result<int> read_file(bool ok) {
    int v = KORVATH_TRY(with_context(open_archive(ok), "reading Zat.ini"));
    return v * 2;
}

TEST(Error, ShowsOuterMessageAloneAndWholeChainInAlternateForm) {
    auto r = read_file(false);
    ASSERT_FALSE(r.has_value());
    const Error& e = r.error();
    EXPECT_EQ(fmt::format("{}", e), "reading Zat.ini");
    EXPECT_EQ(fmt::format("{:#}", e),
              "reading Zat.ini: opening patch.MPQ: header of 12 bytes is too short");
    EXPECT_EQ(e.root_message(), "header of 12 bytes is too short");
    EXPECT_EQ(e.chain(), (std::vector<std::string>{"reading Zat.ini", "opening patch.MPQ",
                                                   "header of 12 bytes is too short"}));
    EXPECT_TRUE(e.is("MpqError"));
    EXPECT_TRUE(e.is(kMpq));
    EXPECT_FALSE(e.is(ErrorKind{"MpqError", 4}));
}

TEST(Error, WithoutContextBothFormsAreTheMessage) {
    Error e("no such file", ErrorKind{"DbcError"});
    EXPECT_EQ(fmt::format("{}", e), "no such file");
    EXPECT_EQ(fmt::format("{:#}", e), "no such file");
    EXPECT_EQ(fmt::format("[{:>4}]", std::string("x")), "[   x]");  // other specs untouched
}

TEST(Error, SuccessPassesThroughTryAndContext) {
    auto r = read_file(true);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, 16);
}

TEST(Error, CopiesAreIndependentAndKeepTheBacktrace) {
    Error a("inner");
    Error b = a;
    b.context("outer");
    EXPECT_EQ(a.full(), "inner");
    EXPECT_EQ(b.full(), "outer: inner");
    EXPECT_FALSE(b.backtrace().empty());
}

}  // namespace
}  // namespace korvath
