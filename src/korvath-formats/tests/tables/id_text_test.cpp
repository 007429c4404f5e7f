#include "korvath/formats/tables/id_text.hpp"

#include <gtest/gtest.h>

namespace korvath::formats {
namespace {

TEST(IdText, ZeroIsAnIdUnlessAskedOtherwise) {
    IdTextMap names{{0, "zero"}, {5, ""}};
    EXPECT_EQ(id_text_lookup(names, 0), "zero");
    EXPECT_EQ(nonzero_id_text_lookup(names, 0), std::nullopt);
    EXPECT_EQ(id_text_lookup(names, 5), "");
}

}  // namespace
}  // namespace korvath::formats
