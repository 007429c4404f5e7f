#include "tessmar/rogue/jewelry/change_line.hpp"

namespace tessmar::rogue::jewelry {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool number_starts(std::string_view text, size_t at) {
    if (is_digit(text[at])) return true;
    return (text[at] == '+' || text[at] == '-') && at + 1 < text.size() && is_digit(text[at + 1]);
}

}  // namespace

std::vector<TextRun> number_runs(std::string_view text) {
    std::vector<TextRun> runs;
    size_t at = 0;
    while (at < text.size()) {
        const size_t start = at;
        if (number_starts(text, at)) {
            ++at;
            while (at < text.size() && (is_digit(text[at]) || text[at] == '.' || text[at] == '%')) ++at;
            runs.push_back({std::string(text.substr(start, at - start)), true});
        } else {
            while (at < text.size() && !number_starts(text, at)) ++at;
            runs.push_back({std::string(text.substr(start, at - start)), false});
        }
    }
    return runs;
}

std::string jewelry_change_line(std::string_view old_text, std::string_view new_text) {
    const std::vector<TextRun> before = number_runs(old_text);
    const std::vector<TextRun> after = number_runs(new_text);
    if (before.size() != after.size()) return std::string(new_text);
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i].number != after[i].number) return std::string(new_text);
    }
    std::string out;
    for (size_t i = 0; i < after.size(); ++i) {
        if (after[i].number && before[i].text != after[i].text) {
            out += before[i].text + " » " + after[i].text;
        } else {
            out += after[i].text;
        }
    }
    return out;
}

}  // namespace tessmar::rogue::jewelry
