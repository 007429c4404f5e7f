#include "korvath/formats/social/garble.hpp"

#include <string>

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

LanguageWordPools pools_with(uint32_t language, std::initializer_list<const char*> words) {
    LanguageWordPools pools;
    for (const char* w : words) pools[language].add(w);
    return pools;
}

// The shape of a text: each ASCII capital becomes 'A', small letter 'a'.
std::string shape(const std::string& s) {
    std::string out;
    for (char c : s) out.push_back(c >= 'A' && c <= 'Z' ? 'A' : c >= 'a' && c <= 'z' ? 'a' : c);
    return out;
}

TEST(Garble, PassesTextThroughWhenNothingIsGarbled) {
    const auto pools = pools_with(7, {"abc"});
    EXPECT_EQ(garble_text_default(pools, 0, 0, "Hello there"), "Hello there");
    EXPECT_EQ(garble_text_default(pools, 7, 300, "Hello there"), "Hello there");
    EXPECT_EQ(garble_text_default(pools, 8, 0, "Hello there"), "Hello there");
    EXPECT_EQ(garble_text_default({}, 7, 0, "Hello there"), "Hello there");
    // Cut to 2047 bytes without splitting a character: 2046 ASCII bytes, then "é".
    const std::string text = std::string(2046, 'x') + "\xC3\xA9";
    EXPECT_EQ(garble_text_default(pools, 0, 0, text), std::string(2046, 'x'));
    EXPECT_EQ(garble_text(pools, 0, 0, "abc", {.max_bytes = 1}), "");
}

TEST(Garble, ReplacesEveryWordKeepingCaseAndCollapsingSeparators) {
    const auto pools = pools_with(7, {"abcde", "fghij", "KLMNO"});
    EXPECT_EQ(shape(garble_text_default(pools, 7, 0, "Hello, World!")), "Aaaaa Aaaaa ");
    EXPECT_EQ(shape(garble_text_default(pools, 7, 0, "HELLO")), "AAAAA");
    EXPECT_EQ(shape(garble_text_default(pools, 7, 0, "hello")), "aaaaa");
    EXPECT_EQ(shape(garble_text_default(pools, 7, 0, "hELLO")), "aAAAA");
    EXPECT_EQ(shape(garble_text_default(pools, 7, 0, "  hi")), " ");  // no 2- or 1-byte word
    // The same word always gives the same replacement.
    EXPECT_EQ(garble_text_default(pools, 7, 0, "Hello Hello"),
              garble_text_default(pools, 7, 0, "Hello") + " " +
                  garble_text_default(pools, 7, 0, "Hello"));
}

TEST(Garble, FallsBackToShorterWordsAndDropsWordsWithoutOne) {
    const auto pools = pools_with(7, {"abc", "vwxyz"});
    EXPECT_EQ(garble_text_default(pools, 7, 0, "four").size(), 3u);
    EXPECT_EQ(garble_text_default(pools, 7, 0, "an ox"), " ");
    const auto long_pool = pools_with(7, {"a", "abcdefghijklmnopq"});  // 17 bytes
    EXPECT_EQ(garble_text_default(long_pool, 7, 0, std::string(25, 'z')), "abcdefghijklmnopq");
}

TEST(Garble, WordCharactersAndSeparators) {
    const auto pools = pools_with(7, {"a", "bb", "ccc", "dddd", "eeeee"});
    struct Case { const char* text; const char* want; };
    const Case cases[] = {
        {"don't", "eeeee"},
        {"1234", "dddd"},
        {"a\xC3\x9E" "b", "a a"},           // Þ separates
        {"a\xC3\x97" "b", "a a"},           // ×
        {"a\xC3\xB7" "b", "a a"},           // ÷
        {"a\xC3\x9F" "b", "dddd"},          // ß is a letter: one 4-byte word
        {"\xC3\xA9t\xC3\xA9", "eeeee"},    // été
        {"\xFF" "ab", "ccc"},               // an undecodable byte is part of the word
    };
    for (const auto& c : cases) {
        EXPECT_EQ(garble_text_default(pools, 7, 0, c.text), c.want) << c.text;
    }
}

TEST(Garble, ComprehensionOnlyEverKeepsMoreWords) {
    LanguageWordPools pools = pools_with(7, {"zzzzzz"});
    std::string text;
    for (int i = 0; i < 200; ++i) text += "word" + std::to_string(100 + i) + " ";
    auto kept = [&](uint32_t comprehension) {
        const std::string out = garble_text(pools, 7, comprehension, text, {.max_bytes = 1 << 20});
        size_t n = 0;
        for (size_t at = out.find("word"); at != std::string::npos; at = out.find("word", at + 1)) ++n;
        return n;
    };
    size_t previous = 0;
    for (uint32_t c : {0u, 50u, 150u, 299u}) {
        const size_t k = kept(c);
        EXPECT_GE(k, previous) << c;
        previous = k;
    }
    EXPECT_EQ(kept(0), 0u);
    EXPECT_GT(kept(150), 0u);
    EXPECT_LT(kept(150), 200u);
}

TEST(Garble, MarkupAndPunctuationAreCopiedWhenAsked) {
    const auto pools = pools_with(7, {"ab"});
    EXPECT_EQ(garble_text(pools, 7, 0, "<a href>xy", {.keep_markup = true}), "<a href>ab");
    EXPECT_EQ(garble_text(pools, 7, 0, "xy<unclosed tag", {.keep_markup = true}), "ab<unclosed tag");
    EXPECT_EQ(garble_text(pools, 7, 0, "xy, xy!", {.keep_punctuation = true}), "ab, ab!");
}

TEST(Garble, OutputStaysWithinTheLimitAndIsValidUtf8) {
    const auto pools = pools_with(7, {"a"});
    // The limit cuts "×" after its first byte: the broken tail never shows.
    EXPECT_EQ(garble_text(pools, 7, 0, "x\xC3\x97", {.max_bytes = 3, .keep_punctuation = true}), "a");
    const std::string out =
        garble_text(pools, 7, 0, "x\xC3\x97", {.max_bytes = 4, .keep_punctuation = true});
    EXPECT_EQ(out, "a\xC3\x97");
    EXPECT_EQ(garble_text(pools, 7, 0, "x\xFF", {.max_bytes = 4}), "a");
}

}  // namespace
}  // namespace korvath::formats
