#include "korvath/formats/characters/chr_classes.hpp"

#include "tables/table_rows.hpp"

namespace korvath::formats {

Result<ChrClassesMap> chr_classes_load(const GameData& data) {
    auto schema = dbc_schema_numbered("ChrClasses", 17, "F{}", DbcColumnKind::Uint);
    for (size_t k : {4, 5, 6, 7, 8, 9, 10, 11, 12, 14}) schema.columns[k].kind = DbcColumnKind::String;
    auto table = KORVATH_TRY(dbc_read_table(data, "DBFilesClient\\ChrClasses.dbc", std::move(schema),
                                            "ChrClasses.dbc"));
    ChrClassesMap m;
    for (auto row : table) {
        auto id = row.u32(0);
        if (!id) continue;
        ChrClassesRecord r;
        r.pet_name_token = dbc::dbc_record_string(table, row, 4);
        r.name = detail::localized_non_empty(table, row, 5, data.locale_index);
        r.file_name = dbc::dbc_record_string(table, row, 14);
        r.f2 = row.size() >= 3 ? detail::u32_or(row, 2) : 0;
        r.spell_family = row.size() >= 16 ? detail::u32_or(row, 15) : 0;
        r.has_relic_slot = row.size() >= 17 && detail::u32_or(row, 16) != 0;
        m.insert_or_assign(*id, std::move(r));
    }
    return m;
}

bool chr_classes_contains(const ChrClassesMap& m, uint32_t cls) { return m.contains(cls); }

std::optional<std::string> chr_classes_name(const ChrClassesMap& m, uint32_t cls) {
    auto r = detail::find_or_null(m, cls);
    return r ? r->name : std::nullopt;
}

std::optional<std::string> chr_classes_file_name(const ChrClassesMap& m, uint32_t cls) {
    auto r = detail::find_or_null(m, cls);
    return r ? r->file_name : std::nullopt;
}

std::string chr_classes_pet_name_token(const ChrClassesMap& m, uint32_t cls) {
    auto r = detail::find_or_null(m, cls);
    return r && r->pet_name_token ? *r->pet_name_token : "PET";
}

uint8_t chr_classes_flag(const ChrClassesMap& m, uint32_t cls) {
    auto r = detail::find_or_null(m, cls);
    return r && r->has_relic_slot ? 1 : 0;
}

std::optional<uint32_t> chr_classes_f2(const ChrClassesMap& m, uint32_t cls) {
    auto r = detail::find_or_null(m, cls);
    if (!r) return std::nullopt;
    return r->f2;
}

uint32_t chr_classes_spell_family(const ChrClassesMap& m, uint32_t cls) {
    auto r = detail::find_or_null(m, cls);
    return r ? r->spell_family : 0;
}

}  // namespace korvath::formats
