#include "korvath/ui/events/event_lists.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "events/event_tables.hpp"

namespace korvath::ui {
namespace {

[[noreturn]] void bad_table_row() {
    std::fputs("korvath-ui: event table row: id, name\n", stderr);
    std::abort();
}

char ascii_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::string ascii_upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return ascii_upper(c); });
    return out;
}

// One list with its index by upper-cased name.
struct EventList {
    std::vector<std::string> names;
    std::unordered_map<std::string, size_t> by_upper;

    explicit EventList(std::string_view table) : names(event_table_parse(table)) {
        by_upper.reserve(names.size());
        for (size_t i = 0; i < names.size(); ++i) by_upper.emplace(ascii_upper(names[i]), i);
    }

    std::optional<std::string_view> find_ignoring_case(std::string_view name) const {
        const auto it = by_upper.find(ascii_upper(name));
        if (it == by_upper.end()) return std::nullopt;
        return std::string_view(names[it->second]);
    }
};

const EventList& login_list() {
    static const EventList list(kLoginEventTable);
    return list;
}

const EventList& game_list() {
    static const EventList list(kGameEventTable);
    return list;
}

}  // namespace

std::vector<std::string> event_table_parse(std::string_view text) {
    std::vector<std::string> names;
    std::unordered_set<std::string_view> seen;
    bool header = true;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (std::exchange(header, false)) continue;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) bad_table_row();
        std::string_view name = line.substr(tab + 1);
        name = name.substr(0, name.find('\t'));
        if (seen.insert(name).second) names.emplace_back(name);
    }
    return names;
}

std::string_view login_event_table_text() { return kLoginEventTable; }
std::string_view game_event_table_text() { return kGameEventTable; }

const std::vector<std::string>& login_event_list() { return login_list().names; }
const std::vector<std::string>& game_event_list() { return game_list().names; }

bool login_event_listed(std::string_view name) {
    const auto& names = login_list().names;
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) {
        return n.size() == name.size() && n == name;
    });
}

std::optional<std::string_view> event_name_known(bool login, std::string_view name) {
    return (login ? login_list() : game_list()).find_ignoring_case(name);
}

}  // namespace korvath::ui
