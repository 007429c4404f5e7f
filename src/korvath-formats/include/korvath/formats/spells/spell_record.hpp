#pragma once
// One spell of Spell.dbc as the client keeps it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace korvath::formats {

struct SpellReagent {
    uint32_t item = 0;
    uint32_t count = 0;
    friend bool operator==(const SpellReagent&, const SpellReagent&) = default;
};

struct SpellRecord {
    std::optional<std::pair<uint64_t, int32_t>> open_lock;  // (effect slot, lock type)
    std::string name;
    std::optional<std::string> name_subtext;
    std::optional<std::string> icon_path;
    std::optional<std::string> active_icon_path;
    std::optional<std::string> description;
    std::optional<std::string> aura_description;
    std::optional<int32_t> shapeshift_form;
    uint64_t family_flags = 0;
    std::array<uint32_t, 2> totems{};
    std::array<SpellReagent, 8> reagents{};
    uint32_t id = 0;
    uint32_t visual = 0;
    float speed = 0.0f;
    uint32_t attributes = 0;
    uint32_t school = 0;
    uint32_t mechanic = 0;
    uint32_t attributes_ex = 0;
    uint32_t attributes_ex2 = 0;
    uint32_t attributes_ex3 = 0;
    uint32_t attributes_ex4 = 0;
    uint32_t family_name = 0;
    uint32_t prevention_type = 0;
    uint32_t modal_next_spell = 0;
    uint32_t cast_ui = 0;
    std::array<uint32_t, 3> effects{};
    uint32_t base_level = 0;
    uint32_t max_level = 0;
    uint32_t spell_level = 0;
    uint32_t dispel = 0;
    uint32_t category = 0;
    uint32_t recovery_time = 0;
    uint32_t interrupt_flags = 0;
    uint32_t aura_interrupt_flags = 0;
    uint32_t channel_interrupt_flags = 0;
    uint32_t category_recovery_time = 0;
    uint32_t start_recovery_category = 0;
    uint32_t start_recovery_time = 0;
    uint32_t power_type = 0;
    uint32_t mana_cost = 0;
    uint32_t mana_cost_percentage = 0;
    uint32_t mana_cost_per_level = 0;
    uint32_t mana_per_second = 0;
    uint32_t range_index = 0;
    uint32_t targets = 0;
    uint32_t target_creature_type = 0;
    uint32_t implicit_target = 0;
    std::array<uint32_t, 3> implicit_targets_a{};
    std::array<uint32_t, 3> implicit_targets_b{};
    uint32_t stances = 0;
    uint32_t stances_not = 0;
    uint32_t caster_aura_state = 0;
    uint32_t target_aura_state = 0;
    uint32_t equipped_item_class = 0;
    uint32_t equipped_item_subclass_mask = 0;
    uint32_t equipped_item_inventory_type_mask = 0;
    uint32_t requires_spell_focus = 0;
    uint32_t stance_bar_order = 0;
    uint32_t active_icon_id = 0;
    uint32_t duration_index = 0;
    uint32_t casting_time_index = 0;
    uint32_t proc_flags = 0;
    uint32_t proc_chance = 0;
    uint32_t proc_charges = 0;
    uint32_t stack_amount = 0;
    uint32_t max_target_level = 0;
    uint32_t max_affected_targets = 0;
    std::array<int32_t, 3> effect_base_points{};
    std::array<int32_t, 3> effect_die_sides{};
    std::array<uint32_t, 3> effect_base_dice{};
    std::array<uint32_t, 3> effect_amplitude{};
    std::array<uint32_t, 3> effect_aura{};
    std::array<uint32_t, 3> effect_mechanic{};
    std::array<uint32_t, 3> effect_radius_index{};
    std::array<uint32_t, 3> effect_chain_targets{};
    std::array<float, 3> effect_multiple_value{};
    std::array<float, 3> damage_multiplier{};
    std::array<float, 3> effect_points_per_combo_point{};
    std::array<uint32_t, 3> effect_trigger_spell{};
    std::array<uint32_t, 3> effect_item_type{};
    std::array<int32_t, 3> effect_misc_value{};
    std::array<uint32_t, 3> effect_dice_per_level{};
    std::array<float, 3> effect_real_points_per_level{};
    bool passive = false;
    bool category_flagged = false;

    friend bool operator==(const SpellRecord&, const SpellRecord&) = default;
};

}  // namespace korvath::formats
