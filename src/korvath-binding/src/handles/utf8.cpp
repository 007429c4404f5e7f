// UTF-8 checks with the error texts of the binding's text conversions.

#include <string>

#include "korvath/binding/handles.hpp"
#include "korvath/core/utf8.hpp"

namespace korvath::binding {

std::optional<std::string> utf8_error(std::string_view s) {
    const auto bad = utf8::first_invalid(s);
    if (!bad) return std::nullopt;
    if (bad->length == 0)
        return "incomplete utf-8 byte sequence from index " + std::to_string(bad->index);
    return "invalid utf-8 sequence of " + std::to_string(bad->length) + " bytes from index " +
           std::to_string(bad->index);
}

std::string utf8_lossy(std::string_view s) { return utf8::lossy(s); }

}  // namespace korvath::binding
