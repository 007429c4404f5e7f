#include <gtest/gtest.h>

#include "korvath/formats/game_data/install_ini.hpp"

namespace korvath::formats {
namespace {

TEST(InstallIni, ValuesOfTheZatConfigSection) {
    struct Case {
        std::string text, key;
        std::optional<std::string> value;
    };
    std::vector<Case> cases = {
        {"[ZAT CONFIG]\nlanguage=frFR\n", "Language", "frFR"},
        {"Language=enUS\n[zat config]\n", "Language", std::nullopt},
        {"[other]\nLanguage=enUS\n", "Language", std::nullopt},
        {"[zat config]\nLanguage =enUS\n", "Language", std::nullopt},
        {"[zat config]\nRegion=\nRegion=2\n", "Region", "2"},
        {"[zat config]\r\nLanguage=\"en US\",x\r\n", "Language", "en US"},
        {"[zat config]\nLanguage=\"open\n", "Language", "open"},
        {"[zat config]\nLanguage=enUS,deDE\n", "Language", "enUS"},
        {"[zat config]\nLanguage=,x\n", "Language", ""},
        {"[zat config]\n//Language=xxYY\n[broken\nLanguage=esES\n", "Language", "esES"},
        {std::string("[zat config]\nA=1\0\nLanguage=koKR\n", 32), "Language", std::nullopt},
    };
    for (auto& c : cases) EXPECT_EQ(install_ini_value(c.text, c.key), c.value) << c.text;
}

}  // namespace
}  // namespace korvath::formats
