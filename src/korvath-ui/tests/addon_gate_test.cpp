#include <gtest/gtest.h>

#include "korvath/ui/script/addon_gate.hpp"

namespace korvath::ui::script {
namespace {

AddonGateItem item(std::string name, std::vector<std::string> required = {}) {
    AddonGateItem gate_item;
    gate_item.name = std::move(name);
    gate_item.required = std::move(required);
    gate_item.interface_version = kAddonInterfaceVersion;
    gate_item.enabled = true;
    gate_item.load_on_demand = true;
    return gate_item;
}

std::optional<AddonBlock> own(std::string reason) { return AddonBlock{AddonBlock::Kind::Own, std::move(reason)}; }
std::optional<AddonBlock> dep(std::string reason) { return AddonBlock{AddonBlock::Kind::Dependency, std::move(reason)}; }

TEST(AddonGate, OwnStateThenDependencies) {
    std::vector<AddonGateItem> items{item("A", {"b"}), item("B"), item("C", {"D"}), item("D", {"Gone"}),
                                     item("Mutual1", {"Mutual2"}), item("Mutual2", {"MUTUAL1"}), item("Plain"),
                                     item("NeedsPlain", {"Plain"}), item("Old")};
    items[6].load_on_demand = false;
    items[8].interface_version = 11100;
    const struct {
        size_t index;
        bool on_demand;
        bool check_version;
        std::function<void(std::vector<AddonGateItem>&)> change;
        std::optional<AddonBlock> block;
    } cases[] = {
        {0, true, true, nullptr, std::nullopt},
        {0, true, true, [](auto& v) { v[1].enabled = false; }, dep("DISABLED")},
        {0, true, true, [](auto& v) { v[1].enabled = false, v[1].loaded = true; }, std::nullopt},
        {0, true, true, [](auto& v) { v[0].enabled = false, v[0].banned = true; }, own("DISABLED")},
        {0, true, true, [](auto& v) { v[0].banned = true; }, own("BANNED")},
        {0, true, true, [](auto& v) { v[0].corrupt = true; }, own("CORRUPT")},
        {2, true, true, nullptr, dep("MISSING")},
        {4, true, true, nullptr, std::nullopt},
        {6, true, true, nullptr, own("NOT_DEMAND_LOADED")},
        {6, false, true, nullptr, std::nullopt},
        {7, true, true, nullptr, dep("NOT_DEMAND_LOADED")},
        {8, true, true, nullptr, own("INTERFACE_VERSION")},
        {8, true, false, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        std::vector<AddonGateItem> changed = items;
        if (c.change) c.change(changed);
        EXPECT_EQ(addon_gate(changed, c.index, c.on_demand, c.check_version), c.block) << items[c.index].name;
    }
}

TEST(AddonGate, LongChainsNeedNoDeepStack) {
    std::vector<AddonGateItem> items;
    for (int i = 0; i < 100000; ++i) items.push_back(item("A" + std::to_string(i), {"A" + std::to_string(i + 1)}));
    items.push_back(item("A100000"));
    items.back().enabled = false;
    EXPECT_EQ(addon_gate(items, 99990, false, true), dep("DISABLED"));
}

TEST(AddonGate, VersionCheckSetting) {
    const struct {
        std::optional<std::string_view> setting;
        bool check;
    } cases[] = {
        {std::nullopt, true}, {"1", true}, {"0", false}, {"", false}, {"-", false}, {"-3", true},
        {"x1", false},        {"2x", true}, {"4294967296", false}, {"00", false},
    };
    for (const auto& c : cases) EXPECT_EQ(addon_version_check_value(c.setting), c.check) << c.setting.value_or("(unset)");
}

}  // namespace
}  // namespace korvath::ui::script
