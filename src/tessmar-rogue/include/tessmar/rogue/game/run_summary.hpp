#pragma once
// The hero's stat sheet as the "QVX" add-on payload: key=value pairs joined by semicolons.

#include <string>

namespace tessmar::rogue::game {

struct Run;

[[nodiscard]] std::string run_summary_line(const Run& run);

}  // namespace tessmar::rogue::game
