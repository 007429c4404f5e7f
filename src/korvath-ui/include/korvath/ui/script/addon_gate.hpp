#pragma once
// Whether an add-on may load now, and if not, why: its own state first, then its required
// dependencies (a failing one gives a dependency reason with the innermost failure's text).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvath::ui::script {

inline constexpr uint32_t kAddonInterfaceVersion = 11200;

// The gate's view of one add-on entry; positions equal entry indices.
struct AddonGateItem {
    std::vector<std::string> required;
    std::string name;
    uint32_t interface_version = 0;
    bool enabled = false;
    bool banned = false;
    bool corrupt = false;
    bool load_on_demand = false;
    bool loaded = false;
};

struct AddonBlock {
    enum class Kind : uint8_t { Own, Dependency };
    Kind kind = Kind::Own;
    std::string reason;  // "DISABLED", "BANNED", "CORRUPT", "INTERFACE_VERSION", "MISSING", "NOT_DEMAND_LOADED"
    friend bool operator==(const AddonBlock&, const AddonBlock&) = default;
};

// None when the add-on at `index` may load. A dependency cycle is no failure.
std::optional<AddonBlock> addon_gate(std::span<const AddonGateItem> items, size_t index, bool on_demand,
                                     bool check_version);

// The checkAddonVersion setting: true when unset; otherwise an optional "-" and the leading
// digits (wrapping as an unsigned 32-bit number) must be non-zero.
bool addon_version_check_value(std::optional<std::string_view> setting);

}  // namespace korvath::ui::script
