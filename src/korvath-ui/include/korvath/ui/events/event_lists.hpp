#pragma once
// The event names of the login screens and of the in-game interface. Both lists are read
// once per process, on first use, from tables embedded in the program.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvath::ui {

// The names of an event table: the header line is skipped, each further line is split at
// tabs and its second column kept, first occurrences only (exact bytes), in order. A line
// without a second column stops the program with "event table row: id, name".
std::vector<std::string> event_table_parse(std::string_view text);

// The embedded tables: a header row "id", "name", "name_address", "store", then one
// tab-separated row per event.
std::string_view login_event_table_text();
std::string_view game_event_table_text();

// The 26 events of the login screens and the 394 of the in-game interface, in table order.
const std::vector<std::string>& login_event_list();
const std::vector<std::string>& game_event_list();

// Whether the login screens deliver an event: its name equals a login event byte for byte.
bool login_event_listed(std::string_view name);

// The list's own spelling of a name, compared ignoring ASCII case, from the login list
// (`login` set) or the in-game list; none when the list does not hold it.
std::optional<std::string_view> event_name_known(bool login, std::string_view name);

}  // namespace korvath::ui
