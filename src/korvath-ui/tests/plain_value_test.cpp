#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "korvath/ui/script/plain_value.hpp"
#include "ui_test_state.hpp"

namespace korvath::ui {
namespace {

// A compact text of a plain value; map entries sorted by key, as iteration order is the VM's.
std::string render(const PlainValue& v) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "nil"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return "'" + s + "'"; }
        std::string operator()(const PlainList& list) const {
            std::vector<std::string> parts;
            for (const auto& e : list) parts.push_back(render(e));
            return fmt::format("[{}]", fmt::join(parts, ","));
        }
        std::string operator()(const PlainMap& map) const {
            std::vector<std::string> parts;
            for (const auto& e : map) parts.push_back(e.key + "=" + render(e.value));
            std::sort(parts.begin(), parts.end());
            return fmt::format("{{{}}}", fmt::join(parts, ","));
        }
    };
    return std::visit(Visitor{}, v.value);
}

TEST(PlainValues, ConvertUnderTheDepthAndBudgetLimits) {
    testing::UiTestState s;
    const struct {
        const char* expression;
        uint32_t budget;
        const char* plain;
    } cases[] = {
        {"{1, 'two', true}", 512, "[1,'two',true]"},
        {"{[1] = 1, [2] = 2, [4] = 4}", 512, "{1=1,2=2,4=4}"},
        {"{}", 512, "{}"},
        {"(function() local t = {} t.t = t return t end)()", 512, "{t={t={t={t='<table>'}}}}"},
        {"(function() local t = {} t.t = t return t end)()", 3, "{t={t={t='<truncated>'}}}"},
        {"{10, 20, 30, 40, 50}", 3, "{1=10,2=20,3='<truncated>'}"},
        {"{[1.5] = 'a', [true] = 'b', [1e21] = 'c', [-3] = 'd'}", 512,
         "{-3='d',1.5='a',1000000000000000000000='c',true='b'}"},
        {"{f = function() end}", 512, "{f='<function>'}"},
        {"'\\255ok'", 512, "'\xef\xbf\xbdok'"},
        {"nil", 512, "nil"},
        {"2.5", 0, "'<truncated>'"},
    };
    for (const auto& c : cases) {
        uint32_t budget = c.budget;
        EXPECT_EQ(render(plain_value_from_lua(s.value(c.expression), 0, budget)), c.plain) << c.expression;
    }
}

TEST(PlainValues, OneBudgetServesEveryValueOfARequest) {
    testing::UiTestState s;
    uint32_t budget = 4;
    const auto values = s.values("{1, 2}, 'x', 'y'");
    std::vector<std::string> out;
    for (const auto& v : values) out.push_back(render(plain_value_from_lua(v, 0, budget)));
    EXPECT_EQ(fmt::format("{}", fmt::join(out, " ")), "[1,2] 'x' '<truncated>'");
    EXPECT_EQ(budget, 0u);

    // A long sequence collects only what the budget can take.
    uint32_t small = 10;
    const PlainValue big = plain_value_from_lua(s.value("(function() local t = {} for i = 1, 100000 do t[i] = i end return t end)()"), 0, small);
    EXPECT_EQ(std::get<PlainMap>(big.value).size(), 10u);
}

}  // namespace
}  // namespace korvath::ui
