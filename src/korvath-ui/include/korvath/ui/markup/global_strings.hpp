#pragma once
// Global strings: their plural variants, printf-style templates filled with values, and the
// decimal-comma form of the numbers in a shown text.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace korvath::ui::markup {

using FormatArg = std::variant<std::string, int64_t, double>;
using GlobalStringLookup = std::function<std::optional<std::string>(std::string_view key)>;

// With plural wanted and a count other than 1, "{key}_P1" first; then the key itself. Empty
// texts count as missing.
std::optional<std::string> ui_global_string_plural(std::string_view key, bool plural, int32_t count,
                                                   const GlobalStringLookup& lookup);

// Fills %s %c %d %f %g conversions (sequential or "N$" positional; flags and width ignored,
// precision used by f and g). A conversion without its argument is left as written.
std::string ui_format_string(std::string_view format, std::span<const FormatArg> args);

// Longest text ui_localize_number_text writes.
inline constexpr size_t kLocalizedTextLimit = 4095;
// Numbers with one decimal point get a decimal comma and points as thousands separators.
std::string ui_localize_number_text(std::string_view text);

}  // namespace korvath::ui::markup
