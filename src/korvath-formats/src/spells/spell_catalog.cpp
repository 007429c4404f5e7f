#include "korvath/formats/spells/spell_catalog.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <variant>

#include "korvath/dbc/utf8.hpp"
#include "tables/table_rows.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcColumnKind;
using dbc::DbcRecord;

using SpellRow = dbc::DbcRowView;

constexpr size_t kEffect = 61;
constexpr size_t kDieSides = 64;
constexpr size_t kBaseDice = 67;
constexpr size_t kDicePerLevel = 70;
constexpr size_t kRealPointsPerLevel = 73;
constexpr size_t kBasePoints = 76;
constexpr size_t kEffectMechanic = 79;
constexpr size_t kImplicitA = 82;
constexpr size_t kImplicitB = 85;
constexpr size_t kRadius = 88;
constexpr size_t kAura = 91;
constexpr size_t kAmplitude = 94;
constexpr size_t kMultipleValue = 97;
constexpr size_t kChainTargets = 100;
constexpr size_t kItemType = 103;
constexpr size_t kMiscValue = 106;
constexpr size_t kTriggerSpell = 109;
constexpr size_t kPointsPerCombo = 112;
constexpr size_t kDamageMultiplier = 167;

constexpr uint32_t kEffectOpenLock = 33;
constexpr uint32_t kEffectLearnSpell = 36;
constexpr uint32_t kEffectLanguage = 39;
constexpr uint32_t kEffectSkillStep = 44;
constexpr uint32_t kEffectLearnPetSpell = 57;
constexpr uint32_t kAuraShapeshift = 36;

constexpr size_t kSpellColumns = 173;
// Columns 170-172 are not kept.
constexpr size_t kKeptColumns = 170;

// The kind of each column of Spell.dbc: floats for the speed and the per-effect float triples,
// texts at the first (enUS) column of each localized text, integers elsewhere.
constexpr DbcColumnKind spell_column_kind(size_t c) {
    if (c == 37 || (c >= 73 && c <= 75) || (c >= 97 && c <= 99) || (c >= 112 && c <= 114) ||
        (c >= 167 && c <= 169))
        return DbcColumnKind::Float;
    if (c == 120 || c == 129 || c == 138 || c == 147) return DbcColumnKind::String;
    return DbcColumnKind::Uint;
}

// True when the table's fields are Spell.dbc's, kind for kind, as a table parsed with
// spell_schema() has them.
bool has_spell_kinds(const dbc::DbcTable& table) {
    const auto kinds = table.field_kinds();
    if (kinds.size() != kSpellColumns) return false;
    for (size_t c = 0; c < kSpellColumns; ++c)
        if (kinds[c] != spell_column_kind(c)) return false;
    return true;
}

// The per-effect triples of a field reader `Self` (u, s and f of one field each).
template <typename Self>
struct EffectTriples {
    std::array<uint32_t, 3> u3(size_t k) const { return {self().u(k), self().u(k + 1), self().u(k + 2)}; }
    std::array<int32_t, 3> s3(size_t k) const { return {self().s(k), self().s(k + 1), self().s(k + 2)}; }
    std::array<float, 3> f3(size_t k) const { return {self().f(k), self().f(k + 1), self().f(k + 2)}; }

private:
    const Self& self() const { return static_cast<const Self&>(*this); }
};

// A record's fields read straight from its bytes, for tables with Spell.dbc's kinds: an integer
// column holds an integer and a float column a float, so no kind needs checking.
class RawSpellFields : public EffectTriples<RawSpellFields> {
public:
    explicit RawSpellFields(const uint8_t* words) : words_(words) {}
    uint32_t u(size_t k) const {
        assert(spell_column_kind(k) == DbcColumnKind::Uint);
        return word(k);
    }
    int32_t s(size_t k) const { return static_cast<int32_t>(u(k)); }
    float f(size_t k) const {
        assert(spell_column_kind(k) == DbcColumnKind::Float);
        return std::bit_cast<float>(word(k));
    }

private:
    uint32_t word(size_t k) const {
        uint32_t v;
        std::memcpy(&v, words_ + 4 * k, 4);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
        return v;
    }
    const uint8_t* words_;
};

