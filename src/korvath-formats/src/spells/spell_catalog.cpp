#include "korvath/formats/spells/spell_catalog.hpp"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <variant>

#include "korvath/dbc/utf8.hpp"
#include "tables/table_columns.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcColumnKind;
using dbc::DbcRecord;

using SpellRow = dbc::DbcRowView;

using detail::column;
using detail::Localized;
using Spell = SpellRecord;

// Spell.dbc's 173 fields as the record reads them: they give the schema and each member's field.
// The rows are not read with read_record but by record_of below, which finds each member's
// field here: Spell.dbc is the largest table loaded at start-up, and record_of builds a record
// in one initializer (every member written once, nothing zeroed first), reads a table of these
// kinds straight from its record bytes with no kind checks, shares texts between neighbouring
// rows, and fills the members no single column gives (icon paths, family flags, reagents,
// flags), all of which a column-by-column read would lose. The fields it reads without a member
// of their own are named after this list.
constexpr detail::TableColumns kSpellColumns{
    "Spell", 173,
    column<&Spell::id>(0),
    column<&Spell::school>(1),
    column<&Spell::category>(2),
    column<&Spell::cast_ui>(3),
    column<&Spell::dispel>(4),
    column<&Spell::mechanic>(5),
    column<&Spell::attributes>(6),
    column<&Spell::attributes_ex>(7),
    column<&Spell::attributes_ex2>(8),
    column<&Spell::attributes_ex3>(9),
    column<&Spell::attributes_ex4>(10),
    column<&Spell::stances>(11),
    column<&Spell::stances_not>(12),
    column<&Spell::targets>(13),
    column<&Spell::target_creature_type>(14),
    column<&Spell::requires_spell_focus>(15),
    column<&Spell::caster_aura_state>(16),
    column<&Spell::target_aura_state>(17),
    column<&Spell::casting_time_index>(18),
    column<&Spell::recovery_time>(19),
    column<&Spell::category_recovery_time>(20),
    column<&Spell::interrupt_flags>(21),
    column<&Spell::aura_interrupt_flags>(22),
    column<&Spell::channel_interrupt_flags>(23),
    column<&Spell::proc_flags>(24),
    column<&Spell::proc_chance>(25),
    column<&Spell::proc_charges>(26),
    column<&Spell::max_level>(27),
    column<&Spell::base_level>(28),
    column<&Spell::spell_level>(29),
    column<&Spell::duration_index>(30),
    column<&Spell::power_type>(31),
    column<&Spell::mana_cost>(32),
    column<&Spell::mana_cost_per_level>(33),
    column<&Spell::mana_per_second>(34),
    column<&Spell::range_index>(36),
    column<&Spell::speed>(37),
    column<&Spell::modal_next_spell>(38),
    column<&Spell::stack_amount>(39),
    column<&Spell::totems>(40),
    // 42-49 reagent items, 50-57 their counts
    column<&Spell::equipped_item_class>(58),
    column<&Spell::equipped_item_subclass_mask>(59),
    column<&Spell::equipped_item_inventory_type_mask>(60),
    column<&Spell::effects>(61),
    column<&Spell::effect_die_sides>(64),
    column<&Spell::effect_base_dice>(67),
    column<&Spell::effect_dice_per_level>(70),
    column<&Spell::effect_real_points_per_level>(73),
    column<&Spell::effect_base_points>(76),
    column<&Spell::effect_mechanic>(79),
    column<&Spell::implicit_targets_a>(82),
    column<&Spell::implicit_targets_b>(85),
    column<&Spell::effect_radius_index>(88),
    column<&Spell::effect_aura>(91),
    column<&Spell::effect_amplitude>(94),
    column<&Spell::effect_multiple_value>(97),
    column<&Spell::effect_chain_targets>(100),
    column<&Spell::effect_item_type>(103),
    column<&Spell::effect_misc_value>(106),
    column<&Spell::effect_trigger_spell>(109),
    column<&Spell::effect_points_per_combo_point>(112),
    column<&Spell::visual>(115),
    // 117 the icon id
    column<&Spell::active_icon_id>(118),
    column<&Spell::name, Localized>(120),
    column<&Spell::name_subtext, Localized>(129),
    column<&Spell::description, Localized>(138),
    column<&Spell::aura_description, Localized>(147),
    column<&Spell::mana_cost_percentage>(156),
    column<&Spell::start_recovery_category>(157),
    column<&Spell::start_recovery_time>(158),
    column<&Spell::max_target_level>(159),
    column<&Spell::family_name>(160),
    // 161-162 the family flags, low word first
    column<&Spell::max_affected_targets>(163),
    column<&Spell::prevention_type>(165),
    column<&Spell::stance_bar_order>(166),
    column<&Spell::damage_multiplier>(167),
    // 170-172 not kept
};

