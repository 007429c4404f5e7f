#include "korvath/formats/items/item_catalogs.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using detail::column;
using detail::Localized;
using detail::ParseLabel;
using detail::ReadContext;

constexpr uint32_t kEnchantmentFlagBit0 = 0x1;
constexpr uint32_t kEnchantmentFlagBit1 = 0x2;
constexpr uint32_t kSubclassDisplayFlag = 0x1;

struct EnchantmentRow {
    std::string name;  // empty: none
    uint32_t item_visual = 0;  // 0: none
    uint32_t flags = 0;
};
constexpr detail::TableColumns kEnchantmentColumns{
    "SpellItemEnchantment", 24,
    column<&EnchantmentRow::name, Localized>(13),
    column<&EnchantmentRow::item_visual>(22),
    column<&EnchantmentRow::flags>(23),
};

struct ItemClassRow {
    std::string name;
};
constexpr detail::TableColumns kItemClassColumns{"ItemClass", 12, column<&ItemClassRow::name, Localized>(3)};

struct SubClassRow {
    uint32_t class_id = 0;
    uint32_t subclass = 0;
    int32_t prerequisite_proficiency = -1;
    int32_t postrequisite_proficiency = -1;
    uint32_t flags = 0;
    uint32_t display_flags = 0;
    uint32_t weapon_swing_size = 0;
    std::string display_name;  // empty: none
    std::string verbose_name;
};
constexpr detail::TableColumns kSubClassColumns{
    "ItemSubClass", 28,
    column<&SubClassRow::class_id>(0),
    column<&SubClassRow::subclass>(1),
    column<&SubClassRow::prerequisite_proficiency, detail::Or<-1>>(2),
    column<&SubClassRow::postrequisite_proficiency, detail::Or<-1>>(3),
    column<&SubClassRow::flags>(4),
    column<&SubClassRow::display_flags>(5),
    column<&SubClassRow::weapon_swing_size>(9),
    column<&SubClassRow::display_name, Localized>(10),
    column<&SubClassRow::verbose_name, Localized>(19),
};

struct SubClassMaskRow {
    std::optional<uint32_t> class_id;  // rows without a class or a mask are left out
    std::optional<uint32_t> mask;
    std::string name;
};
constexpr detail::TableColumns kSubClassMaskColumns{
    "ItemSubClassMask", 11,
    column<&SubClassMaskRow::class_id>(0),
    column<&SubClassMaskRow::mask>(1),
    column<&SubClassMaskRow::name, Localized>(2),
};

struct VisualEffectRow {
    std::optional<std::string> model;  // rows without one are left out
};
constexpr detail::TableColumns kVisualEffectColumns{"ItemVisualEffects", 2, column<&VisualEffectRow::model>(1)};

struct VisualRow {
    std::array<std::optional<int32_t>, 5> effects;  // ItemVisualEffects ids; none or not above 0: none
};
constexpr detail::TableColumns kVisualColumns{"ItemVisuals", 6, column<&VisualRow::effects>(1)};

template <typename Visit>
void subclasses_in_mask(const ItemSubClassCatalog& c, uint32_t cls, uint32_t mask, Visit visit) {
    for (const auto& [c2, s] : c.subclasses) {
        if (c2 == cls && s < 32 && (mask & (1u << s))) {
            if (!visit(ItemSubClassKey{c2, s})) return;
        }
    }
}

std::optional<std::string> exact_mask_name(const ItemSubClassCatalog& c, uint32_t cls, uint32_t mask) {
    for (const auto& m : c.mask_names) {
        if (m.class_id == cls && m.mask == mask) return m.name;
    }
    return std::nullopt;
}

}  // namespace

SpellItemEnchantmentCatalog spell_item_enchantments_from_table(const DbcTable& table, uint8_t locale) {
    SpellItemEnchantmentCatalog c;
    c.flags.reserve(table.record_count());
    detail::for_each_record(kEnchantmentColumns, table, locale, [&](uint32_t id, EnchantmentRow r) {
        c.flags.insert_or_assign(id, r.flags);
        detail::assign_or_erase(c.item_visuals, id, r.item_visual != 0, r.item_visual);
        detail::assign_or_erase(c.names, id, !r.name.empty(), std::move(r.name));
    });
    return c;
}

