#include "korvath/core/log.hpp"

#include <gtest/gtest.h>

namespace korvath::log {
namespace {

TEST(LevelFilter, ParsesDefaultsAndPerTargetLevels) {
    struct Case {
        const char* spec;
        const char* target;
        Level want;
    };
    const Case cases[] = {
        {"", "korvath_mpq", Level::warn},
        {"korvath_mpq=debug", "korvath_mpq", Level::debug},
        {"korvath_mpq=debug", "korvath_dbc", Level::warn},
        {"korvath_mpq=debug", "korvath_mpqx", Level::warn},  // not a module boundary
        {"info,korvath_app=error", "korvath_app::net::session", Level::err},
        {"korvath_app=error,korvath_app::net=trace", "korvath_app::net::session", Level::trace},
        {"korvath_app::net=trace,korvath_app=error", "korvath_app::ui", Level::err},
        {"info,korvath_app=error", "tessmar_rogue", Level::info},
        {" korvath_mpq = info , bogus=loud, ,=debug", "korvath_mpq", Level::info},
        {"bogus=loud", "bogus", Level::warn},
        {"korvath_mpq=debug,korvath_mpq=off", "korvath_mpq", Level::off},
        {"nonsense", "anything", Level::warn},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelFilter::parse(c.spec).level_for(c.target), c.want)
            << "spec '" << c.spec << "' target " << c.target;
    }
}

// Installs a process filter for one scope and puts back the one it found.
class FilterScope {
public:
    explicit FilterScope(std::string_view spec) : old_(filter()) { set_filter(LevelFilter::parse(spec)); }
    ~FilterScope() { set_filter(old_); }
    FilterScope(const FilterScope&) = delete;
    FilterScope& operator=(const FilterScope&) = delete;

private:
    LevelFilter old_;
};

TEST(Logger, OneLoggerPerTargetFollowsTheFilter) {
    auto& a = logger("korvath_test_a");
    EXPECT_EQ(&a, &logger("korvath_test_a"));
    EXPECT_EQ(a.name(), "korvath_test_a");
    const Level before = a.level();
    {
        FilterScope scope("korvath_test_a=debug");
        EXPECT_EQ(a.level(), Level::debug);
        EXPECT_EQ(logger("korvath_test_b").level(), Level::warn);
        FilterScope inner("korvath_test_a=error");
        EXPECT_EQ(a.level(), Level::err);
    }
    // Leaving the scopes puts back the filter found, whatever SPDLOG_LEVEL made it.
    EXPECT_EQ(a.level(), before);
    EXPECT_EQ(filter().level_for("korvath_test_a"), before);
}

}  // namespace
}  // namespace korvath::log
