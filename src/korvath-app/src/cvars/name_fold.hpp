#pragma once
// Names of CVars, configuration keys and console commands compare after ASCII case folding:
// "A" to "Z" become lower case, every other byte (also of non-ASCII characters) stays.

#include <cstddef>
#include <string>
#include <string_view>

namespace korvath::app::cvars {

constexpr char fold_byte(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; }

std::string fold_name(std::string_view name);
bool names_equal_folded(std::string_view a, std::string_view b);

// Hash and equality under folding, for maps keyed by names that look up by any spelling.
struct FoldedHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const noexcept;
};
struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept {
        return names_equal_folded(a, b);
    }
};

}  // namespace korvath::app::cvars
