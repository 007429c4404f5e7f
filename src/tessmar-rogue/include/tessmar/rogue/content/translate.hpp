#pragma once
// Display texts of the content double as language keys: a lookup answers the current
// language's text for a key, or none, and the English text is the fallback.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessmar::rogue::content {

using Translate = std::function<std::optional<std::string>(std::string_view key)>;

// The translation of `key`, else `fallback`. An empty lookup translates nothing.
[[nodiscard]] std::string translated_or(const Translate& translate, std::string_view key,
                                        std::string_view fallback);

}  // namespace tessmar::rogue::content
