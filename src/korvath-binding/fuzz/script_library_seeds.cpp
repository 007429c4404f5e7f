// Seeds for the script library fuzz target: a subject, a newline, then a pattern (also used as a
// format string), covering captures, sets, frontiers, balances, anchors and back references.

#include "korvath/testing/seed_corpus.hpp"

int main(int argc, char** argv) {
    using korvath::testing::seed_text;
    return korvath::testing::write_seed_corpus(
        argc, argv,
        {seed_text("captures", "hello world\n(o)(.-)(o)"),
         seed_text("frontier", "THE (quick) fox\n%f[%a]%a+"),
         seed_text("assignment", "key = value\n(%w+)%s*=%s*(%w+)"),
         seed_text("balance", "f(a(b)c)d\n%b()"),
         seed_text("anchored", "aaab\n^a-b$"),
         seed_text("backref", "abab\n(ab)%1()"),
         seed_text("sets", "x-1]y\n[^%s%]-]+"),
         seed_text("format", "12.5\n%5.2f|%-3d|%x|%q|%s")});
}
