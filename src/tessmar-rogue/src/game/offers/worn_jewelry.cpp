#include "game/offers/worn_jewelry.hpp"

#include <algorithm>
#include <atomic>
#include <fmt/format.h>

#include "korvath/protocol/messages/field_indices.hpp"
#include "tessmar/rogue/game/offers/offer_flow.hpp"
#include "tessmar/rogue/game/run.hpp"
#include "tessmar/rogue/proto/objects.hpp"
#include "tessmar/rogue/proto/update_object.hpp"

namespace tessmar::rogue::game::offers {
namespace {

namespace field = korvath::protocol::field_index;

constexpr uint32_t first_item_entry = 900000;
constexpr Guid item_guid_base = 0x4000000000000000ull;
constexpr uint16_t inventory_field_base = 486;  // two words per equipment slot
constexpr std::array<uint32_t, 2> ring_slots{10, 11};
constexpr std::array<uint32_t, 2> trinket_slots{12, 13};
constexpr uint32_t neck_slot = 1;
constexpr uint32_t neck_type = 2;
constexpr uint32_t finger_type = 11;
constexpr uint32_t trinket_type = 12;

// Process-wide: every item made anywhere in the process takes the next number.
std::atomic<uint32_t> made_items{0};

Guid item_guid(uint32_t entry) { return item_guid_base + entry; }

void set_slot(Run& run, uint32_t slot, Guid guid) {
    const auto index = static_cast<uint16_t>(inventory_field_base + 2 * slot);
    set_hero_field(run, index, static_cast<uint32_t>(guid));
    set_hero_field(run, static_cast<uint16_t>(index + 1), static_cast<uint32_t>(guid >> 32));
}

std::vector<EquippedItem> shown_items(const Run& run, const OfferState& offers) {
    std::vector<EquippedItem> items;
    for (auto kind : {jewelry::JewelrySlotKind::ring, jewelry::JewelrySlotKind::trinket}) {
        const bool ring = kind == jewelry::JewelrySlotKind::ring;
        const auto& slots = ring ? ring_slots : trinket_slots;
        size_t used = 0;
        for (const JewelSlot& held : offers.jewels) {
            if (held.row->slot != kind || used == slots.size()) continue;
            std::string name = jewelry::jewelry_item_name(*held.row, run.translate);
            if (held.copies > 1) name += fmt::format(" {}", rank_numeral(held.copies));
            items.push_back({.name = std::move(name),
                             .lines = jewelry::jewelry_item_sentences(*held.row, held.total, run.translate),
                             .slot = slots[used++],
                             .entry = 0,
                             .quality = held.best_rarity + 1,
                             .inventory_type = ring ? finger_type : trinket_type,
                             .display_id = jewelry::jewel_icon_display_id(held.row->icon)});
        }
    }
    if (const auto& a = offers.amulet) {
        std::string name = a->name;
        if (a->rank >= 2) name += fmt::format(" {}", rank_numeral(a->rank));
        items.push_back({.name = std::move(name),
                         .lines = jewelry::jewel_effect_sentences(worn_amulet_effects(offers), run.translate),
                         .slot = neck_slot,
                         .entry = 0,
                         .quality = a->rarity + 1,
                         .inventory_type = neck_type,
                         .display_id = jewelry::jewel_icon_display_id(a->icon)});
    }
    return items;
}

bool same_shown(const EquippedItem& a, const EquippedItem& b) {
    return a.slot == b.slot && a.name == b.name && a.quality == b.quality && a.lines == b.lines;
}

}  // namespace

void reset_item_entries() { made_items.store(0, std::memory_order_relaxed); }

uint32_t next_item_entry() { return first_item_entry + made_items.fetch_add(1, std::memory_order_relaxed); }

void refresh_worn_jewelry(Run& run, OfferState& offers) {
    std::vector<EquippedItem> items = shown_items(run, offers);
    proto::UpdateBatch made;
    for (EquippedItem& item : items) {
        const auto old = std::ranges::find_if(offers.worn, [&](const EquippedItem& o) { return same_shown(o, item); });
        if (old != offers.worn.end()) {
            item.entry = old->entry;
            continue;
        }
        item.entry = next_item_entry();
        proto::FieldValues fields;
        proto::update_fields_set_u64(fields, field::OBJECT_GUID, item_guid(item.entry));
        proto::update_fields_set(fields, field::OBJECT_ENTRY, item.entry);
        proto::update_fields_set_u64(fields, field::ITEM_OWNER, run.hero_guid);
        proto::update_create_item(made, item_guid(item.entry), fields);
        set_slot(run, item.slot, item_guid(item.entry));
    }
    for (const EquippedItem& old : offers.worn) {
        if (std::ranges::none_of(items, [&](const EquippedItem& i) { return i.slot == old.slot; })) set_slot(run, old.slot, 0);
    }
    if (made.count > 0) run.packets.push_back(proto::update_batch_finish(made));
    for (const EquippedItem& old : offers.worn) {
        if (std::ranges::none_of(items, [&](const EquippedItem& i) { return i.entry == old.entry; })) {
            run.packets.push_back(proto::build_destroy_object(item_guid(old.entry)));
        }
    }
    offers.worn = std::move(items);
}

}  // namespace tessmar::rogue::game::offers
