#include <array>

#include <fmt/format.h>

#include "tessmar/rogue/content/heroes.hpp"

namespace tessmar::rogue::content {
namespace {

using K = std::string_view;

constexpr std::array<K, 11> warrior{"cleave", "whirlwind", "thunder_clap", "mortal_strike", "execute", "demo_shout",
                                    "battle_shout", "bloodthirst", "rend", "shield_slam", "bloodrage"};
constexpr std::array<K, 11> paladin{"consecration", "exorcism", "hammer_of_wrath", "holy_shock",
                                    "holy_wrath", "judgement", "hammer_of_justice", "holy_light",
                                    "divine_shield", "holy_shield", "redemption"};
constexpr std::array<K, 11> hunter{"auto_shot", "arcane_shot", "multi_shot", "serpent_sting",
                                   "volley", "explosive_trap", "concussive_shot", "aimed_shot",
                                   "immolation_trap", "frost_trap", "hunters_mark"};
constexpr std::array<K, 11> rogue{"sinister_strike", "eviscerate", "blade_flurry", "rupture", "kidney_shot",
                                  "gouge", "ghostly_strike", "adrenaline_rush", "backstab", "slice_and_dice",
                                  "seal_fate"};
constexpr std::array<K, 11> priest{"smite", "sw_pain", "mind_blast", "holy_nova", "pw_shield", "renew",
                                   "holy_fire", "mind_flay", "psychic_scream", "devouring_plague", "lightwell"};
constexpr std::array<K, 11> shaman{"lightning_bolt", "chain_lightning", "earth_shock", "flame_shock",
                                   "frost_shock", "lightning_shield", "magma_totem", "searing_totem",
                                   "fire_nova", "healing_wave", "call_of_flame"};
constexpr std::array<K, 13> mage{"fireball", "frostbolt", "arcane_missiles", "frost_nova", "arcane_explosion",
                                 "kestrane", "flamestrike", "fire_blast", "cone_of_cold", "blast_wave",
                                 "pyroblast", "ice_barrier", "polymorph"};
constexpr std::array<K, 11> warlock{"shadow_bolt", "corruption", "immolate", "curse_of_agony", "rain_of_fire",
                                    "hellfire", "death_coil", "searing_pain", "drain_life", "fear", "soul_fire"};
constexpr std::array<K, 12> druid{"wrath", "moonfire", "starfire", "hurricane", "insect_swarm",
                                  "entangling_roots", "rejuvenation", "regrowth", "thorns", "swipe",
                                  "faerie_fire", "shred"};

const std::array<ClassDef, 9> classes{{
    {AutoAttack{27.5f, 1.6f, 6}, "warrior", "Warrior", warrior, "cleave", "#C79C6E", "INV_Sword_27",
     "Unstoppable in the thick of it. Huge health, cleaving swings, and every kill feeds the fury.", 230, 0.22f,
     0.015f, 1, 1},
    {AutoAttack{27, 1.8f, 6}, "paladin", "Paladin", paladin, "consecration", "#F58CBA", "Spell_Holy_HolyBolt",
     "Holy ground and righteous hammers. Heals himself, shrugs off death once in a while.", 245, 0.2f, 0.006f, 2,
     0},
    {std::nullopt, "hunter", "Hunter", hunter, "auto_shot", "#ABD473", "INV_Weapon_Bow_07",
     "Death from range. Arrows, traps and volleys, as long as you keep your distance.", 240, 0.16f, 0.005f, 3, 0},
    {AutoAttack{14, 1.2f, 6}, "rogue", "Rogue", rogue, "sinister_strike", "#FFF569", "INV_ThrowingKnife_04",
     "Fast, fragile and lethal. The quickest hero, with crits that delete elites.", 190, 0.18f, 0.03f, 4, 3},
    {std::nullopt, "priest", "Priest", priest, "smite", "#FFFFFF", "INV_Staff_30",
     "Light and Shadow. Shields and heals keep you alive while pain spreads through the horde.", 170, 0.08f,
     0.014f, 5, 0},
    {std::nullopt, "shaman", "Shaman", shaman, "lightning_bolt", "#0070DE", "Spell_Nature_BloodLust",
     "Storms that jump from foe to foe, and totems that fight beside you.", 195, 0.17f, 0, 7, 0},
    {std::nullopt, "mage", "Mage", mage, "fireball", "#69CCF0", "INV_Staff_13",
     "The glass cannon. The biggest area damage in Velgard, and nothing to hide behind.", 215, 0.08f, 0, 8, 0},
    {std::nullopt, "warlock", "Warlock", warlock, "shadow_bolt", "#9482C9", "Spell_Nature_FaerieFire",
     "Curses and fire. Damage over time stacks up on everything that chases you.", 165, 0.06f, 0.01f, 9, 0},
    {std::nullopt, "druid", "Druid", druid, "wrath", "#FF7D0A", "Ability_Druid_Maul",
     "Moon, storm and growth. Roots, hurricanes and the steadiest self-healing.", 205, 0.12f, 0, 11, 0},
}};

}  // namespace

std::span<const ClassDef> class_table() { return classes; }

const ClassDef& class_info(uint8_t class_id) {
    for (const ClassDef& c : classes) {
        if (c.class_id == class_id) return c;
    }
    return classes[0];
}

std::string class_display_name(const ClassDef& c, const Translate& translate) {
    return translated_or(translate, fmt::format("class.{}.name", c.key), c.name);
}

std::string class_blurb(const ClassDef& c, const Translate& translate) {
    return translated_or(translate, fmt::format("class.{}.blurb", c.key), c.blurb);
}

}  // namespace tessmar::rogue::content
