#include "console/console_sink.hpp"

#include "korvath/core/log.hpp"

namespace korvath::app::console {

void console_sink_push(ConsoleSink* sink, std::string_view line) {
    if (sink && sink->lines) {
        sink->lines->emplace_back(line);
        return;
    }
    korvath::log::logger("korvath_app::console").info("console: {}", line);
}

}  // namespace korvath::app::console
