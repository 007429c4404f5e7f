#include "tessmar/rogue/appearance/appearance.hpp"

#include <algorithm>

#include "korvath/formats/game_data/game_data_dir.hpp"

namespace tessmar::rogue::appearance {
namespace {

namespace kf = korvath::formats;

std::optional<CharCreateCatalog> catalog_load() {
    auto dir = kf::find_game_data_dir();
    if (!dir) return std::nullopt;
    auto data = kf::game_data_open(*dir);
    if (!data) return std::nullopt;
    auto catalog = kf::char_create_catalog_load(*data);
    if (!catalog) return std::nullopt;
    return std::move(*catalog);
}

// A count of 0 is taken as 1 wherever a component is stepped or drawn.
uint8_t at_least_one(uint8_t count) { return count == 0 ? 1 : count; }

uint64_t xorshift64(uint64_t& x) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    return x;
}

struct FacialLabel {
    std::string_view kind, label;
};
constexpr FacialLabel kFacialLabels[] = {
    {"HORNS", "Horns"},       {"TUSKS", "Tusks"},       {"EARRINGS", "Earrings"},
    {"FEATURES", "Features"}, {"MARKINGS", "Markings"}, {"PIERCINGS", "Piercings"},
};

}  // namespace

const CharCreateCatalog* appearance_catalog() {
    static const std::optional<CharCreateCatalog> catalog = catalog_load();
    return catalog ? &*catalog : nullptr;
}

std::optional<AppearanceCounts> appearance_counts(const CharCreateCatalog* catalog, uint8_t race, uint8_t gender) {
    if (!catalog) return std::nullopt;
    auto d = kf::char_create_customization_limits(*catalog, race, gender);
    if (!d) return std::nullopt;
    return AppearanceCounts{d->skin, d->face, d->hair_style, d->hair_color, d->facial_hair};
}

Appearance appearance_clamp(const CharCreateCatalog* catalog, Appearance looks, uint8_t race, uint8_t gender) {
    auto counts = appearance_counts(catalog, race, gender);
    if (!counts) return looks;
    for (size_t i = 0; i < looks.size(); ++i)
        looks[i] = (*counts)[i] == 0 ? 0 : std::min<uint8_t>(looks[i], (*counts)[i] - 1);
    return looks;
}

Appearance appearance_cycle(const CharCreateCatalog* catalog, Appearance looks, uint8_t race, uint8_t gender,
                            uint8_t component, int32_t step) {
    looks = appearance_clamp(catalog, looks, race, gender);
    if (component >= looks.size()) return looks;
    auto counts = appearance_counts(catalog, race, gender);
    if (!counts) {
        looks[component] = 0;
        return looks;
    }
    const int64_t c = at_least_one((*counts)[component]);
    int64_t v = (int64_t{looks[component]} + step) % c;
    looks[component] = static_cast<uint8_t>(v < 0 ? v + c : v);
    return looks;
}

Appearance appearance_random(const CharCreateCatalog* catalog, uint8_t race, uint8_t gender, uint64_t seed) {
    AppearanceCounts counts = appearance_counts(catalog, race, gender).value_or(AppearanceCounts{});
    uint64_t x = seed ^ 0x9E3779B97F4A7C15ull;
    Appearance looks{};
    for (size_t i = 0; i < looks.size(); ++i) looks[i] = static_cast<uint8_t>(xorshift64(x) % at_least_one(counts[i]));
    return looks;
}

AppearanceLabels appearance_labels(const CharCreateCatalog* catalog, uint8_t race, uint8_t gender,
                                   const Translate& translate) {
    auto tr = [&](std::string_view english) {
        if (translate)
            if (auto t = translate(english)) return std::move(*t);
        return std::string(english);
    };
    if (!catalog) return {tr("Skin Color"), tr("Face"), tr("Hair Style"), tr("Hair Color"), tr("Facial Hair")};
    const bool horns = kf::char_create_hair_token(*catalog, race) == "HORNS";
    const std::string facial = kf::char_create_facial_hair_token(*catalog, race, gender).value_or("NORMAL");
    AppearanceLabels labels{tr("Skin Color"), tr("Face"), tr(horns ? "Horn Style" : "Hair Style"),
                            tr(horns ? "Horn Color" : "Hair Color"), std::nullopt};
    if (facial == "NONE") return labels;
    std::string_view facial_label = "Facial Hair";
    for (const auto& row : kFacialLabels)
        if (row.kind == facial) facial_label = row.label;
    labels.facial = tr(facial_label);
    return labels;
}

std::optional<AppearanceCounts> appearance_counts(uint8_t race, uint8_t gender) {
    return appearance_counts(appearance_catalog(), race, gender);
}

Appearance appearance_clamp(Appearance looks, uint8_t race, uint8_t gender) {
    return appearance_clamp(appearance_catalog(), looks, race, gender);
}

Appearance appearance_cycle(Appearance looks, uint8_t race, uint8_t gender, uint8_t component, int32_t step) {
    return appearance_cycle(appearance_catalog(), looks, race, gender, component, step);
}

Appearance appearance_random(uint8_t race, uint8_t gender, uint64_t seed) {
    return appearance_random(appearance_catalog(), race, gender, seed);
}

AppearanceLabels appearance_labels(uint8_t race, uint8_t gender, const Translate& translate) {
    return appearance_labels(appearance_catalog(), race, gender, translate);
}

}  // namespace tessmar::rogue::appearance
