#include <gtest/gtest.h>

#include "korvath/ui/loader/text_decode.hpp"

namespace korvath::ui::loader {
namespace {

TEST(LoaderTextDecode, Utf8IsViewedOtherwiseWindows1252) {
    const struct {
        std::string bytes;
        std::string text;
        bool owned;
    } cases[] = {
        {"\xEF\xBB\xBFok", "ok", false},
        {"\xEF\xBB\xBF", "", false},
        {"caf\xC3\xA9", "caf\xC3\xA9", false},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", false},
        {"\xE9", "\xC3\xA9", true},
        {"\x80\x81", "\xE2\x82\xAC\xEF\xBF\xBD", true},
        {"\xC3\xA9\xFF", "\xC3\x83\xC2\xA9\xC3\xBF", true},
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC", true},  // an encoded surrogate is not UTF-8
        {"\xC0\xAF", "\xC3\x80\xC2\xAF", true},                  // nor an overlong form
        {"\xEF\xBB\xBF\x9D", "\xEF\xBF\xBD", true},
    };
    for (const auto& c : cases) {
        const DecodedText decoded = decode_text_file(c.bytes);
        EXPECT_EQ(decoded.view(), c.text);
        EXPECT_EQ(decoded.owned(), c.owned);
    }
}

}  // namespace
}  // namespace korvath::ui::loader
