#pragma once
// The one log line an item cache writes when it first resolves an item enchantment. Each cache
// keeps its own `FirstLogSite` (a process-wide static at its calling site), so each writes the
// line once per run.

#include <atomic>
#include <cstdint>
#include <span>

namespace korvath::app::items {

class FirstLogSite {
public:
    // True for the first caller only.
    bool first() { return !done_.exchange(true, std::memory_order_relaxed); }

private:
    std::atomic<bool> done_{false};
};

// Logs the entries of the enchantment just resolved, the first time only for `site`.
void enchant_first_log(FirstLogSite& site, std::span<const uint32_t> entries);

}  // namespace korvath::app::items
