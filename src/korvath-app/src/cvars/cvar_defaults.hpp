#pragma once
// The built-in table of CVars: name, default, staging, validator, and how each default relates
// to the reference client whose interface files this client runs.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "cvars/cvar_store.hpp"

namespace korvath::app::cvars {

enum class CvarProvenance : uint8_t { Same, Effective, LocaleVariants, Diverges, Own };

using LocaleVariant = std::pair<uint32_t, std::string_view>;  // locale key, default

struct CvarDefault {
    CvarProvenance provenance = CvarProvenance::Same;
    std::string_view name;
    std::string_view default_value;
    CvarValidator validator = nullptr;
    bool staged_apply = false;
    // Documentation only: the reference client's value and why ours differs.
    std::string_view reference;
    std::string_view reason;
    std::span<const LocaleVariant> variants;  // LocaleVariants rows only
};

// Every row, in registration order.
std::span<const CvarDefault> cvar_default_rows();

// The row's default for a locale key: the first variant for that key, else its default.
std::string_view locale_default(const CvarDefault& row, uint32_t locale_key);

// The default of the first row whose name equals `name` under folding; none when no row does.
std::optional<std::string> cvar_default_for(std::string_view name, uint32_t locale_key);

// A store holding every row in order, value and default the locale-resolved default.
CvarStore cvar_store_new(uint32_t locale_key);

}  // namespace korvath::app::cvars
