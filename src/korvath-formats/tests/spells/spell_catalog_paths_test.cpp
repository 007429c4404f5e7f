// The spell catalog reads a table with Spell.dbc's kinds straight from the record bytes and any
// other table field by field; both must give the same catalog for the same rows.

#include <random>

#include <gtest/gtest.h>

#include "korvath/formats/game_data/override_table.hpp"
#include "korvath/formats/spells/spell_catalog.hpp"
#include "korvath/testing/dbc/wdbc_builder.hpp"

namespace korvath::formats {
namespace {

using dbc::DbcField;
using dbc::DbcFieldKind;
using testing::WdbcBuilder;
using testing::WdbcCell;

constexpr uint32_t kFields = 173;

// Random rows of Spell.dbc's kinds: floats in the float fields, offsets into a small string
// block (some inside a text, at its end or past it) in the text fields, integers elsewhere,
// small ones often enough to hit the effect, aura and icon codes and to repeat ids. Some rows
// are short: their missing fields are zero in the file.
struct RandomSpells {
    WdbcBuilder builder{kFields};
    std::vector<size_t> lengths;  // each row's written fields

    RandomSpells(uint32_t seed, size_t rows, const std::vector<DbcFieldKind>& kinds) {
        std::mt19937 rng(seed);
        auto pick = [&](uint32_t n) { return std::uniform_int_distribution<uint32_t>(0, n - 1)(rng); };
        std::vector<uint32_t> offsets = {0};
        for (const char* text : {"Fireball", "Rank 1", "Hurls a ball of fire.", "Boule de feu", ""})
            offsets.push_back(builder.string(text));
        offsets.push_back(builder.raw_string_bytes("\xff\xfe odd"));  // not UTF-8, no terminator
        for (size_t n = 0; n < rows; ++n) {
            const size_t length = pick(8) == 0 ? 1 + pick(kFields) : kFields;
            std::vector<WdbcCell> row;
            for (size_t k = 0; k < length; ++k) {
                if (kinds[k] == DbcFieldKind::F32) {
                    row.emplace_back(std::uniform_real_distribution<float>(-1e6f, 1e6f)(rng));
                } else if (k >= 120 && k < 156) {  // the four localized texts
                    const uint32_t at = offsets[pick(offsets.size())];
                    row.emplace_back(pick(4) == 0 ? at + pick(12) : at);
                } else if (k == 0) {
                    row.emplace_back(pick(rows / 2));
                } else {
                    switch (pick(4)) {
                        case 0: row.emplace_back(0u); break;
                        case 1: row.emplace_back(static_cast<uint32_t>(rng())); break;
                        default: row.emplace_back(pick(64)); break;
                    }
                }
            }
            builder.row(std::move(row));
            lengths.push_back(length);
        }
    }
};

// The same rows as an in-memory table, which the catalog reads field by field: every field as
// the parsed table gives it, the short rows cut where they were written (no lengths: all whole).
dbc::DbcTable rows_of(const dbc::DbcTable& parsed, const std::vector<size_t>& lengths) {
    std::vector<std::vector<DbcField>> rows;
    for (size_t n = 0; n < parsed.record_count(); ++n) {
        const auto record = parsed.record(n);
        std::vector<DbcField> row;
        const size_t length = lengths.empty() ? kFields : lengths[n];
        for (size_t k = 0; k < length; ++k) row.push_back(record[k]);
        rows.push_back(std::move(row));
    }
    const auto block = parsed.string_block();
    return dbc::DbcTable::from_rows({}, std::move(rows), {block.begin(), block.end()});
}

void expect_same_catalog(const SpellCatalog& fast, const SpellCatalog& general) {
    ASSERT_EQ(fast.spells.size(), general.spells.size());
    ASSERT_TRUE(std::ranges::equal(fast.spells.ids(), general.spells.ids()));
    for (const uint32_t id : fast.spells.ids()) {
        EXPECT_EQ(*spell_get(fast, id), *spell_get(general, id)) << "spell " << id;
        EXPECT_EQ(spell_taught_spell(fast, id), spell_taught_spell(general, id)) << "spell " << id;
        EXPECT_EQ(spell_learn_entries(fast, id), spell_learn_entries(general, id)) << "spell " << id;
        EXPECT_EQ(spell_language(fast, id), spell_language(general, id)) << "spell " << id;
    }
}

TEST(SpellCatalogPaths, TheRecordBytesAndTheFieldReadsAgreeOnRandomRows) {
    ScopedOverrideTable overrides;
    std::vector<DbcFieldKind> kinds;
    for (const auto& c : spell_schema().columns) kinds.insert(kinds.end(), c.count, c.kind);
    ASSERT_EQ(kinds.size(), kFields);
    SpellIconPaths icons;
    for (uint32_t i = 1; i < 40; i += 2) icons[i] = "Interface\\Icons\\Icon" + std::to_string(i);

    for (const uint32_t seed : {1u, 2u, 3u}) {
        RandomSpells spells(seed, 400, kinds);
        // Whole records, and records one field short that run on into the next one.
        for (const uint32_t record_size : {4 * kFields, 4 * kFields - 4}) {
            spells.builder.record_size(record_size);
            auto parsed = dbc::dbc_parse_table(spells.builder.build(), spell_schema(), "Spell.dbc");
            ASSERT_TRUE(parsed) << fmt::format("{:#}", parsed.error());
            // Where records overlap, a short row's missing fields are the next row's, not zero.
            const bool whole = record_size == 4 * kFields;
            const auto in_memory = rows_of(*parsed, whole ? spells.lengths : std::vector<size_t>{});
            for (const uint8_t locale : {uint8_t{0}, uint8_t{3}}) {
                SCOPED_TRACE(fmt::format("seed {} record size {} locale {}", seed, record_size, locale));
                const auto fast = spell_catalog_from_table(*parsed, icons, {1, 2, 3}, {}, locale);
                const auto general = spell_catalog_from_table(in_memory, icons, {1, 2, 3}, {}, locale);
                expect_same_catalog(fast, general);
            }
        }
    }
}

}  // namespace
}  // namespace korvath::formats
