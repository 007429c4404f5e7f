#include <gtest/gtest.h>

#include <chrono>

#include <fmt/format.h>

#include "korvath/binding/calls.hpp"
#include "korvath/ui/script/installers.hpp"

namespace korvath::ui {
namespace {

// A built game state whose scripts answer with one text.
struct StdlibExtras : ::testing::Test {
    UiVm vm = *ui_install_game_mode();

    std::string run(const std::string& source) {
        auto r = binding::lua_chunk_eval(binding::lua_chunk(vm.lua, source, "=t"));
        if (!r) return "error: " + r.error().text();
        std::string out;
        for (const auto& v : *r) {
            if (!out.empty()) out += ' ';
            switch (v.kind()) {
                case binding::Value::Kind::Nil: out += "nil"; break;
                case binding::Value::Kind::Boolean: out += v.as_bool() ? "true" : "false"; break;
                case binding::Value::Kind::Integer: out += std::to_string(v.as_integer()); break;
                case binding::Value::Kind::Number: out += fmt::format("{}", v.as_number()); break;
                case binding::Value::Kind::String: out += binding::lua_string_to_string_lossy(v.as_string()); break;
                default: out += v.type_name();
            }
        }
        return out;
    }
};

TEST_F(StdlibExtras, DateFormats) {
    const struct {
        const char* call;
        const char* text;
    } cases[] = {
        {"date('%c', 0)", "Thu Jan  1 00:00:00 1970"},
        {"date('!%c', 0)", "Thu Jan  1 00:00:00 1970"},
        {"date('%Y-%m-%d %H:%M:%S', -1)", "1969-12-31 23:59:59"},
        {"date('%I %p', 0)", "12 AM"},
        {"date('%I %p', 13 * 3600 + 5 * 60)", "01 PM"},
        {"date('%x %X %j %w %a %A %b %h %B %y %Y %%', 0)",
         "01/01/70 00:00:00 001 4 Thu Thursday Jan Jan January 70 1970 %"},
        {"date('%d.%m %j', 951782400)", "29.02 060"},
        {"date('%j', 978220800)", "366"},
        {"date('%Q', 0)", "%Q"},
        {"date('50%', 0)", "50%"},
        {"date('', 0)", ""},
        {"date('\xc3\xa9 %Y', 0)", "\xc3\xa9 1970"},
        {"date('%Y-%m-%d %X', 1e300)", "292277026596-12-04 15:30:07"},
        {"date('%Y-%m-%d', -1/0)", "-292277022657-01-27"},
        {"date('%Y', 0/0)", "1970"},
        {"date('%y', -1/0)", "43"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(std::string("return ") + c.call), c.text) << c.call;
}

TEST_F(StdlibExtras, DateTableAndTime) {
    EXPECT_EQ(run("local t = date('*t', 0) "
                  "return t.sec, t.min, t.hour, t.day, t.month, t.year, t.wday, t.yday, t.isdst"),
              "0 0 0 1 1 1970 5 1 false");
    EXPECT_EQ(run("return date('!*t', -1).year"), "1969");

    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
    const int64_t t = std::stoll(run("return time(123)"));
    EXPECT_GE(t, now);
    EXPECT_LE(t, now + 5);
}

TEST_F(StdlibExtras, ErrorHandlerSlotAndProfilingTimer) {
    EXPECT_EQ(run("return geterrorhandler()"), "nil");
    EXPECT_EQ(run("seterrorhandler(nil)"), "error: runtime error: t:1: Usage: seterrorhandler(errfunc)");
    EXPECT_EQ(run("local f = function() end seterrorhandler(f) seterrorhandler(3) return geterrorhandler() == f"),
              "error: runtime error: t:1: Usage: seterrorhandler(errfunc)");
    EXPECT_EQ(run("f = function() end seterrorhandler(f) return geterrorhandler() == f"), "true");

    lua_ui_model_mut(vm.lua)->clock = 1.5;
    EXPECT_EQ(run("return debugprofilestop()"), "1500");
    EXPECT_EQ(run("debugprofilestart()"), "");
    lua_ui_model_mut(vm.lua)->clock = 2.0;
    EXPECT_EQ(run("return debugprofilestop(), debugprofilestop()"), "500 500");
}

TEST_F(StdlibExtras, LibraryChunkAliases) {
    EXPECT_EQ(run("return sin(90), atan2(1, 1), floor(PI), strlen('abc'), strupper('a'), mod(7, 3), format('%d', 4)"),
              "1 45 3 3 A 1 4");
    EXPECT_EQ(run("return strmatch, wipe, strsplit, strtrim, debuginfo()"), "nil nil nil nil");
}

TEST_F(StdlibExtras, DebugstackKeepsTheFirstAndLastLevels) {
    // f(n) nests n levels of f above the main chunk; level 1 is the innermost f.
    ASSERT_EQ(run("function f(n, a, b, c) if n == 1 then return debugstack(a, b, c) end "
                  "local s = f(n - 1, a, b, c) return s end"),
              "");
    const std::string nine = run("local s = f(9, 1, 100, 100) return s");  // 9 levels of f, then the main chunk
    std::vector<std::string> lines;
    for (size_t at = 0, next; (next = nine.find('\n', at)) != std::string::npos; at = next + 1) {
        lines.push_back(nine.substr(at, next - at));
    }
    ASSERT_GE(lines.size(), 10u) << nine;
    EXPECT_EQ(lines[0], "t:1: in function `f'");
    EXPECT_EQ(lines[9], "t:1: in main chunk");

    const std::string elided = run("local s = f(9, 1, 2, 1) return s");
    EXPECT_EQ(elided, lines[0] + "\n" + lines[1] + "\n...\n" + lines.back() + "\n");
    const std::string four = run("local s = f(3, 1, 2, 1) return s");
    EXPECT_EQ(four.find("..."), std::string::npos);
    EXPECT_EQ(std::count(four.begin(), four.end(), '\n'), std::count(nine.begin(), nine.end(), '\n') - 6);

    const struct {
        const char* args;
        const char* text;
    } bounds[] = {
        {"1e300, 2, 1", ""},                       // start names no level
        {"1, 1e300, 1e300", nullptr},              // saturates: the whole stack
        {"-1, 1/0, 0/0", nullptr},                 // -1 counts as 0 (no level 0 line past the walk's start)
        {"'x', -0.5, nil", nullptr},               // defaults: 1, 12, 10
    };
    for (const auto& b : bounds) {
        const std::string out = run(fmt::format("local s = f(9, {}) return s", b.args));
        if (b.text) EXPECT_EQ(out, b.text) << b.args;
        else EXPECT_EQ(out.find("..."), std::string::npos) << b.args << "\n" << out;
    }
}

}  // namespace
}  // namespace korvath::ui
