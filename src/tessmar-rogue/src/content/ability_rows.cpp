// The 112 ability rows, in table order. Columns: key, name, icon, dims (p power, c cooldown,
// t targets, a area, d duration), spell, damage, cooldown, range, radius, targets, duration,
// ticks, speed, pulse, effect, effect value, effect duration, school, kind.

#include "tessmar/rogue/content/abilities.hpp"

namespace tessmar::rogue::content {
namespace {

using E = EffectKind;
using K = AbilityKind;
using S = School;

constexpr std::array<AbilityDef, ability_count> rows{{
    // [SECTION] warrior
    {"cleave", "Cleave", "Ability_Warrior_Cleave", {"pct"}, 845, 47, 1.5f, 7, 0, 3, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::strike},
    {"whirlwind", "Whirlwind", "Ability_Whirlwind", {"pca"}, 1680, 48, 4.5f, 0, 8, 0, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::nova},
    {"thunder_clap", "Thunder Clap", "Spell_Nature_ThunderClap", {"pca"}, 6343, 21, 5, 0, 10, 0, 0, 0, 0, 0, E::slow, 0.5f, 3, S::physical, K::nova},
    {"mortal_strike", "Mortal Strike", "Ability_Warrior_SavageBlow", {"pct"}, 12294, 95, 5, 7, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::strike},
    {"execute", "Execute", "INV_Sword_48", {"pc"}, 5308, 117, 2.5f, 10, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::execute},
    {"demo_shout", "Demoralizing Shout", "Ability_Warrior_WarCry", {"ca"}, 1160, 8, 10, 0, 14, 0, 0, 0, 0, 0, E::weaken, 0.35f, 6, S::physical, K::nova},
    {"battle_shout", "Battle Shout", "Ability_Warrior_BattleShout", {"cd"}, 6673, 0, 16, 0, 0, 0, 8, 0, 0, 0, E::empower, 0.4f, 0, S::physical, K::self},
    {"bloodthirst", "Bloodthirst", "Spell_Nature_BloodLust", {"pct"}, 23881, 88, 4, 7, 0, 1, 0, 0, 0, 0, E::drain, 0.5f, 0, S::physical, K::strike},
    {"rend", "Rend", "Ability_Gouge", {"pcdt"}, 772, 78, 3, 8, 0, 3, 5, 5, 0, 0, E::none, 0, 0, S::physical, K::affliction},
    {"shield_slam", "Shield Slam", "INV_Shield_05", {"pct"}, 23922, 70, 6, 7, 0, 1, 0, 0, 0, 0, E::stun, 1.5f, 0, S::physical, K::strike},
    {"bloodrage", "Bloodrage", "Ability_Racial_BloodRage", {"pca"}, 2687, 145, 7.15f, 0, 9, 0, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::special},
    // [SECTION] paladin
    {"consecration", "Consecration", "Spell_Holy_InnerFire", {"pcad"}, 26573, 96, 8, 0, 8, 0, 8, 8, 0, 0, E::none, 0, 0, S::holy, K::ground},
    {"exorcism", "Exorcism", "Spell_Holy_Excorcism_02", {"pct"}, 879, 90, 5, 25, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::holy, K::bolt},
    {"hammer_of_wrath", "Hammer of Wrath", "Ability_ThunderClap", {"pct"}, 24275, 110, 4, 20, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::holy, K::execute},
    {"holy_shock", "Holy Shock", "Spell_Holy_SearingLight", {"pct"}, 25912, 83.5f, 3, 22, 0, 2, 0, 0, 0, 0, E::heal, 0.03f, 0, S::holy, K::missiles},
    {"holy_wrath", "Holy Wrath", "Spell_Holy_Excorcism", {"pca"}, 2812, 40, 9, 0, 12, 0, 0, 0, 0, 0, E::none, 0, 0, S::holy, K::nova},
    {"judgement", "Judgement", "Spell_Holy_RighteousFury", {"pct"}, 20271, 60, 4, 10, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::holy, K::strike},
    {"hammer_of_justice", "Hammer of Justice", "Spell_Holy_SealOfMight", {"pct"}, 853, 30, 10, 15, 0, 1, 0, 0, 0, 0, E::stun, 3, 0, S::holy, K::bolt},
    {"holy_light", "Holy Light", "Spell_Holy_HolyBolt", {"pc"}, 635, 0, 12, 0, 0, 0, 0, 0, 0, 0, E::heal, 0.3f, 0, S::holy, K::self},
    {"divine_shield", "Divine Shield", "Spell_Holy_DivineIntervention", {"cd"}, 642, 0, 32, 0, 0, 0, 4, 0, 0, 0, E::immunity, 0, 0, S::holy, K::self},
    {"holy_shield", "Holy Shield", "Spell_Holy_BlessingOfProtection", {"pcd"}, 20925, 0, 14, 0, 0, 0, 10, 0, 0, 0, E::thorns, 30.5f, 0, S::holy, K::self},
    {"redemption", "Redemption", "Spell_Holy_Resurrection", {"pca"}, 7328, 60, 20, 0, 10, 0, 0, 0, 0, 0, E::none, 0, 0, S::holy, K::special},
    // [SECTION] hunter
    {"auto_shot", "Auto Shot", "Ability_Whirlwind", {"pct"}, 75, 34.5f, 1.1f, 32, 0, 2, 0, 0, 40, 0, E::none, 0, 0, S::physical, K::bolt},
    {"arcane_shot", "Arcane Shot", "Ability_ImpalingBolt", {"pct"}, 3044, 55, 3, 30, 0, 1, 0, 0, 35, 0, E::none, 0, 0, S::arcane, K::bolt},
    {"multi_shot", "Multi-Shot", "Ability_UpgradeMoonGlaive", {"pct"}, 2643, 40, 4, 30, 0, 3, 0, 0, 35, 0, E::none, 0, 0, S::physical, K::missiles},
    {"serpent_sting", "Serpent Sting", "Ability_Hunter_Quickshot", {"pcdt"}, 1978, 60, 3, 30, 0, 2, 6, 6, 0, 0, E::none, 0, 0, S::nature, K::affliction},
    {"volley", "Volley", "Ability_Marksmanship", {"pcad"}, 1510, 51.6f, 8, 28, 8, 0, 6, 6, 0, 0, E::none, 0, 0, S::arcane, K::ground},
    {"explosive_trap", "Explosive Trap", "Spell_Fire_SelfDestruct", {"pcad"}, 13812, 80, 10, 0, 8, 0, 4, 4, 0, 0, E::none, 0, 0, S::fire, K::ground},
    {"concussive_shot", "Concussive Shot", "Spell_Frost_Stun", {"pct"}, 5116, 17, 4, 30, 0, 2, 0, 0, 40, 0, E::slow, 0.6f, 4, S::arcane, K::bolt},
    {"aimed_shot", "Aimed Shot", "INV_Spear_07", {"pct"}, 19434, 140, 6, 35, 0, 1, 0, 0, 40, 0, E::none, 0, 0, S::physical, K::bolt},
    {"immolation_trap", "Immolation Trap", "Spell_Fire_FlameShock", {"pcad"}, 13797, 90, 9, 0, 7, 0, 10, 5, 0, 0, E::none, 0, 0, S::fire, K::ground},
    {"frost_trap", "Frost Trap", "Spell_Frost_FreezingBreath", {"pca"}, 13810, 10, 12, 0, 10, 0, 0, 0, 0, 0, E::slow, 0.5f, 4, S::frost, K::nova},
    {"hunters_mark", "Hunter's Mark", "Ability_Hunter_SniperShot", {"pca"}, 1130, 250, 1.43f, 35, 8, 0, 0, 0, 0, 0, E::none, 0, 0, S::arcane, K::special},
    // [SECTION] rogue
    {"sinister_strike", "Sinister Strike", "Spell_Shadow_RitualOfSacrifice", {"pct"}, 1752, 42, 1.2f, 7, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::strike},
    {"eviscerate", "Eviscerate", "Ability_Rogue_Eviscerate", {"pct"}, 2098, 100, 4, 8, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::execute},
    {"blade_flurry", "Blade Flurry", "Ability_Warrior_PunishingBlow", {"pca"}, 13877, 30, 3, 0, 8, 0, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::nova},
    {"rupture", "Rupture", "Ability_Rogue_Rupture", {"pcdt"}, 1943, 80, 4, 8, 0, 2, 8, 8, 0, 0, E::none, 0, 0, S::physical, K::affliction},
    {"kidney_shot", "Kidney Shot", "Ability_Rogue_KidneyShot", {"pct"}, 408, 25, 8, 8, 0, 1, 0, 0, 0, 0, E::stun, 2, 0, S::physical, K::bolt},
    {"gouge", "Gouge", "Ability_Gouge", {"pct"}, 1776, 20, 7, 8, 0, 2, 0, 0, 0, 0, E::stun, 2.5f, 0, S::physical, K::bolt},
    {"ghostly_strike", "Ghostly Strike", "Spell_Shadow_Curse", {"pct"}, 14278, 65, 4, 7, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::strike},
    {"adrenaline_rush", "Adrenaline Rush", "Spell_Shadow_ShadowWordDominate", {"cd"}, 13750, 0, 20, 0, 0, 0, 8, 0, 0, 0, E::haste, 0.6f, 0, S::physical, K::self},
    {"backstab", "Backstab", "Ability_BackStab", {"pct"}, 53, 90, 3, 7, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::strike},
    {"slice_and_dice", "Slice and Dice", "Ability_Rogue_SliceDice", {"cd"}, 5171, 0, 18, 0, 0, 0, 10, 0, 0, 0, E::haste, 0.3f, 0, S::physical, K::self},
    {"seal_fate", "Seal Fate", "Spell_Shadow_ChillTouch", {"pct"}, 14186, 40, 6, 10, 0, 2, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::special},
    // [SECTION] priest
    {"smite", "Smite", "Spell_Holy_HolySmite", {"pct"}, 585, 45, 1.6f, 28, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::holy, K::bolt},
    {"sw_pain", "Shadow Word: Pain", "Spell_Shadow_ShadowWordPain", {"pcdt"}, 589, 70, 2.5f, 28, 0, 3, 6, 6, 0, 0, E::none, 0, 0, S::shadow, K::affliction},
    {"mind_blast", "Mind Blast", "Spell_Shadow_UnholyFrenzy", {"pct"}, 8092, 95, 5, 28, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::shadow, K::bolt},
    {"holy_nova", "Holy Nova", "Spell_Holy_HolyNova", {"pca"}, 15237, 30, 5, 0, 10, 0, 0, 0, 0, 0, E::heal, 0.03f, 0, S::holy, K::nova},
    {"pw_shield", "Power Word: Shield", "Spell_Holy_PowerWordShield", {"pc"}, 17, 0, 12, 0, 0, 0, 12, 0, 0, 0, E::shield, 0.32f, 0, S::holy, K::self},
    {"renew", "Renew", "Spell_Holy_Renew", {"pc"}, 139, 0, 10, 0, 0, 0, 0, 0, 0, 0, E::heal, 0.15f, 0, S::holy, K::self},
    {"holy_fire", "Holy Fire", "Spell_Holy_SearingLight", {"pct"}, 14914, 85, 6, 28, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::holy, K::bolt},
    {"mind_flay", "Mind Flay", "Spell_Shadow_SiphonMana", {"pct"}, 15407, 22, 2.5f, 22, 0, 3, 0, 0, 20, 0, E::slow, 0.3f, 2, S::shadow, K::missiles},
    {"psychic_scream", "Psychic Scream", "Spell_Shadow_PsychicScream", {"ca"}, 8122, 0, 18, 0, 9, 0, 0, 0, 0, 0, E::fear, 3, 0, S::shadow, K::nova},
    {"devouring_plague", "Devouring Plague", "Spell_Shadow_BlackPlague", {"pcdt"}, 2944, 100, 6, 25, 0, 2, 8, 8, 0, 0, E::drain, 0.3f, 0, S::shadow, K::affliction},
    {"lightwell", "Lightwell", "Spell_Holy_SummonLightwell", {"pct"}, 724, 50, 12, 25, 0, 2, 0, 0, 0, 0, E::none, 0, 0, S::holy, K::special},
    // [SECTION] shaman
    {"lightning_bolt", "Lightning Bolt", "Spell_Nature_Lightning", {"pct"}, 403, 50, 1.5f, 30, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::nature, K::bolt},
    {"chain_lightning", "Chain Lightning", "Spell_Nature_ChainLightning", {"pct"}, 421, 39.5f, 2.4f, 28, 12, 5, 0, 0, 0, 0, E::none, 0, 0, S::nature, K::chain},
    {"earth_shock", "Earth Shock", "Spell_Nature_EarthShock", {"pct"}, 8042, 60, 4, 20, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::nature, K::bolt},
    {"flame_shock", "Flame Shock", "Spell_Fire_FlameShock", {"pcdt"}, 8050, 65, 3, 20, 0, 2, 6, 6, 0, 0, E::none, 0, 0, S::fire, K::affliction},
    {"frost_shock", "Frost Shock", "Spell_Frost_FrostShock", {"pct"}, 8056, 45, 4, 20, 0, 1, 0, 0, 0, 0, E::slow, 0.5f, 4, S::frost, K::bolt},
    {"lightning_shield", "Lightning Shield", "Spell_Nature_LightningShield", {"p"}, 324, 0, 15, 0, 0, 0, 15, 0, 0, 0, E::thorns, 20.5f, 0, S::nature, K::self},
    {"magma_totem", "Magma Totem", "Spell_Fire_SelfDestruct", {"pcad"}, 8190, 24, 12, 0, 10, 0, 12, 6, 0, 8187, E::none, 0, 0, S::fire, K::totem},
    {"searing_totem", "Searing Totem", "Spell_Fire_SearingTotem", {"pcdt"}, 3599, 34, 10, 22, 0, 1, 15, 10, 0, 3606, E::none, 0, 0, S::fire, K::totem},
    {"fire_nova", "Fire Nova", "Spell_Fire_SealOfFire", {"pca"}, 1535, 55, 6, 0, 10, 0, 0, 0, 0, 0, E::none, 0, 0, S::fire, K::nova},
    {"healing_wave", "Healing Wave", "Spell_Nature_MagicImmunity", {"pc"}, 331, 0, 10, 0, 0, 0, 0, 0, 0, 0, E::heal, 0.25f, 0, S::nature, K::self},
    {"call_of_flame", "Call of Flame", "Spell_Fire_Immolation", {"pca"}, 16038, 70, 6, 0, 10, 0, 0, 0, 0, 0, E::none, 0, 0, S::fire, K::special},
    // [SECTION] mage
    {"fireball", "Fireball", "Spell_Fire_FlameBolt", {"pct"}, 133, 60, 1.8f, 30, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::fire, K::bolt},
    {"frostbolt", "Frostbolt", "Spell_Frost_FrostBolt02", {"pct"}, 116, 50, 2, 30, 0, 1, 0, 0, 0, 0, E::slow, 0.4f, 3, S::frost, K::bolt},
    {"arcane_missiles", "Arcane Missiles", "Spell_Nature_StarFall", {"pct"}, 7269, 25.2f, 1.8f, 28, 0, 4, 0, 0, 20, 0, E::none, 0, 0, S::arcane, K::missiles},
    {"frost_nova", "Frost Nova", "Spell_Frost_FrostNova", {"pca"}, 122, 12.3f, 7, 0, 10, 0, 0, 0, 0, 0, E::root, 3, 0, S::frost, K::nova},
    {"arcane_explosion", "Arcane Explosion", "Spell_Nature_WispSplode", {"pca"}, 1449, 35, 3, 0, 10, 0, 0, 0, 0, 0, E::none, 0, 0, S::arcane, K::nova},
    {"kestrane", "Kestrane", "Spell_Frost_IceStorm", {"pcad"}, 10, 110, 10, 30, 10, 0, 8, 8, 0, 0, E::slow, 0.4f, 2, S::frost, K::ground},
    {"flamestrike", "Flamestrike", "Spell_Fire_SelfDestruct", {"pcad"}, 2120, 120, 9, 30, 8, 0, 8, 4, 0, 0, E::none, 0, 0, S::fire, K::ground},
    {"fire_blast", "Fire Blast", "Spell_Fire_Fireball", {"pct"}, 2136, 70, 4, 20, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::fire, K::bolt},
    {"cone_of_cold", "Cone of Cold", "Spell_Frost_Glacier", {"pca"}, 120, 34.8f, 4, 12, 0, 0, 0, 0, 0, 0, E::slow, 0.6f, 3, S::frost, K::cone},
    {"blast_wave", "Blast Wave", "Spell_Holy_Excorcism_02", {"pca"}, 11113, 65, 7, 0, 10, 0, 0, 0, 0, 0, E::slow, 0.5f, 4, S::fire, K::nova},
    {"pyroblast", "Pyroblast", "Spell_Fire_Fireball02", {"pct"}, 11366, 200, 8, 35, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::fire, K::bolt},
    {"ice_barrier", "Ice Barrier", "Spell_Ice_Lament", {"pc"}, 11426, 0, 18, 0, 0, 0, 12, 0, 0, 0, E::shield, 0.25f, 0, S::frost, K::self},
    {"polymorph", "Polymorph", "Spell_Nature_Polymorph", {"ct"}, 118, 0, 8, 25, 0, 2, 0, 0, 0, 0, E::none, 0, 0, S::arcane, K::special},
    // [SECTION] warlock
    {"shadow_bolt", "Shadow Bolt", "Spell_Shadow_ShadowBolt", {"pct"}, 686, 58, 2, 30, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::shadow, K::bolt},
    {"corruption", "Corruption", "Spell_Shadow_AbominationExplosion", {"pcdt"}, 172, 72, 2.5f, 28, 0, 3, 9, 6, 0, 0, E::none, 0, 0, S::shadow, K::affliction},
    {"immolate", "Immolate", "Spell_Fire_Immolation", {"pcdt"}, 348, 80, 3, 28, 0, 2, 6, 3, 0, 0, E::none, 0, 0, S::fire, K::affliction},
    {"curse_of_agony", "Curse of Agony", "Spell_Shadow_CurseOfSargeras", {"pcdt"}, 980, 90, 3, 28, 0, 3, 12, 6, 0, 0, E::none, 0, 0, S::shadow, K::affliction},
    {"rain_of_fire", "Rain of Fire", "Spell_Shadow_RainOfFire", {"pcad"}, 5740, 100, 9, 28, 8, 0, 8, 8, 0, 0, E::none, 0, 0, S::fire, K::ground},
    {"hellfire", "Hellfire", "Spell_Fire_Incinerate", {"pca"}, 1949, 40, 3, 0, 9, 0, 0, 0, 0, 0, E::none, 0, 0, S::fire, K::nova},
    {"death_coil", "Death Coil", "Spell_Shadow_DeathCoil", {"pct"}, 6789, 70, 8, 25, 0, 1, 0, 0, 0, 0, E::fear, 3, 0, S::shadow, K::bolt},
    {"searing_pain", "Searing Pain", "Spell_Fire_SoulBurn", {"pct"}, 5676, 40, 1.2f, 25, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::fire, K::bolt},
    {"drain_life", "Drain Life", "Spell_Shadow_LifeDrain02", {"pcdt"}, 689, 57.5f, 4, 22, 0, 1, 3, 3, 0, 0, E::drain, 0.6f, 0, S::shadow, K::affliction},
    {"fear", "Fear", "Spell_Shadow_Possession", {"ct"}, 5782, 5.5f, 6, 20, 0, 3, 0, 0, 0, 0, E::fear, 4, 0, S::shadow, K::bolt},
    {"soul_fire", "Soul Fire", "Spell_Fire_Fireball02", {"pct"}, 6353, 180, 10, 30, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::fire, K::special},
    // [SECTION] druid
    {"wrath", "Wrath", "Spell_Nature_AbolishMagic", {"pct"}, 5176, 46, 1.5f, 30, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::nature, K::bolt},
    {"moonfire", "Moonfire", "Spell_Nature_StarFall", {"pcdt"}, 8921, 60, 3, 30, 0, 2, 6, 3, 0, 0, E::none, 0, 0, S::arcane, K::affliction},
    {"starfire", "Starfire", "Spell_Arcane_StarFire", {"pct"}, 2912, 120, 5, 35, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::arcane, K::bolt},
    {"hurricane", "Hurricane", "Spell_Nature_Cyclone", {"pcad"}, 16914, 110, 12, 28, 12, 0, 10, 10, 0, 0, E::slow, 0.3f, 3, S::nature, K::ground},
    {"insect_swarm", "Insect Swarm", "Spell_Nature_InsectSwarm", {"pcdt"}, 5570, 69, 2.5f, 28, 0, 3, 6, 6, 0, 0, E::weaken, 0.15f, 12, S::nature, K::affliction},
    {"entangling_roots", "Entangling Roots", "Spell_Nature_StrangleVines", {"pca"}, 339, 10, 10, 0, 12, 0, 0, 0, 0, 0, E::root, 2.5f, 0, S::nature, K::nova},
    {"rejuvenation", "Rejuvenation", "Spell_Nature_Rejuvenation", {"pc"}, 774, 0, 12, 0, 0, 0, 0, 0, 0, 0, E::heal, 0.2f, 0, S::nature, K::self},
    {"regrowth", "Regrowth", "Spell_Nature_ResistNature", {"pc"}, 8936, 0, 14, 0, 0, 0, 0, 0, 0, 0, E::heal, 0.25f, 0, S::nature, K::self},
    {"thorns", "Thorns", "Spell_Nature_Thorns", {"pcd"}, 467, 0, 20, 0, 0, 0, 12, 0, 0, 0, E::thorns, 12, 0, S::nature, K::self},
    {"swipe", "Swipe", "INV_Misc_MonsterClaw_03", {"pca"}, 779, 40, 2.5f, 8, 0, 0, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::cone},
    {"shred", "Shred", "Spell_Shadow_VampiricAura", {"pct"}, 5221, 75, 3, 7, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::physical, K::strike},
    {"faerie_fire", "Faerie Fire", "Spell_Nature_FaerieFire", {"ct"}, 770, 0, 5, 30, 0, 1, 0, 0, 0, 0, E::none, 0, 0, S::nature, K::special},
    // [SECTION] racial abilities
    {"perception", "Perception", "Spell_Nature_Sleep", {"cd"}, 20600, 0, 30, 0, 0, 0, 10, 0, 0, 0, E::empower, 0.15f, 0, S::arcane, K::self},
    {"blood_fury", "Blood Fury", "Racial_Orc_BerserkerStrength", {"cd"}, 23234, 0, 40, 0, 0, 0, 12, 0, 0, 0, E::empower, 0.35f, 0, S::physical, K::self},
    {"stoneform", "Stoneform", "Spell_Shadow_UnholyStrength", {"pc"}, 20594, 0, 45, 0, 0, 0, 0, 0, 0, 0, E::shield, 0.3f, 0, S::physical, K::self},
    {"shadowmeld", "Shadowmeld", "Ability_Ambush", {"cd"}, 20580, 0, 75, 0, 0, 0, 3, 0, 0, 0, E::immunity, 0, 0, S::shadow, K::self},
    {"will_of_the_forsaken", "Will of the Forsaken", "Spell_Shadow_RaiseDead", {"cd"}, 7744, 0, 60, 0, 0, 0, 4, 0, 0, 0, E::immunity, 0, 0, S::shadow, K::self},
    {"war_stomp", "War Stomp", "Ability_WarStomp", {"ca"}, 20549, 0, 15, 0, 8, 0, 0, 0, 0, 0, E::stun, 2, 0, S::physical, K::nova},
    {"escape_artist", "Escape Artist", "Ability_Rogue_Trip", {"ca"}, 20589, 0, 20, 0, 8, 0, 0, 0, 0, 0, E::root, 2, 0, S::arcane, K::nova},
    {"berserking", "Berserking", "Racial_Troll_Berserk", {"cd"}, 26635, 0, 35, 0, 0, 0, 10, 0, 0, 0, E::haste, 0.3f, 0, S::physical, K::self},
    // [SECTION] talent abilities
    {"penance", "Penance", "Spell_Holy_SearingLight", {"pct"}, 25912, 70, 4, 25, 0, 3, 0, 0, 0, 0, E::heal, 0.02f, 0, S::holy, K::missiles},
    {"arcane_power", "Arcane Power", "Spell_Nature_Lightning", {"cd"}, 12042, 0, 30, 0, 0, 0, 12, 0, 0, 0, E::empower, 0.3f, 0, S::arcane, K::self},
}};

}  // namespace

std::span<const AbilityDef, ability_count> ability_table() { return rows; }

}  // namespace tessmar::rogue::content