Result<SpellItemEnchantmentCatalog> spell_item_enchantments_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kEnchantmentColumns, ReadContext::FullPath, ParseLabel::Bare));
    return spell_item_enchantments_from_table(table, data.locale_index);
}

std::optional<uint32_t> enchantment_item_visual(const SpellItemEnchantmentCatalog& c, uint32_t id) {
    return detail::find_copy(c.item_visuals, id);
}
std::optional<std::string> enchantment_name(const SpellItemEnchantmentCatalog& c, uint32_t id) {
    return detail::find_copy(c.names, id);
}
bool enchantment_flag_bit0(const SpellItemEnchantmentCatalog& c, uint32_t id) {
    return (detail::find_copy(c.flags, id).value_or(0) & kEnchantmentFlagBit0) != 0;
}
bool enchantment_flag_bit1(const SpellItemEnchantmentCatalog& c, uint32_t id) {
    return (detail::find_copy(c.flags, id).value_or(0) & kEnchantmentFlagBit1) != 0;
}
bool enchantment_known(const SpellItemEnchantmentCatalog& c, uint32_t id) { return c.flags.contains(id); }

Result<ItemClassCatalog> item_class_catalog_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kItemClassColumns, ReadContext::FullPath, ParseLabel::Bare));
    ItemClassCatalog c;
    c.reserve(table.record_count());
    detail::for_each_record(kItemClassColumns, table, data.locale_index, [&](uint32_t id, ItemClassRow r) {
        if (!r.name.empty()) c.insert_or_assign(id, std::move(r.name));
    });
    return c;
}

ItemSubClassCatalog item_subclass_catalog_from_tables(const DbcTable& subs, const DbcTable& masks, uint8_t locale) {
    ItemSubClassCatalog c;
    c.mask_names.reserve(masks.record_count());
    for (const auto& row : masks) {
        auto r = detail::read_record(kSubClassMaskColumns, masks, row, locale);
        if (r.class_id && r.mask && !r.name.empty()) c.mask_names.push_back({*r.class_id, *r.mask, std::move(r.name)});
    }
    // Keyed by (class, subclass), both of which the row must hold; a later row replaces an
    // earlier one, and every such row is listed in file order.
    for (const auto& row : subs) {
        if (!row.u32(0) || !row.u32(1)) continue;
        auto r = detail::read_record(kSubClassColumns, subs, row, locale);
        const ItemSubClassKey key{r.class_id, r.subclass};
        c.subclasses.push_back(key);
        c.info.insert_or_assign(key, ItemSubClassInfo{r.prerequisite_proficiency, r.postrequisite_proficiency, r.flags,
                                                      r.display_flags, r.weapon_swing_size});
        const bool has_display = !r.display_name.empty();
        if (!r.verbose_name.empty()) c.names.insert_or_assign(key, std::move(r.verbose_name));
        else detail::assign_or_erase(c.names, key, has_display, r.display_name);
        detail::assign_or_erase(c.display_names, key, has_display, std::move(r.display_name));
    }
    return c;
}

Result<ItemSubClassCatalog> item_subclass_catalog_load(const GameData& data) {
    auto subs = KORVATH_TRY(detail::load_table(data, kSubClassColumns, ReadContext::FullPath, ParseLabel::Bare));
    auto masks = KORVATH_TRY(detail::load_table(data, kSubClassMaskColumns, ReadContext::FullPath, ParseLabel::Bare));
    return item_subclass_catalog_from_tables(subs, masks, data.locale_index);
}

