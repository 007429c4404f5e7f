#include "cvars/cvar_defaults.hpp"

namespace korvath::app::cvars {

std::string_view locale_default(const CvarDefault& row, uint32_t locale_key) {
    for (const auto& [key, value] : row.variants)
        if (key == locale_key) return value;
    return row.default_value;
}

std::optional<std::string> cvar_default_for(std::string_view name, uint32_t locale_key) {
    for (const CvarDefault& row : cvar_default_rows())
        if (names_equal_folded(row.name, name)) return std::string(locale_default(row, locale_key));
    return std::nullopt;
}

CvarStore cvar_store_new(uint32_t locale_key) {
    CvarStore store;
    store.locale_key = locale_key;
    const auto rows = cvar_default_rows();
    store.cvars.reserve(rows.size());
    for (const CvarDefault& row : rows) {
        const std::string value(locale_default(row, locale_key));
        cvar_store_push(store, Cvar{.name = std::string(row.name),
                                    .default_value = value,
                                    .value = value,
                                    .validator = row.validator,
                                    .staged_apply = row.staged_apply});
    }
    return store;
}

}  // namespace korvath::app::cvars
