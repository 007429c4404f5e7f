#include "ui_saved/saved_variables_file.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "cvars/number_text.hpp"
#include "korvath/core/log.hpp"
#include "local_state/atomic_write.hpp"
#include "local_state/state_file_read.hpp"
#include "local_state/state_root.hpp"

namespace korvath::app::ui_saved {

namespace fs = std::filesystem;

namespace {

constexpr std::array<std::string_view, 21> kReservedWords{
    "and",   "break", "do",  "else", "elseif", "end",    "false", "for",  "function", "if",   "in",
    "local", "nil",   "not", "or",   "repeat", "return", "then",  "true", "until",    "while"};

std::optional<std::string> read_text(const fs::path& path) {
    auto text = local_state::read_state_file(path);
    if (!text || !*text) return std::nullopt;
    return std::move(**text);
}

// Lines split at "\n", a "\r" before it dropped.
std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

std::optional<fs::path> saved_variables_path() {
    auto root = local_state::local_state_root();
    if (!root) return std::nullopt;
    return *root / kSavedVariablesFile;
}

bool plain_script_name(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return std::find(kReservedWords.begin(), kReservedWords.end(), name) == kReservedWords.end();
}

std::optional<std::string_view> assigned_value(std::string_view line, std::string_view name) {
    if (name.empty() || !line.starts_with(name)) return std::nullopt;
    // Only white space may stand between the name and "=": "FooBar = 1" does not assign Foo.
    const std::string_view after = cvars::trim_unicode_space(line.substr(name.size()));
    if (!after.starts_with('=')) return std::nullopt;
    return cvars::trim_unicode_space(after.substr(1));
}

std::optional<std::string> saved_variable_get(std::string_view name) {
    auto path = saved_variables_path();
    if (!path) return std::nullopt;
    auto text = read_text(*path);
    if (!text) return std::nullopt;
    for (std::string_view line : split_lines(*text))
        if (auto value = assigned_value(line, name)) return std::string(*value);
    return std::nullopt;
}

void saved_variable_set(std::string_view name, std::string_view value_text) {
    auto& log = korvath::log::logger("korvath_app::ui_saved");
    if (!plain_script_name(name)) {
        log.warn("saved variables: '{}' is not a plain name — not written", name);
        return;
    }
    auto path = saved_variables_path();
    if (!path) return;
    const std::string text = read_text(*path).value_or(std::string{});
    const std::string line = std::string(name) + " = " + std::string(value_text);
    std::vector<std::string> lines;
    bool matched = false;
    for (std::string_view old : split_lines(text)) {
        if (assigned_value(old, name)) {
            lines.push_back(line);
            matched = true;
        } else {
            lines.emplace_back(old);
        }
    }
    if (!matched) {
        if (lines.empty())
            lines.emplace_back(kSavedVariablesHeader.substr(0, kSavedVariablesHeader.find('\n')));
        lines.push_back(line);
    }
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    if (auto ec = local_state::write_file_atomic(*path, out))
        log.warn("saved variables: cannot write {}: {}", path->string(), ec.message());
}

}  // namespace korvath::app::ui_saved