struct SpellIconRow {
    uint32_t id = 0;
    std::string path;
};
constexpr detail::TableColumns kIconColumns{
    "SpellIcon", 2,
    column<&SpellIconRow::id>(0),
    column<&SpellIconRow::path>(1),
};

struct SpellCategoryRow {
    uint32_t id = 0;
    uint32_t flags = 0;
};
constexpr detail::TableColumns kCategoryColumns{
    "SpellCategory", 2,
    column<&SpellCategoryRow::id>(0),
    column<&SpellCategoryRow::flags>(1),
};

// The first field of a member's column.
template <auto Member, const auto& Columns = kSpellColumns>
constexpr size_t kAt = detail::field_of<Member>(Columns);

constexpr size_t kReagentItems = 42;
constexpr size_t kReagentCounts = 50;
constexpr size_t kIcon = 117;
constexpr size_t kFamilyFlagsLow = 161;
constexpr size_t kFamilyFlagsHigh = 162;
// Fields from 170 on are not kept.
constexpr size_t kKeptColumns = 170;

constexpr uint32_t kEffectOpenLock = 33;
constexpr uint32_t kEffectLearnSpell = 36;
constexpr uint32_t kEffectLanguage = 39;
constexpr uint32_t kEffectSkillStep = 44;
constexpr uint32_t kEffectLearnPetSpell = 57;
constexpr uint32_t kAuraShapeshift = 36;
constexpr uint32_t kAttributePassive = 0x40;
constexpr uint32_t kCategoryFlagged = 0x2;
constexpr uint32_t kTargetsNeverHostile = 0x100;
constexpr uint32_t kTargetsHostile = 0x80;
constexpr uint64_t kHostileImplicitTargets = 0x60000011018044ull;  // bit t: implicit target t is hostile
constexpr uint32_t kLastImplicitTarget = 54;
constexpr uint32_t kAttributeNotInShapeshift = 0x10000;       // no form may cast it, unless listed
constexpr uint32_t kAttributeEx2OutsideStances = 0x80000;     // castable outside its stances
constexpr std::array<uint32_t, 3> kTrackingAuras = {44, 45, 151};

// The kinds of Spell.dbc's fields as the declared columns give them.
const std::vector<DbcColumnKind>& spell_kinds() {
    static const std::vector<DbcColumnKind> kinds = [] {
        std::vector<DbcColumnKind> out;
        for (const auto& c : detail::table_schema(kSpellColumns).columns)
            out.insert(out.end(), c.count, c.kind);
        return out;
    }();
    return kinds;
}