// A row's fields as the record keeps them, read in one pass: an integer field's value, 0 for
// another kind or past the row's end; floats are read where they are needed.
class SpellFields : public EffectTriples<SpellFields> {
public:
    explicit SpellFields(const SpellRow r) : row_(r) { r.read_ints(0, kKeptColumns, ints_.data()); }
    uint32_t u(size_t k) const { return ints_[k]; }
    int32_t s(size_t k) const { return static_cast<int32_t>(ints_[k]); }
    float f(size_t k) const { return row_.f32(k).value_or(0.0f); }

private:
    SpellRow row_;
    std::array<uint32_t, kKeptColumns> ints_;  // the text columns' words are read but not used
};

// The localized texts of the four text columns. Neighbouring rows often share a text (ranks of
// one spell share their descriptions), so the last record's text is copied when a row repeats
// its offset, without reading the block again.
class SpellTexts {
public:
    // The first (enUS) columns of the name, subtext, description and aura description.
    static constexpr std::array<size_t, 4> kFirst = {120, 129, 138, 147};

    SpellTexts(const dbc::DbcTable& table, uint8_t locale) : table_(table), locale_(locale) {}

    // Text `slot` of the row whatever its field's kind; none when absent or empty.
    std::optional<std::string> read(size_t slot, const SpellRow r) {
        const auto field = r.field(kFirst[slot] + locale_);
        pending_[slot] = kNoOffset;
        if (!field) return std::nullopt;
        const uint32_t offset = field->value;
        pending_[slot] = offset;
        if (offset == last_[slot].offset) {
            if (!last_[slot].text) return std::nullopt;
            return *last_[slot].text;
        }
        const auto bytes = table_.text_at(offset);
        if (!bytes || bytes->empty()) return std::nullopt;
        return dbc::utf8_lossy(*bytes);
    }
    // Keeps the texts of the record just stored. The records are reserved up front and never
    // move; a later row with the same id replaces the record, and is remembered in its turn.
    void remember(const SpellRecord& rec) {
        const std::string* texts[4] = {rec.name.empty() ? nullptr : &rec.name, opt(rec.name_subtext),
                                       opt(rec.description), opt(rec.aura_description)};
        for (size_t slot = 0; slot < 4; ++slot) last_[slot] = {pending_[slot], texts[slot]};
    }

private:
    static constexpr uint64_t kNoOffset = ~uint64_t{0};
    static const std::string* opt(const std::optional<std::string>& t) { return t ? &*t : nullptr; }
    struct Last {
        uint64_t offset = kNoOffset;
        const std::string* text = nullptr;  // none: the offset gives no text
    };

    const dbc::DbcTable& table_;
    uint8_t locale_;
    std::array<uint64_t, 4> pending_{kNoOffset, kNoOffset, kNoOffset, kNoOffset};
    std::array<Last, 4> last_{};
};

// The icon paths by id: a table indexed by id while the ids stay compact, else the map.
class IconLookup {
public:
    explicit IconLookup(const SpellIconPaths& icons) : icons_(icons) {
        uint32_t top = 0;
        for (const auto& [id, path] : icons) top = std::max(top, id);
        if (top >= 4 * icons.size() + kDenseSlack) return;
        dense_.assign(size_t{top} + 1, nullptr);
        for (const auto& [id, path] : icons) dense_[id] = &path;
    }
    std::optional<std::string> path(uint32_t id) const {
        if (id == 0) return std::nullopt;
        const std::string* found = nullptr;
        if (!dense_.empty()) {
            if (id < dense_.size()) found = dense_[id];
        } else if (const auto it = icons_.find(id); it != icons_.end()) {
            found = &it->second;
        }
        if (!found) return std::nullopt;
        return *found;
    }

private:
    static constexpr size_t kDenseSlack = 65536;
    const SpellIconPaths& icons_;
    std::vector<const std::string*> dense_;
};

