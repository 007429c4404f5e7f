#include "lib/process_values.hpp"

#include <gtest/gtest.h>

namespace korvath::app::lib {
namespace {

TEST(ProcessReferenceInstant, IsTheFirstReading) {
    const auto first = process_reference_instant();
    EXPECT_LE(first, std::chrono::steady_clock::now());
    EXPECT_EQ(process_reference_instant(), first);
}

}  // namespace
}  // namespace korvath::app::lib