// True when the table's fields are Spell.dbc's, kind for kind, as a table parsed with
// spell_schema() has them.
bool has_spell_kinds(const dbc::DbcTable& table) {
    const auto kinds = table.field_kinds();
    const auto& want = spell_kinds();
    return std::equal(kinds.begin(), kinds.end(), want.begin(), want.end());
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
        assert(spell_kinds()[k] == DbcColumnKind::Uint || spell_kinds()[k] == DbcColumnKind::Int);
        return word(k);
    }
    int32_t s(size_t k) const { return static_cast<int32_t>(u(k)); }
    float f(size_t k) const {
        assert(spell_kinds()[k] == DbcColumnKind::Float);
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
    static constexpr std::array<size_t, 4> kFirst = {kAt<&Spell::name>, kAt<&Spell::name_subtext>,
                                                     kAt<&Spell::description>, kAt<&Spell::aura_description>};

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
    const auto effects = r.u3(kAt<&Spell::effects>);
    const auto auras = r.u3(kAt<&Spell::effect_aura>);
    const auto misc = r.s3(kAt<&Spell::effect_misc_value>);
    const auto implicit_a = r.u3(kAt<&Spell::implicit_targets_a>);
    const uint32_t attributes = r.u(kAt<&Spell::attributes>);
    const uint32_t category = r.u(kAt<&Spell::category>);
    const uint32_t active_icon_id = r.u(kAt<&Spell::active_icon_id>);
    SpellRecord rec{
        .open_lock = std::nullopt,  // set below, in place
        .name = texts.read(0, row).value_or(std::string()),
        .name_subtext = texts.read(1, row),
        .icon_path = icons.path(r.u(kIcon)),
        .active_icon_path = icons.path(active_icon_id),
        .description = texts.read(2, row),
        .aura_description = texts.read(3, row),
        .shapeshift_form = std::nullopt,
        .family_flags = uint64_t{r.u(kFamilyFlagsLow)} | (uint64_t{r.u(kFamilyFlagsHigh)} << 32),
        .totems = {r.u(kAt<&Spell::totems>), r.u(kAt<&Spell::totems> + 1)},
        .reagents = {{{r.u(kReagentItems + 0), r.u(kReagentCounts + 0)},
                      {r.u(kReagentItems + 1), r.u(kReagentCounts + 1)},
                      {r.u(kReagentItems + 2), r.u(kReagentCounts + 2)},
                      {r.u(kReagentItems + 3), r.u(kReagentCounts + 3)},
                      {r.u(kReagentItems + 4), r.u(kReagentCounts + 4)},
                      {r.u(kReagentItems + 5), r.u(kReagentCounts + 5)},
                      {r.u(kReagentItems + 6), r.u(kReagentCounts + 6)},
                      {r.u(kReagentItems + 7), r.u(kReagentCounts + 7)}}},
        .id = id,
        .visual = r.u(kAt<&Spell::visual>),
        .speed = r.f(kAt<&Spell::speed>),
        .attributes = attributes,
        .school = r.u(kAt<&Spell::school>),
        .mechanic = r.u(kAt<&Spell::mechanic>),
        .attributes_ex = r.u(kAt<&Spell::attributes_ex>),
        .attributes_ex2 = r.u(kAt<&Spell::attributes_ex2>),
        .attributes_ex3 = r.u(kAt<&Spell::attributes_ex3>),
        .attributes_ex4 = r.u(kAt<&Spell::attributes_ex4>),
        .family_name = r.u(kAt<&Spell::family_name>),
        .prevention_type = r.u(kAt<&Spell::prevention_type>),
        .modal_next_spell = r.u(kAt<&Spell::modal_next_spell>),
        .cast_ui = r.u(kAt<&Spell::cast_ui>),
        .effects = effects,
        .base_level = r.u(kAt<&Spell::base_level>),
        .max_level = r.u(kAt<&Spell::max_level>),
        .spell_level = r.u(kAt<&Spell::spell_level>),
        .dispel = r.u(kAt<&Spell::dispel>),
        .category = category,
        .recovery_time = r.u(kAt<&Spell::recovery_time>),
        .interrupt_flags = r.u(kAt<&Spell::interrupt_flags>),
        .aura_interrupt_flags = r.u(kAt<&Spell::aura_interrupt_flags>),
        .channel_interrupt_flags = r.u(kAt<&Spell::channel_interrupt_flags>),
        .category_recovery_time = r.u(kAt<&Spell::category_recovery_time>),
        .start_recovery_category = r.u(kAt<&Spell::start_recovery_category>),
        .start_recovery_time = r.u(kAt<&Spell::start_recovery_time>),
        .power_type = r.u(kAt<&Spell::power_type>),
        .mana_cost = r.u(kAt<&Spell::mana_cost>),
        .mana_cost_percentage = r.u(kAt<&Spell::mana_cost_percentage>),
        .mana_cost_per_level = r.u(kAt<&Spell::mana_cost_per_level>),
        .mana_per_second = r.u(kAt<&Spell::mana_per_second>),
        .range_index = r.u(kAt<&Spell::range_index>),
        .targets = r.u(kAt<&Spell::targets>),
        .target_creature_type = r.u(kAt<&Spell::target_creature_type>),
        .implicit_target = implicit_a[0],
        .implicit_targets_a = implicit_a,
        .implicit_targets_b = r.u3(kAt<&Spell::implicit_targets_b>),
        .stances = r.u(kAt<&Spell::stances>),
        .stances_not = r.u(kAt<&Spell::stances_not>),
        .caster_aura_state = r.u(kAt<&Spell::caster_aura_state>),
        .target_aura_state = r.u(kAt<&Spell::target_aura_state>),
        .equipped_item_class = r.u(kAt<&Spell::equipped_item_class>),
        .equipped_item_subclass_mask = r.u(kAt<&Spell::equipped_item_subclass_mask>),
        .equipped_item_inventory_type_mask = r.u(kAt<&Spell::equipped_item_inventory_type_mask>),
        .requires_spell_focus = r.u(kAt<&Spell::requires_spell_focus>),
        .stance_bar_order = r.u(kAt<&Spell::stance_bar_order>),
        .active_icon_id = active_icon_id,
        .duration_index = r.u(kAt<&Spell::duration_index>),
        .casting_time_index = r.u(kAt<&Spell::casting_time_index>),
        .proc_flags = r.u(kAt<&Spell::proc_flags>),
        .proc_chance = r.u(kAt<&Spell::proc_chance>),
        .proc_charges = r.u(kAt<&Spell::proc_charges>),
        .stack_amount = r.u(kAt<&Spell::stack_amount>),
        .max_target_level = r.u(kAt<&Spell::max_target_level>),
        .max_affected_targets = r.u(kAt<&Spell::max_affected_targets>),
        .effect_base_points = r.s3(kAt<&Spell::effect_base_points>),
        .effect_die_sides = r.s3(kAt<&Spell::effect_die_sides>),
        .effect_base_dice = r.u3(kAt<&Spell::effect_base_dice>),
        .effect_amplitude = r.u3(kAt<&Spell::effect_amplitude>),
        .effect_aura = auras,
        .effect_mechanic = r.u3(kAt<&Spell::effect_mechanic>),
        .effect_radius_index = r.u3(kAt<&Spell::effect_radius_index>),
        .effect_chain_targets = r.u3(kAt<&Spell::effect_chain_targets>),
        .effect_multiple_value = r.f3(kAt<&Spell::effect_multiple_value>),
        .damage_multiplier = r.f3(kAt<&Spell::damage_multiplier>),
        .effect_points_per_combo_point = r.f3(kAt<&Spell::effect_points_per_combo_point>),
        .effect_trigger_spell = r.u3(kAt<&Spell::effect_trigger_spell>),
        .effect_item_type = r.u3(kAt<&Spell::effect_item_type>),
        .effect_misc_value = misc,
        .effect_dice_per_level = r.u3(kAt<&Spell::effect_dice_per_level>),
        .effect_real_points_per_level = r.f3(kAt<&Spell::effect_real_points_per_level>),
        .passive = (attributes & kAttributePassive) != 0,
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

// The taught spell, learn entries and language a record gives, for a spell id not yet indexed.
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
        catalog.learn_entries.try_emplace_with(rec.id, [&] { return entries; });
    }
    if (rec.effects[0] == kEffectLanguage && rec.effect_misc_value[0] > 0) {
        catalog.languages.try_emplace_with(rec.id, [&] { return rec.effect_misc_value[0]; });
    }
}

}  // namespace

