#include "tessmar/rogue/appearance/appearance.hpp"

#include <gtest/gtest.h>

namespace tessmar::rogue::appearance {
namespace {

constexpr uint8_t kHuman = 1, kTauren = 6, kGnome = 7, kUnknownRace = 30;
constexpr uint8_t kMale = 0, kFemale = 1;

// Humans: 10 skins, 5 faces, 12 styles, 10 colours, 0 facial hair styles for women.
CharCreateCatalog catalog() {
    CharCreateCatalog c;
    c.dial_ranges[kHuman << 8 | kMale] = {10, 5, 12, 10, 9};
    c.dial_ranges[kHuman << 8 | kFemale] = {10, 5, 12, 10, 0};
    c.dial_ranges[kTauren << 8 | kMale] = {19, 5, 8, 3, 7};
    c.customization_tokens[kHuman] = {"NORMAL", "EARRINGS", "NORMAL"};
    c.customization_tokens[kTauren] = {"HAIR", "NONE", "HORNS"};
    c.customization_tokens[kGnome] = {"NORMAL", "WHISKERS", "NORMAL"};
    return c;
}

TEST(Appearance, ClampKeepsEachComponentInItsRange) {
    auto c = catalog();
    EXPECT_EQ(appearance_clamp(&c, {0, 9, 0, 0, 3}, kHuman, kMale), (Appearance{0, 4, 0, 0, 3}));
    EXPECT_EQ(appearance_clamp(&c, {200, 1, 2, 3, 8}, kHuman, kFemale), (Appearance{9, 1, 2, 3, 0}));
    // Without counts for the pair, or without a catalog, the looks stay as given.
    EXPECT_EQ(appearance_clamp(&c, {200, 9, 9, 9, 9}, kUnknownRace, kMale), (Appearance{200, 9, 9, 9, 9}));
    EXPECT_EQ(appearance_clamp(nullptr, {200, 9, 9, 9, 9}, kHuman, kMale), (Appearance{200, 9, 9, 9, 9}));
}

TEST(Appearance, CycleWrapsBothWays) {
    auto c = catalog();
    struct Case {
        Appearance looks;
        uint8_t component;
        int32_t step;
        Appearance want;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 3, -1, {0, 0, 0, 9, 0}},
        {{0, 0, 0, 9, 0}, 3, 1, {0, 0, 0, 0, 0}},
        {{0, 4, 0, 0, 0}, 1, 7, {0, 1, 0, 0, 0}},
        {{0, 0, 0, 0, 0}, 0, -2147483647 - 1, {2, 0, 0, 0, 0}},  // -2^31 mod 10 = 2
        {{0, 9, 0, 0, 0}, 5, 1, {0, 4, 0, 0, 0}},                // no such component: clamped only
    };
    for (const auto& k : cases)
        EXPECT_EQ(appearance_cycle(&c, k.looks, kHuman, kMale, k.component, k.step), k.want)
            << int(k.component) << " " << k.step;
    // A count of 0 steps as a count of 1.
    EXPECT_EQ(appearance_cycle(&c, {1, 1, 1, 1, 0}, kHuman, kFemale, 4, 3), (Appearance{1, 1, 1, 1, 0}));
    // Without a catalog the stepped component becomes 0 and the others stay.
    EXPECT_EQ(appearance_cycle(nullptr, {3, 4, 5, 6, 7}, kHuman, kMale, 2, 1), (Appearance{3, 4, 0, 6, 7}));
}

TEST(Appearance, RandomIsSeededAndInRange) {
    auto c = catalog();
    for (uint64_t seed : {0ull, 1ull, 0x9E3779B97F4A7C15ull, ~0ull}) {
        auto a = appearance_random(&c, kTauren, kMale, seed);
        EXPECT_EQ(a, appearance_random(&c, kTauren, kMale, seed));
        const Appearance limit{19, 5, 8, 3, 7};
        for (size_t i = 0; i < a.size(); ++i) EXPECT_LT(a[i], limit[i]);
    }
    EXPECT_NE(appearance_random(&c, kTauren, kMale, 1), appearance_random(&c, kTauren, kMale, 2));
    EXPECT_EQ(appearance_random(nullptr, kTauren, kMale, 77), (Appearance{}));
    // The first draw of seed s is one xorshift64 step of s ^ golden ratio.
    uint64_t x = 5 ^ 0x9E3779B97F4A7C15ull;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    EXPECT_EQ(appearance_random(&c, kTauren, kMale, 5)[0], x % 19);
}

TEST(Appearance, LabelsFollowTheRaceKinds) {
    auto c = catalog();
    using L = AppearanceLabels;
    EXPECT_EQ(appearance_labels(&c, kHuman, kFemale), (L{"Skin Color", "Face", "Hair Style", "Hair Color", "Earrings"}));
    EXPECT_EQ(appearance_labels(&c, kHuman, kMale), (L{"Skin Color", "Face", "Hair Style", "Hair Color", "Facial Hair"}));
    EXPECT_EQ(appearance_labels(&c, kTauren, kFemale), (L{"Skin Color", "Face", "Horn Style", "Horn Color", std::nullopt}));
    EXPECT_EQ(appearance_labels(&c, kGnome, kFemale).facial, "Facial Hair");
    EXPECT_EQ(appearance_labels(&c, kUnknownRace, kMale).facial, "Facial Hair");
    EXPECT_EQ(appearance_labels(nullptr, kTauren, kMale),
              (L{"Skin Color", "Face", "Hair Style", "Hair Color", "Facial Hair"}));
    auto german = [](std::string_view english) -> std::optional<std::string> {
        if (english == "Face") return "Gesicht";
        return std::nullopt;
    };
    auto labels = appearance_labels(&c, kHuman, kMale, german);
    EXPECT_EQ(labels.face, "Gesicht");
    EXPECT_EQ(labels.skin, "Skin Color");
}

}  // namespace
}  // namespace tessmar::rogue::appearance
