#include "korvath/ui/script/addon_gate.hpp"

#include "korvath/ui/text_readings.hpp"

namespace korvath::ui::script {
namespace {

std::optional<AddonBlock> own_block(const AddonGateItem& item, bool check_version) {
    if (!item.enabled) return AddonBlock{AddonBlock::Kind::Own, "DISABLED"};
    if (item.banned) return AddonBlock{AddonBlock::Kind::Own, "BANNED"};
    if (item.corrupt) return AddonBlock{AddonBlock::Kind::Own, "CORRUPT"};
    if (check_version && item.interface_version != kAddonInterfaceVersion) {
        return AddonBlock{AddonBlock::Kind::Own, "INTERFACE_VERSION"};
    }
    return std::nullopt;
}

std::optional<size_t> find_item(std::span<const AddonGateItem> items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (equal_ignoring_ascii_case(items[i].name, name)) return i;
    }
    return std::nullopt;
}

}  // namespace

std::optional<AddonBlock> addon_gate(std::span<const AddonGateItem> items, size_t index, bool on_demand,
                                     bool check_version) {
    if (index >= items.size()) return AddonBlock{AddonBlock::Kind::Own, "MISSING"};
    // The dependency walk with an explicit stack: each frame is an add-on on the current path
    // and the position of its next required dependency.
    struct Frame {
        size_t index;
        size_t next = 0;
    };
    std::vector<uint8_t> visiting(items.size(), 0);
    std::vector<Frame> path;
    std::optional<AddonBlock> result;

    const auto enter = [&](size_t i) -> bool {  // false: finished at once with `result`
        result.reset();
        if (visiting[i]) return false;
        if ((result = own_block(items[i], check_version))) return false;
        visiting[i] = 1;
        path.push_back({i});
        return true;
    };
    const auto leave = [&](std::optional<AddonBlock> outcome) {
        visiting[path.back().index] = 0;
        path.pop_back();
        result = std::move(outcome);
    };

    if (!enter(index)) return result;
    while (!path.empty()) {
        Frame& frame = path.back();
        const AddonGateItem& item = items[frame.index];
        if (frame.next == item.required.size()) {
            const bool needs_demand = on_demand && !item.load_on_demand && !item.loaded;
            leave(needs_demand ? std::optional(AddonBlock{AddonBlock::Kind::Own, "NOT_DEMAND_LOADED"}) : std::nullopt);
        } else {
            const auto dependency = find_item(items, item.required[frame.next++]);
            if (!dependency) {
                leave(AddonBlock{AddonBlock::Kind::Dependency, "MISSING"});
            } else if (items[*dependency].loaded || enter(*dependency)) {
                continue;
            }
        }
        // A finished visit hands its outcome to the add-on that asked for it.
        while (result && !path.empty()) leave(AddonBlock{AddonBlock::Kind::Dependency, result->reason});
    }
    return result;
}

bool addon_version_check_value(std::optional<std::string_view> setting) {
    if (!setting) return true;
    std::string_view text = *setting;
    if (text.starts_with('-')) text.remove_prefix(1);
    uint32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10u + static_cast<uint32_t>(c - '0');
    }
    return value != 0;
}

}  // namespace korvath::ui::script
