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

// Sets the process-wide backtrace switch for one scope and puts the old value back.
class BacktraceSwitch {
public:
    explicit BacktraceSwitch(bool on) : old_(error_backtraces()) { set_error_backtraces(on); }
    ~BacktraceSwitch() { set_error_backtraces(old_); }
    BacktraceSwitch(const BacktraceSwitch&) = delete;
    BacktraceSwitch& operator=(const BacktraceSwitch&) = delete;

private:
    bool old_;
};

TEST(Error, TakesABacktraceOnlyWhereAskedFor) {
#ifdef NDEBUG
    EXPECT_FALSE(error_backtraces());
#else
    EXPECT_TRUE(error_backtraces());
#endif
    {
        BacktraceSwitch off(false);
        auto miss = read_file(false);  // an ordinary miss, passed up with context
        ASSERT_FALSE(miss);
        EXPECT_FALSE(miss.error().has_backtrace());
        EXPECT_EQ(miss.error().backtrace(), "");
        Error asked = Error("asked for").capture_backtrace();
        EXPECT_TRUE(asked.has_backtrace());
        EXPECT_NE(asked.backtrace(), "");
        EXPECT_EQ(fmt::format("{:#}", asked), "asked for");
    }
    BacktraceSwitch on(true);
    EXPECT_TRUE(Error("plain").has_backtrace());
    EXPECT_TRUE(read_file(false).error().has_backtrace());
}

TEST(Error, CopiesAreIndependentAndKeepTheBacktrace) {
    Error a("inner");
    a.capture_backtrace();
    Error b = a;
    b.context("outer");
    EXPECT_EQ(a.full(), "inner");
    EXPECT_EQ(b.full(), "outer: inner");
    EXPECT_EQ(b.backtrace(), a.backtrace());
    EXPECT_FALSE(b.backtrace().empty());
}

}  // namespace
}  // namespace korvath
