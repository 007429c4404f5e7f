#include "korvath/formats/items/item_catalogs.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {
namespace {

using detail::ParseLabel;
using detail::ReadContext;
using detail::u32_or;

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
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        c.flags.insert_or_assign(*id, u32_or(r, 23));
        if (auto visual = r.u32(22); visual && *visual != 0) c.item_visuals.insert_or_assign(*id, *visual);
        if (auto name = detail::localized_non_empty(table, r, 13, locale)) c.names.insert_or_assign(*id, std::move(*name));
    }
    return c;
}

Result<SpellItemEnchantmentCatalog> spell_item_enchantments_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("SpellItemEnchantment")
                      .col("ID").numbered("Effect", 0, 3).numbered("EffectPointsMin", 0, 3)
                      .numbered("EffectPointsMax", 0, 3).numbered("EffectArg", 0, 3)
                      .numbered("Name", 0, 8, DbcColumnKind::String).col("NameFlags").col("ItemVisual").col("Flags")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "SpellItemEnchantment", std::move(schema), ReadContext::FullPath,
                                              ParseLabel::Bare));
    return spell_item_enchantments_from_table(table, data.locale_index);
}

std::optional<uint32_t> enchantment_item_visual(const SpellItemEnchantmentCatalog& c, uint32_t id) {
    return detail::find_copy(c.item_visuals, id);
}
std::optional<std::string> enchantment_name(const SpellItemEnchantmentCatalog& c, uint32_t id) {
    return detail::find_copy(c.names, id);
}
bool enchantment_flag_bit0(const SpellItemEnchantmentCatalog& c, uint32_t id) {
    return (detail::find_copy(c.flags, id).value_or(0) & 1) != 0;
}
bool enchantment_flag_bit1(const SpellItemEnchantmentCatalog& c, uint32_t id) {
    return (detail::find_copy(c.flags, id).value_or(0) & 2) != 0;
}
bool enchantment_known(const SpellItemEnchantmentCatalog& c, uint32_t id) { return c.flags.contains(id); }

Result<ItemClassCatalog> item_class_catalog_load(const GameData& data) {
    auto schema = detail::SchemaBuilder("ItemClass")
                      .col("ClassID").col("SubClassMapID").col("Flags")
                      .numbered("Name", 0, 8, DbcColumnKind::String).col("NameFlags")
                      .build();
    auto table = KORVATH_TRY(detail::load_dbc(data, "ItemClass", std::move(schema), ReadContext::FullPath,
                                              ParseLabel::Bare));
    ItemClassCatalog c;
    c.reserve(table.record_count());
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        if (auto name = detail::localized_non_empty(table, r, 3, data.locale_index)) c.insert_or_assign(*id, std::move(*name));
    }
    return c;
}

ItemSubClassCatalog item_subclass_catalog_from_tables(const DbcTable& subs, const DbcTable& masks, uint8_t locale) {
    ItemSubClassCatalog c;
    c.mask_names.reserve(masks.record_count());
    for (const auto& r : masks) {
        const auto cls = r.u32(0), mask = r.u32(1);
        if (!cls || !mask) continue;
        if (auto name = detail::localized_non_empty(masks, r, 2, locale)) c.mask_names.push_back({*cls, *mask, std::move(*name)});
    }
    for (const auto& r : subs) {
        const auto cls = r.u32(0), sub = r.u32(1);
        if (!cls || !sub) continue;
        const ItemSubClassKey key{*cls, *sub};
        c.subclasses.push_back(key);
        c.info.insert_or_assign(key, ItemSubClassInfo{detail::i32_or(r, 2, -1), detail::i32_or(r, 3, -1), u32_or(r, 4),
                                                      u32_or(r, 5), u32_or(r, 9)});
        auto display = detail::localized_non_empty(subs, r, 10, locale);
        auto verbose = detail::localized_non_empty(subs, r, 19, locale);
        if (verbose) c.names.insert_or_assign(key, std::move(*verbose));
        else if (display) c.names.insert_or_assign(key, *display);
        if (display) c.display_names.insert_or_assign(key, std::move(*display));
    }
    return c;
}

Result<ItemSubClassCatalog> item_subclass_catalog_load(const GameData& data) {
    auto sub_schema = detail::SchemaBuilder("ItemSubClass")
                          .col("Class").col("SubClass").col("PrerequisiteProficiency", DbcColumnKind::Int)
                          .col("PostrequisiteProficiency", DbcColumnKind::Int).col("Flags").col("DisplayFlags")
                          .col("WeaponParrySeq").col("WeaponReadySeq").col("WeaponAttackSeq").col("WeaponSwingSize")
                          .numbered("DisplayName", 0, 8, DbcColumnKind::String).col("DisplayNameFlags")
                          .numbered("VerboseName", 0, 8, DbcColumnKind::String).col("VerboseNameFlags")
                          .build();
    auto mask_schema = detail::SchemaBuilder("ItemSubClassMask")
                           .col("ClassID").col("Mask").numbered("Name", 0, 8, DbcColumnKind::String).col("NameFlags")
                           .build();
    auto subs = KORVATH_TRY(detail::load_dbc(data, "ItemSubClass", std::move(sub_schema), ReadContext::FullPath,
                                             ParseLabel::Bare));
    auto masks = KORVATH_TRY(detail::load_dbc(data, "ItemSubClassMask", std::move(mask_schema), ReadContext::FullPath,
                                              ParseLabel::Bare));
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
    return (item_subclass_display_flags(c, cls, sub) & 1) != 0;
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
    for (const auto& r : effects) {
        const auto id = r.u32(0);
        auto model = dbc::dbc_record_string(effects, r, 1);
        if (id && model) models.insert_or_assign(*id, std::move(*model));
    }
    ItemVisualCatalog c;
    c.reserve(visuals.record_count());
    for (const auto& r : visuals) {
        const auto id = r.u32(0);
        if (!id) continue;
        ItemVisualRecord rec;
        for (size_t i = 0; i < 5; ++i) {
            const auto effect = r.i32(i + 1);
            if (!effect || *effect <= 0) continue;
            rec.effect_models[i] = detail::find_copy(models, static_cast<uint32_t>(*effect));
        }
        c.insert_or_assign(*id, std::move(rec));
    }
    return c;
}

Result<ItemVisualCatalog> item_visual_catalog_load(const GameData& data) {
    auto effect_schema = detail::SchemaBuilder("ItemVisualEffects").col("ID").col("Model", DbcColumnKind::String).build();
    auto effects = KORVATH_TRY(detail::load_dbc(data, "ItemVisualEffects", std::move(effect_schema), ReadContext::FullPath,
                                                ParseLabel::Bare));
    auto visual_schema = detail::SchemaBuilder("ItemVisuals").col("ID").numbered("Effect", 0, 5).build();
    auto visuals = KORVATH_TRY(detail::load_dbc(data, "ItemVisuals", std::move(visual_schema), ReadContext::FullPath,
                                                ParseLabel::Bare));
    return item_visual_catalog_from_tables(effects, visuals);
}

const ItemVisualRecord* item_visual_get(const ItemVisualCatalog& c, int32_t id) {
    if (id <= 0) return nullptr;
    return detail::find_or_null(c, static_cast<uint32_t>(id));
}

}  // namespace korvath::formats
