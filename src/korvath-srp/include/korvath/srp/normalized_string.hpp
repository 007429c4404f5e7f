#pragma once
// Account names and passwords as the logon uses them: 1 to 16 printable ASCII bytes,
// letters in upper case.

#include <span>
#include <string>
#include <string_view>

#include "korvath/core/error.hpp"

namespace korvath::srp {

class NormalizedString {
public:
    const std::string& str() const { return text_; }
    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(text_.data()), text_.size()};
    }
    friend bool operator==(const NormalizedString&, const NormalizedString&) = default;

private:
    friend Result<NormalizedString> normalized_string_new(std::string_view text);
    std::string text_;
};

// Errors: "string must be 1..=16 bytes", "character not allowed: {}" (kind "SrpError").
Result<NormalizedString> normalized_string_new(std::string_view text);

}  // namespace korvath::srp