std::optional<std::string> item_class_name(const ItemClassCatalog& c, uint32_t id) { return detail::find_copy(c, id); }
std::optional<std::string> item_subclass_name(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub) {
    return detail::find_copy(c.names, ItemSubClassKey{cls, sub});
}
std::optional<std::string> item_subclass_display_name(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub) {
    return detail::find_copy(c.display_names, ItemSubClassKey{cls, sub});
}
uint32_t item_subclass_flags(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub) {
    const auto* i = detail::find_or_null(c.info, ItemSubClassKey{cls, sub});
    return i ? i->flags : 0;
}
uint32_t item_subclass_display_flags(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub) {
    const auto* i = detail::find_or_null(c.info, ItemSubClassKey{cls, sub});
    return i ? i->display_flags : 0;
}
bool item_subclass_display_flag(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub) {
    return (item_subclass_display_flags(c, cls, sub) & kSubclassDisplayFlag) != 0;
}
std::optional<uint32_t> item_subclass_swing_size(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub) {
    const auto* i = detail::find_or_null(c.info, ItemSubClassKey{cls, sub});
    if (!i) return std::nullopt;
    return i->weapon_swing_size;
}
std::optional<int32_t> item_subclass_prerequisite_proficiency(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub) {
    const auto* i = detail::find_or_null(c.info, ItemSubClassKey{cls, sub});
    if (!i || i->prerequisite_proficiency == -1) return std::nullopt;
    return i->prerequisite_proficiency;
}
std::optional<int32_t> item_subclass_proficiency(const ItemSubClassCatalog& c, uint32_t cls, uint32_t sub) {
    const auto* i = detail::find_or_null(c.info, ItemSubClassKey{cls, sub});
    if (!i) return std::nullopt;
    if (i->prerequisite_proficiency != -1) return i->prerequisite_proficiency;
    if (i->postrequisite_proficiency != -1) return i->postrequisite_proficiency;
    return std::nullopt;
}
std::vector<uint32_t> item_subclass_ids_of_class(const ItemSubClassCatalog& c, uint32_t cls) {
    std::vector<uint32_t> ids;
    for (const auto& [c2, s] : c.subclasses) {
        if (c2 == cls) ids.push_back(s);
    }
    return ids;
}

std::optional<std::string> item_subclass_mask_name(const ItemSubClassCatalog& c, uint32_t cls, uint32_t mask) {
    if (auto exact = exact_mask_name(c, cls, mask)) return exact;
    std::optional<std::string> found;
    subclasses_in_mask(c, cls, mask, [&](const ItemSubClassKey& key) {
        found = detail::find_copy(c.display_names, key);
        return !found;
    });
    return found;
}

std::optional<std::string> item_subclass_mask_text(const ItemSubClassCatalog& c, uint32_t cls, uint32_t mask) {
    if (auto exact = exact_mask_name(c, cls, mask)) return exact;
    std::string text;
    bool any = false;
    subclasses_in_mask(c, cls, mask, [&](const ItemSubClassKey& key) {
        if (const auto* name = detail::find_or_null(c.names, key)) {
            if (any) text += ", ";
            text += *name;
            any = true;
        }
        return true;
    });
    if (!any) return std::nullopt;
    return text;
}

ItemVisualCatalog item_visual_catalog_from_tables(const DbcTable& effects, const DbcTable& visuals) {
    std::unordered_map<uint32_t, std::string> models;
    models.reserve(effects.record_count());
    detail::for_each_record(kVisualEffectColumns, effects, 0, [&](uint32_t id, VisualEffectRow r) {
        if (r.model) models.insert_or_assign(id, std::move(*r.model));
    });
    ItemVisualCatalog c;
    c.reserve(visuals.record_count());
    detail::for_each_record(kVisualColumns, visuals, 0, [&](uint32_t id, const VisualRow& r) {
        ItemVisualRecord rec;
        for (size_t i = 0; i < r.effects.size(); ++i) {
            const auto effect = r.effects[i];
            if (!effect || *effect <= 0) continue;
            rec.effect_models[i] = detail::find_copy(models, static_cast<uint32_t>(*effect));
        }
        c.insert_or_assign(id, std::move(rec));
    });
    return c;
}

Result<ItemVisualCatalog> item_visual_catalog_load(const GameData& data) {
    auto effects = KORVATH_TRY(detail::load_table(data, kVisualEffectColumns, ReadContext::FullPath, ParseLabel::Bare));
    auto visuals = KORVATH_TRY(detail::load_table(data, kVisualColumns, ReadContext::FullPath, ParseLabel::Bare));
    return item_visual_catalog_from_tables(effects, visuals);
}

const ItemVisualRecord* item_visual_get(const ItemVisualCatalog& c, int32_t id) {
    if (id <= 0) return nullptr;
    return detail::find_or_null(c, static_cast<uint32_t>(id));
}

}  // namespace korvath::formats
