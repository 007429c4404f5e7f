#include "korvath/srp/normalized_string.hpp"

namespace korvath::srp {
namespace {

constexpr ErrorKind kSrpError{"SrpError", 1};

std::string describe_char(std::string_view text, size_t at) {
    auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
        switch (c) {
        case '\n': return "'\\n'";
        case '\r': return "'\\r'";
        case '\t': return "'\\t'";
        case 0: return "'\\0'";
        default: return fmt::format("'\\u{{{:x}}}'", c);
        }
    }
    // Show the whole UTF-8 sequence when it is one; a stray byte shows as U+FFFD.
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (len == 1 || at + len > text.size()) return "'\xEF\xBF\xBD'";
    return fmt::format("'{}'", text.substr(at, len));
}

}  // namespace

Result<NormalizedString> normalized_string_new(std::string_view text) {
    if (text.empty() || text.size() > 16) return fail(kSrpError, "string must be 1..=16 bytes");
    NormalizedString out;
    out.text_.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 32 || c >= 127) return fail(kSrpError, "character not allowed: {}", describe_char(text, i));
        out.text_.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : static_cast<char>(c));
    }
    return out;
}

}  // namespace korvath::srp
