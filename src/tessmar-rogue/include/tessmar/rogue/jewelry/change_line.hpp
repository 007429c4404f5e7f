#pragma once
// How an upgrade changes the numbers of a line: "+12% damage" to "+15% damage" reads
// "+12% » +15% damage".

#include <string>
#include <string_view>
#include <vector>

namespace tessmar::rogue::jewelry {

struct TextRun {
    std::string text;
    bool number = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits a text into alternating plain and number runs. A number starts at a digit, or at a
// sign directly followed by a digit, and goes on over digits, "." and "%".
[[nodiscard]] std::vector<TextRun> number_runs(std::string_view text);

// The new line with each changed number shown as "old » new"; the new line whole when the two
// lines do not have the same shape.
[[nodiscard]] std::string jewelry_change_line(std::string_view old_text, std::string_view new_text);

}  // namespace tessmar::rogue::jewelry
