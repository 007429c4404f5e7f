#include "korvath/formats/characters/chr_classes.hpp"

#include "tables/table_columns.hpp"

namespace korvath::formats {

namespace {

using detail::column;

using Class = ChrClassesRecord;
constexpr detail::TableColumns kClassColumns{
    "ChrClasses", 17,
    column<&Class::f2>(2),
    column<&Class::pet_name_token>(4),
    column<&Class::name, detail::Localized>(5),
    column<&Class::file_name>(14),
    column<&Class::spell_family>(15),
    column<&Class::has_relic_slot>(16),
};

}  // namespace

Result<ChrClassesMap> chr_classes_load(const GameData& data) {
    auto table = KORVATH_TRY(detail::load_table(data, kClassColumns, detail::ReadContext::FullPath));
    return detail::records_by_id(kClassColumns, table, data.locale_index);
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
