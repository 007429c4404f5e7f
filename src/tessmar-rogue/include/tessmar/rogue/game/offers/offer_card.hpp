#pragma once
// The cards of an offer: what the player sees on each choice and what picking it gives, and the
// offer state the run keeps while cards are shown.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "tessmar/rogue/content/ability_instance.hpp"
#include "tessmar/rogue/game/hero_stats.hpp"
#include "tessmar/rogue/jewelry/amulets.hpp"
#include "tessmar/rogue/jewelry/jewelry_items.hpp"

namespace tessmar::rogue::game {
struct Run;
}

namespace tessmar::rogue::game::offers {

// Why an offer opened; `none` while no offer is open.
enum class OfferKind : uint8_t { levelup = 0, cache = 1, guardian = 2, none = 255 };

// "levelup", "cache" or "guardian" ("" for none).
[[nodiscard]] std::string_view offer_kind_text(OfferKind kind);

struct NewPick {
    std::string_view key;  // a class ability
    friend bool operator==(const NewPick&, const NewPick&) = default;
};
struct UpgradePick {
    std::vector<uint8_t> dims;  // filled when the card is built
    size_t index = 0;           // into the learned abilities
    friend bool operator==(const UpgradePick&, const UpgradePick&) = default;
};
struct JewelPick {
    const jewelry::JewelryItem* row = nullptr;  // a ring or trinket
    friend bool operator==(const JewelPick&, const JewelPick&) = default;
};
struct AmuletPick {
    jewelry::Amulet amulet;  // the card's own copy
    friend bool operator==(const AmuletPick&, const AmuletPick&) = default;
};
struct GoldPick {
    uint32_t amount = 0;  // before the run's gold multiplier
    friend bool operator==(const GoldPick&, const GoldPick&) = default;
};
using OfferPick = std::variant<NewPick, UpgradePick, JewelPick, AmuletPick, GoldPick>;

// The copies of one ring or trinket the hero holds, in the order first taken.
struct JewelSlot {
    const jewelry::JewelryItem* row = nullptr;
    uint32_t best_rarity = 0;
    float total = 0;  // what the copies grant together
    uint32_t copies = 0;
};

// A ring, trinket or amulet as the client shows it on the hero.
struct EquippedItem {
    std::string name;
    std::vector<std::string> lines;
    uint32_t slot = 0;  // 1 neck, 10 and 11 fingers, 12 and 13 trinkets
    uint32_t entry = 0;
    uint32_t quality = 0;  // rarity + 1
    uint32_t inventory_type = 0;  // 2 neck, 11 finger, 12 trinket
    uint32_t display_id = 0;
    friend bool operator==(const EquippedItem&, const EquippedItem&) = default;
};

struct OfferCard {
    std::string title;
    std::string text;
    std::string icon;
    std::string name;
    std::vector<std::string> lines;
    OfferPick pick;
    uint32_t rarity = 0;  // 0 Common to 4 Legendary
    friend bool operator==(const OfferCard&, const OfferCard&) = default;
};

// The description of an ability instance for the hero's stats (the tooltip of a new spell).
using AbilityDescriber = std::function<std::string(const content::AbilityInstance&, const HeroStats&)>;

// The menu the server shows in the world in place of the game screens, when it shows one.
struct WorldPrompt {
    bool enabled = false;  // copied at run start from the hooks
    bool open = false;
    uint64_t owner = 0;
    uint32_t counter = 0;
    uint32_t id = 0;
    std::string text;
};

// What the run keeps about offers beside its hero: the open offer, what waits, what was banished.
// Pending level-ups, rerolls, gold, gold earned and the cache price live in the run itself.
struct OfferState {
    OfferKind open = OfferKind::none;
    uint32_t pending_caches = 0;
    uint32_t pending_guardians = 0;
    std::vector<OfferCard> cards;
    std::vector<std::string> banished;        // ability keys, "rank:" + ability key
    std::vector<std::string_view> excluded;   // ability keys kept out of new-spell cards
    bool four_choices = false;
    bool first_levelup_answered = false;
    std::vector<std::pair<std::string, uint32_t>> seen;  // (key, rarity) of jewelry shown
    uint32_t banishes = 0;
    bool skip_allowed = false;
    std::vector<JewelSlot> jewels;
    uint32_t lives_granted = 0;  // extra lives from jewelry, 2 at most
    std::optional<jewelry::Amulet> amulet;  // the worn one
    std::vector<EquippedItem> worn;
    WorldPrompt prompt;
    // Unset: a new spell's card shows the spell's name as its description.
    AbilityDescriber describe;
};

// The held copies of a ring or trinket, none when the hero holds none.
[[nodiscard]] const JewelSlot* held_jewel(const OfferState& offers, std::string_view key);

// What a new copy of the piece at a rarity adds to the hero's holding; extra lives stop at two.
[[nodiscard]] float jewel_offer_value(const OfferState& offers, const jewelry::JewelryItem& row, uint32_t rarity);

// The worn amulet's effects at its rank, none when no amulet is worn.
[[nodiscard]] std::vector<jewelry::JewelEffect> worn_amulet_effects(const OfferState& offers);

// What the worn amulet grants at its rank: stat totals, spell modifiers, legendary effects.
[[nodiscard]] jewelry::JewelryBuild worn_jewelry_build(const OfferState& offers);

// Adjusts every learned ability, and the racial one, by the spell modifiers of the worn amulet.
void refresh_jewelry_effects(Run& run);

// A fresh instance of an ability adjusted by the spell modifiers of the worn amulet.
[[nodiscard]] content::AbilityInstance offered_ability_instance(const OfferState& offers, std::string_view key);

// "" for 0, "I" to "X" for 1 to 10, "X+" above.
[[nodiscard]] std::string_view rank_numeral(uint32_t n);

// Builds the card of a pick at a rarity; an upgrade card draws its dimensions from the run's
// random generator.
[[nodiscard]] OfferCard build_offer_card(Run& run, const OfferState& offers, OfferPick pick, uint32_t rarity);

// The key under which the card can be banished: the ability key of a new spell, "rank:" and the
// key of a learned ability, the key of a jewel not held; none for gold, a held jewel and an
// upgrade past the learned list.
[[nodiscard]] std::optional<std::string> offer_banish_key(const Run& run, const OfferState& offers,
                                                        const OfferCard& card);

}  // namespace tessmar::rogue::game::offers