Result<SpellIconPaths> spell_icon_paths_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kIconColumns));
    return spell_icon_paths_from_table(table);
}

Result<SpellCatalog> spell_catalog_load(const GameData& data) {
    auto icons = KORVATH_TRY(spell_icon_paths_load(data));
    auto dispel = KORVATH_TRY(spell_dispel_types_load(data));
    auto categories = KORVATH_TRY(detail::load_table(data, kCategoryColumns));
    const auto flagged = spell_flagged_categories_from_table(categories);
    auto spells = KORVATH_TRY(detail::load_table(data, kSpellColumns));
    return spell_catalog_from_table(spells, icons, flagged, std::move(dispel), data.locale_index);
}

dbc::DbcSchema spell_schema() { return detail::table_schema(kSpellColumns); }

dbc::DbcSchema spell_icon_schema() { return detail::table_schema(kIconColumns); }

dbc::DbcSchema spell_category_schema() { return detail::table_schema(kCategoryColumns); }

// A row whose path field holds no text is skipped, leaving an earlier row's path in place, so
// the rows are walked by hand rather than kept as records.
SpellIconPaths spell_icon_paths_from_table(const dbc::DbcTable& table) {
    SpellIconPaths icons;
    for (const auto& r : table) {
        const auto id = r.u32(kAt<&SpellIconRow::id, kIconColumns>);
        if (!id) continue;
        auto path = dbc::dbc_record_string(table, r, kAt<&SpellIconRow::path, kIconColumns>);
        if (!path) continue;
        icons[*id] = std::move(*path);
    }
    return icons;
}