// The row as a record, every member initialized once.
template <typename Fields>
SpellRecord record_of(SpellTexts& texts, const SpellRow row, const Fields& r, uint32_t id,
                      const IconLookup& icons, const std::unordered_set<uint32_t>& flagged) {
    const auto effects = r.u3(kEffect);
    const auto auras = r.u3(kAura);
    const auto misc = r.s3(kMiscValue);
    const auto implicit_a = r.u3(kImplicitA);
    const uint32_t attributes = r.u(6);
    const uint32_t category = r.u(2);
    const uint32_t active_icon_id = r.u(118);
    SpellRecord rec{
        .open_lock = std::nullopt,  // set below, in place
        .name = texts.read(0, row).value_or(std::string()),
        .name_subtext = texts.read(1, row),
        .icon_path = icons.path(r.u(117)),
        .active_icon_path = icons.path(active_icon_id),
        .description = texts.read(2, row),
        .aura_description = texts.read(3, row),
        .shapeshift_form = std::nullopt,
        .family_flags = uint64_t{r.u(161)} | (uint64_t{r.u(162)} << 32),
        .totems = {r.u(40), r.u(41)},
        .reagents = {{{r.u(42), r.u(50)}, {r.u(43), r.u(51)}, {r.u(44), r.u(52)},
                      {r.u(45), r.u(53)}, {r.u(46), r.u(54)}, {r.u(47), r.u(55)},
                      {r.u(48), r.u(56)}, {r.u(49), r.u(57)}}},
        .id = id,
        .visual = r.u(115),
        .speed = r.f(37),
        .attributes = attributes,
        .school = r.u(1),
        .mechanic = r.u(5),
        .attributes_ex = r.u(7),
        .attributes_ex2 = r.u(8),
        .attributes_ex3 = r.u(9),
        .attributes_ex4 = r.u(10),
        .family_name = r.u(160),
        .prevention_type = r.u(165),
        .modal_next_spell = r.u(38),
        .cast_ui = r.u(3),
        .effects = effects,
        .base_level = r.u(28),
        .max_level = r.u(27),
        .spell_level = r.u(29),
        .dispel = r.u(4),
        .category = category,
        .recovery_time = r.u(19),
        .interrupt_flags = r.u(21),
        .aura_interrupt_flags = r.u(22),
        .channel_interrupt_flags = r.u(23),
        .category_recovery_time = r.u(20),
        .start_recovery_category = r.u(157),
        .start_recovery_time = r.u(158),
        .power_type = r.u(31),
        .mana_cost = r.u(32),
        .mana_cost_percentage = r.u(156),
        .mana_cost_per_level = r.u(33),
        .mana_per_second = r.u(34),
        .range_index = r.u(36),
        .targets = r.u(13),
        .target_creature_type = r.u(14),
        .implicit_target = implicit_a[0],
        .implicit_targets_a = implicit_a,
        .implicit_targets_b = r.u3(kImplicitB),
        .stances = r.u(11),
        .stances_not = r.u(12),
        .caster_aura_state = r.u(16),
        .target_aura_state = r.u(17),
        .equipped_item_class = r.u(58),
        .equipped_item_subclass_mask = r.u(59),
        .equipped_item_inventory_type_mask = r.u(60),
        .requires_spell_focus = r.u(15),
        .stance_bar_order = r.u(166),
        .active_icon_id = active_icon_id,
        .duration_index = r.u(30),
        .casting_time_index = r.u(18),
        .proc_flags = r.u(24),
        .proc_chance = r.u(25),
        .proc_charges = r.u(26),
        .stack_amount = r.u(39),
        .max_target_level = r.u(159),
        .max_affected_targets = r.u(163),
        .effect_base_points = r.s3(kBasePoints),
        .effect_die_sides = r.s3(kDieSides),
        .effect_base_dice = r.u3(kBaseDice),
        .effect_amplitude = r.u3(kAmplitude),
        .effect_aura = auras,
        .effect_mechanic = r.u3(kEffectMechanic),
        .effect_radius_index = r.u3(kRadius),
        .effect_chain_targets = r.u3(kChainTargets),
        .effect_multiple_value = r.f3(kMultipleValue),
        .damage_multiplier = r.f3(kDamageMultiplier),
        .effect_points_per_combo_point = r.f3(kPointsPerCombo),
        .effect_trigger_spell = r.u3(kTriggerSpell),
        .effect_item_type = r.u3(kItemType),
        .effect_misc_value = misc,
        .effect_dice_per_level = r.u3(kDicePerLevel),
        .effect_real_points_per_level = r.f3(kRealPointsPerLevel),
        .passive = (attributes & 0x40) != 0,
        .category_flagged = flagged.contains(category),
    };
    // The optionals are set in place: built aside, they would cost a store-forwarding stall.
    for (size_t i = 0; i < 3; ++i) {  // the first matching slot answers
        if (effects[i] == kEffectOpenLock && !rec.open_lock) rec.open_lock.emplace(i, misc[i]);
        if (auras[i] == kAuraShapeshift && !rec.shapeshift_form) rec.shapeshift_form.emplace(misc[i]);
    }
    return rec;
}

