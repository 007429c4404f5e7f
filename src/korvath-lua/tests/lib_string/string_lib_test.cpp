#include <gtest/gtest.h>

#include "support/script_harness.hpp"

namespace korvath::lua {
namespace {

using testing::expect_cases;

TEST(StringFormat, EveryConversion) {
    expect_cases({
        {"out(string.format('%5.2f|%-3d|%x', 3.14159, 7, 255))", " 3.14|7  |ff\n"},
        {"out(format('%2$s %1$s', 'a', 'b'))", "b a\n"},
        {"out(format('%2$s %s', 'a', 'b', 'c'))", "b c\n"},
        {"out(format('%q', 'a\\nb'))", "\"a\\\nb\"\n"},
        {"out(format('%q', 'a\\0b') == '\"a\\\\000b\"')", "true\n"},
        {"out(format('%c', 0) == '', format('%c%c', 65, 66))", "true\tAB\n"},
        {"out(format('%--5d|', 1))", "1    |\n"},
        {"out(format('%5s|', string.rep('x', 150)) == string.rep('x', 150) .. '|')", "true\n"},
        {"out(format('%5s|', 'a\\0b'))", "    a|\n"},
        {"out(format('%.3s', 'abcdef'), format('%.s', 'abc') == '')", "abc\ttrue\n"},
        {"out(format('%d', 2^32 + 5), format('%d', 2^31), format('%u', -1), format('%x', 0/0))",
         "5\t-2147483648\t4294967295\t0\n"},
        {"out(format('%g %G %e %E %f', 1e20, 1e-10, 1/0, 12345, -0/1))",
         "1e+020 1E-010 1.#INF00e+000 1.234500E+004 0.000000\n"},
        {"out(format('%.2f %.3f %.0f %f', 1/0, 1/0, 1/0, 0/0))", "1.#J 1.#IO 1 -1.#IND00\n"},
        {"out(format('%o %X %i %5.1s|', 8, 255, -3, 'abc'))", "10 FF -3     a|\n"},
        {"out(format('%%'))", "%\n"},
        {"out(format('%s %s', 1, 2.5))", "1 2.5\n"},
        {"out(format('%0$s', 'x'))", "%0$s\n"},
    });
}

TEST(StringFormat, Errors) {
    expect_cases({
        {"format('%123d', 1)", "error: t:1: invalid format (width or precision too long)"},
        {"format('%-------------------d', 1)",
         "error: t:1: invalid format (width or precision too long)"},
        {"format('%.123f', 1)", "error: t:1: invalid format (width or precision too long)"},
        {"format('%y', 1)", "error: t:1: invalid option in `format'"},
        {"format('%')", "error: t:1: invalid option in `format'"},
        {"format('%d')", "error: t:1: bad argument #2 to `format' (number expected, got no value)"},
        {"format('%s', {})", "error: t:1: bad argument #2 to `format' (string expected, got table)"},
    });
}

TEST(StringFind, CapturesPositionsAndPlainSearch) {
    expect_cases({
        {"out(string.find('abc', 'b', 10))", "nil\n"},
        {"out(string.find('abc', '', 10))", "4\t3\n"},
        {"out(string.find('a.b', '.', 1, 1))", "2\t2\n"},
        {"out(string.find('abc', '(x*)'))", "1\t0\t\n"},
        {"out(strfind('flaaap', '()aa()'))", "3\t4\t3\t5\n"},
        {"out(strfind('hello world', '^(h)(%a+)'))", "1\t5\th\tello\n"},
        {"out(strfind('THE (quick) fox', '%f[%a]%a+', 5))", "6\t10\n"},
        {"out(strfind('x(a(b)c)d', '%b()'))", "2\t8\n"},
        {"out(strfind('abab', '(ab)%1'))", "1\t4\tab\n"},
        {"out(strfind('abc', 'c', -1))", "3\t3\n"},
        {"out(strfind('a+b', '+', 1, true))", "2\t2\n"},
    });
}

TEST(StringFind, PatternErrorsCarryThePosition) {
    expect_cases({
        {"strfind('a', 'a%')", "error: t:1: malformed pattern (ends with `%')"},
        {"strfind('a', '[a')", "error: t:1: malformed pattern (missing `]')"},
        {"strfind('a', '%fa')", "error: t:1: missing `[' after `%f' in pattern"},
        {"strfind('a', '%b')", "error: t:1: unbalanced pattern"},
        {"strfind('a', '(a')", "error: t:1: unfinished capture"},
        {"out(strfind('a)', 'a)'))", "1\t2\n"},
        {"strfind('a', '.)')", "error: t:1: invalid pattern capture"},
        {"strfind('a', '%1')", "error: t:1: invalid capture index"},
        {"strfind(string.rep('a', 40), string.rep('(a)', 33))", "error: t:1: too many captures"},
        {"gsub('abc', '(a', '%1')", "error: t:1: invalid capture index"},
        {"strfind(strrep('a', 100000), strrep('a?', 50000))", "error: t:1: pattern too complex"},
    });
}

TEST(StringGsub, ReplacementsAndLimits) {
    expect_cases({
        {"out(gsub('hello world', 'o', '0', 1))", "hell0 world\t1\n"},
        {"out(gsub('abc', '', '-'))", "-a-b-c-\t4\n"},
        {"gsub('abc', '%w', '%1')", "error: t:1: invalid capture index"},
        {"out(gsub('abc', 'b', '%') == 'a\\0c')", "true\n"},
        {"out(gsub('abc', 'b', function() return false end))", "ac\t1\n"},
        {"out(gsub('hello world', '(%w+)', '<%1>'))", "<hello> <world>\t2\n"},
        {"out(gsub('abc', '%w', function(c) return string.byte(c) end))", "979899\t3\n"},
        {"out(gsub('x = 1', '()=()', '%1-%2'))", "x 3-4 1\t1\n"},
        {"out(gsub('abc', '^a', 'A'))", "Abc\t1\n"},
        {"out(gsub('aaa', 'a', 'b', 0))", "aaa\t0\n"},
        {"out(gsub('a,b,,c', ',', ';'))", "a;b;;c\t3\n"},
        {"out(gsub('%a', '%%', '%%%%'))", "%%a\t1\n"},
        {"gsub('a', 'a')", "error: t:1: bad argument #3 to `gsub' (string or function expected)"},
        {"gsub('a', 'a', {})", "error: t:1: bad argument #3 to `gsub' (string or function expected)"},
        {"gsub('a', 'a', function() error('inner') end)", "error: t:1: inner"},
    });
}

// Long subjects are read in place: they must stay intact while replacement functions and
// loop bodies intern new strings and run the collector.
TEST(StringPatterns, LongSubjectsSurviveCollections) {
    expect_cases({
        {"local s = string.rep('ab1 ', 40) .. 'end' "
         "local r, n = gsub(s, '(%a+)(%d?)', function(w, d) collectgarbage() "
         "return string.upper(w) .. string.rep('x', 30) .. d end) "
         "out(n, string.len(r), strsub(r, 1, 36), strsub(r, -33))",
         "41\t1393\tABxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx1 AB\tENDxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n"},
        {"local s = string.rep('word ', 30) local n, last = 0 "
         "for w in string.gfind(s, '%a+') do n = n + 1 last = w .. n collectgarbage() end "
         "out(n, last)",
         "30\tword30\n"},
        {"local s = string.rep('k=v; ', 20) local i, n = 1, 0 "
         "while true do local a, b, k = strfind(s, '(%a)=', i) if not a then break end "
         "n = n + 1 i = b + 1 collectgarbage() end out(n)",
         "20\n"},
    });
}

TEST(StringGfind, IteratesMatches) {
    expect_cases({
        {"for w in string.gfind('one two', '%a+') do out(w) end", "one\ntwo\n"},
        {"local n = 0 for w in string.gfind('one two', '') do n = n + 1 end out(n)", "8\n"},
        {"for k, v in string.gfind('a=1, b=2', '(%w+)=(%w+)') do out(k, v) end", "a\t1\nb\t2\n"},
        {"for p in string.gfind('abc', '()b') do out(p) end", "2\n"},
    });
}

TEST(StringLibrary, SmallFunctions) {
    expect_cases({
        {"out(strsub('hello', -3), strsub('hello', 0), strsub('hello', 4, 2) == '')", "llo\thello\ttrue\n"},
        {"out(strsub('hello', 2, 100), strsub('hello', -100, 2))", "ello\the\n"},
        {"out(select and 1 or 0, strbyte('A', 2))", "0\n"},
        {"out(strbyte('A', -1), strbyte('ABC'))", "65\t65\n"},
        {"strchar(256)", "error: t:1: bad argument #1 to `strchar' (invalid value)"},
        {"strchar(65, -1)", "error: t:1: bad argument #2 to `strchar' (invalid value)"},
        {"out(strlen(strchar(0/0)), strchar(72, 105))", "1\tHi\n"},
        {"out(strrep('ab', 3), strrep('x', 0) == '', strrep('', 5) == '')", "ababab\ttrue\ttrue\n"},
        {"strrep('xx', 2^31 - 1)", "error: not enough memory"},
        {"out(strlower('ABC'), strupper('abc'), strlower('a\\0B'))", "abc\tABC\ta\n"},
        {"out(strlower('\\195\\128B') == '\\195\\160b', strupper('\\195\\183') == '\\195\\151')", "true\ttrue\n"},
        {"out(strlower('\\201') == '')", "true\n"},
        {"out(strlen('abc'), strlen(123))", "3\t3\n"},
        {"string.dump(print or type)", "error: t:1: unable to dump given function"},
        {"string.dump(function() end, 1)", "error: t:1: unable to dump given function"},
        {"out(strsub(string.dump(function() end), 1, 4) == '\\27Lua', strsub(string.dump(function() end), 13))",
         "true\t=t\n"},
        {"string.len()", "error: t:1: bad argument #1 to `len' (string expected, got no value)"},
        {"out(strlen(1e14), format('%s|%s', 1/0, 2^53), strrep(0.1, 2), math.floor('1d2'))",
         "6\t1.#INF|9.007199254741e+015\t0.10.1\t100\n"},
    });
}

}  // namespace
}  // namespace korvath::lua
