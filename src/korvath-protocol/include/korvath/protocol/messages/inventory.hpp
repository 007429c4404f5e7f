#pragma once
// Inventory, trade, reputation, action bar and spell list messages.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "korvath/protocol/messages/types.hpp"

namespace korvath::protocol {

struct ItemCooldown {
    static constexpr uint16_t INDEX = message_index::ItemCooldown;
    Guid guid = 0;
    uint32_t spell_id = 0;
};
struct InventoryChangeFailure {
    static constexpr uint16_t INDEX = message_index::InventoryChangeFailure;
    uint8_t result = 0;
    std::optional<uint32_t> required_level;
    Guid item1 = 0, item2 = 0;
    uint8_t bag_subclass = 0;
};
struct OpenContainer {
    static constexpr uint16_t INDEX = message_index::OpenContainer;
    Guid guid = 0;
};
struct Inspect {
    static constexpr uint16_t INDEX = message_index::Inspect;
    Guid guid = 0;
};
// Kinds 0..22 follow the code; 23 stands for any larger code, kept in `code`.
struct TradeStatus {
    static constexpr uint16_t INDEX = message_index::TradeStatus;
    uint32_t code = 0;
    uint8_t kind = 0;
    Guid trader = 0;                  // code 1
    uint32_t inventory_result = 0;    // code 12
    uint32_t item_limit_category = 0; // code 12
    uint8_t slot = 0;                 // code 22
};
struct TradeSlot {
    uint32_t item_id = 0, display_id = 0, stack_count = 0;
    bool wrapped = false;
    Guid gift_wrapper = 0;
    uint32_t enchantment = 0;
    Guid creator = 0;
    uint32_t spell_charges = 0, suffix_factor = 0, random_property = 0, lock_id = 0, max_durability = 0,
             durability = 0;
    friend bool operator==(const TradeSlot&, const TradeSlot&) = default;
};
struct TradeStatusExtended {
    static constexpr uint16_t INDEX = message_index::TradeStatusExtended;
    bool self_player = false;
    uint32_t trade_slot_count = 0;
    uint32_t money = 0;
    uint32_t spell_on_lowest_slot = 0;
    std::array<std::optional<TradeSlot>, 7> slots{};
};
struct FactionState {
    uint8_t flags = 0;
    int32_t standing = 0;
};
struct InitializeFactions {
    static constexpr uint16_t INDEX = message_index::InitializeFactions;
    std::vector<FactionState> factions;
};
struct SetFactionVisible {
    static constexpr uint16_t INDEX = message_index::SetFactionVisible;
    uint32_t reputation_list_id = 0;
};
struct FactionStanding {
    uint32_t reputation_list_id = 0;
    int32_t standing = 0;
};
struct SetFactionStanding {
    static constexpr uint16_t INDEX = message_index::SetFactionStanding;
    std::vector<FactionStanding> standings;
};
struct SetProficiency {
    static constexpr uint16_t INDEX = message_index::SetProficiency;
    uint8_t item_class = 0;
    uint32_t subclass_mask = 0;
};
struct ActionButton {
    uint8_t slot = 0;
    uint32_t action = 0;
    uint8_t action_type = 0;
    friend bool operator==(const ActionButton&, const ActionButton&) = default;
};
struct ActionButtons {
    static constexpr uint16_t INDEX = message_index::ActionButtons;
    std::vector<ActionButton> buttons;
};
struct InitialSpellCooldown {
    uint16_t spell_id = 0, item_id = 0, category = 0;
    int32_t cooldown_ms = 0, category_cooldown_ms = 0;
};
struct InitialSpells {
    static constexpr uint16_t INDEX = message_index::InitialSpells;
    std::vector<uint16_t> spells;
    std::vector<InitialSpellCooldown> cooldowns;
};
struct LearnedSpell {
    static constexpr uint16_t INDEX = message_index::LearnedSpell;
    uint16_t spell_id = 0;
};

}  // namespace korvath::protocol