// The learn entries of a record's effect slots (a missing field reads 0 in the record, so an
// effect, trigger or misc value that is absent or of another kind never matches).
SpellLearnEntries learn_entries_of(const SpellRecord& rec) {
    SpellLearnEntries entries;
    for (size_t i = 0; i < 3; ++i) {
        const uint32_t trigger = rec.effect_trigger_spell[i];
        const int32_t skill = rec.effect_misc_value[i];
        if (rec.effects[i] == kEffectLearnSpell && trigger != 0) {
            entries.items[entries.count++] = LearnSpell{trigger};
        } else if (rec.effects[i] == kEffectSkillStep && skill > 0) {
            const int64_t step = int64_t{rec.effect_base_points[i]} + rec.effect_die_sides[i];
            entries.items[entries.count++] =
                SkillStep{skill, std::max<int32_t>(0, static_cast<int32_t>(step))};
        } else if (rec.effects[i] == kEffectLearnPetSpell && trigger != 0) {
            entries.items[entries.count++] = LearnPetSpell{trigger};
        }
    }
    return entries;
}

// The taught spell, learn entries and language a record gives.
void add_derived(SpellCatalog& catalog, const SpellRecord& rec) {
    const SpellLearnEntries entries = learn_entries_of(rec);
    // The taught spell is the first learn-spell entry, the slots being in order.
    for (const SpellLearnEntry& entry : entries.view()) {
        if (const auto* learn = std::get_if<LearnSpell>(&entry)) {
            catalog.taught_spells.try_emplace_with(rec.id, [&] { return learn->spell; });
            break;
        }
    }
    if (entries.count != 0) {
        catalog.learn_entries.insert_or_assign_with(rec.id, [&] { return entries; });
    }
    if (rec.effects[0] == kEffectLanguage && rec.effect_misc_value[0] > 0) {
        catalog.languages.insert_or_assign_with(rec.id, [&] { return rec.effect_misc_value[0]; });
    }
}

}  // namespace

Result<SpellIconPaths> spell_icon_paths_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_dbc(data, "SpellIcon", spell_icon_schema()));
    return spell_icon_paths_from_table(table);
}

Result<SpellCatalog> spell_catalog_load(const GameData& data) {
    auto icons = KORVATH_TRY(spell_icon_paths_load(data));
    auto dispel = KORVATH_TRY(spell_dispel_types_load(data));
    auto categories = KORVATH_TRY(detail::load_dbc(data, "SpellCategory", spell_category_schema()));
    const auto flagged = spell_flagged_categories_from_table(categories);
    auto spells = KORVATH_TRY(detail::load_dbc(data, "Spell", spell_schema()));
    return spell_catalog_from_table(spells, icons, flagged, std::move(dispel), data.locale_index);
}

dbc::DbcSchema spell_schema() {
    detail::SchemaBuilder b("Spell");
    auto name = [](size_t c) -> std::string {
        auto stem = [](const char* s, size_t slot) { return std::string(s) + std::to_string(slot); };
        if (c == 37) return "Speed";
        if (c >= 73 && c <= 75) return stem("EffectRealPointsPerLevel", c - 73);
        if (c >= 97 && c <= 99) return stem("EffectMultipleValue", c - 97);
        if (c >= 112 && c <= 114) return stem("EffectPointsPerComboPoint", c - 112);
        if (c == 120) return "NameEnUs";
        if (c == 129) return "NameSubtextEnUs";
        if (c == 138) return "DescriptionEnUs";
        if (c == 147) return "AuraDescriptionEnUs";
        if (c >= 167 && c <= 169) return stem("DmgMultiplier", c - 167);
        return stem("F", c);
    };
    for (size_t c = 0; c < kSpellColumns; ++c) b.col(name(c), spell_column_kind(c));
    return b.build();
}

dbc::DbcSchema spell_icon_schema() {
    return detail::SchemaBuilder("SpellIcon").col("ID").col("TextureFilename", DbcColumnKind::String).build();
}

dbc::DbcSchema spell_category_schema() {
    return detail::SchemaBuilder("SpellCategory").col("ID").col("Flags").build();
}

SpellIconPaths spell_icon_paths_from_table(const dbc::DbcTable& table) {
    SpellIconPaths icons;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        if (!id) continue;
        auto path = dbc::dbc_record_string(table, r, 1);
        if (!path) continue;
        icons[*id] = std::move(*path);
    }
    return icons;
}

