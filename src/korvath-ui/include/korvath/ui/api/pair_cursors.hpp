#pragma once
// Steps of gathering loops over lists of text pairs: each call advances the cursor past the
// next match and gives it; repeated until none, the steps yield every match in list order.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace korvath::ui {

using TextPair = std::pair<std::string, std::string>;

// Over (key text, command name) pairs of the key-binding list: the key of the next pair whose
// command equals `command` ignoring ASCII letter case.
std::optional<std::string> binding_keys_next(std::span<const TextPair>& cursor, std::string_view command);

// Over a markup template's (key, value) attributes: the next pair whose key is neither "id"
// nor "name" (ignoring ASCII letter case).
std::optional<TextPair> inherited_attributes_next(std::span<const TextPair>& cursor);

}  // namespace korvath::ui