// A category is flagged when any of its rows has the flag.
std::unordered_set<uint32_t> spell_flagged_categories_from_table(const dbc::DbcTable& table) {
    std::unordered_set<uint32_t> flagged;
    for (const auto& r : table) {
        if (!r.u32(0)) continue;
        const auto category = detail::read_record(kCategoryColumns, table, r);
        if (category.flags & kCategoryFlagged) flagged.insert(category.id);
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
    bool replaced = false;
    for (size_t n = 0; n < spells.record_count(); ++n) {
        spells.prefetch_row(n + 2);
        const SpellRow r = spells.row_view(n);
        const auto id = r.u32(0);
        if (!id) continue;
        auto make = [&] {
            if (const uint8_t* words = spell_kinds ? r.whole_words(kKeptColumns) : nullptr)
                return record_of(texts, r, RawSpellFields(words), *id, icon_paths, flagged_categories);
            return record_of(texts, r, SpellFields(r), *id, icon_paths, flagged_categories);
        };
        // A later row with the same id replaces the earlier record.
        auto [rec, made] = catalog.spells.try_emplace_with(*id, make);
        if (!made) {
            *rec = make();
            replaced = true;
        }
        texts.remember(*rec);
        if (!replaced) add_derived(catalog, *rec);
    }
    // The indexes follow the records as the walk leaves them: once a later row has replaced a
    // record, they are derived afresh from the records, so that the later row's entries replace
    // the earlier row's, and take them away when it gives none.
    if (replaced) {
        catalog.taught_spells = {};
        catalog.learn_entries = {};
        catalog.languages = {};
        for (const SpellRecord& rec : catalog.spells.values()) add_derived(catalog, rec);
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
    if (record.targets & kTargetsNeverHostile) return false;
    if (record.targets & kTargetsHostile) return true;
    auto hostile = [](uint32_t t) { return t <= kLastImplicitTarget && ((kHostileImplicitTargets >> t) & 1); };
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
        if (std::ranges::find(kTrackingAuras, aura) != kTrackingAuras.end()) return true;
    }
    return false;
}

bool spell_usable_in_form(const SpellRecord& record, uint8_t form, bool form_is_stance) {
    const uint32_t mask = form == 0 ? 0 : 1u << ((form - 1) % 32);
    if (record.stances_not & mask) return false;
    if (record.stances & mask) return true;
    if (form != 0 && !form_is_stance) {
        return record.stances == 0 && (record.attributes & kAttributeNotInShapeshift) == 0;
    }
    if (record.stances == 0) return true;
    return (record.attributes_ex2 & kAttributeEx2OutsideStances) != 0;
}

}  // namespace korvath::formats