std::unordered_set<uint32_t> spell_flagged_categories_from_table(const dbc::DbcTable& table) {
    std::unordered_set<uint32_t> flagged;
    for (const auto& r : table) {
        const auto id = r.u32(0);
        const auto flags = r.u32(1);
        if (id && flags && (*flags & 0x2)) flagged.insert(*id);
    }
    return flagged;
}

SpellCatalog spell_catalog_from_table(const dbc::DbcTable& spells, const SpellIconPaths& icons,
                                      const std::unordered_set<uint32_t>& flagged_categories,
                                      DispelTypeNames dispel_type_names, uint8_t locale_index) {
    SpellCatalog catalog;
    catalog.dispel_type_names = std::move(dispel_type_names);
    catalog.spells.reserve(spells.record_count());
    const IconLookup icon_paths(icons);
    SpellTexts texts(spells, locale_index);
    const bool spell_kinds = has_spell_kinds(spells);
    for (size_t n = 0; n < spells.record_count(); ++n) {
        spells.prefetch_row(n + 2);
        const SpellRow r = spells.row_view(n);
        const auto id = r.u32(0);
        if (!id) continue;
        // A later row with the same id replaces the earlier record.
        const SpellRecord& rec = catalog.spells.insert_or_assign_with(*id, [&] {
            if (const uint8_t* words = spell_kinds ? r.whole_words(kKeptColumns) : nullptr)
                return record_of(texts, r, RawSpellFields(words), *id, icon_paths, flagged_categories);
            return record_of(texts, r, SpellFields(r), *id, icon_paths, flagged_categories);
        });
        texts.remember(rec);
        add_derived(catalog, rec);
    }
    return catalog;
}

const SpellRecord* spell_get(const SpellCatalog& catalog, uint32_t id) {
    return catalog.spells.find(id);
}

std::optional<std::string> spell_dispel_type_name(const SpellCatalog& catalog,
                                                  const SpellRecord& record) {
    const auto it = catalog.dispel_type_names.find(record.dispel);
    if (it == catalog.dispel_type_names.end()) return std::nullopt;
    return it->second;
}

std::vector<SpellLearnEntry> spell_learn_entries(const SpellCatalog& catalog, uint32_t id) {
    const SpellLearnEntries* entries = catalog.learn_entries.find(id);
    if (!entries) return {};
    const auto list = entries->view();
    return {list.begin(), list.end()};
}

std::optional<uint32_t> spell_taught_spell(const SpellCatalog& catalog, uint32_t id) {
    const uint32_t* taught = catalog.taught_spells.find(id);
    if (!taught) return std::nullopt;
    return *taught;
}

std::optional<int32_t> spell_language(const SpellCatalog& catalog, uint32_t id) {
    const int32_t* language = catalog.languages.find(id);
    if (!language) return std::nullopt;
    return *language;
}

std::string spell_display_name(const SpellRecord& record) {
    if (record.name_subtext && !record.name_subtext->empty()) {
        return record.name + " (" + *record.name_subtext + ")";
    }
    return record.name;
}

bool spell_is_hostile(const SpellRecord& record) {
    if (record.targets & 0x100) return false;
    if (record.targets & 0x80) return true;
    constexpr uint64_t kHostileTargets = 0x60000011018044ull;
    auto hostile = [](uint32_t t) { return t <= 54 && ((kHostileTargets >> t) & 1); };
    for (size_t i = 0; i < 3; ++i) {
        if (hostile(record.implicit_targets_a[i]) || hostile(record.implicit_targets_b[i])) return true;
    }
    return false;
}

uint32_t spell_capped_level(const SpellRecord& record, uint32_t level_x5) {
    if (record.max_level == 0) return level_x5 / 5;
    const uint64_t cap = uint64_t{record.max_level} * 5;
    const uint32_t cap32 = cap > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(cap);
    return std::min(level_x5, cap32) / 5;
}

bool spell_has_tracking_aura(const SpellRecord& record) {
    for (uint32_t aura : record.effect_aura) {
        if (aura == 44 || aura == 45 || aura == 151) return true;
    }
    return false;
}

bool spell_usable_in_form(const SpellRecord& record, uint8_t form, bool form_is_stance) {
    const uint32_t mask = form == 0 ? 0 : 1u << ((form - 1) % 32);
    if (record.stances_not & mask) return false;
    if (record.stances & mask) return true;
    if (form != 0 && !form_is_stance) {
        return record.stances == 0 && (record.attributes & 0x10000) == 0;
    }
    if (record.stances == 0) return true;
    return (record.attributes_ex2 & 0x80000) != 0;
}

}  // namespace korvath::formats
