#pragma once
// The rows of the ring and trinket table, the stat texts and the jewelry icon display ids.

#include <array>
#include <cstdint>
#include <string_view>

#include "tessmar/rogue/jewelry/jewelry_items.hpp"

namespace tessmar::rogue::jewelry {

struct StatTexts {
    std::string_view sentence;
    std::string_view line;
    bool amount = false;
};

struct IconDisplay {
    std::string_view icon;
    uint32_t display_id = 0;
};

// Sentence, short line, and whether the number is a plain amount ({v}) or a share ({p}).
inline constexpr std::array<StatTexts, stat_kind_count> stat_text_rows{{
    {"Increases all damage you deal by {p}.", "+{p} damage", false},  // 0 damage
    {"Reduces the cooldown of your spells by {p}.", "-{p} cooldowns", false},  // 1 cooldowns
    {"Increases your maximum health by {p}.", "+{p} max health", false},  // 2 maximum health
    {"Improves your chance to get a critical strike by {p}.", "+{p} critical strike", false},  // 3 critical strike chance
    {"Increases the damage of your critical strikes by {p}.", "+{p} critical strike damage", false},  // 4 critical strike damage
    {"Reduces all damage taken by {p}.", "+{p} damage reduction", false},  // 5 damage reduction
    {"Restores {v} health per second.", "+{v} health per second", true},  // 6 health regeneration
    {"Increases your movement speed by {p}.", "+{p} movement speed", false},  // 7 movement speed
    {"Increases the area of effect of your spells by {p}.", "+{p} area of effect", false},  // 8 area of effect
    {"Increases the range you pick up loot from by {p}.", "+{p} pickup range", false},  // 9 pickup range
    {"Increases experience gained by {p}.", "+{p} experience", false},  // 10 experience
    {"Increases gold found by {p}.", "+{p} gold", false},  // 11 gold
    {"Increases your luck by {p}.", "+{p} luck", false},  // 12 luck
    {"Gives your spells a {p} chance to cast twice.", "{p} chance for a spell to cast twice", false},  // 13 double cast
    {"Heals you for {p} of all damage you deal.", "Heals you for {p} of all damage dealt", false},  // 14 leech
    {"Each enemy you kill restores {v} health.", "Each kill heals {v} health", true},  // 15 heal on kill
    {"Increases your weapon damage by {p}.", "+{p} weapon damage", false},  // 16 weapon damage
    {"Increases the damage your pets deal by {p}.", "+{p} pet damage", false},  // 17 pet damage
    {"Increases damage dealt to crowd-controlled enemies by {p}.", "+{p} damage to crowd-controlled enemies", false},  // 18 damage to crowd-controlled enemies
    {"Increases damage dealt to elites and bosses by {p}.", "+{p} damage to elites and bosses", false},  // 19 damage to elites and bosses
    {"Increases damage dealt to enemies below 30% health by {p}.", "+{p} damage to enemies below 30% health", false},  // 20 damage to enemies below 30% health
    {"Increases damage dealt to afflicted enemies by {p}.", "+{p} damage to afflicted enemies", false},  // 21 damage to afflicted enemies
    {"Melee attackers take {p} of the damage they deal you.", "Melee attackers take {p} of the damage they deal", false},  // 22 thorns
    {"Your damage, haste, shield and thorns buffs are {p} stronger.", "+{p} buff power", false},  // 23 buff power
    {"Restores {p} of your maximum health per second.", "+{p} of max health per second", false},  // 24 regeneration by maximum health
    {"Increases all damage you deal by {v}% for every 10% damage reduction you have.", "+{v}% damage per 10% damage reduction", true},  // 25 damage per damage reduction
    {"Each 1% of damage reduction past the cap increases your damage by {v}%.", "Each 1% damage reduction past the cap: +{v}% damage", true},  // 26 damage past the reduction cap
    {"Raises your damage reduction cap by {p}.", "+{p} damage reduction cap", false},  // 27 damage reduction cap
    {"Increases all damage you deal by {p} while a shield holds.", "+{p} damage while shielded", false},  // 28 damage while shielded
}};

inline constexpr std::array<JewelryItem, jewelry_item_count> jewelry_item_rows{{
    {"accuria", "Band of Accuria", "INV_Jewelry_Ring_15", "+{v}% damage", 0.17f, 0, JewelrySlotKind::ring},
    {"quick_strike", "Quick Strike Ring", "INV_Jewelry_Ring_07", "-{v}% cooldowns", 0.09f, 1, JewelrySlotKind::ring},
    {"dark_iron", "Heavy Dark Iron Ring", "INV_Jewelry_Ring_14", "+{v}% max health", 0.2f, 2, JewelrySlotKind::ring},
    {"dragonslayer", "Master Dragonslayer's Ring", "INV_Jewelry_Ring_41", "+{v}% critical strike chance", 0.04f, 3, JewelrySlotKind::ring},
    {"archimtiros", "Archimtiros' Ring of Reckoning", "INV_Jewelry_Ring_40", "+{v}% damage reduction{max}, +{h}% max health", 0.035f, 5, JewelrySlotKind::ring},
    {"devoured", "Ring of the Devoured", "INV_Jewelry_Ring_AhnQiraj_05", "+{v} health per second", 1.5f, 6, JewelrySlotKind::ring},
    {"spell_power", "Ring of Spell Power", "INV_Jewelry_Ring_38", "+{v}% area of effect", 0.14f, 7, JewelrySlotKind::ring},
    {"seal_damned", "Seal of the Damned", "INV_Jewelry_Ring_51Naxxramas", "Your damage over time spells tick {v}% faster", 0.1f, 18, JewelrySlotKind::ring},
    {"blooddrinker", "Blooddrinker's Band", "INV_Jewelry_Ring_49Naxxramas", "{v}% of all damage dealt heals you", 0.01f, 17, JewelrySlotKind::ring},
    {"earthstrike", "Earthstrike", "Spell_Nature_AbolishMagic", "+{v}% damage", 0.13f, 0, JewelrySlotKind::trinket},
    {"tep", "Talisman of Ephemeral Power", "INV_Misc_StoneTablet_11", "-{v}% cooldowns", 0.07f, 1, JewelrySlotKind::trinket},
    {"lifegiving", "Lifegiving Gem", "INV_Misc_Gem_Pearl_05", "+{v}% max health", 0.16f, 2, JewelrySlotKind::trinket},
    {"hoj", "Hand of Justice", "INV_Jewelry_Talisman_01", "{v}% chance for a spell to cast twice", 0.06f, 8, JewelrySlotKind::trinket},
    {"blackhand", "Blackhand's Breadth", "INV_Misc_ArmorKit_09", "+{v}% critical strike damage", 0.195f, 4, JewelrySlotKind::trinket},
    {"carrot", "Carrot on a Stick", "INV_Misc_Food_54", "+{v}% movement speed", 0.08f, 9, JewelrySlotKind::trinket},
    {"remote", "Gnomish Universal Remote", "INV_Misc_PocketWatch_01", "+{v}% pickup range", 0.35f, 10, JewelrySlotKind::trinket},
    {"insignia", "Insignia of the Horde", "INV_Jewelry_TrinketPVP_02", "+{v}% experience", 0.12f, 11, JewelrySlotKind::trinket},
    {"eldre_thalas", "Royal Seal of Eldre'Thalas", "INV_Jewelry_Talisman_10", "+{v}% gold", 0.25f, 12, JewelrySlotKind::trinket},
    {"chosen", "Mark of the Chosen", "INV_Jewelry_Talisman_08", "+{v}% luck", 0.15f, 13, JewelrySlotKind::trinket},
    {"onyxia_blood", "Onyxia Blood Talisman", "Spell_Shadow_LifeDrain", "Each kill heals {v} health", 2.0f, 14, JewelrySlotKind::trinket},
    {"war_horn", "Horn of the Warchief", "INV_Misc_Horn_01", "Your buffs are {v}% stronger", 0.15f, 16, JewelrySlotKind::trinket},
    {"soulstone", "Major Soulstone", "INV_Misc_Orb_04", "+{v} return to life at half health (2 at most)", 1.0f, 15, JewelrySlotKind::trinket},
}};

inline constexpr std::array<IconDisplay, 49> jewel_icon_rows{{
    {"INV_Jewelry_Amulet_03", 2624},
    {"INV_Jewelry_Amulet_05", 609},
    {"INV_Jewelry_Necklace_01", 5924},
    {"INV_Jewelry_Necklace_02", 9854},
    {"INV_Jewelry_Necklace_03", 9853},
    {"INV_Jewelry_Necklace_09", 9860},
    {"INV_Jewelry_Necklace_10", 9858},
    {"INV_Jewelry_Necklace_12", 31889},
    {"INV_Jewelry_Necklace_14", 32008},
    {"INV_Jewelry_Necklace_16", 31603},
    {"INV_Jewelry_Necklace_17", 31899},
    {"INV_Jewelry_Necklace_18", 31907},
    {"INV_Jewelry_Necklace_19", 32326},
    {"INV_Jewelry_Necklace_21", 32321},
    {"INV_Jewelry_Necklace_22", 32297},
    {"INV_Jewelry_Necklace_23", 32713},
    {"INV_Jewelry_Necklace_26", 32716},
    {"INV_Jewelry_Necklace_27Naxxramas", 35373},
    {"INV_Jewelry_Necklace_28Naxxramas", 35359},
    {"INV_Jewelry_Necklace_29Naxxramas", 35358},
    {"INV_Jewelry_Necklace_30Naxxramas", 35437},
    {"INV_Jewelry_Necklace_AhnQiraj_01", 34204},
    {"INV_Jewelry_Necklace_AhnQiraj_02", 34274},
    {"INV_Jewelry_Necklace_AhnQiraj_03", 33906},
    {"INV_Jewelry_Necklace_AhnQiraj_04", 34303},
    {"INV_Jewelry_Ring_07", 9835},
    {"INV_Jewelry_Ring_14", 9836},
    {"INV_Jewelry_Ring_15", 9840},
    {"INV_Jewelry_Ring_38", 31664},
    {"INV_Jewelry_Ring_40", 31498},
    {"INV_Jewelry_Ring_41", 31908},
    {"INV_Jewelry_Ring_49Naxxramas", 35367},
    {"INV_Jewelry_Ring_51Naxxramas", 35472},
    {"INV_Jewelry_Ring_AhnQiraj_05", 33864},
    {"INV_Jewelry_Talisman_01", 3110},
    {"INV_Jewelry_Talisman_07", 23716},
    {"INV_Jewelry_Talisman_08", 23717},
    {"INV_Jewelry_Talisman_10", 23714},
    {"INV_Jewelry_TrinketPVP_02", 31306},
    {"INV_Misc_ArmorKit_09", 24776},
    {"INV_Misc_Food_54", 21115},
    {"INV_Misc_Gem_Pearl_05", 29175},
    {"INV_Misc_Herb_15", 19497},
    {"INV_Misc_Horn_01", 31511},
    {"INV_Misc_Orb_04", 961},
    {"INV_Misc_PocketWatch_01", 2820},
    {"INV_Misc_StoneTablet_11", 31287},
    {"Spell_Nature_AbolishMagic", 18067},
    {"Spell_Shadow_LifeDrain", 11199},
}};

}  // namespace tessmar::rogue::jewelry
