#pragma once
// A game data set of one archive holding the given files, for the table loaders' tests.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "korvath/formats/game_data/game_data.hpp"
#include "korvath/testing/mpq/mpq_builder.hpp"
#include "korvath/testing/temp_dir.hpp"

namespace korvath::formats::test {

struct GameDataFixture {
    korvath::testing::TempDir tmp;
    GameData data;

    explicit GameDataFixture(std::vector<std::pair<std::string, std::vector<uint8_t>>> files) {
        korvath::testing::MpqBuilder b;
        for (auto& [name, bytes] : files) b.add(name, std::move(bytes));
        auto opened = game_data_open(b.write(tmp, "test.mpq"));
        EXPECT_TRUE(opened) << fmt::format("{:#}", opened.error());
        if (opened) data = std::move(*opened);
    }
};

}  // namespace korvath::formats::test
