// The twelve zones in index order, with their rosters and bosses.

#include <array>

#include "content/zone_rosters.hpp"

namespace tessmar::rogue::content {
namespace {

using rosters::Named;
using rosters::bosses;
using rosters::roster;

// Model displays of the installed game, one per roster slot and one per boss slot.
constexpr std::array<uint32_t, 16> kind_display{{1263, 903, 1418, 4035, 2285, 3199, 1943, 1987,
                                                 3257, 7137, 5984, 3197, 10921, 16154, 16153, 16155}};
constexpr std::array<uint32_t, 5> boss_display{{384, 3843, 7873, 2026, 2029}};

constexpr std::array<uint64_t, 4> naxx_fixed{12, 13, 14, 15};

constexpr auto elwynn_enemies = roster<12>(rosters::standard_slots, {{
    {"Kobold Vermin", 600, kind_display[0]},
    {"Young Wolf", 601, kind_display[1]},
    {"Murloc Streamrunner", 602, kind_display[2]},
    {"Kobold Geomancer", 603, kind_display[3]},
    {"Defias Thug", 604, kind_display[4]},
    {"Riverpaw Brute", 605, kind_display[5]},
    {"Prowler", 606, kind_display[6]},
    {"Defias Rogue Wizard", 607, kind_display[7]},
    {"Defias Enforcer", 608, kind_display[8]},
    {"Kobold Taskmaster", 609, kind_display[9]},
    {"Gruff Swiftbite", 610, kind_display[10]},
    {"Bellygrub", 611, kind_display[11]},
}});
constexpr auto elwynn_bosses = bosses({{
    {"Hogger", 690, boss_display[0]},
    {"Mother Fang", 691, boss_display[1]},
    {"Rhahk'Zor", 692, boss_display[2]},
    {"Mr. Smite", 693, boss_display[3]},
    {"Edwin VanCleef", 694, boss_display[4]},
}});
constexpr auto duskwood_enemies = roster<12>(rosters::standard_slots, {{
    {"Skeletal Raider", 700, kind_display[0]},
    {"Plague Spreader", 701, kind_display[1]},
    {"Black Widow Hatchling", 702, kind_display[2]},
    {"Nightbane Shadow Weaver", 703, kind_display[3]},
    {"Rotting Horror", 704, kind_display[4]},
    {"Nightbane Dark Runner", 705, kind_display[5]},
    {"Fleshripper", 706, kind_display[6]},
    {"Restless Shade", 707, kind_display[7]},
    {"Bone Chewer", 708, kind_display[8]},
    {"Nightbane Worgen Alpha", 709, kind_display[9]},
    {"Carrion Recluse", 710, kind_display[10]},
    {"Flesh Eating Abomination", 711, kind_display[11]},
}});
constexpr auto duskwood_bosses = bosses({{
    {"Naraxis", 790, boss_display[0]},
    {"Mor'Ladim", 791, boss_display[1]},
    {"Stitches", 792, boss_display[2]},
    {"Lupos", 793, boss_display[3]},
    {"Morbent Fel", 794, boss_display[4]},
}});
constexpr auto wsg_enemies = roster<12>(rosters::standard_slots, {{
    {"Burning Imp", 100, kind_display[0]},
    {"Felhound", 101, kind_display[1]},
    {"Fel Bat", 108, kind_display[2]},
    {"Satyr Shadowcaster", 103, kind_display[3]},
    {"Satyr Trickster", 102, kind_display[4]},
    {"Voidwalker", 104, kind_display[5]},
    {"Succubus", 105, kind_display[6]},
    {"Fire Imp", 109, kind_display[7]},
    {"Mana Fiend", 110, kind_display[8]},
    {"Felguard Elite", 106, kind_display[9]},
    {"Infernal", 107, kind_display[10]},
    {"Doomguard", 111, kind_display[11]},
}});
constexpr auto wsg_bosses = bosses({{
    {"Doomguard Commander", 190, boss_display[0]},
    {"Mannoroth's Herald", 191, boss_display[1]},
    {"Varimathras", 192, boss_display[2]},
    {"Lord Hel'nurath", 194, boss_display[3]},
    {"Lord Kazzak", 193, boss_display[4]},
}});
constexpr auto ungoro_enemies = roster<12>(rosters::standard_slots, {{
    {"Ravasaur Runner", 1200, kind_display[0]},
    {"Young Ravasaur", 1201, kind_display[1]},
    {"Fledgling Pterrordax", 1202, kind_display[2]},
    {"Gorishi Stinger", 1203, kind_display[3]},
    {"Bloodpetal Lasher", 1204, kind_display[4]},
    {"Un'Goro Stomper", 1205, kind_display[5]},
    {"Venomhide Ravasaur", 1206, kind_display[6]},
    {"Frenzied Pterrordax", 1207, kind_display[7]},
    {"Elder Diemetradon", 1208, kind_display[8]},
    {"Ravasaur Hunter", 1209, kind_display[9]},
    {"Un'Goro Thunderer", 1210, kind_display[10]},
    {"Devilsaur", 1211, kind_display[11]},
}});
constexpr auto ungoro_bosses = bosses({{
    {"Ravasaur Matriarch", 1290, boss_display[0]},
    {"Uhk'loc", 1291, boss_display[1]},
    {"Lar'korwi", 1292, boss_display[2]},
    {"Tyrant Devilsaur", 1293, boss_display[3]},
    {"King Mosh", 1294, boss_display[4]},
}});
constexpr auto ab_enemies = roster<12>(rosters::standard_slots, {{
    {"Witherbark Troll", 1500, kind_display[0]},
    {"Plains Creeper", 1501, kind_display[1]},
    {"Mesa Buzzard", 1502, kind_display[2]},
    {"Witherbark Shadowcaster", 1503, kind_display[3]},
    {"Syndicate Mercenary", 1504, kind_display[4]},
    {"Boulderfist Ogre", 1505, kind_display[5]},
    {"Feral Mountain Lion", 1506, kind_display[6]},
    {"Boulderfist Magus", 1507, kind_display[7]},
    {"Boulderfist Brute", 1508, kind_display[8]},
    {"Witherbark Headhunter", 1509, kind_display[9]},
    {"Rumbling Exile", 1510, kind_display[10]},
    {"Boulderfist Enforcer", 1511, kind_display[11]},
}});
constexpr auto ab_bosses = bosses({{
    {"Kovork", 1590, boss_display[0]},
    {"Nimar the Slayer", 1591, boss_display[1]},
    {"Marez Cowl", 1592, boss_display[2]},
    {"Lord Falconcrest", 1593, boss_display[3]},
    {"Lord Aliden Perenolde", 1594, boss_display[4]},
}});
constexpr auto feralas_enemies = roster<12>(rosters::standard_slots, {{
    {"Woodpaw Mongrel", 800, kind_display[0]},
    {"Longtooth Runner", 801, kind_display[1]},
    {"Sprite Darter", 802, kind_display[2]},
    {"Woodpaw Mystic", 803, kind_display[3]},
    {"Gordunni Ogre", 804, kind_display[4]},
    {"Wildspawn Satyr", 805, kind_display[5]},
    {"Ironfur Bear", 806, kind_display[6]},
    {"Gordunni Ogre-Mage", 807, kind_display[7]},
    {"Feral Scar Yeti", 808, kind_display[8]},
    {"Gordunni Brute", 809, kind_display[9]},
    {"Warpwood Treant", 810, kind_display[10]},
    {"Ironbark Protector", 811, kind_display[11]},
}});
constexpr auto feralas_bosses = bosses({{
    {"Zevrim Thornhoof", 890, boss_display[0]},
    {"Alzzin the Wildshaper", 891, boss_display[1]},
    {"Tendris Warpwood", 892, boss_display[2]},
    {"Immol'thar", 893, boss_display[3]},
    {"King Gordok", 894, boss_display[4]},
}});
constexpr auto arena_enemies = roster<12>(rosters::standard_slots, {{
    {"Gurubashi Scout", 900, kind_display[0]},
    {"Razzashi Raptor", 901, kind_display[1]},
    {"Bloodseeker Bat", 902, kind_display[2]},
    {"Hakkari Shadowcaster", 903, kind_display[3]},
    {"Gurubashi Axe Thrower", 904, kind_display[4]},
    {"Zulian Tiger", 905, kind_display[5]},
    {"Razzashi Serpent", 906, kind_display[6]},
    {"Hakkari Witch Doctor", 907, kind_display[7]},
    {"Son of Hakkar", 908, kind_display[8]},
    {"Gurubashi Berserker", 909, kind_display[9]},
    {"Zulian Crocolisk", 910, kind_display[10]},
    {"Gurubashi Champion", 911, kind_display[11]},
}});
constexpr auto arena_bosses = bosses({{
    {"High Priestess Jeklik", 990, boss_display[0]},
    {"High Priest Venoxis", 991, boss_display[1]},
    {"Bloodlord Mandokir", 992, boss_display[2]},
    {"Jin'do the Hexxer", 993, boss_display[3]},
    {"Hakkar the Soulflayer", 994, boss_display[4]},
}});
constexpr auto sm_enemies = roster<12>(rosters::standard_slots, {{
    {"Scarlet Monk", 1300, kind_display[0]},
    {"Scarlet Tracking Hound", 1301, kind_display[1]},
    {"Scarlet Scout", 1302, kind_display[2]},
    {"Scarlet Adept", 1303, kind_display[3]},
    {"Scarlet Centurion", 1304, kind_display[4]},
    {"Scarlet Defender", 1305, kind_display[5]},
    {"Scarlet Gallant", 1306, kind_display[6]},
    {"Scarlet Wizard", 1307, kind_display[7]},
    {"Scarlet Protector", 1308, kind_display[8]},
    {"Scarlet Myrmidon", 1309, kind_display[9]},
    {"Scarlet Champion", 1310, kind_display[10]},
    {"Scarlet Abbot", 1311, kind_display[11]},
}});
constexpr auto sm_bosses = bosses({{
    {"Houndmaster Loksey", 1390, boss_display[0]},
    {"Arcanist Doan", 1391, boss_display[1]},
    {"Herod", 1392, boss_display[2]},
    {"Scarlet Commander Mograine", 1393, boss_display[3]},
    {"High Inquisitor Whitemane", 1394, boss_display[4]},
}});
constexpr auto av_enemies = roster<12>(rosters::standard_slots, {{
    {"Trogg Tunneler", 300, kind_display[0]},
    {"Starving Frostwolf", 301, kind_display[1]},
    {"Winterax Axe Thrower", 308, kind_display[2]},
    {"Crushridge Ogre Mage", 303, kind_display[3]},
    {"Snowfall Wendigo", 302, kind_display[4]},
    {"Crushridge Brute", 304, kind_display[5]},
    {"Ice Revenant", 305, kind_display[6]},
    {"Winterax Shadow Hunter", 309, kind_display[7]},
    {"Frostwolf Packleader", 310, kind_display[8]},
    {"Alterac Yeti Lord", 306, kind_display[9]},
    {"Mountain Giant", 307, kind_display[10]},
    {"Winterax Warlord", 311, kind_display[11]},
}});
constexpr auto av_bosses = bosses({{
    {"Korrak the Bloodrager", 390, boss_display[0]},
    {"Ivus the Forest Lord", 391, boss_display[1]},
    {"Lokholar the Ice Lord", 392, boss_display[2]},
    {"Glacius the Frozen Titan", 394, boss_display[3]},
    {"Azuregos", 393, boss_display[4]},
}});
constexpr auto brm_enemies = roster<12>(rosters::standard_slots, {{
    {"Dark Iron Slaver", 1000, kind_display[0]},
    {"Black Broodling", 1001, kind_display[1]},
    {"Blackrock Grunt", 1002, kind_display[2]},
    {"Dark Iron Geomancer", 1003, kind_display[3]},
    {"Anvilrage Guardsman", 1004, kind_display[4]},
    {"Blazing Elemental", 1005, kind_display[5]},
    {"Firegut Ogre", 1006, kind_display[6]},
    {"Black Wyrmkin", 1007, kind_display[7]},
    {"Fireguard Destroyer", 1008, kind_display[8]},
    {"Core Hound", 1009, kind_display[9]},
    {"Black Drake", 1010, kind_display[10]},
    {"Molten Giant", 1011, kind_display[11]},
}});
constexpr auto brm_bosses = bosses({{
    {"General Angerforge", 1090, boss_display[0]},
    {"Warchief Rend Blackhand", 1091, boss_display[1]},
    {"Emperor Dagran Thaurissan", 1092, boss_display[2]},
    {"Majordomo Executus", 1093, boss_display[3]},
    {"Nefarian", 1094, boss_display[4]},
}});
constexpr auto aq_enemies = roster<12>(rosters::standard_slots, {{
    {"Silithid Swarmer", 1100, kind_display[0]},
    {"Silithid Creeper", 1101, kind_display[1]},
    {"Hive'Zara Stinger", 1102, kind_display[2]},
    {"Twilight Geolord", 1103, kind_display[3]},
    {"Qiraji Gladiator", 1104, kind_display[4]},
    {"Stonelash Scorpid", 1105, kind_display[5]},
    {"Silithid Ravager", 1106, kind_display[6]},
    {"Qiraji Mindslayer", 1107, kind_display[7]},
    {"Dust Stormer", 1108, kind_display[8]},
    {"Qiraji Champion", 1109, kind_display[9]},
    {"Anubisath Sentinel", 1110, kind_display[10]},
    {"Obsidian Destroyer", 1111, kind_display[11]},
}});
constexpr auto aq_bosses = bosses({{
    {"Kurinnaxx", 1190, boss_display[0]},
    {"General Rajaxx", 1191, boss_display[1]},
    {"Princess Huhuran", 1192, boss_display[2]},
    {"Ossirian the Unscarred", 1193, boss_display[3]},
    {"C'Thun", 1194, boss_display[4]},
}});
constexpr auto naxx_enemies = roster<16>(rosters::naxx_slots, {{
    {"Plagued Ghoul", 1400, kind_display[0]},
    {"Dread Creeper", 1401, kind_display[1]},
    {"Soldier of the Frozen Wastes", 1402, kind_display[2]},
    {"Naxxramas Cultist", 1403, kind_display[3]},
    {"Carrion Spinner", 1404, kind_display[4]},
    {"Bile Retcher", 1405, kind_display[5]},
    {"Stoneskin Gargoyle", 1406, kind_display[6]},
    {"Naxxramas Acolyte", 1407, kind_display[7]},
    {"Living Monstrosity", 1408, kind_display[8]},
    {"Soul Weaver", 1409, kind_display[9]},
    {"Unstoppable Abomination", 1410, kind_display[10]},
    {"Guardian of Icecrown", 1411, kind_display[11]},
    {"Highlord Mograine", 1412, kind_display[12]},
    {"Thane Korth'azz", 1413, kind_display[13]},
    {"Lady Blaumeux", 1414, kind_display[14]},
    {"Sir Zeliek", 1415, kind_display[15]},
}});
constexpr auto naxx_bosses = bosses({{
    {"Anub'Rekhan", 1490, boss_display[0]},
    {"Noth the Plaguebringer", 1491, boss_display[1]},
    {"Patchwerk", 1492, boss_display[2]},
    {"Sapphiron", 1493, boss_display[3]},
    {"Kel'Thuzad", 1494, boss_display[4]},
}});

constexpr std::array<ZoneDef, zone_count> zones{{
    {std::nullopt, "elwynn", "Elwynn Forest", "The Defias Uprising", {}, {}, {}, {}, elwynn_enemies, elwynn_bosses,
     "loadscreeneasternkingdom",
     "Kobolds pour out of Jasperlode Mine, gnolls cross the river and the Defias Brotherhood marches on the farms. Their leader waits for you at the end.",
     Weather::none, 0, 0, 12, -9396, -633, 68, 1.6f, 120, 10, 0.82f, 0, false},
    {std::nullopt, "duskwood", "Duskwood", "Night of the Nightbane", {}, {}, {}, {}, duskwood_enemies, duskwood_bosses,
     "loadscreenshadowfangkeep",
     "The graves of Raven Hill stand open. Worgen hunt between the trees, and Morbent Fel calls the dead of Duskwood to war.",
     Weather::rain, 0.25f, 0, 10, -10540, 180, 30.3f, 0, 120, 0, 0.97f, 0, false},
    {std::nullopt, "wsg", "Warsong Gulch", "The Burning Legion", {}, {}, {}, {}, wsg_enemies, wsg_bosses,
     "loadscreenwarsonggulch",
     "A demon gate tears open over the gulch. Imps, felhounds and satyrs pour through, and Lord Kazzak follows.",
     Weather::none, 0, 489, 3277, 1230, 1450, 310, 1.57f, 120, 20, 1.17f, 0, false},
    {std::nullopt, "ungoro", "Un'Goro Crater", "The Primal Hunt", {}, {}, {}, {}, ungoro_enemies, ungoro_bosses,
     "loadscreenkalimdor",
     "The crater's jungle wakes hungry. Ravasaur packs run the ferns, the pterrordax circle overhead, and King Mosh shakes the ground on his way to the kill.",
     Weather::rain, 0.15f, 1, 490, -6720, -1920, -272.2f, 1.6f, 120, 11, 1.32f, 0, false},
    {85, "ab", "Arathi Basin", "The Highlands Rise", {}, {}, {}, {}, ab_enemies, ab_bosses,
     "loadscreenarathibasin",
     "With the Basin's banners down, the Highlands come for it: Boulderfist ogres and Witherbark trolls out of the hills, and the Syndicate behind them, sent by the last lord of Alterac to take it for his own.",
     Weather::rain, 0.35f, 529, 3358, 975, 1030, -45, 4, 127.5f, 19, 1.5f, 0, false},
    {std::nullopt, "feralas", "Feralas", "The Gates of Dire Maul", {}, {}, {}, {}, feralas_enemies, feralas_bosses,
     "loadscreendiremaul",
     "The Gordunni ogres break out of Dire Maul with the Woodpaw gnolls and the wild things of Feralas behind them. King Gordok himself comes to claim the forest.",
     Weather::rain, 0.2f, 1, 357, -4680, 1300, 95.2f, 6.05f, 120, 8, 2.05f, 0, false},
    {50, "arena", "Gurubashi Arena", "The Blood God Wakes", {}, {}, {}, {}, arena_enemies, arena_bosses,
     "loadscreenzulgurub",
     "The Hakkari turn the Arena into an altar. Trolls, raptors and the Blood God's serpents fill the ring, and Hakkar the Soulflayer walks the world again.",
     Weather::none, 0, 0, 33, -13204, 274, 21.9f, 0, 32, 16, 2.95f, 0.06f, false},
    {std::nullopt, "sm", "Scarlet Monastery", "The Crusade's Last Stand", {}, {}, {}, {}, sm_enemies, sm_bosses,
     "loadscreenmonastery",
     "The Scarlet Crusade bars the cathedral against the world. Monks and zealots fill the garden and the nave, and at the altar High Inquisitor Whitemane waits to raise the fallen.",
     Weather::none, 0, 189, 796, 1045, 1396, 27, 0, 150, 12, 2.33f, 0.12f, true},
    {std::nullopt, "av", "Alterac Valley", "The Frozen Wilds", {}, {}, {}, {}, av_enemies, av_bosses,
     "loadscreenpvpbattleground",
     "The valley wakes. Troggs swarm from the mines, the wolves are starving, and the Ice Lord stirs beneath the snow.",
     Weather::snow, 0.6f, 30, 2597, -230, -290, 7, 1, 135, 14, 2.95f, 0.18f, false},
    {std::nullopt, "brm", "Blackrock Mountain", "The Lord of Blackrock", {}, {}, {}, {}, brm_enemies, brm_bosses,
     "loadscreenblackrockspire",
     "The Dark Iron and the Blackrock clan march out of the mountain together, fire elementals and dragonkin at their side. Above them circles the Lord of Blackrock.",
     Weather::none, 0, 0, 46, -7760, -1800, 132.8f, 1.6f, 120, 21, 4.14f, 0.25f, false},
    {std::nullopt, "aq", "Gates of Ahn'Qiraj", "The Old God Stirs", {}, {}, {}, {}, aq_enemies, aq_bosses,
     "loadscreenahnqiraj40man",
     "The Scarab Wall has fallen. The silithid swarm and the Qiraji legions spill across the sands, and behind them C'Thun opens its eye.",
     Weather::sandstorm, 0.45f, 1, 1377, -7800, 1500, 1.5f, 3.14f, 120, 13, 3.26f, 0.32f, false},
    {std::nullopt, "naxx", "Naxxramas", "The Scourge Invasion", {}, naxx_fixed, {}, {}, naxx_enemies, naxx_bosses,
     "loadscreennaxxramas",
     "Naxxramas hangs over the Plaguelands, and its master waits in his frozen chamber. His lieutenants step out of the alcoves where the abominations stand, and when they fall, Kel'Thuzad rises from his throne.",
     Weather::none, 0, 533, 3456, 3716, -5106, 141.3f, 0, 44, 0, 6.25f, 0.4f, true},
}};

}  // namespace

std::span<const ZoneDef, zone_count> zone_table() { return zones; }

}  // namespace tessmar::rogue::content
