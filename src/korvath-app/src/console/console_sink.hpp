#pragma once
// Console output of systems and observers: captured while a console command runs, logged
// otherwise.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvath::app::console {

// The capture buffer: present (open) only while a console command delivers its changes.
struct ConsoleSink {
    std::optional<std::vector<std::string>> lines;
};

// Appends the line to an open buffer; without one logs "console: {}" at information level.
void console_sink_push(ConsoleSink* sink, std::string_view line);

}  // namespace korvath::app::console
