#pragma once
// The 17 necklaces of the amulet table, in order.

#include <array>

#include "tessmar/rogue/jewelry/amulets.hpp"

namespace tessmar::rogue::jewelry::amulet_rows {

using S = StatBonusEffect;
using L = LegendaryEffect;

inline constexpr std::array<JewelEffect, 1> fordring{S{0, 0.15f}};
inline constexpr std::array<JewelEffect, 2> mystaria{S{2, 0.25f}, S{5, 0.04f}};
inline constexpr std::array<JewelEffect, 1> talvash{S{1, 0.1f}};
inline constexpr std::array<JewelEffect, 2> kelp{S{12, 0.3f}, S{11, 0.25f}};
inline constexpr std::array<JewelEffect, 2> prestor{S{0, 0.16f}, S{3, 0.04f}};
inline constexpr std::array<JewelEffect, 2> chain{S{2, 0.25f}, S{5, 0.08f}};
inline constexpr std::array<JewelEffect, 3> ivy{S{6, 6.0f}, S{2, 0.12f}, S{7, 0.12f}};
inline constexpr std::array<JewelEffect, 2> darkmoon{S{1, 0.12f}, S{7, 0.08f}};
inline constexpr std::array<JewelEffect, 2> jeklik{S{14, 0.03f}, S{15, 1.0f}};
inline constexpr std::array<JewelEffect, 2> hakkar{
    S{3, 0.048f}, L{.kind = 9, .frac = 0.8f, .dur = 4, .spell_id = 12657, .trigger = {2, {}}}};
inline constexpr std::array<JewelEffect, 3> steadfast{S{5, 0.1f}, S{2, 0.15f}, S{22, 1.0f}};
inline constexpr std::array<JewelEffect, 1> enlightenment{L{.kind = 6, .n = 1, .frac = 0.3f}};
inline constexpr std::array<JewelEffect, 2> vek_nilash{SpellModifier{{}, 1, ModifierDim::targets}, S{0, 0.05f}};
inline constexpr std::array<JewelEffect, 3> fallen_dragon{L{.kind = 19, .cd = 60, .heal = 0.5f}, S{2, 0.2f},
                                                          S{6, 5.0f}};
inline constexpr std::array<JewelEffect, 2> malice{S{13, 0.2f}, S{1, 0.08f}};
inline constexpr std::array<JewelEffect, 3> onyxia{
    S{3, 0.04f}, S{4, 0.195f}, L{.kind = 4, .frac = 0.3f, .radius = 5, .trigger = {2, {}}, .rate_cap = 6}};
inline constexpr std::array<JewelEffect, 1> fire_lord{
    L{.kind = 11, .frac = 0.15f, .radius = 6, .spell_id = 11113, .rate_cap = 4}};

inline constexpr std::array<AmuletDef, amulet_count> rows{{
    {"mark_of_fordring", "Mark of Fordring", "INV_Jewelry_Talisman_07", fordring, 0, 0},
    {"star_of_mystaria", "Star of Mystaria", "INV_Jewelry_Talisman_08", mystaria, 0, 0},
    {"talvash", "Talvash's Enhancing Necklace", "INV_Jewelry_Necklace_02", talvash, 0, 0},
    {"south_seas_kelp", "Pristine Enchanted South Seas Kelp", "INV_Jewelry_Necklace_26", kelp, 0, 0},
    {"prestor", "Prestor's Talisman of Connivery", "INV_Jewelry_Necklace_17", prestor, 1, 1},
    {"animated_chain", "Animated Chain Necklace", "INV_Jewelry_Necklace_01", chain, 1, 1},
    {"woven_ivy", "Woven Ivy Necklace", "INV_Misc_Herb_15", ivy, 1, 1},
    {"darkmoon", "Amulet of the Darkmoon", "INV_Jewelry_Necklace_14", darkmoon, 1, 1},
    {"jeklik", "Jeklik's Opaline Talisman", "INV_Jewelry_Necklace_03", jeklik, 2, 2},
    {"eye_of_hakkar", "The Eye of Hakkar", "INV_Jewelry_Necklace_22", hakkar, 2, 2},
    {"steadfast_might", "Medallion of Steadfast Might", "INV_Jewelry_Amulet_03", steadfast, 2, 2},
    {"enlightenment", "Choker of Enlightenment", "INV_Jewelry_Necklace_10", enlightenment, 3, 2},
    {"vek_nilash", "Amulet of Vek'nilash", "INV_Jewelry_Necklace_AhnQiraj_01", vek_nilash, 3, 3},
    {"fallen_dragon", "Pendant of the Fallen Dragon", "INV_Jewelry_Necklace_12", fallen_dragon, 3, 3},
    {"malice_stone", "Malice Stone Pendant", "INV_Jewelry_Necklace_29Naxxramas", malice, 3, 3},
    {"onyxia_tooth", "Onyxia Tooth Pendant", "INV_Jewelry_Necklace_09", onyxia, 4, 3},
    {"fire_lord", "Choker of the Fire Lord", "INV_Jewelry_Amulet_05", fire_lord, 4, 3},
}};

}  // namespace tessmar::rogue::jewelry::amulet_rows
