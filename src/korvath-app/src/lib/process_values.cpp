#include "lib/process_values.hpp"

namespace korvath::app::lib {

std::chrono::steady_clock::time_point process_reference_instant() {
    static const auto instant = std::chrono::steady_clock::now();  // process-wide once-cell
    return instant;
}

}  // namespace korvath::app::lib
